#include "common/CRegularExp.h"
#include "platform/mfc/NumberText.h"

#include <algorithm>

#include "platform/base/CQvRegex.h"
#include "platform/mfc/Blanks.h"

CRegularExp::CRegularExp(void* source) : m_pSource(source) {}

CRegularExp::~CRegularExp() {}

CRegularExp::Checked CRegularExp::GetChecked(int)
{
    return Checked();
}

int CRegularExp::ParseBarSpec(CString text, int& count, CString& grade, CString& diameter)
{
    // One pattern text for every call, so the compiled form is found in the cache.
    static const CString kBarItem = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)";
    CStringArray groups;
    if (!CQvRegex::getValue(kBarItem, text, groups) || groups.GetSize() < 3)
        return 0;
    count = groups[0].IsEmpty() ? 1 : numbertext::Integer(groups[0], L"count");   // the pattern's digits
    grade = groups[1];
    diameter = groups[2];
    return 1;
}

int CRegularExp::NumbersFitInt(const CString& text)
{
    long long value = -1;
    for (const wchar_t ch : text.str())
    {
        if (ch >= L'0' && ch <= L'9')
        {
            value = (value < 0 ? 0 : value) * 10 + (ch - L'0');
            if (value > 2147483647LL) return 0;
        }
        else
            value = -1;
    }
    return 1;
}

int CRegularExp::RowCountsAddUp(const CString& text)
{
    const std::wstring& s = text.str();
    const size_t blank = static_cast<size_t>(std::find_if(s.begin(), s.end(), blanks::IsBlank) - s.begin());
    if (blank == s.size()) return 0;
    auto isDigit = [](wchar_t ch) { return ch >= L'0' && ch <= L'9'; };
    // Bars: the digits just before each grade letter ("2-4C25" counts 4).
    long long bars = 0;
    for (size_t i = 0; i < blank; ++i) {
        if (s[i] < L'A' || s[i] > L'G') continue;
        size_t from = i;
        while (from > 0 && isDigit(s[from - 1])) --from;
        long long count = 0;
        for (size_t k = from; k < i; ++k)
            if ((count = count * 10 + (s[k] - L'0')) > 2147483647LL) return 0;
        bars += count;
    }
    size_t at = blank;
    while (at < s.size() && blanks::IsBlank(s[at])) ++at;
    if (at == s.size()) return 0;
    long long rows = 0;
    for (;;) {
        // One entry: a count, or "(-n)" for n bars none of which is anchored.
        if (s[at] == L'(') ++at;
        if (at < s.size() && s[at] == L'-') ++at;
        long long count = 0;
        size_t digits = 0;
        for (; at < s.size() && isDigit(s[at]); ++at, ++digits)
            if ((count = count * 10 + (s[at] - L'0')) > 2147483647LL) return 0;
        if (digits == 0 || count == 0) return 0;
        rows += count;
        if (at < s.size() && s[at] == L')') ++at;
        if (at >= s.size() || s[at] != L'/') break;
        ++at;
    }
    return rows == bars ? 1 : 0;
}
