#include "wall/CJLQ_CRegularExp.h"

#include "platform/base/CQvRegex.h"
#include "wall/CBizContext_JLQ.h"

const CString& CJLQ_CRegularExp::Pattern(int i)
{
    static const CString kPatterns[4] = {
        L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?",
        L"[NG]?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?",
        L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>@|\\s*-)(\\d+)(?>\\(\\d+\\))?(?>/(\\d+)(?>\\(\\d+\\))?)?",
        L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>@|\\s*-)(\\d+)(?>\\*(\\d+))?",
    };
    return kPatterns[i < 0 || i > 3 ? 0 : i];
}

CJLQ_CRegularExp::CJLQ_CRegularExp(CBizContext_JLQ* context) : CRegularExp(context), m_pContext(context)
{
    InitPatterns();
}

CJLQ_CRegularExp::~CJLQ_CRegularExp() = default;

void CJLQ_CRegularExp::InitPatterns()
{
    for (int i = 0; i < 4; ++i) m_patterns.Add(Pattern(i));
}

CString CJLQ_CRegularExp::GetText(int span)
{
    if (!m_pContext || span < 0 || span >= m_pContext->GetRowCount()) return CString();
    return m_pContext->GetValue(span, L"GJXX");
}

CRegularExp::Checked CJLQ_CRegularExp::GetChecked(int span)
{
    return {L"GJXX", GetText(span)};
}

int CJLQ_CRegularExp::Match(const CString& text)
{
    for (int i = 0, n = static_cast<int>(m_patterns.GetSize()); i < n; ++i)
        if (CQvRegex::checkValue(m_patterns.GetAt(i), text, 0)) return i;
    return -1;
}

int CJLQ_CRegularExp::Check(int span)
{
    const CString text = GetText(span);
    if (text.IsEmpty() || text == L"0") return 1;
    // Counts, diameters and spacings must be numbers an int holds.
    return Match(text) >= 0 && NumbersFitInt(text) ? 1 : 0;
}

void CJLQ_CRegularExp::Split(int span, int, CStringArray& items)
{
    const CString text = GetText(span);
    if (!text.IsEmpty() && Match(text) >= 0) items.Add(text);
}
