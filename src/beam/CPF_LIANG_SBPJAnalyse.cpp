#include "beam/CPF_LIANG_SBPJAnalyse.h"

CPF_LIANG_SBPJAnalyse::CPF_LIANG_SBPJAnalyse() = default;

CPF_LIANG_SBPJAnalyse::~CPF_LIANG_SBPJAnalyse() = default;

int CPF_LIANG_SBPJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}
