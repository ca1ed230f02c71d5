#include "beam/CPF_LIANG_SupportBarRegularExp.h"

#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "common/BarTextParts.h"
#include "frame/CBizContext.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

const CString& RowsPattern()
{
    static const CString p = L"((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*)(?>/((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*))*"
                             L"(?>\\s+-(\\d+)(?>/(\\d+))*)?";
    return p;
}

const CString& RowCountsPattern()
{
    static const CString p =
        L"(\\d+[A-G]\\d+)(?>\\+(\\d+[A-G]\\d+))*\\s+(\\d+)(?>/(\\d+))*(?>\\s+-(\\d+)(?>/(\\d+))*)?";
    return p;
}

// The same patterns held to the whole text, so that one search both tests the
// form and reads its groups.
const CString& WholeRowsPattern()
{
    static const CString p = L"\\A(?:" + RowsPattern() + L")\\z";
    return p;
}

const CString& WholeRowCountsPattern()
{
    static const CString p = L"\\A(?:" + RowCountsPattern() + L")\\z";
    return p;
}

// The groups of the form the text matches: 0 form A, 1 form B, -1 neither.
int MatchForm(const CString& text, CQvWhat& what)
{
    what.clear();
    if (text.IsEmpty()) return -1;
    if (CQvRegex::getValue(WholeRowsPattern(), text, what, CQvRegex::match_extra)) return 0;
    if (CQvRegex::getValue(WholeRowCountsPattern(), text, what, CQvRegex::match_extra)) return 1;
    return -1;
}

// Value of group first for k = 1, else capture k - 2 of group further ("" when absent).
CString RowValue(const CQvWhat& what, int first, int further, int k)
{
    if (k == 1) return what[first];
    if (k >= 2 && k - 2 < what.capturesSize(further)) return what.captures(further, k - 2);
    return CString();
}

} // namespace

CPF_LIANG_SupportBarRegularExp::CPF_LIANG_SupportBarRegularExp(CBizContext* context, const wchar_t* column)
    : CRegularExp(context), m_pContext(context), m_column(column)
{
    AddPatterns();
}

CPF_LIANG_SupportBarRegularExp::~CPF_LIANG_SupportBarRegularExp() {}

const CString& CPF_LIANG_SupportBarRegularExp::ItemPattern()
{
    static const CString p = L"(\\d+)([A-G]\\d+)(?>\\s+-(\\d+))?";
    return p;
}

void CPF_LIANG_SupportBarRegularExp::AddPatterns()
{
    m_patterns.RemoveAll();
    m_patterns.Add(RowsPattern());
    m_patterns.Add(RowCountsPattern());
}

CString CPF_LIANG_SupportBarRegularExp::GetSpanText(int span)
{
    if (!m_pContext || span < 0 || span >= m_pContext->GetRowCount()) return CString();
    return m_pContext->GetValue(span, m_column);
}

CRegularExp::Checked CPF_LIANG_SupportBarRegularExp::GetChecked(int span)
{
    return {m_column, GetSpanText(span)};
}

int CPF_LIANG_SupportBarRegularExp::GetPatternIndex(const CString& text)
{
    for (int i = 0; i < m_patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text, 0)) return i;
    return -1;
}

int CPF_LIANG_SupportBarRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 1;
    const int form = GetPatternIndex(text);
    return form >= 0 && (form != 1 || RowCountsAddUp(text)) && NumbersFitInt(text) ? 1 : 0;
}

int CPF_LIANG_SupportBarRegularExp::GetRowCount(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 0;
    CQvWhat what;
    switch (MatchForm(text, what))
    {
    case 0: return 1 + what.capturesSize(2);
    case 1: return 1 + what.capturesSize(4);
    default: return -1;
    }
}

void CPF_LIANG_SupportBarRegularExp::GetRowItems(int span, int j, CStringArray& out)
{
    CQvWhat what;
    switch (MatchForm(GetSpanText(span), what))
    {
    case 0: SplitRowsOf(what, j, out); break;
    case 1: DistributeRowsOf(what, j, out); break;
    default: break;
    }
}

void CPF_LIANG_SupportBarRegularExp::SplitRows(int span, int j, CStringArray& out)
{
    CQvWhat what;
    if (MatchForm(GetSpanText(span), what) == 0) SplitRowsOf(what, j, out);
}

