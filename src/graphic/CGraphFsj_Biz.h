#pragma once
// Radial bars of slabs (428) and rafts (429) drawn in the CAD drawing: at most
// one radial-bar item, chosen by the mode mgfs, then the other bars.
#include "wizard/CXDF_Biz.h"

class CGraphFsj_Biz : public CXDF_Biz
{
public:
    // The radial-bar item's answer when one runs, else 0.
    int CalcByType() override;
};
