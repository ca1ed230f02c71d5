#pragma once
// Wizard handler of the column family: the corbel column 241.
#include "wizard/CXDF_Biz.h"

class CXDF_ZhuBiz : public CXDF_Biz
{
public:
    // 241 runs the corbel column; any other code answers 0 and writes nothing.
    int CalcByType() override;
    // The corbel's ten candidate items in order; 1.
    int CalcCorbelColumn();
};
