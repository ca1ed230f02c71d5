#include "platform/base/qvcommon.h"
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <locale.h>
#include <wchar.h>
#include <string>
#include "platform/base/ScriptLexicon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/CodePage.h"
#include "platform/os/OsFile.h"

namespace {

// Adds one piece, built in place in the array: the piece's own text is the only allocation.
inline void AddPiece(CStringArray& out, const wchar_t* p, size_t n)
{
    const INT_PTR at = out.GetSize();
    out.SetSize(at + 1);
    out.GetData()[at].str().assign(p, n);
}

inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

double Pow10(int digits)
{
    static const double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return table[digits < 0 ? 0 : digits > 15 ? 15 : digits];
}

} // namespace

int qvcommon::Split(const CString& text, const CString& separator, CStringArray& out)
{
    const std::wstring& t = text.str();
    const std::wstring& s = separator.str();
    if (t.empty()) return 0;
    if (s.empty()) {
        AddPiece(out, t.data(), t.size());
        return 1;
    }
    size_t pos = 0;
    for (;;) {
        const size_t f = t.find(s, pos);
        if (f == std::wstring::npos) {
            AddPiece(out, t.data() + pos, t.size() - pos);
            return 1;
        }
        AddPiece(out, t.data() + pos, f - pos);
        pos = f + s.size();
    }
}

int qvcommon::Split(const CString& text, const CString& outer, const CString& inner,
                    CStringArray& first, CStringArray& second)
{
    first.RemoveAll();
    second.RemoveAll();
    const std::wstring& t = text.str();
    const std::wstring& o = outer.str();
    const std::wstring& in = inner.str();
    if (t.empty()) return 1;
    if (o.empty() || in.empty()) return 0;
    size_t pos = 0;
    for (;;) {
        size_t end = t.find(o, pos);
        const bool last = end == std::wstring::npos;
        if (last) end = t.size();
        if (end > pos) {
            const size_t mid = t.find(in, pos);
            if (mid == std::wstring::npos || mid + in.size() > end ||
                t.find(in, mid + in.size()) < end) {
                first.RemoveAll();
                second.RemoveAll();
                return 0;
            }
            AddPiece(first, t.data() + pos, mid - pos);
            AddPiece(second, t.data() + mid + in.size(), end - mid - in.size());
        }
        if (last) return 1;
        pos = end + o.size();
    }
}

bool qvcommon::ReadDecimal(const CString& text, double& value, bool whole)
{
    return numbertext::ReadWhole(text.GetString(), value, whole ? numbertext::Form::Whole : numbertext::Form::Full);
}

bool qvcommon::NumbersFitInt(const CString& text)
{
    double value = 0;
    // Its whole part, as a reader into an int cuts it.
    if (ReadDecimal(text, value)) return value < 2147483648.0 && value > -2147483649.0;
    const wchar_t* p = text.GetString();
    for (const wchar_t* start = p; *p;) {
        if (*p < L'0' || *p > L'9') {
            ++p;
            continue;
        }
        const bool negative = p > start && p[-1] == L'-';
        const bool fraction = p > start && p[-1] == L'.';
        long long run = 0;
        for (; *p >= L'0' && *p <= L'9'; ++p)
            if (!fraction && (run = run * 10 + (*p - L'0')) > (negative ? 2147483648LL : 2147483647LL)) return false;
    }
    return true;
}

int qvcommon::IsNumeric(const wchar_t* text)
{
    if (!text || !*text) return 0;
    const wchar_t* p = text;
    if (*p == L'-') ++p;
    if (*p == L'0') {
        ++p;
        if (!*p) return 1;
        if (*p != L'.') return 0;
        ++p;
        if (!IsDigit(*p)) return 0;
        while (IsDigit(*p)) ++p;
        return *p ? 0 : 1;
    }
    if (*p < L'1' || *p > L'9') return 0;
    bool dot = false;
    for (++p; *p; ++p) {
        if (IsDigit(*p)) continue;
        if (*p == L'.' && !dot) {
            dot = true;
            continue;
        }
        return 0;
    }
    return 1;
}

