#include "beam/CPF_LIANG_KZJRegularExp.h"

#include <algorithm>
#include <vector>

#include "common/BarTextParts.h"
#include "frame/CBizContext.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

// One pattern text per form, so the compiled patterns are found in the cache.
const CString& RowsPattern()
{
    static const CString p =
        L"((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+"
        L"[A-G]\\d+\\))))*(/((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|"
        L"(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*)*";
    return p;
}

// Pattern 1 held to the whole text: one search tests it and reads its groups.
const CString& WholeRowCountsPattern()
{
    static const CString p = L"\\A(?:" + CPF_LIANG_KZJRegularExp::RowCountsPattern() + L")\\z";
    return p;
}

} // namespace

const CString& CPF_LIANG_KZJRegularExp::RowCountsPattern()
{
    static const CString p = L"(\\d+-)?(\\d+)([A-G]\\d+)(?>\\+((\\d+)([A-G]\\d+)))*(?>\\s+(\\d+)(?>/(\\d+))*)";
    return p;
}

CPF_LIANG_KZJRegularExp::CPF_LIANG_KZJRegularExp(CBizContext* context) : CRegularExp(context), m_pContext(context)
{
    AddPatterns();
}

CPF_LIANG_KZJRegularExp::~CPF_LIANG_KZJRegularExp() {}

const CString& CPF_LIANG_KZJRegularExp::ItemPattern()
{
    static const CString p = L"(?>(\\d+)-)?(\\d+)([A-G]\\d+)";
    return p;
}

void CPF_LIANG_KZJRegularExp::AddPatterns()
{
    m_patterns.RemoveAll();
    m_patterns.Add(RowsPattern());
    m_patterns.Add(RowCountsPattern());
}

int CPF_LIANG_KZJRegularExp::IsAllInParentheses(const CString& text)
{
    const int n = text.GetLength();
    return n > 0 && text.GetAt(0) == L'(' && text.GetAt(n - 1) == L')' ? 1 : 0;
}

namespace {

// The beam's continuous bars: a foundation beam's (131, 132) bottom ones, else its top ones.
const wchar_t* ContinuousBarField(int comType)
{
    return comType == 131 || comType == 132 ? L"xbtcj" : L"stcj";
}

} // namespace

CString CPF_LIANG_KZJRegularExp::GetContinuousBarText()
{
    if (!m_pContext) return CString();
    CParms* parms = m_pContext->GetParms();
    if (!parms) return CString();
    return parms->GetValue(ContinuousBarField(m_pContext->GetComType()));
}

CString CPF_LIANG_KZJRegularExp::GetSpanText(int span)
{
    if (!m_pContext || span < 0 || span >= m_pContext->GetRowCount()) return CString();
    return GetChecked(span).text;
}

CRegularExp::Checked CPF_LIANG_KZJRegularExp::GetChecked(int span)
{
    const CString own = m_pContext && span >= 0 && span < m_pContext->GetRowCount()
                            ? m_pContext->GetValue(span, L"SBKZGJ") : CString();
    if (!own.IsEmpty() && !IsAllInParentheses(own)) return {L"SBKZGJ", own};
    // An empty text, or one holding only erection bars, takes the beam's continuous bars.
    return {ContinuousBarField(m_pContext ? m_pContext->GetComType() : 0), GetContinuousBarText(), true};
}

int CPF_LIANG_KZJRegularExp::GetPatternIndex(const CString& text)
{
    for (int i = 0; i < m_patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text, 0)) return i;
    return -1;
}

int CPF_LIANG_KZJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 1;
    const int form = GetPatternIndex(text);
    return form >= 0 && (form != 1 || RowCountsAddUp(text)) && NumbersFitInt(text) ? 1 : 0;
}

int CPF_LIANG_KZJRegularExp::GetRowCount(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 0;
    int parts = 1;
    for (const wchar_t ch : text.str())
        if (ch == L'/') ++parts;
    return parts;
}

void CPF_LIANG_KZJRegularExp::GetRowItems(int span, int j, CStringArray& out)
{
    const CString text = GetSpanText(span);
    switch (GetPatternIndex(text))
    {
    case 0: SplitRowsOf(text, j, out); break;
    case 1: DistributeRowsOf(text, j, out); break;
    default: break;
    }
}

