#pragma once
// Pile cap (type 537) of the graphic method: the drawn section is translated into
// the sizes and section code the pile-cap flows read, and its flow runs; a section
// without a flow is calculated one bar per input row.
#include "wizard/CXDF_JCBiz.h"

class CGraphCT_BIZ : public CXDF_JCBiz
{
public:
    CGraphCT_BIZ();
    ~CGraphCT_BIZ() override;

    // 1 in every case.
    int CalcByType() override;

private:
    // Hands a run the drawn shape's size under the name its scripts read.
    void TakeSize(const wchar_t* parm, const wchar_t* shapeParm);
    // Sections 50434 and 50436: the bar texts from the component's attribute rows.
    void AddAttributeBars();
    // Any section without a flow: one item per input row.
    void CalcRowBars();
};
