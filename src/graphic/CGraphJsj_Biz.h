#pragma once
// Sump pit (type 581) of the graphic method: a stand-in until [Y4] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphJsj_Biz : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
