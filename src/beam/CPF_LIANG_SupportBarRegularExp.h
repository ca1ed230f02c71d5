#pragma once
// Parser of the support-bar texts of a beam span, shared by the left and the
// right support bars, which differ only in their span column. Two forms:
// rows written out ("4C25+2C22/2C20 -2500/2000", form A) and one list with
// row counts ("6C25 4/2 -3000/2500", form B); the lengths after " -" are the
// explicit extension lengths of the rows.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext;
class CQvWhat;

class CPF_LIANG_SupportBarRegularExp : public CRegularExp
{
public:
    ~CPF_LIANG_SupportBarRegularExp() override;

    // 1 when the span text is empty or matches form A or B (every number
    // fitting an int), else 0.
    int Check(int span) override;
    Checked GetChecked(int span) override;

    // Form A and form B, in that order.
    void AddPatterns();
    // The span column's text; "" for a span outside the beam.
    CString GetSpanText(int span);
    // 0 form A, 1 form B, -1 neither.
    int GetPatternIndex(const CString& text);
    // 0 for an empty text, the rows of the form, -1 when no form matches.
    int GetRowCount(int span);
    // Appends the items of row j (from 1), each "count grade diameter" with
    // " -length" when the row has an explicit length.
    void GetRowItems(int span, int j, CStringArray& out);
    void SplitRows(int span, int j, CStringArray& out);
    void DistributeRows(int span, int j, CStringArray& out);
    // The explicit length of the row as written; "" when there is none; "0"
    // for a span outside the beam. A length found is noted read on the beam
    // context, unless it is peeking (CBizContext_PF_LIANG::LengthPeek).
    CString GetExtensionLength(int span, int row);
    // Names each explicit length of the column's texts that no bar read.
    void NameUnreadLengths();

    // The item pattern the matrices read an item with: group 1 count,
    // 2 grade letter and diameter, 3 explicit length.
    static const CString& ItemPattern();

protected:
    CPF_LIANG_SupportBarRegularExp(CBizContext* context, const wchar_t* column);

private:
    // GetExtensionLength without noting it read.
    CString WrittenLength(int span, int row);
    // Rows of a text already matched to form A or B.
    static void SplitRowsOf(const CQvWhat& what, int j, CStringArray& out);
    void DistributeRowsOf(const CQvWhat& what, int j, CStringArray& out);

    CBizContext* m_pContext;
    const wchar_t* m_column;
    CStringArray m_patterns;
};
