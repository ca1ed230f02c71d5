#include "beam/CPF_LIANG_NJAnalyse.h"

CPF_LIANG_NJAnalyse::CPF_LIANG_NJAnalyse() = default;

CPF_LIANG_NJAnalyse::~CPF_LIANG_NJAnalyse() = default;

int CPF_LIANG_NJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}

int CPF_LIANG_NJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG*)
{
    return 1;
}
