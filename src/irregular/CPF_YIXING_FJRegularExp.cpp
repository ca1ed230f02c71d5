#include "irregular/CPF_YIXING_FJRegularExp.h"

CPF_YIXING_FJRegularExp::CPF_YIXING_FJRegularExp(CBizContext_PF_YIXING* context)
    : CPF_YIXING_RegularExp(context)
{
    InitPatterns();
}

void CPF_YIXING_FJRegularExp::InitPatterns()
{
    m_patterns.Add(L"[A-G](?>\\d+)(?>\\.\\d+)?(?>\\@|-)(?>\\d+)(?>\\*(\\d+))?");
    m_patterns.Add(L"(\\d+)([A-G]\\d+(\\.\\d+)?)");
}

int CPF_YIXING_FJRegularExp::Check(int row)
{
    // A raft row's "0" is no bar text (a row without the field reads "0" too).
    return CheckText(GetText(row), false);
}
