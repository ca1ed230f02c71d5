#include "beam/CPF_LIANG_JYJRegularExp.h"

#include "beam/BeamText.h"
#include "tavrin/QVCommon.h"

CPF_LIANG_JYJRegularExp::CPF_LIANG_JYJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_AuxBarRegularExp(context, L"jygj")
{
    AddPatterns();
}

void CPF_LIANG_JYJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    m_Patterns.Add(L"(\\d+[A-G]\\d+)?(?>\\|(\\d+[A-G]\\d+))?");
}

int CPF_LIANG_JYJRegularExp::Check(int span)
{
    // A count past an int would be clamped into a bar count nobody wrote.
    return CPF_LIANG_AuxBarRegularExp::Check(span) && beam::AllNumbersFitInt(GetSpanText(span)) ? 1 : 0;
}

int CPF_LIANG_JYJRegularExp::GetHaunchEnds(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 0;
    if (text.Find(L'|') < 0) return 1;
    CStringArray parts;
    QVCommon::Split(text, L"|", parts);
    if (parts.GetSize() == 2 && parts[0].IsEmpty() && !parts[1].IsEmpty()) return 2;
    return 3;
}
