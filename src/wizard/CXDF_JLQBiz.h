#pragma once
// Wizard handler of the walls and coupling beams: a stand-in until [X3] builds it. It writes no
// row and says so in the analysis log; the builder offers it to nobody until
// its family is switched on.
#include "wizard/CXDF_Biz.h"

class CXDF_JLQBiz : public CXDF_Biz
{
public:
    int CalcByType() override;
};
