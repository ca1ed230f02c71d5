#pragma once
// Side-bar notation of a span ("CMYJ"): items joined by "+", each a count, a
// grade letter and a diameter with an optional span range "[a-b]"; an item with
// the prefix "N" is a torsion bar, one with "G" or no prefix a side structural
// bar. The side structural bars and the torsion bars read the same text, each
// taking its own items.
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

class CPF_LIANG_GZJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_GZJRegularExp(CBizContext_PF_LIANG* context);

    void AddPatterns();
    // The pattern, numbers that fit an int, and span ranges that run forwards
    // inside the beam.
    int Check(int span) override;
    int CheckText(const CString& text);
    // The span's items of this parser's kind, in text order.
    void GetItems(int span, CStringArray& items) override;
    // The same for any text; nothing when the pattern does not match it.
    void GetItemsOf(const CString& text, CStringArray& items) const;
    // 1 when the text matches the pattern.
    int MatchesText(const CString& text) const;

protected:
    // Groups of this kind's items: the first item's and every later item's.
    CPF_LIANG_GZJRegularExp(CBizContext_PF_LIANG* context, int firstGroup, int laterGroup);

private:
    int m_firstGroup;
    int m_laterGroup;
};
