#include "beam/CPF_LIANG_GJAnalyse.h"

CPF_LIANG_GJAnalyse::CPF_LIANG_GJAnalyse() = default;

CPF_LIANG_GJAnalyse::~CPF_LIANG_GJAnalyse() = default;

int CPF_LIANG_GJAnalyse::Calculate(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate113(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection113(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate131(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection131(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate144(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateOtherStirrups(CBizContext_PF_LIANG*) { return 1; }
