#pragma once
// Drainage ditch (type 722) of the graphic method: the wall and trough bars,
// then the bottom bars of the section's reinforcement group and node.
#include "wizard/CXDF_Biz.h"

class CGraphPsg_biz : public CXDF_Biz
{
public:
    // Always 1.
    int CalcByType() override;
};
