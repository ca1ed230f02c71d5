#pragma once
// Masonry-wall joint reinforcement (type 323) of the graphic method: 1# bars
// measured against the left wall, or 2# bars against both walls with a script
// chosen by the two end types.
#include "wizard/CXDF_Biz.h"

class CGraphQTJJBiz : public CXDF_Biz
{
public:
    // 1.
    int CalcByType() override;
};
