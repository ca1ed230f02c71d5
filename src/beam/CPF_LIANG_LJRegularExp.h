#pragma once
// Tie notation of a span ("CMLJ"): a grade letter and a diameter, optionally
// "-" or "@" and a spacing, optionally "/" and a second spacing (A6@200/400).
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

class CPF_LIANG_LJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_LJRegularExp(CBizContext_PF_LIANG* context);

    void AddPatterns();
    // The pattern, and spacings that fit an int.
    int Check(int span) override;
};
