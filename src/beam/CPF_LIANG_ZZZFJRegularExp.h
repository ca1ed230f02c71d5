#pragma once
// Parser of the left support bars of a span ("SBZZZGJ").
#include "beam/CPF_LIANG_SupportBarRegularExp.h"

class CPF_LIANG_ZZZFJRegularExp : public CPF_LIANG_SupportBarRegularExp
{
public:
    explicit CPF_LIANG_ZZZFJRegularExp(CBizContext* context);
    ~CPF_LIANG_ZZZFJRegularExp() override;
};
