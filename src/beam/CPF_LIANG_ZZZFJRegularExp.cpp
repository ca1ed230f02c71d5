#include "beam/CPF_LIANG_ZZZFJRegularExp.h"

CPF_LIANG_ZZZFJRegularExp::CPF_LIANG_ZZZFJRegularExp(CBizContext* context)
    : CPF_LIANG_SupportBarRegularExp(context, L"SBZZZGJ")
{
}

CPF_LIANG_ZZZFJRegularExp::~CPF_LIANG_ZZZFJRegularExp() {}
