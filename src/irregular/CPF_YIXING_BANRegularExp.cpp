#include "irregular/CPF_YIXING_BANRegularExp.h"

CPF_YIXING_BANRegularExp::CPF_YIXING_BANRegularExp(CBizContext_PF_YIXING* context)
    : CPF_YIXING_RegularExp(context)
{
    InitPatterns();
}

void CPF_YIXING_BANRegularExp::InitPatterns()
{
    m_patterns.Add(L"[A-G](?>\\d+)(?>\\.\\d+)?(?>\\@|-)(?>\\d+)(/\\d+)?");
    m_patterns.Add(L"(\\d+)([A-G]\\d+(\\.\\d+)?)");
    m_patterns.Add(L"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(\\(\\d+(?>-\\d)?\\))?(?>/(\\d+)(\\(\\d+(?>-\\d)?\\))?)?");
}

int CPF_YIXING_BANRegularExp::Check(int row)
{
    return CheckText(GetText(row), true);
}
