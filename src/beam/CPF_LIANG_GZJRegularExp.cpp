#include "beam/CPF_LIANG_GZJRegularExp.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/NumberText.h"

namespace {

// A range takes numbers of any length, as the item pattern reads them: a check
// that took one digit would reject every range reaching span 10.
#define SIDE_ITEM L"(G?\\d+[A-G]\\d+(?>\\[\\d+-\\d+\\])?)"
#define TORSION_ITEM L"(N\\d+[A-G]\\d+(?>\\[\\d+-\\d+\\])?)"
#define ANY_ITEM L"(?>" SIDE_ITEM L"|" TORSION_ITEM L")"

const wchar_t* const kPattern = ANY_ITEM L"(?>\\+" ANY_ITEM L")*";
// The same held to the whole text, so one search both tests it and keeps every item.
const wchar_t* const kWholePattern = L"\\A(?:" ANY_ITEM L"(?>\\+" ANY_ITEM L")*)\\z";
const wchar_t* const kRange = L"\\[(\\d+)-(\\d+)\\]";

} // namespace

CPF_LIANG_GZJRegularExp::CPF_LIANG_GZJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_GZJRegularExp(context, 1, 3)
{
}

CPF_LIANG_GZJRegularExp::CPF_LIANG_GZJRegularExp(CBizContext_PF_LIANG* context, int firstGroup, int laterGroup)
    : CPF_LIANG_AuxBarRegularExp(context, L"CMYJ"), m_firstGroup(firstGroup), m_laterGroup(laterGroup)
{
    AddPatterns();
}

void CPF_LIANG_GZJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    m_Patterns.Add(kPattern);
}

int CPF_LIANG_GZJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    return text.IsEmpty() ? 1 : CheckText(text);
}

int CPF_LIANG_GZJRegularExp::CheckText(const CString& text)
{
    if (!MatchesText(text) || !NumbersFitInt(text)) return 0;
    // A range must become a run of the beam: one running backwards, or reaching
    // a span the beam lacks, would hand its scripts a negative or empty length.
    CBizContext_PF_LIANG* context = GetContext();
    CStringArray firsts, lasts;
    CQvRegex::searchValue(kRange, text, firsts, 1);
    CQvRegex::searchValue(kRange, text, lasts, 2);
    const int offset = context ? context->GetFirstSpanNo() : 0;
    const int spans = context ? context->GetRowCount() : 0;
    for (int i = 0; i < firsts.GetSize(); ++i) {
        const int first = numbertext::Integer(firsts[i]) - offset;
        const int last = numbertext::Integer(lasts[i]) - offset;
        if (first < 0 || first > last || last >= spans) return 0;
    }
    return 1;
}

void CPF_LIANG_GZJRegularExp::GetItems(int span, CStringArray& items)
{
    GetItemsOf(GetSpanText(span), items);
}

void CPF_LIANG_GZJRegularExp::GetItemsOf(const CString& text, CStringArray& items) const
{
    CQvWhat what;
    if (text.IsEmpty() || !CQvRegex::getValue(kWholePattern, text, what, CQvRegex::match_extra)) return;
    if (!what[m_firstGroup].IsEmpty()) items.Add(what[m_firstGroup]);
    for (int k = 0, n = what.capturesSize(m_laterGroup); k < n; ++k) {
        const CString item = what.captures(m_laterGroup, k);
        if (!item.IsEmpty()) items.Add(item);
    }
}

int CPF_LIANG_GZJRegularExp::MatchesText(const CString& text) const
{
    return GetPatternIndex(text) != -1 ? 1 : 0;
}
