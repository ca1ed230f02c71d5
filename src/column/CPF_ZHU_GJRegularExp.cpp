#include "column/CPF_ZHU_GJRegularExp.h"

#include "column/CPF_ZHU_BZJRegularExp.h"
#include "frame/CBizContext.h"
#include "platform/base/CQvRegex.h"

const CString CPF_ZHU_GJRegularExp::kPattern = L"L?[A-G]\\d+(?>\\.\\d+)?(?>-|@)\\d+(/\\d+)?";

CPF_ZHU_GJRegularExp::CPF_ZHU_GJRegularExp(CBizContext* context) : CRegularExp(context) { m_patterns.Add(kPattern); }

CPF_ZHU_GJRegularExp::~CPF_ZHU_GJRegularExp() {}

CString CPF_ZHU_GJRegularExp::GetKJText(int row)
{
    return CPF_ZHU_BZJRegularExp::ReadRowText(static_cast<CBizContext*>(m_pSource), row, L"KJ");
}

CRegularExp::Checked CPF_ZHU_GJRegularExp::GetChecked(int row)
{
    return {L"kj", GetKJText(row)};
}

CString CPF_ZHU_GJRegularExp::GetJdygjText(int row)
{
    return CPF_ZHU_BZJRegularExp::ReadRowText(static_cast<CBizContext*>(m_pSource), row, L"jdygj");
}

int CPF_ZHU_GJRegularExp::Match(const CString& text) const { return CQvRegex::checkValue(m_patterns[0], text) ? 0 : -1; }

int CPF_ZHU_GJRegularExp::Check(int row)
{
    const CString text = GetKJText(row);
    return (text.IsEmpty() || Match(text) == 0) ? 1 : 0;
}

void CPF_ZHU_GJRegularExp::SplitKJ(int row, CStringArray& out)
{
    const CString text = GetKJText(row);
    if (Match(text) == 0) out.Add(text);
}

void CPF_ZHU_GJRegularExp::SplitJdygj(int row, CStringArray& out) { out.Add(GetJdygjText(row)); }

int CPF_ZHU_GJRegularExp::HasKJ(int row) { return GetKJText(row).IsEmpty() ? 0 : 1; }
