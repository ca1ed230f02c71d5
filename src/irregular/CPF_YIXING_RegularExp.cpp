#include "irregular/CPF_YIXING_RegularExp.h"

#include "irregular/CBizContext_PF_YIXING.h"
#include "platform/base/CQvRegex.h"

CPF_YIXING_RegularExp::CPF_YIXING_RegularExp(CBizContext_PF_YIXING* context)
    : CRegularExp(context), m_pContext(context)
{
}

CPF_YIXING_RegularExp::~CPF_YIXING_RegularExp() = default;

CString CPF_YIXING_RegularExp::GetText(int row)
{
    if (!m_pContext || row < 0 || row >= m_pContext->GetRowCount()) return CString();
    return m_pContext->GetValue(row, L"gjxx");
}

CRegularExp::Checked CPF_YIXING_RegularExp::GetChecked(int row)
{
    return {L"gjxx", GetText(row)};
}

int CPF_YIXING_RegularExp::Match(const CString& text)
{
    for (int i = 0, n = static_cast<int>(m_patterns.GetSize()); i < n; ++i)
        if (CQvRegex::checkValue(m_patterns.GetAt(i), text, 0)) return i;
    return -1;
}

int CPF_YIXING_RegularExp::CheckText(const CString& text, bool zeroPasses)
{
    if (text.IsEmpty() || (zeroPasses && text == L"0")) return 1;
    return Match(text) >= 0 ? 1 : 0;
}

void CPF_YIXING_RegularExp::Split(int row, int, CStringArray& items)
{
    const CString text = GetText(row);
    if (!text.IsEmpty() && Match(text) >= 0) items.Add(text);
}
