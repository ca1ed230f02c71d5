#include "beam/CPF_LIANG_GJAnalyse.h"

CPF_LIANG_GJAnalyse::CPF_LIANG_GJAnalyse() = default;

CPF_LIANG_GJAnalyse::CPF_LIANG_GJAnalyse(const CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix& top,
                                         const CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix& left,
                                         const CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix& right,
                                         const CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix& bottom)
    : m_pTopRuns(new CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix(top)),
      m_pLeftItems(new CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix(left)),
      m_pRightItems(new CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix(right)),
      m_pBottomRuns(new CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix(bottom))
{
}

CPF_LIANG_GJAnalyse::~CPF_LIANG_GJAnalyse() = default;

int CPF_LIANG_GJAnalyse::Calculate(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate113(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection113(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate131(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateSpecialSection131(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::Calculate144(CBizContext_PF_LIANG*) { return 1; }
int CPF_LIANG_GJAnalyse::CalculateOtherStirrups(CBizContext_PF_LIANG*) { return 1; }
