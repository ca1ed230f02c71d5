#include "beam/CPF_LIANG_DJRegularExp.h"

#include "beam/BeamText.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {
const wchar_t* const kPattern = L"((?>\\d)+[A-G](?>\\d)+(?>\\#(?>\\d)+)?)(?>\\+((?>\\d)+[A-G](?>\\d)+(?>\\#(?>\\d)+)?))*";
} // namespace

CPF_LIANG_DJRegularExp::CPF_LIANG_DJRegularExp(CBizContext_PF_LIANG* context)
    : CPF_LIANG_AuxBarRegularExp(context, L"DJ")
{
    AddPatterns();
}

void CPF_LIANG_DJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    m_Patterns.Add(kPattern);
}

int CPF_LIANG_DJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    if (text.IsEmpty()) return 1;
    CStringArray items;
    return SplitItems(text, items);
}

void CPF_LIANG_DJRegularExp::GetItems(int span, CStringArray& items)
{
    SplitItems(GetSpanText(span), items);
}

int CPF_LIANG_DJRegularExp::SplitItems(const CString& text, CStringArray& items) const
{
    if (text.IsEmpty() || GetPatternIndex(text) == -1) return 0;
    // A count of 0 places no bar, and a number beyond an int would not convert:
    // both fail like a text the pattern rejects.
    if (!beam::AllNumbersFitInt(text)) return 0;
    CStringArray pieces;
    CQvRegex::splitValue(L"\\+", text, pieces);
    // A piece's count is the digits the pattern puts before its grade letter.
    for (const CString& piece : pieces)
        if (numbertext::Integer(piece.SpanIncluding(L"0123456789")) <= 0) return 0;
    items.Append(pieces);
    return 1;
}
