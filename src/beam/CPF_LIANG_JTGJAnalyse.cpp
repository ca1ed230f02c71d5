#include "beam/CPF_LIANG_JTGJAnalyse.h"

CPF_LIANG_JTGJAnalyse::CPF_LIANG_JTGJAnalyse() = default;

CPF_LIANG_JTGJAnalyse::~CPF_LIANG_JTGJAnalyse() = default;

int CPF_LIANG_JTGJAnalyse::Calculate(CBizContext_PF_LIANG*)
{
    return 1;
}
