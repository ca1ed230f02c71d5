#pragma once
// Strip footing with a beam (type 513) of the graphic method: every input row
// is one bar line, its `GJLB` the row kind that decides the item (top,
// bottom, main, distribution bars, stirrups, waist bars and their ties).
#include "wizard/CXDF_Biz.h"

class CGraphYLSTJBiz : public CXDF_Biz
{
public:
    // Every input row in order; always 1.
    int CalcByType() override;
    // The anchorage and bend texts in script form, moved to the end.
    void PrepareExpressions();
    using CXDF_Biz::BuildIndexParms;
    // INDEX1 category, INDEX2 floor + 1, INDEX0 the row's sequence, added to parms.
    void BuildIndexParms(CParms& parms, int category, int sequence);

    struct RowKind;

private:
    CString Field(const wchar_t* field, int row) const;
    void RunBarRow(const RowKind& kind, int row);
    void RunStirrupRow(int row);
    // The waist rows (kind "6"), once: with the tie row's sequence, or with
    // their own (tieRow 0); remembers the last waist row that wrote a row.
    void RunWaistRows(int tieRow);
    void RunTieRow(int row);

    bool m_waistRun = false;
    bool m_waistFound = false;
    CString m_yjcd;
    CString m_yjsl;
};
