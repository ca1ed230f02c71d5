#include "platform/base/CParm.h"

#include <atomic>
#include <cstdint>
#include "platform/base/BlockPool.h"
#include "platform/base/LiteralDecl.h"
#include "platform/base/ScriptLexicon.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// "eval" has one narrow exception among the denied names, see ExprChecker::EvalCall.
bool IsDenied(const wchar_t* w, size_t len) { return scriptlex::IsDeniedName(w, len); }

// ---------------------------------------------------------------------------
// Formula values are declared as the expression they hold, so a value must be
// proven to be nothing but an expression first. The checker below accepts a
// small arithmetic grammar and rebuilds the text from its tokens, so what the
// script parses is exactly what was checked (no comments, no line breaks that
// could split a statement, no octal surprises from leading zeros).
enum class Tok { Number, Ident, Str, Punct };

struct Token
{
    Tok kind;
    const wchar_t* text; // into the value, or into kPuncts
    size_t len;

    bool Is(const wchar_t* p) const
    {
        return p[0] == text[0] && std::wcslen(p) == len && std::wmemcmp(p, text, len) == 0;
    }
};

const wchar_t* const kPuncts[] = {
    // longest first
    L"===", L"!==", L"==", L"!=", L"<=", L">=", L"&&", L"||",
    L"(", L")", L",", L".", L"?", L":", L"+", L"-", L"*", L"/", L"%", L"!", L"<", L">",
};

