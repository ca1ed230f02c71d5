#pragma once
// Full-length through tie bars of masonry walls (type 324) of the graphic
// method: one bar line per input row, named after the component's floor.
#include "wizard/CXDF_Biz.h"

class CGraphQTLJJ_Biz : public CXDF_Biz
{
public:
    // 1.
    int CalcByType() override;
};
