#pragma once
// Post-cast strip (type 720) of the graphic method: a stand-in until [Y2] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphHjd_Biz : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
