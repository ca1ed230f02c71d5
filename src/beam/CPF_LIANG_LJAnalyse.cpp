#include "beam/CPF_LIANG_LJAnalyse.h"

CPF_LIANG_LJAnalyse::CPF_LIANG_LJAnalyse() = default;

CPF_LIANG_LJAnalyse::~CPF_LIANG_LJAnalyse() = default;

int CPF_LIANG_LJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}
