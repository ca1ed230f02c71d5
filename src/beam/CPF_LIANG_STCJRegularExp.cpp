#include "beam/CPF_LIANG_STCJRegularExp.h"

#include <climits>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_KZJRegularExp.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/NumberText.h"

namespace {

const wchar_t* const kItemPattern = L"(?>(\\d+)-)?(\\d+)([A-G]\\d+)(?>\\[(\\d+)-(\\d+)\\])?";

// Digits that fit an int; 0 for a longer number.
int ToInt(const CString& digits, int& value)
{
    double v = 0;
    if (!numbertext::ReadWhole(digits.GetString(), v, numbertext::Form::Whole) || !(v <= INT_MAX)) return 0;
    value = static_cast<int>(v);
    return 1;
}

} // namespace

CPF_LIANG_STCJRegularExp::CPF_LIANG_STCJRegularExp(CBizContext_PF_LIANG* context, const CString& parmName)
    : CRegularExp(context), m_strParmName(parmName)
{
    AddPatterns();
}

CPF_LIANG_STCJRegularExp::~CPF_LIANG_STCJRegularExp() = default;

void CPF_LIANG_STCJRegularExp::AddPatterns()
{
    // Rows at "/", items at "+"; an item may carry a shape prefix and stand in parentheses.
    m_Patterns.Add(
        L"((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))"
        L"(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*"
        L"(/((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))"
        L"(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*)*");
    m_Patterns.Add(RowCountsPattern());
}

const CString& CPF_LIANG_STCJRegularExp::RowCountsPattern()
{
    // Bar groups and the bar counts of their rows; one group may give its span
    // range instead of further groups.
    static const CString p = L"(\\d+-)?(\\d+)([A-G]\\d+)(?>(\\[\\d+-\\d+\\])|(?>\\+(\\d+)([A-G]\\d+))*)"
                             L"(?>\\s+(\\d+)(?>/(\\d+))*)";
    return p;
}

CString CPF_LIANG_STCJRegularExp::GetParameterText()
{
    CBizContext_PF_LIANG* context = Context();
    CParms* parms = context ? context->GetParms() : nullptr;
    return parms ? parms->GetValue(m_strParmName) : CString();
}

CRegularExp::Checked CPF_LIANG_STCJRegularExp::GetChecked(int)
{
    return {m_strParmName, GetParameterText(), true};
}

CString CPF_LIANG_STCJRegularExp::GetSpanText(int span)
{
    CBizContext_PF_LIANG* context = Context();
    if (!context || span < 0 || span >= context->GetRowCount()) return CString();
    return GetParameterText();
}

int CPF_LIANG_STCJRegularExp::GetPatternIndex(const CString& text)
{
    for (int i = 0; i < m_Patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_Patterns[i], text)) return i;
    return -1;
}

int CPF_LIANG_STCJRegularExp::ParseItem(const CString& item, Item& out)
{
    CQvWhat what;
    if (item.IsEmpty() || !CQvRegex::getValue(kItemPattern, item, what)) return 0;
    Item parsed;
    parsed.bar = what[3];
    if (!ToInt(what[2], parsed.count)) return -1;
    parsed.ranged = !what[4].IsEmpty() || !what[5].IsEmpty();
    if (parsed.ranged && (!ToInt(what[4], parsed.rangeFirst) || !ToInt(what[5], parsed.rangeLast))) return -1;
    out = parsed;
    return 1;
}

int CPF_LIANG_STCJRegularExp::Check(int span)
{
    CString text = GetSpanText(span);
    if (text.IsEmpty()) return 1;
    const int form = GetPatternIndex(text);
    if (form == -1 || (form == 1 && !RowCountsAddUp(text))) return 0;
    // Every item must become a run the beam can hold: counts that fit an int,
    // ranges that run forwards inside the beam.
    CBizContext_PF_LIANG* context = Context();
    int spans = context->GetRowCount();
    int firstNo = context->GetFirstSpanNo();
    int rows = GetRowCount(span);
    for (int row = 1; row <= rows; ++row) {
        CStringArray items;
        GetRowItems(span, row, items);
        for (const CString& text : items) {
            Item item;
            int parsed = ParseItem(text, item);
            if (parsed < 0) return 0;
            if (parsed == 0 || !item.ranged) continue;
            long long first = static_cast<long long>(item.rangeFirst) - firstNo;
            long long last = static_cast<long long>(item.rangeLast) - firstNo;
            if (first > last || first < 0 || last >= spans) return 0;
        }
    }
    return 1;
}

int CPF_LIANG_STCJRegularExp::GetRowCount(int span)
{
    CString text = GetSpanText(span);
    if (text.IsEmpty()) return 0;
    CStringArray rows;
    return CQvRegex::splitValue(L"/", text, rows);
}

void CPF_LIANG_STCJRegularExp::GetRowItems(int span, int row, CStringArray& out)
{
    switch (GetPatternIndex(GetSpanText(span))) {
    case 0:
        SplitRows(span, row, out);
        break;
    case 1:
        DistributeRows(span, row, out);
        break;
    default:
        break;
    }
}

void CPF_LIANG_STCJRegularExp::SplitRows(int span, int row, CStringArray& out)
{
    CString text = GetSpanText(span);
    CString part = text; // the whole text when there is no such row
    CQvRegex::splitValue(L"/", text, part, row);
    if (!part.IsEmpty()) CQvRegex::splitValue(L"\\+", part, out);
}

void CPF_LIANG_STCJRegularExp::DistributeRows(int span, int row, CStringArray& out)
{
    const CString text = GetSpanText(span);
    CQvWhat what;
    if (!CQvRegex::matchValue(m_Patterns[1], text, what)) return;
    // The rows are read as the mid-span bars read them; a span range stays
    // with every item of the one group that gives it.
    const CString range = what[4];
    CString plain = text;
    if (!range.IsEmpty()) plain.Replace(range, L"");
    CStringArray items;
    CPF_LIANG_KZJRegularExp::DistributeRowsOf(plain, row, items);
    for (const CString& item : items) out.Add(item + range);
}