int qvcommon::CompareDbl(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

double qvcommon::GetNear(double value, int digits)
{
    if (!std::isfinite(value)) return value;
    const double p = Pow10(digits);
    const double scaled = value * p;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4.5e15) return value; // no decimals left to round
    // A nudge far above the binary error and far below a real decimal difference, so
    // that 2.0005 (stored as 2.000499999...) rounds like the decimal it stands for.
    const double nudge = std::fmax(std::fabs(scaled), 1.0) * 1e-11;
    const double r = std::round(scaled + std::copysign(nudge, scaled));
    return r / p;
}

CString qvcommon::SimpleStr(double value, int digits)
{
    if (!std::isfinite(value)) return CString(L"0");
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    wchar_t buf[512];
    std::swprintf(buf, 512, L"%.*f", digits, GetNear(value, digits));
    std::wstring s(buf);
    if (s.find(L'.') != std::wstring::npos) {
        while (s.back() == L'0') s.pop_back();
        if (s.back() == L'.') s.pop_back();
    }
    if (s == L"-0") s = L"0";
    return CString(std::move(s));
}

CString qvcommon::CStr(double value)
{
    if (!std::isfinite(value) || value == 0.0) return CString(L"0");
    // 15 significant digits in scientific form, then laid out in plain decimals.
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.14e", value);
    const char* p = sci;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // The exponent snprintf wrote: a sign and digits, to the end.
    int exponent = 0;
    if (*p == 'e') std::from_chars(p + 1 + (p[1] == '+'), sci + std::strlen(sci), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.substr(intDigits);
        }
    }
    return CString(out);
}

int qvcommon::AppendFileContent(const wchar_t* path, const CString& text)
{
    if (!path || !*path) return 0;
    return OsFile::Append(path, CodePage::WideToAnsi(text.str()));
}

// A recursive reading of the grammar: sum := product (("+"|"-") product)*,
// product := unary (("*"|"/") unary)*, unary := ("+"|"-")* primary,
// primary := number | name | call | "(" sum ")", call := [Math.]function "(" sum ("," sum)* ")".
// Read in words (a formula as a row describes it), "^" is a product's
// operator too and a primary is any word, with its arguments where it has
// them: word := what stands between blanks, operators, parentheses and commas.
// Nesting is bounded, so no formula can exhaust the stack.
namespace {

class ArithmeticReader
{
public:
    ArithmeticReader(const std::wstring& text, CStringArray* names, bool anyFunction, bool words = false,
                     std::wstring* reading = nullptr)
        : m_s(text), m_names(names), m_anyFunction(anyFunction), m_words(words), m_reading(words ? nullptr : reading)
    {
    }

    bool Read()
    {
        // A script reads "++" and "--" as its increments, never as two signs.
        if (!m_words && (m_s.find(L"++") != std::wstring::npos || m_s.find(L"--") != std::wstring::npos))
            return false;
        Blanks();
        if (m_i == m_s.size())
            return true;
        if (!Sum(0))
            return false;
        Blanks();
        return m_i == m_s.size();
    }

private:
    static const int kDeepest = 64;

