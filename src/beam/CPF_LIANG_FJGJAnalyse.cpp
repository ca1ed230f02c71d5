#include "beam/CPF_LIANG_FJGJAnalyse.h"

CPF_LIANG_FJGJAnalyse::CPF_LIANG_FJGJAnalyse() = default;

CPF_LIANG_FJGJAnalyse::~CPF_LIANG_FJGJAnalyse() = default;

int CPF_LIANG_FJGJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}

int CPF_LIANG_FJGJAnalyse::CalculateGraphic(CBizContext_PF_LIANG*)
{
    return 1;
}
