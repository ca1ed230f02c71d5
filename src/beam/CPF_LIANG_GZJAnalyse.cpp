#include "beam/CPF_LIANG_GZJAnalyse.h"

CPF_LIANG_GZJAnalyse::CPF_LIANG_GZJAnalyse() = default;

CPF_LIANG_GZJAnalyse::~CPF_LIANG_GZJAnalyse() = default;

int CPF_LIANG_GZJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}

int CPF_LIANG_GZJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG*)
{
    return 1;
}
