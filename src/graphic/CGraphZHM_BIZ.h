#pragma once
// Column cap (type 242) of the graphic method: a stand-in until [Y3] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphZHM_BIZ : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
