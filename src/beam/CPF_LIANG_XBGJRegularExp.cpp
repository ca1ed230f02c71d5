#include "beam/CPF_LIANG_XBGJRegularExp.h"

#include <vector>

#include "frame/CBizContext.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/NumberText.h"

namespace {

// An item's not-anchored mark may stand after a space ("4C25 (-2)"), as the
// item readers take it: read as a row count of the other form, the text would
// give a row of 2 bars and drop the other 2.
const wchar_t kRowsWritten[] =
    L"(\\d+[A-G]\\d+)(?>\\s*\\(-\\d+\\))?(?>\\+(\\d+[A-G]\\d+(?>\\s*\\(-\\d+\\))?))*"
    L"(?>/(\\d+[A-G]\\d+)(?>\\s*\\(-\\d+\\))?(?>\\+(\\d+[A-G]\\d+(?>\\s*\\(-\\d+\\))?))*)*";
const wchar_t kCountsAfter[] =
    L"(\\d+[A-G]\\d+)(?>\\+(\\d+[A-G]\\d+))*(?>\\s+(\\d+|\\(-\\d+\\))(?>/(\\d+|\\(-\\d+\\)))*)?";

struct BarGroup
{
    CString barText; // grade letter and diameter, C25
    int left;     // bars not yet given to a row
};

// Takes count bars from the groups in order; appends what each group gave
// (number and group index) to taken when it is given.
void TakeFromGroups(std::vector<BarGroup>& groups, int count, std::vector<std::pair<int, int>>* taken)
{
    for (size_t g = 0; g < groups.size() && count > 0; ++g) {
        int w = groups[g].left;
        if (w <= 0) continue;
        int t = count < w ? count : w;
        groups[g].left = w - t;
        count -= t;
        if (taken) taken->push_back({t, static_cast<int>(g)});
    }
}

} // namespace

CPF_LIANG_XBGJRegularExp::CPF_LIANG_XBGJRegularExp(CBizContext* context) : CRegularExp(context)
{
    AddPatterns();
}

CPF_LIANG_XBGJRegularExp::~CPF_LIANG_XBGJRegularExp() {}

void CPF_LIANG_XBGJRegularExp::AddPatterns()
{
    m_patterns.Add(kRowsWritten);
    m_patterns.Add(kCountsAfter);
}

CString CPF_LIANG_XBGJRegularExp::GetSpanText(int span)
{
    CBizContext* context = Context();
    if (!context || span < 0 || span >= context->GetRowCount()) return CString();
    return context->GetValue(span, L"XBGJ");
}

int CPF_LIANG_XBGJRegularExp::GetPatternIndex(const CString& text)
{
    for (int i = 0; i < m_patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text)) return i;
    return -1;
}

int CPF_LIANG_XBGJRegularExp::Check(int span)
{
    CString text = GetSpanText(span);
    if (text.IsEmpty()) return 1;
    const int form = GetPatternIndex(text);
    return form >= 0 && (form != 1 || RowCountsAddUp(text)) && NumbersFitInt(text) ? 1 : 0;
}

CRegularExp::Checked CPF_LIANG_XBGJRegularExp::GetChecked(int span)
{
    return {L"XBGJ", GetSpanText(span)};
}

int CPF_LIANG_XBGJRegularExp::GetRowCount(int span)
{
    CString text = GetSpanText(span);
    if (text.IsEmpty()) return 0;
    CStringArray parts;
    return CQvRegex::splitValue(L"/", text, parts);
}

void CPF_LIANG_XBGJRegularExp::GetRowItems(int span, int j, CStringArray& out)
{
    CString text = GetSpanText(span);
    switch (GetPatternIndex(text)) {
    case 0: SplitRows(text, j, out); break;
    case 1: DistributeRows(text, j, out); break;
    default: break;
    }
}

void CPF_LIANG_XBGJRegularExp::SplitRows(const CString& text, int j, CStringArray& out)
{
    CString part = text;
    CQvRegex::splitValue(L"/", text, part, j);
    if (!part.IsEmpty()) CQvRegex::splitValue(L"\\+", part, out);
}

void CPF_LIANG_XBGJRegularExp::DistributeRows(const CString& text, int j, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(kCountsAfter, text, what, CQvRegex::match_extra)) return;

    // Items of one grade and diameter form one group, in order of first appearance.
    std::vector<BarGroup> groups;
    auto addItem = [&](const CString& item) {
        int count = 0;
        CString grade, diameter;
        if (!ParseBarSpec(item, count, grade, diameter)) return;
        CString barText = grade + diameter;
        for (BarGroup& g : groups)
            if (g.barText == barText) { g.left += count; return; }
        groups.push_back({barText, count});
    };
    addItem(what[1]);
    for (int c = 0; c < what.capturesSize(2); ++c) addItem(what.captures(2, c));

    // Row entries: a count, or (-n) for n bars of which none is anchored.
    std::vector<CString> entries;
    if (what.matched(3)) entries.push_back(what[3]);
    for (int c = 0; c < what.capturesSize(4); ++c) entries.push_back(what.captures(4, c));

    auto readEntry = [](CString entry, int& count, bool& notAnchored) {
        if (entry.GetLength() >= 2 && entry[0] == L'(') entry = entry.Mid(1, entry.GetLength() - 2);
        int value = numbertext::Integer(entry);
        notAnchored = value < 0;
        count = value < 0 ? -value : value;
    };

    if (j < 1 || j > static_cast<int>(entries.size())) return;
    for (int r = 1; r < j; ++r) {
        int count;
        bool notAnchored;
        readEntry(entries[r - 1], count, notAnchored);
        TakeFromGroups(groups, count, nullptr);
    }
    int count;
    bool notAnchored;
    readEntry(entries[j - 1], count, notAnchored);
    std::vector<std::pair<int, int>> taken;
    TakeFromGroups(groups, count, &taken);
    for (const auto& t : taken) {
        CString item;
        item.Format(L"%d%s", t.first, groups[t.second].barText);
        if (notAnchored) {
            CString mark;
            mark.Format(L" (-%d)", t.first);
            item += mark;
        }
        out.Add(item);
    }
}
