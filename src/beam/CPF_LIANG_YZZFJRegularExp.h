#pragma once
// Parser of the right support bars of a span ("SBYZZGJ").
#include "beam/CPF_LIANG_SupportBarRegularExp.h"

class CPF_LIANG_YZZFJRegularExp : public CPF_LIANG_SupportBarRegularExp
{
public:
    explicit CPF_LIANG_YZZFJRegularExp(CBizContext* context);
    ~CPF_LIANG_YZZFJRegularExp() override;
};
