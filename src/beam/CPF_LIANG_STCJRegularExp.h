#pragma once
// Parser of the continuous-bar notation of a beam parameter. The text is the
// same for every span: rows separated by "/" and items by "+", or bar groups
// with the bar counts of their rows ("4C25 2/2", "4C25+2C22 4/2"), read as the
// mid-span bars read them; a single group may carry a span range ("4C25[1-2] 2/2").
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_STCJRegularExp : public CRegularExp
{
public:
    CPF_LIANG_STCJRegularExp(CBizContext_PF_LIANG* context, const CString& parmName);
    ~CPF_LIANG_STCJRegularExp() override;

    // 1 when the span's text is empty or valid: it matches a pattern and every
    // count and span range fits (ranges inside the beam, first <= last).
    int Check(int span) override;
    // The beam parameter, whatever the span.
    Checked GetChecked(int span) override;
    int GetRowCount(int span);
    // Appends the items of row (from 1) to out.
    void GetRowItems(int span, int row, CStringArray& out);

    CString GetParameterText();
    // The parameter's text for a span of the beam, else "".
    CString GetSpanText(int span);
    // Index of the first pattern the whole text matches, -1 for none.
    int GetPatternIndex(const CString& text);
    void SplitRows(int span, int row, CStringArray& out);
    void DistributeRows(int span, int row, CStringArray& out);

    // The parts of one item; 0 when the item pattern does not match or a
    // number does not fit an int.
    struct Item
    {
        int count = 0;
        CString bar;            // grade letter and diameter
        bool ranged = false;
        int rangeFirst = 0;     // as written
        int rangeLast = 0;
    };
    static int ParseItem(const CString& item, Item& out);
    // Pattern 1, the row-count form: 1 shape prefix, 2 count, 3 bar, 4 span
    // range, 5 and 6 each further group's count and bar, 7 and 8 the rows' bars.
    static const CString& RowCountsPattern();

    CString m_strParmName;
    CStringArray m_Patterns;

private:
    void AddPatterns();
    CBizContext_PF_LIANG* Context() const { return static_cast<CBizContext_PF_LIANG*>(m_pSource); }
};
