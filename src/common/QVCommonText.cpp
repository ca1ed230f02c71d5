// Text helpers of QVCommon that every bar item passes through: kept free of
// allocations beyond the pieces they hand back.
#include "tavrin/QVCommon.h"

#include <algorithm>

namespace {

// Appends one piece built in place: one allocation for the piece at most.
inline void AddPiece(CStringArray& out, const wchar_t* first, size_t length)
{
    const INT_PTR at = out.GetSize();
    out.SetSize(at + 1);
    out.GetData()[at].str().assign(first, length);
}

inline bool IsWordChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L'.';
}

inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

namespace QVCommon {

int Split(const CString& text, const CString& separator, CStringArray& out)
{
    const std::wstring& s = text.str();
    if (s.empty())
        return 0;
    const std::wstring& sep = separator.str();
    // An empty separator would never advance; the text is then one piece.
    if (sep.empty()) {
        AddPiece(out, s.data(), s.size());
        return 1;
    }
    size_t pos = 0;
    for (;;) {
        const size_t f = s.find(sep, pos);
        if (f == std::wstring::npos) {
            AddPiece(out, s.data() + pos, s.size() - pos);
            return 1;
        }
        AddPiece(out, s.data() + pos, f - pos);
        pos = f + sep.size();
    }
}

int SplitCString(const CString& text, CStringArray& out, const wchar_t& separator)
{
    out.RemoveAll();
    const std::wstring& s = text.str();
    size_t f = s.find(separator);
    // No separator, or one in first place: the text stays whole.
    if (f == std::wstring::npos || f == 0) {
        AddPiece(out, s.data(), s.size());
        return 1;
    }
    int count = 0;
    size_t start = 0;
    while (f != std::wstring::npos) {
        AddPiece(out, s.data() + start, f - start);
        ++count;
        start = f + 1;
        f = s.find(separator, start);
    }
    if (start < s.size()) {
        AddPiece(out, s.data() + start, s.size() - start);
        ++count;
    }
    return count;
}

int IsNumeric(const CString& text)
{
    const std::wstring& s = text.str();
    const size_t n = s.size();
    size_t i = 0;
    if (i < n && s[i] == L'-')
        ++i;
    if (i == n)
        return 0;
    if (s[i] == L'0') {
        // "0" alone, or "0." and at least one digit, digits only after it.
        if (++i == n)
            return 1;
        if (s[i] != L'.' || ++i == n)
            return 0;
        for (; i < n; ++i)
            if (!IsDigit(s[i]))
                return 0;
        return 1;
    }
    if (s[i] < L'1' || s[i] > L'9')
        return 0;
    bool dot = false;
    for (++i; i < n; ++i) {
        if (IsDigit(s[i]))
            continue;
        if (s[i] == L'.' && !dot) {
            dot = true;
            continue;
        }
        return 0;
    }
    return 1;
}

void ReplaceJSGS(CString& text, const CString& what, const CString& with)
{
    std::wstring& s = text.str();
    const std::wstring& w = what.str();
    if (w.empty())
        return;
    size_t p = 0;
    while (p < s.size()) {
        const size_t f = s.find(w, p);
        if (f == std::wstring::npos)
            break;   // stepping p on cannot find anything either
        const size_t after = f + w.size();
        const bool glued = (f > 0 && IsWordChar(s[f - 1])) || (after < s.size() && IsWordChar(s[after]));
        if (glued) {
            p = f + 1;   // the scan re-finds this occurrence until p passes it
            continue;
        }
        s.replace(f, w.size(), with.str());
        // The position moves on by the length of what from p, not from f; but
        // never back into the text just put in, or a replacement that holds
        // what as a word would be replaced again without end.
        p = std::max(p + w.size(), f + with.str().size());
    }
}

CString NormalizeFormula(const CString& formula)
{
    CString s = formula;
    ReplaceJSGS(s, L"Math.", L"");
    ReplaceJSGS(s, L"PI", L"Math.PI");
    ReplaceJSGS(s, L"sin", L"Math.sin");
    ReplaceJSGS(s, L"cos", L"Math.cos");
    ReplaceJSGS(s, L"tan", L"Math.tan");
    ReplaceJSGS(s, L"ctan", L"Math.ctan");
    ReplaceJSGS(s, L"sqrt", L"Math.sqrt");
    return s;
}

} // namespace QVCommon
