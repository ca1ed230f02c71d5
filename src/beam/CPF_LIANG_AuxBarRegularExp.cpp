#include "beam/CPF_LIANG_AuxBarRegularExp.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "platform/base/CQvRegex.h"

CPF_LIANG_AuxBarRegularExp::CPF_LIANG_AuxBarRegularExp(CBizContext_PF_LIANG* context, const wchar_t* column)
    : CRegularExp(context), m_column(column)
{
}

CPF_LIANG_AuxBarRegularExp::~CPF_LIANG_AuxBarRegularExp() = default;

CRegularExp::Checked CPF_LIANG_AuxBarRegularExp::GetChecked(int span)
{
    return {m_column, GetSpanText(span)};
}

CString CPF_LIANG_AuxBarRegularExp::GetSpanText(int span)
{
    CBizContext_PF_LIANG* context = GetContext();
    if (!context || span < 0 || span >= context->GetRowCount()) return CString();
    return context->GetValue(span, m_column);
}

int CPF_LIANG_AuxBarRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    return text.IsEmpty() || GetPatternIndex(text) != -1 ? 1 : 0;
}

int CPF_LIANG_AuxBarRegularExp::GetPatternIndex(const CString& text) const
{
    for (int i = 0; i < m_Patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_Patterns[i], text)) return i;
    return -1;
}

void CPF_LIANG_AuxBarRegularExp::GetItems(int span, CStringArray& items)
{
    const CString text = GetSpanText(span);
    if (!text.IsEmpty() && GetPatternIndex(text) != -1) items.Add(text);
}