void CPF_LIANG_SupportBarRegularExp::DistributeRows(int span, int j, CStringArray& out)
{
    CQvWhat what;
    if (MatchForm(GetSpanText(span), what) == 1) DistributeRowsOf(what, j, out);
}

void CPF_LIANG_SupportBarRegularExp::SplitRowsOf(const CQvWhat& what, int j, CStringArray& out)
{
    if (j < 1) return;
    const CString row = RowValue(what, 1, 2, j);
    const CString length = RowValue(what, 3, 4, j);
    if (row.IsEmpty()) return;
    CStringArray pieces;
    CQvRegex::splitValue(L"\\+", row, pieces);
    for (int i = 0; i < pieces.GetSize(); ++i)
        out.Add(length.IsEmpty() ? pieces[i] : pieces[i] + L" -" + length);
}

void CPF_LIANG_SupportBarRegularExp::DistributeRowsOf(const CQvWhat& what, int r, CStringArray& out)
{
    if (r < 1) return;

    // Items of equal grade and diameter pool their bars, in order of first appearance.
    struct Entry { long long bars; CString key; };
    std::vector<Entry> entries;
    const int further = what.capturesSize(2);
    for (int i = -1; i < further; ++i)
    {
        int count = 0;
        CString grade, diameter;
        if (!ParseBarSpec(i < 0 ? what[1] : what.captures(2, i), count, grade, diameter)) continue;
        const CString key = grade + diameter;
        bool pooled = false;
        for (Entry& e : entries)
            if (e.key == key) { e.bars += count; pooled = true; break; }
        if (!pooled) entries.push_back({count, key});
    }

    const int rows = (what[3].IsEmpty() ? 0 : 1) + what.capturesSize(4);
    if (r > rows) return;

    // Rows before r take their bars from the front of the list.
    for (int k = 1; k < r; ++k)
    {
        long long need = numbertext::Integer(RowValue(what, 3, 4, k));
        for (Entry& e : entries)
        {
            if (need <= 0) break;
            const long long take = need < e.bars ? need : e.bars;
            e.bars -= take;
            need -= take;
        }
    }

    long long need = numbertext::Integer(RowValue(what, 3, 4, r));
    const CString length = RowValue(what, 5, 6, r);
    CString item;
    for (Entry& e : entries)
    {
        if (need <= 0) break;
        if (e.bars <= 0) continue;
        const long long take = need < e.bars ? need : e.bars;
        item.Format(L"%lld%s", take, e.key);
        if (!length.IsEmpty()) item += L" -" + length;
        out.Add(item);
        e.bars -= take;
        need -= take;
    }
}

CString CPF_LIANG_SupportBarRegularExp::GetExtensionLength(int span, int row)
{
    const CString length = WrittenLength(span, row);
    auto* beam = dynamic_cast<CBizContext_PF_LIANG*>(m_pContext);
    if (beam && !beam->PeekingLengths() && !length.IsEmpty() && span >= 0 && span < beam->GetRowCount())
        beam->NoteLengthRead(m_column, span, row);
    return length;
}

void CPF_LIANG_SupportBarRegularExp::NameUnreadLengths()
{
    auto* beam = dynamic_cast<CBizContext_PF_LIANG*>(m_pContext);
    if (!beam) return;
    for (int span = 0, spans = beam->GetRowCount(); span < spans; ++span) {
        std::vector<CString> unread;
        for (int row = 1, rows = GetRowCount(span); row <= rows; ++row) {
            const CString length = WrittenLength(span, row);
            if (!length.IsEmpty() && !beam->LengthRead(m_column, span, row))
                unread.push_back(tavrin::NotRead(L"the explicit length " + length + L" of row " + IntToCString(row),
                                                 L"no bar of this support runs with it"));
        }
        if (!unread.empty()) CFieldCheck::NameUnread(GetChecked(span), span, unread);
    }
}

CString CPF_LIANG_SupportBarRegularExp::WrittenLength(int span, int row)
{
    if (!m_pContext || span < 0 || span >= m_pContext->GetRowCount()) return L"0";
    const CString text = GetSpanText(span);
    if (text.Find(L'-') < 0) return CString();
    CQvWhat what;
    switch (MatchForm(text, what))
    {
    case 0: return RowValue(what, 3, 4, row);
    case 1:
        // A length belongs to a row that exists.
        if (row >= 2 && row - 2 >= what.capturesSize(4)) return CString();
        return RowValue(what, 5, 6, row);
    default: return CString();
    }
}
