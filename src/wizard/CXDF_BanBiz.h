#pragma once
// Wizard handler of the slabs: 411, a slab with bottom bars, transverse top
// bars, support bars, distribution bars and chairs; 412, a two-way
// double-layer slab with bottom and top bars in both directions and chairs.
#include "wizard/CXDF_Biz.h"

class CXDF_BanBiz : public CXDF_Biz
{
public:
    // 411 and 412 run their items; any other code answers 0 and writes nothing.
    int CalcByType() override;
    int CalcSlab411();
    int CalcSlab412();
    // The support-length names every slab script reads, and the manual chairs.
    void PrepareSupportParms();
    // The bar parameter holding the largest main bar (grade first, then
    // diameter; the earliest wins among equal bars); the chairs take it.
    static CString GetLargestMainBar(CParms& parms);
    // The same over the main and the support bars.
    static CString GetLargestBar(CParms& parms);
};
