#pragma once
// Opening reinforcement as a class of its own; no type code makes it (the
// generic graphic class calculates types 421 and 811).
#include "wizard/CXDF_Biz.h"

class CGraphBJQJBiz : public CXDF_Biz
{
public:
    // One opening bar per input row with its joint parameters and formula;
    // 0 without input rows, else 1.
    int CalcByType() override;
};
