#include "beam/CPF_LIANG_JLJRegularExp.h"

#include "beam/CPF_LIANG_STCJRegularExp.h"
#include "platform/base/CQvRegex.h"

CPF_LIANG_JLJRegularExp::CPF_LIANG_JLJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_AuxBarRegularExp(context, L"SBKZGJ")
{
    AddPatterns();
}

void CPF_LIANG_JLJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    m_Patterns.Add(
        L"((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))"
        L"(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*"
        L"(/((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))"
        L"(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*)*");
    // The row-count form holds no erection bars; it takes what the continuous
    // and mid-span bars take ("4C25+2C22 4/2").
    m_Patterns.Add(CPF_LIANG_STCJRegularExp::RowCountsPattern());
}

int CPF_LIANG_JLJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    return CPF_LIANG_AuxBarRegularExp::Check(span) && (GetPatternIndex(text) != 1 || RowCountsAddUp(text)) &&
                   NumbersFitInt(text)
               ? 1
               : 0;
}

int CPF_LIANG_JLJRegularExp::GetRowCount(int span)
{
    if (!Check(span)) return -1;
    const CString text = GetSpanText(span);
    if (text.IsEmpty() || text.Find(L'(') < 0) return 0;
    CStringArray rows;
    return CQvRegex::splitValue(L"/", text, rows);
}

void CPF_LIANG_JLJRegularExp::GetRowItems(int span, int row, CStringArray& out)
{
    const CString text = GetSpanText(span);
    if (GetPatternIndex(text) != 0) return;
    CString part;
    if (!CQvRegex::splitValue(L"/", text, part, row)) part = text;
    CStringArray pieces;
    CQvRegex::splitValue(L"\\+", part, pieces);
    for (const CString& piece : pieces)
        if (CQvRegex::checkValue(L"\\(([1-5]-)?\\d+[A-G]\\d+\\)", piece)) out.Add(piece);
}
