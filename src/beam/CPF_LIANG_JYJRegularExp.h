#pragma once
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

// Haunch-bar notation of a span's "jygj": an optional left item and,
// after "|", an optional right item ("2C16|2C18", "2C16", "|2C18").
class CPF_LIANG_JYJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_JYJRegularExp(CBizContext_PF_LIANG* context);

    void AddPatterns();
    // The pattern, with counts and diameters that fit an int.
    int Check(int span) override;

    // Which ends of the span are haunched: 0 none, 1 left, 2 right, 3 both.
    // Read from the text as it stands, without the notation check: the stirrup
    // rules call it on any text, so "2C16|" and "|" answer 3.
    int GetHaunchEnds(int span);
};
