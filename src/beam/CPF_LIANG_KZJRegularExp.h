#pragma once
// Parser of the top mid-span bar texts ("SBKZGJ" of a span, else the beam's
// continuous bars). Two forms: rows written out ("4C25+2C22/2C20", items may
// carry a shape prefix "2-" or stand in parentheses as erection bars) and one
// list with row counts ("4C25+2C22 4/2").
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

#include <vector>

class CBizContext;
class CQvWhat;

class CPF_LIANG_KZJRegularExp : public CRegularExp
{
public:
    // context: the beam context the span texts and parameters are read from.
    explicit CPF_LIANG_KZJRegularExp(CBizContext* context);
    ~CPF_LIANG_KZJRegularExp() override;

    // 1 when the span's text is empty or matches one of the two forms (and
    // every number in it fits an int), else 0.
    int Check(int span) override;
    // The span's own text, or the beam's continuous bars it stands for.
    Checked GetChecked(int span) override;

    // Pattern 0 (rows written out) and pattern 1 (row counts), in that order.
    void AddPatterns();
    // The span's "SBKZGJ"; the continuous bars when that is empty or holds only
    // erection bars; "" for a span outside the beam.
    CString GetSpanText(int span);
    // "stcj" of the component, or "xbtcj" for the foundation types 131 and 132.
    CString GetContinuousBarText();
    static int IsAllInParentheses(const CString& text);
    // Index of the first pattern the whole text matches, -1 when none.
    int GetPatternIndex(const CString& text);
    // Number of "/"-separated parts of the span's text, 0 when it is empty.
    int GetRowCount(int span);
    // Appends the items of row j (from 1) of the span's text.
    void GetRowItems(int span, int j, CStringArray& out);
    // The two readings of GetRowItems, for pattern 0 and pattern 1.
    void SplitRows(int span, int j, CStringArray& out);
    void DistributeRows(int span, int j, CStringArray& out);
    // Names each shape number ("2-4C25") the spans' texts write as one their
    // runs leave aside, saying why.
    void NameWrittenShapes(const wchar_t* why);
    // Names the erection bars ("(2C12)") the beam's continuous bars write: the
    // erection bars are read from a span's own top bars alone.
    void NameContinuousErectionBars();

    // The whole-item pattern the matrix reads one item with: group 1 shape
    // number, 2 count, 3 grade letter and diameter.
    static const CString& ItemPattern();
    // The row-count form: bar groups joined by "+", the first perhaps after a
    // shape prefix "n-", a blank, the bars of each row joined by "/".
    static const CString& RowCountsPattern();
    // The items of row j (from 1) of a text of the row-count form: the bar
    // groups in the order written, each row taking its bars from the front
    // ("4C25+2C22 3/3": 3C25, then 1C25 and 2C22); every item carries the
    // shape prefix. Nothing for another text or a row it does not have.
    static void DistributeRowsOf(const CString& text, int j, CStringArray& out);

private:
    // Every "+" item of every row of a span's text, in order.
    std::vector<CString> ItemsOf(int span);
    static void SplitRowsOf(const CString& text, int j, CStringArray& out);

    CBizContext* m_pContext;
    CStringArray m_patterns;
};
