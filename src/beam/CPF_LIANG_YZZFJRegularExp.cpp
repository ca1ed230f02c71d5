#include "beam/CPF_LIANG_YZZFJRegularExp.h"

CPF_LIANG_YZZFJRegularExp::CPF_LIANG_YZZFJRegularExp(CBizContext* context)
    : CPF_LIANG_SupportBarRegularExp(context, L"SBYZZGJ")
{
}

CPF_LIANG_YZZFJRegularExp::~CPF_LIANG_YZZFJRegularExp() {}
