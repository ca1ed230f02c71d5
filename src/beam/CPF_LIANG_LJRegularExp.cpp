#include "beam/CPF_LIANG_LJRegularExp.h"

CPF_LIANG_LJRegularExp::CPF_LIANG_LJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_AuxBarRegularExp(context, L"CMLJ")
{
    AddPatterns();
}

void CPF_LIANG_LJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    m_Patterns.Add(L"[A-G](\\d+(?>\\.\\d+)?)(?>(?>-|@)(\\d+)(?>/(\\d+))?)?");
}

int CPF_LIANG_LJRegularExp::Check(int span)
{
    return CPF_LIANG_AuxBarRegularExp::Check(span) && NumbersFitInt(GetSpanText(span)) ? 1 : 0;
}
