#pragma once
// Isolated footing (type 524) of the graphic method: a stand-in until [Y3] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphDJ_Biz : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
