#include "beam/CPF_LIANG_FJGJRegularExp.h"

#include "beam/BeamText.h"
#include "platform/base/CQvRegex.h"

namespace {
const wchar_t* const kItems =
    L"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?(?>\\(\\d+(?>-\\d)?\\))?)"
    L"(?>\\+((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?(?>\\(\\d+(?>-\\d)?\\))?))*";
const wchar_t* const kCountAlone = L"\\d+";
} // namespace

CPF_LIANG_FJGJRegularExp::CPF_LIANG_FJGJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_AuxBarRegularExp(context, L"cljj")
{
    m_Patterns.Add(kItems);
    m_Patterns.Add(kCountAlone);
}

int CPF_LIANG_FJGJRegularExp::MatchesText(const CString& text) const
{
    // A number beyond an int would not convert: it fails like a bad text.
    return !text.IsEmpty() && GetPatternIndex(text) != -1 && beam::AllNumbersFitInt(text) ? 1 : 0;
}

int CPF_LIANG_FJGJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    return text.IsEmpty() || MatchesText(text) ? 1 : 0;
}

void CPF_LIANG_FJGJRegularExp::GetItems(int span, CStringArray& items)
{
    SplitItems(GetSpanText(span), items);
}

int CPF_LIANG_FJGJRegularExp::SplitItems(const CString& text, CStringArray& items) const
{
    if (!MatchesText(text)) return 0;
    const int pattern = GetPatternIndex(text);
    if (pattern == 1)
        items.Add(text);
    else
        CQvRegex::splitValue(L"\\+", text, items);
    return pattern + 1;
}
