#include "column/CPF_ZHU_BZJRegularExp.h"

#include <string>
#include <vector>

#include "frame/CBizContext.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/TextMemo.h"
#include "platform/base/CQvWhat.h"

const CString CPF_ZHU_BZJRegularExp::kPatterns[3] = {
    L"(#?)(\\d+[A-G]\\d+)(?>\\+(\\d+[A-G]\\d+))*",
    L"(\\*?\\d+[A-G]\\d+)(?>\\+(\\*?\\d+[A-G]\\d+))*",
    L"(((\\*|#)?\\d+[A-G]\\d+)(\\+))*((\\*|#)?\\d+[A-G]\\d+)(\\(((\\*?\\d+[A-G]\\d+)(\\+))*(\\*?\\d+[A-G]\\d+)\\))",
};

namespace {

// Pattern 2 with its "+" groups atomic, so that group 2 holds the items before
// the last one, group 4 the last item and group 6 the bracketed group.
const CString kWithCore =
    L"(((\\*|#)?\\d+[A-G]\\d+)(?>\\+))*((\\*|#)?\\d+[A-G]\\d+)(\\(((\\*?\\d+[A-G]\\d+)(?>\\+))*(\\*?\\d+[A-G]\\d+)\\))";
const CString kCoreGroup = L"\\(((\\*?\\d+[A-G]\\d+)(?>\\+))*(\\*?\\d+[A-G]\\d+)\\)";
const CString kPlus = L"\\+";

// Counts and diameters are held in 32-bit fields and summed per floor; five
// digits or more is no real bar and could overflow those sums.
bool HasLongNumber(const CString& text)
{
    int run = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i];
        run = (c >= L'0' && c <= L'9') ? run + 1 : 0;
        if (run > 4) return true;
    }
    return false;
}

} // namespace

CPF_ZHU_BZJRegularExp::CPF_ZHU_BZJRegularExp(CBizContext* context) : CRegularExp(context)
{
    for (const CString& p : kPatterns) m_patterns.Add(p);
}

CPF_ZHU_BZJRegularExp::~CPF_ZHU_BZJRegularExp() {}

CBizContext* CPF_ZHU_BZJRegularExp::Context() const { return static_cast<CBizContext*>(m_pSource); }

CString CPF_ZHU_BZJRegularExp::ReadRowText(CBizContext* context, int row, const wchar_t* field)
{
    if (context == nullptr || row < 0 || row >= context->GetRowCount()) return CString();
    return context->GetValue(row, field);
}

const wchar_t* CPF_ZHU_BZJRegularExp::GetField() const { return L"bbzbj"; }

CString CPF_ZHU_BZJRegularExp::GetText(int row) { return ReadRowText(Context(), row, GetField()); }

CRegularExp::Checked CPF_ZHU_BZJRegularExp::GetChecked(int row) { return {GetField(), GetText(row)}; }

int CPF_ZHU_BZJRegularExp::Match(const CString& text) const
{
    for (int k = 0; k < m_patterns.GetSize(); ++k)
        if (CQvRegex::checkValue(m_patterns[k], text)) return k;
    return -1;
}

int CPF_ZHU_BZJRegularExp::Check(int row)
{
    const CString text = GetText(row);
    if (text.IsEmpty()) return 1;
    if (HasLongNumber(text)) return 0;
    return Match(text) >= 0 ? 1 : 0;
}

namespace {
// The items of a text by one of the two ways of splitting, appended to out.
// A floor's texts come back in every pass (the counts at the start, then the
// analyses) and on other floors: each text is matched and split once a way.
template <typename SplitText>
void AppendRemembered(wchar_t way, const CString& text, CStringArray& out, SplitText split)
{
    static thread_local tavrin::TextMemo<std::vector<CString>> splits;
    std::wstring key(1, way);
    key += text.str();
    const std::vector<CString> items = splits.Get(std::move(key), [&] {
        CStringArray found;
        split(found);
        std::vector<CString> kept;
        for (int i = 0; i < found.GetSize(); ++i) kept.push_back(found[i]);
        return kept;
    });
    for (const CString& item : items) out.Add(item);
}
} // namespace

void CPF_ZHU_BZJRegularExp::Split(int row, CStringArray& out)
{
    const CString text = GetText(row);
    AppendRemembered(L'p', text, out, [&](CStringArray& items) {
        switch (Match(text))
        {
        case 0: SplitPrefixed(text, items); break;
        case 1: SplitPlus(text, items); break;
        case 2: SplitWithCore(text, items); break;
        default: break;
        }
    });
}

void CPF_ZHU_BZJRegularExp::SplitKeepingPrefixes(int row, CStringArray& out)
{
    const CString text = GetText(row);
    AppendRemembered(L'k', text, out, [&](CStringArray& items) {
        const int k = Match(text);
        if (k == 2)
            SplitWithCore(text, items);
        else if (k >= 0)
            SplitPlus(text, items);
    });
}

void CPF_ZHU_BZJRegularExp::SplitPrefixed(const CString& text, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(kPatterns[0], text, what, CQvRegex::match_extra)) return;
    const CString prefix = what[1];
    out.Add(prefix + what[2]);
    for (int j = 0; j < what.capturesSize(3); ++j) out.Add(prefix + what.captures(3, j));
}

void CPF_ZHU_BZJRegularExp::SplitPlus(const CString& text, CStringArray& out)
{
    CQvRegex::splitValue(kPlus, text, out);
}

void CPF_ZHU_BZJRegularExp::SplitWithCore(const CString& text, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(kWithCore, text, what, CQvRegex::match_extra)) return;
    for (int j = 0; j < what.capturesSize(2); ++j) out.Add(what.captures(2, j));
    out.Add(what[4]);
    const CString core = what[6];
    if (!core.IsEmpty()) SplitCoreGroup(core, out);
}

void CPF_ZHU_BZJRegularExp::SplitCoreGroup(const CString& text, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(kCoreGroup, text, what, CQvRegex::match_extra)) return;
    for (int j = 0; j < what.capturesSize(2); ++j) out.Add(L"(" + what.captures(2, j) + L")");
    out.Add(L"(" + what[3] + L")");
}
