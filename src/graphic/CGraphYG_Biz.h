#pragma once
// Eaves and gutter (type 724) of the graphic method: the items of its section
// type, then the other bars.
#include "wizard/CXDF_Biz.h"

class CGraphYG_Biz : public CXDF_Biz
{
public:
    // The answer of the last item run, 0 when none ran.
    int CalcByType() override;
};
