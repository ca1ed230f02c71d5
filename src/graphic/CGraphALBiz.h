#pragma once
// Concealed beams as a class of their own; no type code makes it (the generic
// graphic class calculates type 148).
#include "wizard/CXDF_Biz.h"

class CGraphALBiz : public CXDF_Biz
{
public:
    // D, then the concealed-beam items once per input row; 1.
    int CalcByType() override;
    // D, the larger diameter of the top and bottom through bars, for stirrups.
    void AddLargerDiameterD();
};