    void Blanks()
    {
        while (m_i < m_s.size() && blanks::IsBlank(m_s[m_i]))
            ++m_i;
    }
    bool Take(wchar_t c)
    {
        Blanks();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            Put(&c, 1);
            return true;
        }
        return false;
    }
    // Writes a token read to the reading, with a blank only where the two
    // tokens would run together into another ("- -1" is not "--1").
    void Put(const wchar_t* token, size_t length)
    {
        if (!m_reading || length == 0) return;
        if (!m_reading->empty()) {
            const wchar_t last = m_reading->back(), first = token[0];
            if (((last == L'+' || last == L'-') && first == last) ||
                (scriptlex::IsPlainNamePart(last) && scriptlex::IsPlainNamePart(first)))
                *m_reading += L' ';
        }
        m_reading->append(token, length);
    }
    // Whether a number, or a sign, starts at the next token.
    bool NumberNext()
    {
        Blanks();
        return m_i < m_s.size() && (scriptlex::IsAsciiDigit(m_s[m_i]) || m_s[m_i] == L'.');
    }
    bool SignNext()
    {
        Blanks();
        return m_i < m_s.size() && (m_s[m_i] == L'+' || m_s[m_i] == L'-');
    }
    bool Sum(int depth)
    {
        if (depth > kDeepest || !Product(depth))
            return false;
        while (Take(L'+') || Take(L'-'))
            if (!Product(depth))
                return false;
        return true;
    }
    bool Product(int depth)
    {
        if (!Unary(depth))
            return false;
        while (Take(L'*') || Take(L'/') || (m_words && Take(L'^')))
            if (!Unary(depth))
                return false;
        return true;
    }
    bool Unary(int depth)
    {
        for (;;) {
            Blanks();
            if (m_i < m_s.size() && m_s[m_i] == L'+') {
                // A "+" before a number, or before a sign, changes nothing of
                // what follows: the reading leaves it out ("+010" reads as
                // "10"). Before a name it stays: it makes a number of a text.
                ++m_i;
                if (!NumberNext() && !SignNext()) Put(L"+", 1);
                continue;
            }
            if (!Take(L'-')) break;
        }
        return Primary(depth);
    }
    bool Number()
    {
        // Called at a digit or a point: no sign is taken here.
        double value = 0;
        const wchar_t* at = m_s.c_str() + m_i;
        const wchar_t* end = numbertext::Read(at, value);
        if (end == at)
            return false;
        m_i += static_cast<size_t>(end - at);
        // "2d" or "1.5.2" is no number a script reads; nor is "1e999", which no text of a number holds.
        if ((m_i < m_s.size() && (scriptlex::IsPlainNamePart(m_s[m_i]) || m_s[m_i] == L'.')) || !std::isfinite(value))
            return false;
        if (m_reading) {
            std::wstring text;
            if (!qvcommon::EngineNumberText(std::wstring(at, end), text)) return false;
            Put(text.data(), text.size());
        }
        return true;
    }
    std::wstring Name()
    {
        const size_t start = m_i;
        if (m_i < m_s.size() && scriptlex::IsPlainNameStart(m_s[m_i]))
            while (m_i < m_s.size() && scriptlex::IsPlainNamePart(m_s[m_i]))
                ++m_i;
        Put(m_s.data() + start, m_i - start);
        return m_s.substr(start, m_i - start);
    }
    static bool IsFunction(const std::wstring& name)
    {
        static const wchar_t* const kFunctions[] = {L"max", L"min",  L"abs",   L"sqrt", L"sin",
                                                    L"cos", L"tan",  L"round", L"ceil", L"floor"};
        for (const wchar_t* f : kFunctions)
            if (name == f)
                return true;
        return false;
    }
    bool Primary(int depth)
    {
        Blanks();
        if (m_i == m_s.size())
            return false;
        if (Take(L'('))
            return Sum(depth + 1) && Take(L')');
        if (m_words)
            return Word(depth);
        if (scriptlex::IsAsciiDigit(m_s[m_i]) || m_s[m_i] == L'.')
            return Number();
        std::wstring name = Name();
        // Nor is a name through which a text could become code ("eval").
        if (name.empty() || scriptlex::IsReservedWord(name.data(), name.size()) ||
            scriptlex::IsMissingValueWord(name.data(), name.size()) || numbertext::IsNumberWord(name.data(), name.size()) ||
            scriptlex::IsDeniedName(name.data(), name.size()))
            return false;
        bool member = false;
        if (name == L"Math") {
            if (m_i == m_s.size() || m_s[m_i] != L'.')
                return false;
            ++m_i;
            Put(L".", 1);
            name = Name();
            member = true;
        }
        // Math's members are the engine's own (formulas write π as Math.PI).
        if (!Take(L'(')) {
            if (!member && m_names)
                m_names->Add(CString(name));
            return !member || scriptlex::IsMathConstant(name.data(), name.size());
        }
        if (member ? !scriptlex::IsMathFunction(name.data(), name.size()) : !IsFunction(name) && !m_anyFunction)
            return false;
        // A call may take no argument, as a run takes it (Math.random()).
        if (Take(L')'))
            return true;
        do {
            if (!Sum(depth + 1))
                return false;
        } while (Take(L','));
        return Take(L')');
    }