void CPF_LIANG_KZJRegularExp::SplitRows(int span, int j, CStringArray& out)
{
    SplitRowsOf(GetSpanText(span), j, out);
}

void CPF_LIANG_KZJRegularExp::DistributeRows(int span, int j, CStringArray& out)
{
    DistributeRowsOf(GetSpanText(span), j, out);
}

std::vector<CString> CPF_LIANG_KZJRegularExp::ItemsOf(int span)
{
    std::vector<CString> all;
    CStringArray items;
    for (int row = 1, rows = GetRowCount(span); row <= rows; ++row)
    {
        items.RemoveAll();
        GetRowItems(span, row, items);
        for (const CString& item : items) all.push_back(item);
    }
    return all;
}

void CPF_LIANG_KZJRegularExp::NameWrittenShapes(const wchar_t* why)
{
    for (int span = 0, spans = m_pContext ? m_pContext->GetRowCount() : 0; span < spans; ++span)
    {
        std::vector<CString> unread;
        for (const CString& item : ItemsOf(span))
        {
            CStringArray g;
            if (!CQvRegex::getValue(ItemPattern(), item, g) || g.GetSize() < 1 || g[0].IsEmpty()) continue;
            const CString line = tavrin::NotRead(L"the shape number " + g[0], why);
            if (std::find(unread.begin(), unread.end(), line) == unread.end()) unread.push_back(line);
        }
        if (!unread.empty()) CFieldCheck::NameUnread(GetChecked(span), span, unread);
    }
}

void CPF_LIANG_KZJRegularExp::NameContinuousErectionBars()
{
    for (int span = 0, spans = m_pContext ? m_pContext->GetRowCount() : 0; span < spans; ++span)
    {
        const Checked checked = GetChecked(span);
        if (!checked.parameter) continue;
        std::vector<CString> unread;
        for (const CString& item : ItemsOf(span))
            if (IsAllInParentheses(item))
                unread.push_back(tavrin::NotRead(L"the erection-bar item " + item,
                                                 L"erection bars are read from a span's own top bars (SBKZGJ)"));
        if (!unread.empty()) CFieldCheck::NameUnread(checked, span, unread);
        return; // every span without a text of its own stands for the same text
    }
}

void CPF_LIANG_KZJRegularExp::SplitRowsOf(const CString& text, int j, CStringArray& out)
{
    CString row;
    if (j < 1 || !CQvRegex::splitValue(L"/", text, row, j)) return;
    CQvRegex::splitValue(L"\\+", row, out);
}

void CPF_LIANG_KZJRegularExp::DistributeRowsOf(const CString& text, int j, CStringArray& out)
{
    CQvWhat what;
    if (j < 1 || !CQvRegex::getValue(WholeRowCountsPattern(), text, what, CQvRegex::match_extra)) return;

    struct Group { long long bars; CString text; };
    std::vector<Group> groups;
    groups.push_back({numbertext::Integer(what[2]), what[3]});
    for (int k = 0; k < what.capturesSize(4); ++k)
        groups.push_back({numbertext::Integer(what.captures(5, k)), what.captures(6, k)});

    // Row 1 is group 7, row k >= 2 the (k - 1)-th capture of group 8.
    if (j >= 2 && j - 2 >= what.capturesSize(8)) return;
    long long skip = 0;
    for (int k = 1; k < j; ++k)
        skip += numbertext::Integer(k == 1 ? what[7] : what.captures(8, k - 2));
    long long need = numbertext::Integer(j == 1 ? what[7] : what.captures(8, j - 2));

    size_t at = 0;
    for (; at < groups.size() && skip > 0; ++at)
    {
        if (groups[at].bars > skip)
        {
            groups[at].bars -= skip;
            skip = 0;
            break;
        }
        skip -= groups[at].bars;
    }

    // Every item of the row carries the shape prefix of the text.
    const CString prefix = what[1];
    CString item;
    for (; at < groups.size() && need > 0; ++at)
    {
        const long long take = need < groups[at].bars ? need : groups[at].bars;
        if (take <= 0) continue;
        item.Format(L"%s%lld%s", prefix, take, groups[at].text);
        out.Add(item);
        need -= take;
    }
}
