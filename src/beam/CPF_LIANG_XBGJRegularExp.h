#pragma once
// Parser of a beam's bottom-bar column "XBGJ". Two written forms:
//   rows written out:   6C25(-2)/4C25, 4C25+2C22/4C25   (first written row is the upper one;
//                       (-k): k of the item's bars not anchored, also after a space: 4C25 (-2))
//   items then counts:  6C25 2/4, 4C25+2C22 (-2)/4      ((-n): n bars of that row not anchored)
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext;

class CPF_LIANG_XBGJRegularExp : public CRegularExp
{
public:
    // context: the beam context the span texts are read from; not owned.
    explicit CPF_LIANG_XBGJRegularExp(CBizContext* context);
    ~CPF_LIANG_XBGJRegularExp() override;

    // 1 when the span text is empty or written in one of the two forms with
    // every number within an int, else 0.
    int Check(int span) override;
    Checked GetChecked(int span) override;

    void AddPatterns();
    // "XBGJ" of the span; "" outside the beam's spans.
    CString GetSpanText(int span);
    // Index of the first form the whole text is written in; -1 for none.
    int GetPatternIndex(const CString& text);
    // Number of written rows; 0 for an empty text.
    int GetRowCount(int span);
    // Appends the items of written row j (from 1) of the span to out.
    void GetRowItems(int span, int j, CStringArray& out);

    // Rows written out: the "+"-items of part j.
    void SplitRows(const CString& text, int j, CStringArray& out);
    // Items then counts: row j's share of the bar groups, taken in order.
    void DistributeRows(const CString& text, int j, CStringArray& out);

private:
    CBizContext* Context() const { return static_cast<CBizContext*>(m_pSource); }

    CStringArray m_patterns;
};
