#pragma once
// Coping (type 723) of the graphic method: per input row (length, end type)
// the whole bars and the items of the section type; the other bars once.
#include "wizard/CXDF_Biz.h"

class CGraphYd_Biz : public CXDF_Biz
{
public:
    // The answer of the last item run, 0 when none ran.
    int CalcByType() override;
};