bool Tokenize(const std::wstring& s, std::vector<Token>& out)
{
    size_t i = 0;
    const size_t n = s.size();
    const wchar_t* base = s.data();
    while (i < n)
    {
        wchar_t c = s[i];
        if (blanks::IsBlank(c))
        {
            ++i;
            continue;
        }
        if (c == L'"' || c == L'\'')
        {
            // A plain text piece, as formula printers build them ("+" between
            // values). No escapes and no control characters: what it holds is
            // exactly what it shows.
            size_t start = i++;
            while (i < n && s[i] != c)
            {
                unsigned u = static_cast<unsigned>(s[i]);
                if (s[i] == L'\\' || u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029)
                    return false;
                ++i;
            }
            if (i >= n)
                return false;
            ++i;
            out.push_back({Tok::Str, base + start, i - start});
            continue;
        }
        if (scriptlex::IsAsciiDigit(c) || (c == L'.' && i + 1 < n && scriptlex::IsAsciiDigit(s[i + 1])))
        {
            size_t start = i;
            i = scriptlex::DigitsEnd(s, i, n);
            // A leading zero would make the script read the digits as octal.
            size_t first = start;
            while (first + 1 < i && s[first] == L'0')
                ++first;
            if (i < n && s[i] == L'.')
                i = scriptlex::DigitsEnd(s, i + 1, n);
            if (i < n && (s[i] == L'e' || s[i] == L'E'))
            {
                ++i;
                if (i < n && (s[i] == L'+' || s[i] == L'-'))
                    ++i;
                if (i >= n || !scriptlex::IsAsciiDigit(s[i]))
                    return false;
                i = scriptlex::DigitsEnd(s, i, n);
            }
            if (i < n && (scriptlex::IsAsciiNamePart(s[i]) || s[i] == L'.'))
                return false; // "2d", "1.5.3", "0x1F"
            // "1e99999999" would fail the whole declaration list, "1e400" turn into Infinity.
            if (!scriptlex::IsFiniteNumberLiteral(base + start, i - start))
                return false;
            out.push_back({Tok::Number, base + first, i - first});
            continue;
        }
        if (scriptlex::IsAsciiNameStart(c))
        {
            size_t start = i;
            while (i < n && scriptlex::IsAsciiNamePart(s[i]))
                ++i;
            out.push_back({Tok::Ident, base + start, i - start});
            continue;
        }
        bool found = false;
        for (const wchar_t* p : kPuncts)
        {
            if (p[0] != c)
                continue;
            size_t len = std::wcslen(p);
            if (s.compare(i, len, p) == 0)
            {
                // "++", "--" would change a variable; "=" alone assigns.
                if ((c == L'+' || c == L'-') && i + 1 < n && s[i + 1] == c)
                    return false;
                out.push_back({Tok::Punct, p, len});
                i += len;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

bool IsReservedOrDenied(const Token& t)
{
    return scriptlex::IsReservedWord(t.text, t.len) || IsDenied(t.text, t.len);
}

class ExprChecker
{
public:
    // allowEval: whether the lap-formula forms of eval are allowed (see EvalCall).
    ExprChecker(const std::vector<Token>& t, bool allowEval) : m_t(t), m_allowEval(allowEval) {}
    // Whether the expression checked calls eval.
    bool CallsEval() const { return m_callsEval; }

    bool Run()
    {
        if (m_t.empty())
            return false;
        if (!Conditional())
            return false;
        return m_pos == m_t.size();
    }

private:
    static constexpr int kMaxDepth = 64;

    bool IsPunct(const wchar_t* p) const
    {
        return m_pos < m_t.size() && m_t[m_pos].kind == Tok::Punct && m_t[m_pos].Is(p);
    }
    bool Take(const wchar_t* p)
    {
        if (!IsPunct(p))
            return false;
        ++m_pos;
        return true;
    }

    bool Conditional()
    {
        if (++m_depth > kMaxDepth)
            return false;
        bool ok = Binary(0);
        if (ok && Take(L"?"))
            ok = Conditional() && Take(L":") && Conditional();
        --m_depth;
        return ok;
    }

    // Binary levels, loosest first.
    bool Binary(int level)
    {
        static const wchar_t* const levels[][5] = {
            {L"||", nullptr},
            {L"&&", nullptr},
            {L"==", L"!=", L"===", L"!==", nullptr},
            {L"<", L">", L"<=", L">=", nullptr},
            {L"+", L"-", nullptr},
            {L"*", L"/", L"%", nullptr},
        };
        const int count = static_cast<int>(sizeof levels / sizeof levels[0]);
        if (level == count)
            return Unary();
        if (!Binary(level + 1))
            return false;
        for (;;)
        {
            bool took = false;
            for (const wchar_t* const* op = levels[level]; *op; ++op)
                if (Take(*op))
                {
                    took = true;
                    break;
                }
            if (!took)
                return true;
            if (!Binary(level + 1))
                return false;
        }
    }

    bool Unary()
    {
        if (IsPunct(L"+") || IsPunct(L"-") || IsPunct(L"!"))
        {
            if (++m_depth > kMaxDepth)
                return false;
            ++m_pos;
            bool ok = Unary();
            --m_depth;
            return ok;
        }
        return Primary();
    }

    bool Arguments()
    {
        // "(" already taken
        if (++m_depth > kMaxDepth)
            return false;
        ++m_callDepth;
        bool ok = ArgumentList();
        --m_callDepth;
        --m_depth;
        return ok;
    }

    bool ArgumentList()
    {
        if (Take(L")"))
            return true;
        for (;;)
        {
            if (!Conditional())
                return false;
            if (Take(L")"))
                return true;
            if (!Take(L","))
                return false;
        }
    }

    bool IsIdentAt(size_t pos, const wchar_t* name) const
    {
        return pos < m_t.size() && m_t[pos].kind == Tok::Ident && m_t[pos].Is(name);
    }

    // "eval" is accepted in the two forms lap formulas are rewritten to only,
    // eval(DJ) and eval(get_dj()): both evaluate the lap-length formula, and
    // the declarations hold that formula to this grammar (CParms::GetParmMacro),
    // so no value can make eval run anything but an expression.
    bool EvalCall()
    {
        // at "eval"
        if (!m_allowEval)
            return false;
        ++m_pos;
        if (!Take(L"("))
            return false;
        bool ok = false;
        if (IsIdentAt(m_pos, L"DJ"))
        {
            ++m_pos;
            ok = true;
        }
        else if (IsIdentAt(m_pos, L"get_dj"))
        {
            ++m_pos;
            ok = Take(L"(") && Take(L")");
        }
        if (!ok || !Take(L")"))
            return false;
        m_callsEval = true;
        return true;
    }

    bool Primary()
    {
        if (m_pos >= m_t.size())
            return false;
        const Token& t = m_t[m_pos];
        if (t.kind == Tok::Number)
        {
            ++m_pos;
            return true;
        }
        if (t.kind == Tok::Str)
        {
            // Texts are operands only, never arguments: no function is handed a
            // text the value made up.
            if (m_callDepth > 0)
                return false;
            ++m_pos;
            return true;
        }
        if (t.kind == Tok::Ident)
        {
            if (t.Is(L"true") || t.Is(L"false"))
            {
                ++m_pos;
                return true;
            }
            if (t.Is(L"eval"))
                return EvalCall();
            if (IsReservedOrDenied(t))
                return false;
            bool isMath = t.Is(L"Math");
            ++m_pos;
            if (IsPunct(L"."))
            {
                // Member access only on Math (Math.max, Math.PI).
                if (!isMath)
                    return false;
                ++m_pos;
                if (m_pos >= m_t.size() || m_t[m_pos].kind != Tok::Ident || IsReservedOrDenied(m_t[m_pos]))
                    return false;
                ++m_pos;
            }
            if (Take(L"("))
                return Arguments();
            return true;
        }
        if (Take(L"("))
            return Conditional() && Take(L")");
        return false;
    }

    const std::vector<Token>& m_t;
    bool m_allowEval;
    bool m_callsEval = false;
    size_t m_pos = 0;
    int m_depth = 0;
    int m_callDepth = 0;
};

// Tokens that would run together without a blank between them. "." is not one
// of them: "Math.max" must come out as written (callers search the expression
// for "Math." and "max("), and a number never meets a "." in a valid expression.
bool IsWordChar(wchar_t c) { return scriptlex::IsAsciiNamePart(c); }

// Plain decimal numbers ("0", "-12", "3.5") are most values; they need no parse.
bool IsPlainNumber(const std::wstring& v)
{
    size_t i = 0, n = v.size();
    if (i < n && v[i] == L'-')
        ++i;
    size_t digits = i;
    i = scriptlex::DigitsEnd(v, i, n);
    if (i == digits || (v[digits] == L'0' && i - digits > 1))
        return false;
    if (i < n && v[i] == L'.')
    {
        size_t f = ++i;
        i = scriptlex::DigitsEnd(v, i, n);
        if (i == f)
            return false;
    }
    return i == n;
}

// Appends the expression rebuilt from its tokens; false (out untouched) when
// the text is not one. callsEval tells whether it calls eval.
// Without an exponent only hundreds of digits can pass the largest double.
bool IsShortPlainNumber(const std::wstring& value)
{
    return IsPlainNumber(value) && value.size() < 300;
}

// What an expression reads and calls (see CParm::ExpressionNames).
struct ExprNames
{
    std::vector<std::wstring> reads, calls;
};

// The names and callees of checked tokens (see CParm::ExpressionNames).
void ListNames(const std::vector<Token>& t, std::vector<std::wstring>& reads, std::vector<std::wstring>& calls)
{
    auto punctAt = [&t](size_t i, const wchar_t* p) { return i < t.size() && t[i].kind == Tok::Punct && t[i].Is(p); };
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.kind != Tok::Ident || k.Is(L"true") || k.Is(L"false"))
            continue;
        if (k.Is(L"Math") && punctAt(i + 1, L".") && i + 2 < t.size()) {
            if (punctAt(i + 3, L"(")) {
                calls.emplace_back(L"Math.");
                calls.back().append(t[i + 2].text, t[i + 2].len);
            } else {
                reads.emplace_back(k.text, k.len);
            }
            i += 2;
            continue;
        }
        if (k.Is(L"eval") || punctAt(i + 1, L"("))
            calls.emplace_back(k.text, k.len);
        else
            reads.emplace_back(k.text, k.len);
    }
}

bool AppendSafeExpression(const std::wstring& value, std::wstring& out, bool& callsEval, ExprNames& names)
{
    callsEval = false;
    if (IsShortPlainNumber(value))
    {
        out += value;
        return true;
    }
    std::vector<Token> tokens;
    tokens.reserve(16);
    if (!Tokenize(value, tokens))
        return false;
    ExprChecker checker(tokens, true);
    if (!checker.Run())
        return false;
    callsEval = checker.CallsEval();
    ListNames(tokens, names.reads, names.calls);
    bool first = true;
    for (const Token& t : tokens)
    {
        if (!first)
        {
            wchar_t a = out.back();
            wchar_t b = t.text[0];
            if ((IsWordChar(a) && IsWordChar(b)) || ((a == L'+' || a == L'-') && a == b))
                out += L' ';
        }
        out.append(t.text, t.len);
        first = false;
    }
    return true;
}

// The floors' formulas reach every cell of a column, so the same formula text
// is checked again and again: the thread keeps what the check made of each
// text (the verdict depends on nothing but the text). Bounded: emptied when
// full, and long texts are checked every time.
struct ExpressionVerdict
{
    bool safe;
    bool callsEval;
    std::wstring written;
    ExprNames names;
};
constexpr size_t kVerdictsKept = 2048;
constexpr size_t kVerdictTextMax = 256;

std::unordered_map<std::wstring, ExpressionVerdict>& Verdicts()
{
    static thread_local std::unordered_map<std::wstring, ExpressionVerdict> verdicts;
    return verdicts;
}

// The kept verdict of a text no longer than kVerdictTextMax, made when there is none.
const ExpressionVerdict& VerdictOf(const std::wstring& value)
{
    std::unordered_map<std::wstring, ExpressionVerdict>& verdicts = Verdicts();
    auto found = verdicts.find(value);
    if (found == verdicts.end())
    {
        if (verdicts.size() >= kVerdictsKept) verdicts.clear();
        ExpressionVerdict v{false, false, std::wstring(), ExprNames()};
        v.safe = AppendSafeExpression(value, v.written, v.callsEval, v.names);
        if (!v.safe) v.written.clear();
        found = verdicts.emplace(value, std::move(v)).first;
    }
    return found->second;
}

// AppendSafeExpression onto an empty out, through the kept verdicts; out is
// left empty when the text is no expression. readsNames tells whether the
// expression reads a name.
bool RecallExpression(const std::wstring& value, std::wstring& out, bool& callsEval, bool& readsNames)
{
    if (value.size() > kVerdictTextMax)
    {
        ExprNames names;
        readsNames = false;
        if (AppendSafeExpression(value, out, callsEval, names))
        {
            readsNames = !names.reads.empty();
            return true;
        }
        out.clear();
        return false;
    }
    const ExpressionVerdict& v = VerdictOf(value);
    callsEval = v.callsEval;
    readsNames = v.safe && !v.names.reads.empty();
    if (v.safe) out.assign(v.written);
    return v.safe;
}

bool IsBlankText(const std::wstring& v)
{
    for (wchar_t c : v)
        if (!blanks::IsBlank(c))
            return false;
    return true;
}

// Control characters, the two line separators the script treats as line
// ends, and lone surrogates go as \u escapes.
inline bool IsEscapedCode(unsigned u)
{
    return u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029 || (u >= 0xD800 && u <= 0xDFFF);
}

// True when AppendQuoted writes s between its quotes as it stands.
bool QuotesAsIs(const std::wstring& s)
{
    for (wchar_t c : s)
        if (c == L'"' || c == L'\\' || IsEscapedCode(static_cast<unsigned>(c)))
            return false;
    return true;
}

void AppendQuoted(const std::wstring& s, std::wstring& out)
{
    out.reserve(out.size() + s.size() + 2);
    out += L'"';
    for (wchar_t c : s)
    {
        switch (c)
        {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
        {
            const unsigned u = static_cast<unsigned>(c);
            if (IsEscapedCode(u))
            {
                wchar_t buf[8];
                std::swprintf(buf, 8, L"\\u%04X", u);
                out += buf;
            }
            else
            {
                out += c;
            }
        }
        }
    }
    out += L'"';
}

// Whether the digits snprintf wrote read back, whole, as v.
bool ReadsBackAs(const char* text, double v)
{
    const char* end = text + std::strlen(text);
    double back = 0;
    const std::from_chars_result r = std::from_chars(text, end, back);
    return r.ec == std::errc() && r.ptr == end && back == v;
}

std::wstring DoubleText(double v)
{
    if (std::isnan(v))
        return L"NaN";
    if (std::isinf(v))
        return v < 0 ? L"-Infinity" : L"Infinity";
    if (v == 0)
        return L"0";
    char buf[64];
    double a = std::fabs(v);
    // Fixed notation over the range a script prints that way, exponent beyond.
    if (a >= 1e-6 && a < 1e21)
    {
        for (int d = 0; d <= 17; ++d)
        {
            std::snprintf(buf, sizeof buf, "%.*f", d, v);
            if (ReadsBackAs(buf, v))
                break;
        }
    }
    else
    {
        for (int p = 1; p <= 17; ++p)
        {
            std::snprintf(buf, sizeof buf, "%.*g", p, v);
            if (ReadsBackAs(buf, v))
                break;
        }
    }
    std::wstring w;
    bool inExponent = false;
    for (const char* p = buf; *p; ++p)
    {
        // "2.5e-07" → "2.5e-7", as a script writes it.
        if (*p == 'e')
            inExponent = true;
        else if (inExponent && *p == '0' && (w.back() == L'-' || w.back() == L'+') && p[1] != '\0')
            continue;
        w += static_cast<wchar_t>(*p);
    }
    return w;
}

} // namespace

// Parameters and their attribute sets come and go by the hundred for every
// bar group: both live in the thread's pool of blocks of their size.
void* CParm::operator new(std::size_t size)
{
    return size == sizeof(CParm) ? tavrin::BlockPool<sizeof(CParm)>::Take() : ::operator new(size);
}

void CParm::operator delete(void* p, std::size_t size)
{
    if (size == sizeof(CParm))
        tavrin::BlockPool<sizeof(CParm)>::Give(p);
    else
        ::operator delete(p);
}

CParm::CParm() : m_d(std::allocate_shared<Data>(tavrin::PoolAllocator<Data>()))
{
    RehashName();
}

CParm::CParm(const CString& name, const CString& value, const CString& caption, int type)
    : m_d(std::allocate_shared<Data>(tavrin::PoolAllocator<Data>()))
{
    m_d->name = name;
    m_d->value = value;
    m_d->caption = caption;
    m_d->SetType(type);
    RehashName();
}

CParm::CParm(CString&& name, CString&& value, CString&& caption, int type)
    : m_d(std::allocate_shared<Data>(tavrin::PoolAllocator<Data>()))
{
    m_d->name = std::move(name);
    m_d->value = std::move(value);
    m_d->caption = std::move(caption);
    m_d->SetType(type);
    RehashName();
}

CParm::CParm(const CString& name, int value, const CString& caption, int type)
    : m_d(std::allocate_shared<Data>(tavrin::PoolAllocator<Data>()))
{
    m_d->name = name;
    m_d->value = IntToCString(value);
    m_d->caption = caption;
    m_d->SetType(type);
    RehashName();
}

const CString& CParm::NoText()
{
    static const CString empty;
    return empty;
}

CParm::Data& CParm::Own()
{
    // The texts handed in may belong to the shared set: it stays alive while
    // its other owners hold it, so the copy is made before anything changes.
    if (m_d.use_count() > 1)
        m_d = std::allocate_shared<Data>(tavrin::PoolAllocator<Data>(), *m_d);
    return *m_d;
}

template <class Text>
void CParm::ChangeValue(Text&& text)
{
    if (m_d.use_count() > 1)
        m_d = std::allocate_shared<Data>(tavrin::PoolAllocator<Data>(), *m_d, std::forward<Text>(text));
    else
        m_d->SetValue(std::forward<Text>(text));
}

namespace {
std::atomic<unsigned long> g_renames{0};
} // namespace

unsigned long CParm::RenameCount()
{
    return g_renames.load(std::memory_order_relaxed);
}

void CParm::Renamed(size_t oldHash, bool sameName)
{
    RehashName();
    if (!sameName || m_nameHash != oldHash) g_renames.fetch_add(1, std::memory_order_relaxed);
}

CParm& CParm::operator=(const CParm& other)
{
    if (this == &other) return *this;
    const bool sameName = m_d->name.str() == other.m_d->name.str();
    m_d = other.m_d;
    m_nameHash = other.m_nameHash;
    m_scriptName = other.m_scriptName;
    if (!sameName) g_renames.fetch_add(1, std::memory_order_relaxed);
    return *this;
}

void CParm::SetParmName(const CString& name)
{
    const bool sameName = m_d->name.str() == name.str();
    const size_t oldHash = m_nameHash;
    Own().name = name;
    Renamed(oldHash, sameName);
}

// Setting what a parameter already holds leaves a shared parameter shared:
// the lists refilled from a template set most values to what they were.
void CParm::SetParmValue(const CString& value)
{
    if (m_d->value.str() != value.str()) ChangeValue(value);
}

void CParm::SetParmValue(const wchar_t* value)
{
    const wchar_t* text = value ? value : L"";
    if (m_d->value.str() != text) ChangeValue(CString(text));
}

void CParm::SetParm(const CString& name, const CString& value, const CString& caption, int type)
{
    const bool sameName = m_d->name.str() == name.str();
    if (sameName && m_d->type == type && m_d->value.str() == value.str() && m_d->caption.str() == caption.str())
        return;
    const size_t oldHash = m_nameHash;
    Data& d = Own();
    d.name = name;
    d.value = value;
    d.caption = caption;
    d.SetType(type);
    Renamed(oldHash, sameName);
}

void CParm::SetParm(const CString& name, int value, const CString& caption, int type)
{
    const bool sameName = m_d->name.str() == name.str();
    const size_t oldHash = m_nameHash;
    Data& d = Own();
    d.name = name;
    d.value = IntToCString(value);
    d.caption = caption;
    d.SetType(type);
    Renamed(oldHash, sameName);
}

void CParm::SetParmValue(int value)
{
    ChangeValue(IntToCString(value));
}

void CParm::SetParmValue(double value)
{
    ChangeValue(CString(DoubleText(value)));
}

CString CParm::combine()
{
    CString expression = GetExpression();
    Own().Rare().expression = expression;
    return expression;
}

CString CParm::GetExpression() const
{
    if (GetInsertExpress().IsEmpty())
        return m_d->value;
    // One pass, so that nothing substituted is substituted again (a quoted
    // value may well contain "$parm").
    static const std::wstring parmKey = L"$parm";
    static const std::wstring valueKey = L"$value";
    const std::wstring& src = GetInsertExpress().str();
    std::wstring out;
    out.reserve(src.size() + m_d->name.GetLength() + m_d->value.GetLength());
    std::wstring scriptValue;
    bool haveValue = false;
    for (size_t i = 0; i < src.size();)
    {
        if (src.compare(i, parmKey.size(), parmKey) == 0)
        {
            out += m_d->name.str();
            i += parmKey.size();
        }
        else if (src.compare(i, valueKey.size(), valueKey) == 0)
        {
            if (!haveValue)
            {
                scriptValue = GetScriptValue().str();
                haveValue = true;
            }
            out += scriptValue;
            i += valueKey.size();
        }
        else
        {
            out += src[i++];
        }
    }
    return CString(std::move(out));
}

void CParm::Data::DecideWritten()
{
    written.clear();
    callsEval = false;
    plainBelowZero = false;
    readsNames = false;
    if (type == NUMBER || type == TYPE3 || type == FORMULA)
    {
        const std::wstring& v = value.str();
        // A number nobody filled in counts 0: as "" it would turn sums into
        // text ("300" + "" + 100 gives "300100"), while 0 == "" still holds
        // for scripts that test for an empty value.
        if (IsBlankText(v))
        {
            form = Written::Zero;
            return;
        }
        if (IsShortPlainNumber(v))
        {
            form = Written::Plain;
            plainBelowZero = v[0] == L'-' && v.find_first_of(L"123456789") != std::wstring::npos;
            return;
        }
        if (RecallExpression(v, written, callsEval, readsNames))
        {
            form = Written::Expression;
            return;
        }
    }
    if (QuotesAsIs(value.str()))
    {
        form = Written::Quoted;
        return;
    }
    form = Written::Escaped;
    AppendQuoted(value.str(), written);
}

CString CParm::GetScriptValue() const
{
    std::wstring out;
    AppendScriptValue(out);
    return CString(std::move(out));
}

void CParm::AppendScriptValue(std::wstring& out) const
{
    bool callsEval = false;
    AppendScriptValue(out, callsEval);
}

void CParm::AppendScriptValue(std::wstring& out, bool& callsEval) const
{
    const size_t at = out.size();
    out.resize(at + ScriptValueLength());
    WriteScriptValue(&out[at], callsEval);
}

wchar_t* CParm::WriteScriptValue(wchar_t* out, bool& callsEval) const
{
    const Data& d = *m_d;
    callsEval = d.callsEval;
    auto put = [&out](const std::wstring& s) {
        std::memcpy(out, s.data(), s.size() * sizeof(wchar_t));
        out += s.size();
    };
    switch (d.form)
    {
    case Written::Zero: *out++ = L'0'; break;
    case Written::Plain: put(d.value.str()); break;
    case Written::Quoted:
        *out++ = L'"';
        put(d.value.str());
        *out++ = L'"';
        break;
    case Written::Expression:
    case Written::Escaped: put(d.written); break;
    }
    return out;
}

// A number's text as written, or a quoted text's own characters (every escape
// AppendQuoted writes reads back as the character it stands for). Expressions
// are left to the scanner.
bool CParm::ScriptLiteral(scriptscan::LiteralDecl& literal) const
{
    using scriptscan::LiteralDecl;
    const Data& d = *m_d;
    const std::wstring& v = d.value.str();
    switch (d.form)
    {
    case Written::Zero:
        literal.kind = LiteralDecl::Number;
        literal.negative = false;
        literal.value.assign(1, L'0');
        return true;
    case Written::Plain:
    {
        const size_t sign = v[0] == L'-' ? 1 : 0;
        literal.kind = LiteralDecl::Number;
        literal.negative = sign == 1;
        // Fewer than 300 digits without an exponent: a finite number, as the scanner requires.
        literal.value.assign(v, sign, std::wstring::npos);
        return true;
    }
    case Written::Quoted:
    case Written::Escaped:
        literal.kind = LiteralDecl::String;
        literal.negative = false;
        literal.value.assign(v);
        return true;
    case Written::Expression: break;
    }
    return false;
}

bool CParm::ExpressionNames(const CString& text, std::vector<std::wstring>& reads, std::vector<std::wstring>& calls)
{
    reads.clear();
    calls.clear();
    // A run asks this of the texts it evaluates: the kept verdict answers.
    if (text.str().size() <= kVerdictTextMax)
    {
        const ExpressionVerdict& v = VerdictOf(text.str());
        if (!v.safe) return false;
        reads = v.names.reads;
        calls = v.names.calls;
        return true;
    }
    std::vector<Token> tokens;
    if (!Tokenize(text.str(), tokens) || !ExprChecker(tokens, true).Run())
        return false;
    ListNames(tokens, reads, calls);
    return true;
}

bool CParm::ScriptExpressionNames(std::vector<std::wstring>& reads, std::vector<std::wstring>& calls) const
{
    reads.clear();
    calls.clear();
    if (m_d->form != Written::Expression)
        return false;
    // Every run of a list asks this of each parameter: what the check of
    // the value found is used while it is kept.
    auto found = Verdicts().find(m_d->value.str());
    if (found != Verdicts().end() && found->second.safe)
    {
        reads = found->second.names.reads;
        calls = found->second.names.calls;
        return true;
    }
    // The written form is the checked expression rebuilt from its tokens.
    std::vector<Token> tokens;
    Tokenize(m_d->written, tokens);
    ListNames(tokens, reads, calls);
    return true;
}

bool CParm::IsLapFormula(const CString& value)
{
    const std::wstring& v = value.str();
    if (IsBlankText(v))
        return true;
    std::vector<Token> tokens;
    return Tokenize(v, tokens) && ExprChecker(tokens, false).Run();
}

bool CParm::IsScriptName(const CString& name)
{
    const std::wstring& s = name.str();
    if (s.empty())
        return false;
    if (!scriptlex::IsPlainNameStart(s[0]))
        return false;
    for (wchar_t c : s)
        if (!scriptlex::IsPlainNamePart(c))
            return false;
    return !scriptlex::IsReservedWord(s.data(), s.size());
}

CString CParm::QuoteScriptString(const CString& text)
{
    std::wstring out;
    AppendQuoted(text.str(), out);
    return CString(std::move(out));
}
