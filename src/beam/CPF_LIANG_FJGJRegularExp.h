#pragma once
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

// Additional-stirrup notation of a span ("cljj"): items of an optional count,
// grade and diameter with optional legs "(n)" or "(n-k)" joined by "+", or a
// count alone that takes the bar of the span's stirrups.
class CPF_LIANG_FJGJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_FJGJRegularExp(CBizContext_PF_LIANG* context);

    // 1 when the span's text is empty or passes MatchesText.
    int Check(int span) override;
    // The items of the span's "cljj" text.
    void GetItems(int span, CStringArray& items) override;
    // The items of a whole text appended: 0 (nothing appended) when it matches
    // no pattern, else the number of the pattern that matched plus one.
    int SplitItems(const CString& text, CStringArray& items) const;
    // A pattern matches the whole text and its numbers fit an int.
    int MatchesText(const CString& text) const;
};
