#pragma once
// Raft side bars (type 571) of the graphic method: a stand-in until [Y2] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphMTJ_biz : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