    bool Word(int depth)
    {
        const size_t start = m_i;
        while (m_i < m_s.size() && !qvcommon::EndsFormulaWord(m_s[m_i]))
            ++m_i;
        if (m_i == start || scriptlex::IsMissingValueWord(m_s.data() + start, m_i - start))
            return false;
        if (m_i == m_s.size() || m_s[m_i] != L'(')
            return true;
        ++m_i;
        do {
            if (!Sum(depth + 1))
                return false;
        } while (Take(L','));
        return Take(L')');
    }

    const std::wstring& m_s;
    CStringArray* m_names;
    bool m_anyFunction;
    const bool m_words;
    std::wstring* m_reading;   // the tokens read, each number in its one text; null: not written
    size_t m_i = 0;
};

} // namespace

bool qvcommon::EngineNumberText(const std::wstring& text, std::wstring& out)
{
    if (text.empty() || !(scriptlex::IsAsciiDigit(text[0]) || text[0] == L'.')) return false;
    double value = 0;
    if (numbertext::Read(text.c_str(), value) != text.c_str() + text.size() || !std::isfinite(value)) return false;
    // A leading zero before a digit makes the engine read another number.
    if (text[0] == L'0' && text.size() > 1 && scriptlex::IsAsciiDigit(text[1]))
        return numbertext::Canonical(text.c_str(), out);
    out = text;
    return true;
}

bool qvcommon::IsArithmeticFormula(const CString& formula)
{
    return ArithmeticReader(formula.str(), nullptr, false).Read();
}

bool qvcommon::IsArithmeticFormula(const CString& formula, CStringArray& names, bool anyFunction)
{
    names.RemoveAll();
    return ArithmeticReader(formula.str(), &names, anyFunction).Read();
}

bool qvcommon::IsFormulaOfNames(const CString& formula, const wchar_t* names)
{
    CStringArray allowed;
    Split(names, L"|", allowed);
    CString text(formula);
    for (INT_PTR i = 0; i < allowed.GetSize(); ++i)
        if (allowed[i].Find(L'(') >= 0) text.Replace(allowed[i], L"MGZ");
    CStringArray read;
    if (!IsArithmeticFormula(text, read, true)) return false;
    for (INT_PTR i = 0; i < read.GetSize(); ++i) {
        bool known = false;
        for (INT_PTR k = 0; k < allowed.GetSize() && !known; ++k) known = allowed[k] == read[i];
        if (!known) return false;
    }
    return true;
}

bool qvcommon::ReadArithmeticFormula(const CString& formula, CString& reading, bool anyFunction)
{
    std::wstring read;
    read.reserve(formula.str().size());
    if (!ArithmeticReader(formula.str(), nullptr, anyFunction, false, &read).Read()) return false;
    // One number alone, its sign included, is that number's one text ("-0" is 0).
    std::wstring one;
    if (numbertext::Canonical(formula.GetString(), one)) read.swap(one);
    reading.str().swap(read);
    return true;
}

namespace {
// Whether a character next to a name makes it part of a longer one.
bool ExtendsName(wchar_t c)
{
    return (scriptlex::IsAsciiNamePart(c) && c != L'$') || scriptlex::IsNameIdeograph(c) || c == L'.';
}
} // namespace

int qvcommon::ReplaceWholeName(CString& formula, const CString& name, const CString& value)
{
    const std::wstring& s = formula.str();
    const std::wstring& n = name.str();
    if (n.empty()) return 0;
    size_t f = s.find(n);
    if (f == std::wstring::npos) return 0;   // most formulas name few of the values
    std::wstring out;
    int count = 0;
    size_t from = 0;
    for (; f != std::wstring::npos; f = s.find(n, f + 1)) {
        const size_t after = f + n.size();
        if ((f > 0 && ExtendsName(s[f - 1])) || (after < s.size() && ExtendsName(s[after]))) continue;
        if (f < from) continue;   // overlaps the occurrence put in before it
        out.append(s, from, f - from);
        out += value.str();
        from = after;
        ++count;
    }
    if (count == 0) return 0;
    out.append(s, from, std::wstring::npos);
    formula = CString(std::move(out));
    return count;
}

bool qvcommon::IsFormulaInWords(const CString& formula)
{
    return ArithmeticReader(formula.str(), nullptr, false, true).Read();
}
