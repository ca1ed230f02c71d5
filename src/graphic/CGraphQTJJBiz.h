#pragma once
// Masonry-wall reinforcement (type 323) of the graphic method: a stand-in until [Y4] builds it.
#include "wizard/CXDF_Biz.h"

class CGraphQTJJBiz : public CXDF_Biz
{
public:
    // Writes no row, says so in the analysis log; 0.
    int CalcByType() override;
};
