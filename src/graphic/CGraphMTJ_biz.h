#pragma once
// Raft side bars (type 571) of the graphic method: one side-bar item per drawn run of
// raft edge, each with its own count and length.
#include "wizard/CXDF_Biz.h"

class CGraphMTJ_biz : public CXDF_Biz
{
public:
    // 1; 0 when the side bar text `GZJ` is empty or "0" (no later row is calculated).
    int CalcByType() override;
};
