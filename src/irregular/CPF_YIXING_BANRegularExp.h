#pragma once
// Notation parser of an irregular slab row: bar and spacing with an optional
// second spacing, a counted bar, or a bar with bracketed leg counts. "" and
// "0" pass without a bar.
#include "irregular/CPF_YIXING_RegularExp.h"

class CPF_YIXING_BANRegularExp : public CPF_YIXING_RegularExp
{
public:
    explicit CPF_YIXING_BANRegularExp(CBizContext_PF_YIXING* context);
    int Check(int row) override;

protected:
    void InitPatterns();
};
