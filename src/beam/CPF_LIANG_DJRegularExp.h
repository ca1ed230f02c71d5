#pragma once
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

// Hanger-bar notation: items "2C18" or "2C18#250" joined by "+".
class CPF_LIANG_DJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_DJRegularExp(CBizContext_PF_LIANG* context);

    void AddPatterns();
    // The pattern, and every item with at least one bar and numbers that fit an int.
    int Check(int span) override;
    // The items of the span's text when it matches.
    void GetItems(int span, CStringArray& items) override;
    // The items of a whole text: 1 and the items appended, or 0 when the text
    // does not pass the check (nothing appended).
    int SplitItems(const CString& text, CStringArray& items) const;
};
