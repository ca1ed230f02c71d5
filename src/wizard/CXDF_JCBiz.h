#pragma once
// Wizard handler of the foundations: a stand-in until [X1] builds it. It writes no
// row and says so in the analysis log; the builder offers it to nobody until
// its family is switched on.
#include "wizard/CXDF_Biz.h"

class CXDF_JCBiz : public CXDF_Biz
{
public:
    int CalcByType() override;
};
