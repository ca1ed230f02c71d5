#include "beam/CPF_LIANG_GJRegularExp.h"

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

const wchar_t* const CPF_LIANG_GJRegularExp::kPatterns[4] = {
    L"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(\\(\\d+(?>-\\d)?\\))?(?>/(\\d+)(\\(\\d+(?>-\\d)?\\))?)?",
    (L"([A-G](?>\\d+(?>\\.\\d+)?)(?>-|@)(?>\\d+)\\((?>\\d+(?>-\\d)?)\\))\\+([A-G](?>\\d+(?>\\.\\d+)?)(?>-|@)(?>\\d+)"
     L"\\((?>\\d+(?>-\\d)?)\\))"), // one pattern, written on two lines
    L"(\\d+([A-G]\\d+(?>\\.\\d+)?)(?>-|@)\\d+/\\d+\\2(?>-|@)\\d+/\\2(?>-|@)\\d+)(\\(\\d+(?>-\\d)?\\))?",
    L"(\\d+)[A-G](\\d+(?>\\.\\d+)?)",
};

namespace {

// The numbers of a text that matched form: no spacing and no leg count of 0,
// no count-form count of 0, nothing beyond an int. A leading count of 0 in the
// other forms means "not given" and passes.
int NumbersAreSound(const CString& text, int form)
{
    if (!beam::AllNumbersFitInt(text)) return 0;
    const wchar_t* s = text.GetString();
    bool inLegs = false;
    for (int i = 0; s[i];) {
        const wchar_t c = s[i];
        if (c == L'(') inLegs = true;
        if (c == L')') inLegs = false;
        if (c < L'0' || c > L'9') {
            ++i;
            continue;
        }
        const wchar_t before = i > 0 ? s[i - 1] : L'\0';
        bool zero = true;
        for (; s[i] >= L'0' && s[i] <= L'9'; ++i)
            if (s[i] != L'0') zero = false;
        if (!zero) continue;
        // In the spacing form a "/" leads to the second spacing; in the
        // three-zone form to the next zone's count.
        const bool spacing = before == L'@' || (before == L'-' && !inLegs) ||
                             (before == L'/' && form == CPF_LIANG_GJRegularExp::SpacingForm);
        const bool legs = before == L'(';
        const bool count = form == CPF_LIANG_GJRegularExp::CountForm && before == L'\0';
        if (spacing || legs || count) return 0;
    }
    return 1;
}

} // namespace

CPF_LIANG_GJRegularExp::CPF_LIANG_GJRegularExp(CBizContext_PF_LIANG* context) : CRegularExp(context)
{
    AddPatterns();
}

CPF_LIANG_GJRegularExp::~CPF_LIANG_GJRegularExp() = default;

void CPF_LIANG_GJRegularExp::AddPatterns()
{
    m_Patterns.RemoveAll();
    for (const wchar_t* pattern : kPatterns) m_Patterns.Add(pattern);
}

CRegularExp::Checked CPF_LIANG_GJRegularExp::GetChecked(int span)
{
    return {L"KJ", GetSpanText(span)};
}

CString CPF_LIANG_GJRegularExp::GetSpanText(int span)
{
    CBizContext_PF_LIANG* context = static_cast<CBizContext_PF_LIANG*>(m_pSource);
    if (!context || span < 0 || span >= context->GetRowCount()) return CString();
    return context->GetValue(span, L"KJ");
}

int CPF_LIANG_GJRegularExp::Check(int span)
{
    const CString text = GetSpanText(span);
    return text.IsEmpty() || GetPatternIndex(text) != -1 ? 1 : 0;
}

int CPF_LIANG_GJRegularExp::GetPatternIndex(const CString& text) const
{
    for (int i = 0; i < m_Patterns.GetSize(); ++i)
        if (CQvRegex::checkValue(m_Patterns[i], text)) return NumbersAreSound(text, i) ? i : -1;
    return -1;
}

void CPF_LIANG_GJRegularExp::GetItems(int span, CStringArray& items)
{
    const CString text = GetSpanText(span);
    if (!text.IsEmpty() && GetPatternIndex(text) != -1) items.Add(text);
}

int CPF_LIANG_GJRegularExp::ParseItem(const CString& text, Item& item)
{
    static const CString kItem = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))(?>\\((\\d+)(?>-(\\d))?\\))?";
    CStringArray g;
    if (!CQvRegex::getValue(kItem, text, g) || g.GetSize() < 6) return 0;
    item.count = numbertext::Integer(g[0]);
    item.grade = g[1];
    item.diameter = g[2];
    item.spacing = numbertext::Integer(g[3]);
    item.legs = g[4].IsEmpty() ? 2 : numbertext::Integer(g[4]);
    item.legsType = numbertext::Integer(g[5]);
    return 1;
}

int CPF_LIANG_GJRegularExp::ParseCountItem(const CString& text, Item& item)
{
    static const CString kCount = L"(\\d+)([A-G])(\\d+(?>\\.\\d+)?)";
    CStringArray g;
    if (!CQvRegex::getValue(kCount, text, g) || g.GetSize() < 3) return 0;
    item.count = numbertext::Integer(g[0]);
    item.grade = g[1];
    item.diameter = g[2];
    return 1;
}

