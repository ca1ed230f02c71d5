#pragma once
// Wizard handler of the minor components: a stand-in until [X4] builds it. It writes no
// row and says so in the analysis log; the builder offers it to nobody until
// its family is switched on.
#include "wizard/CXDF_Biz.h"

class CXDF_OtherBiz : public CXDF_Biz
{
public:
    int CalcByType() override;
};
