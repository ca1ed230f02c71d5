#pragma once
// Ring beams as a class of their own; no type code makes it (the generic
// graphic class calculates type 141).
#include "wizard/CXDF_Biz.h"

class CGraphQLBiz : public CXDF_Biz
{
public:
    // Through bars, ties, side or torsion bars and stirrups, each when its
    // bar text is filled; 1.
    int CalcByType() override;
};
