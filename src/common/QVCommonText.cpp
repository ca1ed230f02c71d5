// Text helpers of QVCommon that every bar item passes through: kept free of
// allocations beyond the pieces they hand back.
#include "tavrin/QVCommon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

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

} // namespace

namespace QVCommon {

// The exported forms are the base library's own rules; one implementation serves both.
int Split(const CString& text, const CString& separator, CStringArray& out)
{
    return qvcommon::Split(text, separator, out);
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
    return qvcommon::IsNumeric(text);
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

CString PutFigureValue(CString& formula, const CString& name, const CString& value)
{
    // A plain number of 0 or more ("28", "6600", "28.000000") is its own
    // reading and one term: put in as written, without reading it again (the
    // engine puts the calculation's numbers in for every bar).
    if (qvcommon::IsNumeric(value.GetString()) && value[0] != L'-') {
        qvcommon::ReplaceWholeName(formula, name, value);
        return value;
    }
    CString read;
    if (!qvcommon::ReadArithmeticFormula(value, read) || read.IsEmpty()) read = value;
    // A number goes in as written where the engine reads it so: "8.0", as
    // the result-row template writes a diameter.
    CString written(value);
    std::wstring engine;
    if (qvcommon::EngineNumberText(written.Trim().str(), engine)) read = CString(engine);
    std::wstring number;
    const bool plain = read.IsEmpty() || (numbertext::Canonical(read.GetString(), number) && number[0] != L'-');
    qvcommon::ReplaceWholeName(formula, name, plain ? read : L"(" + read + L")");
    return read;
}

CString NormalizeFormula(const CString& formula)
{
    // The script reads what the engine read: "070" is never its octal 56.
    CString s;
    if (!qvcommon::ReadArithmeticFormula(formula, s, true)) s = formula;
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
