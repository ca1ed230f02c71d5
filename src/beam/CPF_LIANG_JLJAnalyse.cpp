#include "beam/CPF_LIANG_JLJAnalyse.h"

CPF_LIANG_JLJAnalyse::CPF_LIANG_JLJAnalyse() = default;

CPF_LIANG_JLJAnalyse::~CPF_LIANG_JLJAnalyse() = default;

int CPF_LIANG_JLJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}
