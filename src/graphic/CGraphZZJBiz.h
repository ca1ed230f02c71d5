#pragma once
// Ring-beam corner bars as a class of their own; no type code makes it (the
// generic graphic class calculates type 146).
#include "wizard/CXDF_Biz.h"

class CGraphZZJBiz : public CXDF_Biz
{
public:
    // The corner bar G_ZJJ from the component's vector parameters; 0.
    int CalcByType() override;
};
