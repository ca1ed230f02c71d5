#include "beam/CPF_LIANG_JYJAnalyse.h"

CPF_LIANG_JYJAnalyse::CPF_LIANG_JYJAnalyse() = default;

CPF_LIANG_JYJAnalyse::~CPF_LIANG_JYJAnalyse() = default;

int CPF_LIANG_JYJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}
