#pragma once
// Pile cap (type 537) of the graphic method: a stand-in until [Y2] builds it.
#include "wizard/CXDF_JCBiz.h"

class CGraphCT_BIZ : public CXDF_JCBiz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
