#pragma once
// External-wall joint (type 721) of the graphic method: longitudinal bars with an
// optional bend at each end, then the other bars.
#include "wizard/CXDF_Biz.h"

class CGraphWqjd_Biz : public CXDF_Biz
{
public:
    // The answer of the longitudinal-bar run.
    int CalcByType() override;
};
