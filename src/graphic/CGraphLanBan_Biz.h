#pragma once
// Parapet panel (type 713) of the graphic method: per input row (segment
// length, support type) the bars of the drawn section and the support bars;
// the other bars once.
#include "wizard/CXDF_Biz.h"

class CGraphLanBan_Biz : public CXDF_Biz
{
public:
    // The answer of the last item run, 0 when none ran.
    int CalcByType() override;
    // CJGFJS1 and the support-bar parameters from CJGFJS's message; Lbcj as text.
    void AddSupportBarParms();
};
