#pragma once
// Notation parser of an irregular raft row: bar and spacing with an optional
// "*" second spacing, or a counted bar. Only "" passes without a bar.
#include "irregular/CPF_YIXING_RegularExp.h"

class CPF_YIXING_FJRegularExp : public CPF_YIXING_RegularExp
{
public:
    explicit CPF_YIXING_FJRegularExp(CBizContext_PF_YIXING* context);
    int Check(int row) override;

protected:
    void InitPatterns();
};
