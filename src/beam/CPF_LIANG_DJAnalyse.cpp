#include "beam/CPF_LIANG_DJAnalyse.h"

CPF_LIANG_DJAnalyse::CPF_LIANG_DJAnalyse() = default;

CPF_LIANG_DJAnalyse::~CPF_LIANG_DJAnalyse() = default;

int CPF_LIANG_DJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}

int CPF_LIANG_DJAnalyse::CalculateGraphic(CBizContext_PF_LIANG*)
{
    return 1;
}
