#include "platform/script/ScriptTextScan.h"
#include "platform/base/ScriptLexicon.h"

#include <cstring>

namespace scriptscan {
namespace {


bool IsIdentStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'$' || c == L'_' ||
           (c >= 0x80 && !blanks::IsSpace(c) && !blanks::IsLineEnd(c));
}

bool IsIdentPart(wchar_t c)
{
    return IsIdentStart(c) || (c >= L'0' && c <= L'9');
}

enum class Tok { End, Name, Number, String, Regex, Punct, Bad };

// A tokenizer good enough to find where top-level constructs begin and end.
class Lexer
{
public:
    Lexer(const wchar_t* s, size_t n) : m_s(s), m_n(n) {}

    // Reads the next token; newlineBefore tells whether a line break (or a comment
    // holding one) came before it.
    Tok Next()
    {
        newlineBefore = false;
        if (!SkipBlanks()) {
            begin = m_p;
            return m_tok = Tok::Bad;
        }
        begin = m_p;
        if (m_p >= m_n)
            return m_tok = Tok::End;
        wchar_t c = m_s[m_p];
        if (c == L'\\' || c == L'`')
            return m_tok = Tok::Bad;   // escaped names and templates: not worth reading
        if (IsIdentStart(c)) {
            while (m_p < m_n && IsIdentPart(m_s[m_p]))
                ++m_p;
            word.assign(m_s + begin, m_p - begin);
            return Set(Tok::Name);
        }
        if ((c >= L'0' && c <= L'9') || (c == L'.' && m_p + 1 < m_n && m_s[m_p + 1] >= L'0' && m_s[m_p + 1] <= L'9')) {
            while (m_p < m_n) {
                wchar_t d = m_s[m_p];
                if (IsIdentPart(d) || d == L'.') {
                    ++m_p;
                } else if ((d == L'+' || d == L'-') && (m_s[m_p - 1] == L'e' || m_s[m_p - 1] == L'E') &&
                           !(m_s[begin] == L'0' && m_p - begin > 1 && (m_s[begin + 1] == L'x' || m_s[begin + 1] == L'X'))) {
                    ++m_p;
                } else {
                    break;
                }
            }
            return Set(Tok::Number);
        }
        if (c == L'"' || c == L'\'') {
            ++m_p;
            while (m_p < m_n && m_s[m_p] != c) {
                if (blanks::IsLineEnd(m_s[m_p]))
                    return m_tok = Tok::Bad;
                if (m_s[m_p] == L'\\') {
                    ++m_p;
                    if (m_p < m_n && m_s[m_p] == L'\r' && m_p + 1 < m_n && m_s[m_p + 1] == L'\n')
                        ++m_p;
                }
                ++m_p;
            }
            if (m_p >= m_n)
                return m_tok = Tok::Bad;
            ++m_p;
            return Set(Tok::String);
        }
        if (c == L'/' && RegexAllowed()) {
            ++m_p;
            bool inClass = false;
            while (m_p < m_n) {
                wchar_t d = m_s[m_p];
                if (blanks::IsLineEnd(d))
                    return m_tok = Tok::Bad;
                if (d == L'\\') {
                    m_p += 2;
                    continue;
                }
                if (d == L'[')
                    inClass = true;
                else if (d == L']')
                    inClass = false;
                else if (d == L'/' && !inClass)
                    break;
                ++m_p;
            }
            if (m_p >= m_n)
                return m_tok = Tok::Bad;
            ++m_p;
            while (m_p < m_n && IsIdentPart(m_s[m_p]))
                ++m_p;
            return Set(Tok::Regex);
        }
        // Punctuators one character at a time, except ++ and -- which matter for
        // telling a regular expression from a division.
        ++m_p;
        punct = c;
        doubled = false;
        if ((c == L'+' || c == L'-') && m_p < m_n && m_s[m_p] == c) {
            ++m_p;
            doubled = true;
        }
        return Set(Tok::Punct);
    }

    // Reads on from p, after a token it could not read; what stood before
    // counts as an operator's end (a "/" after it divides).
    void ResumeAt(size_t p)
    {
        m_p = p;
        Set(Tok::Number);
    }

    bool IsWord(const wchar_t* w) const { return m_tok == Tok::Name && word == w; }
    bool IsPunct(wchar_t c) const { return m_tok == Tok::Punct && punct == c && !doubled; }
    size_t Pos() const { return m_p; }

    bool newlineBefore = false;
    size_t begin = 0;
    std::wstring word;
    wchar_t punct = 0;
    bool doubled = false;

private:
    Tok Set(Tok t)
    {
        m_prev = t;
        m_prevPunct = (t == Tok::Punct) ? punct : 0;
        m_prevDoubled = (t == Tok::Punct) && doubled;
        if (t == Tok::Name)
            m_prevWord = word;
        return m_tok = t;
    }

    // Whether a "/" here starts a regular expression rather than a division.
    bool RegexAllowed() const
    {
        switch (m_prev) {
        case Tok::End:
            return true;
        case Tok::Number: case Tok::String: case Tok::Regex:
            return false;
        case Tok::Name: {
            static const wchar_t* const kw[] = { L"return", L"typeof", L"instanceof", L"in", L"of", L"new",
                                                 L"delete", L"void", L"throw", L"case", L"do", L"else" };
            for (const wchar_t* k : kw)
                if (m_prevWord == k)
                    return true;
            return false;
        }
        case Tok::Punct:
            if (m_prevDoubled)
                return false;
            return m_prevPunct != L')' && m_prevPunct != L']' && m_prevPunct != L'}';
        default:
            return false;
        }
    }

    // Skips blanks, line breaks and comments; false on an unterminated comment.
    bool SkipBlanks()
    {
        while (m_p < m_n) {
            wchar_t c = m_s[m_p];
            if (blanks::IsSpace(c)) {
                ++m_p;
            } else if (blanks::IsLineEnd(c)) {
                newlineBefore = true;
                ++m_p;
            } else if (c == L'/' && m_p + 1 < m_n && m_s[m_p + 1] == L'/') {
                while (m_p < m_n && !blanks::IsLineEnd(m_s[m_p]))
                    ++m_p;
            } else if (c == L'/' && m_p + 1 < m_n && m_s[m_p + 1] == L'*') {
                size_t end = m_p + 2;
                while (end + 1 < m_n && !(m_s[end] == L'*' && m_s[end + 1] == L'/')) {
                    if (blanks::IsLineEnd(m_s[end]))
                        newlineBefore = true;
                    ++end;
                }
                if (end + 1 >= m_n)
                    return false;
                m_p = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    const wchar_t* m_s;
    size_t m_n;
    size_t m_p = 0;
    Tok m_tok = Tok::End;
    Tok m_prev = Tok::End;
    wchar_t m_prevPunct = 0;
    bool m_prevDoubled = false;
    std::wstring m_prevWord;
};

// Skips tokens up to and including the one closing the bracket just read.
bool SkipBalanced(Lexer& lx, wchar_t open, wchar_t close)
{
    int depth = 1;
    for (;;) {
        Tok t = lx.Next();
        if (t == Tok::End || t == Tok::Bad)
            return false;
        if (lx.IsPunct(open))
            ++depth;
        else if (lx.IsPunct(close) && --depth == 0)
            return true;
    }
}

bool IsLiteralStart(Lexer& lx, Tok t)
{
    return t == Tok::Number || t == Tok::String || lx.IsWord(L"true") || lx.IsWord(L"false") || lx.IsWord(L"null");
}

} // namespace

bool ScanPrelude(const wchar_t* text, size_t length, PreludeShape& shape)
{
    shape = PreludeShape();
    Lexer lx(text, length);
    Tok t = lx.Next();
    for (;;) {
        if (t == Tok::End)
            return true;
        if (t == Tok::Bad)
            return false;
        if (lx.IsPunct(L';')) {
            t = lx.Next();
            continue;
        }
        if (lx.IsWord(L"function")) {
            size_t begin = lx.begin;
            if (lx.Next() != Tok::Name)
                return false;
            shape.declaredNames.push_back(lx.word);
            shape.functionNames.push_back(lx.word);
            if (lx.Next() != Tok::Punct || !lx.IsPunct(L'('))
                return false;
            if (!SkipBalanced(lx, L'(', L')'))
                return false;
            if (lx.Next() != Tok::Punct || !lx.IsPunct(L'{'))
                return false;
            if (!SkipBalanced(lx, L'{', L'}'))
                return false;
            shape.functions.emplace_back(begin, lx.Pos());
            t = lx.Next();
            continue;
        }
        if (lx.IsWord(L"var")) {
            for (;;) {
                if (lx.Next() != Tok::Name)
                    return false;
                std::wstring name = lx.word;
                shape.declaredNames.push_back(name);
                shape.varNames.push_back(name);
                t = lx.Next();
                if (lx.IsPunct(L'=')) {
                    t = lx.Next();
                    if (t == Tok::Punct && (lx.punct == L'-' || lx.punct == L'+') && !lx.doubled)
                        t = lx.Next();
                    if (!IsLiteralStart(lx, t))
                        return false;
                    shape.initializedVars.push_back(name);
                    t = lx.Next();
                }
                if (lx.IsPunct(L',')) {
                    continue;
                }
                if (lx.IsPunct(L';')) {
                    t = lx.Next();
                    break;
                }
                // Without a semicolon the statement ends only where nothing can continue it.
                if (t == Tok::End || (lx.newlineBefore && (lx.IsWord(L"var") || lx.IsWord(L"function"))))
                    break;
                return false;
            }
            continue;
        }
        return false;
    }
}

bool ReadReturningFunction(const wchar_t* text, size_t begin, size_t end, ReturningFunction& f)
{
    f = ReturningFunction();
    if (begin > end)
        return false;
    Lexer lx(text + begin, end - begin);
    if (lx.Next() != Tok::Name || !lx.IsWord(L"function") || lx.Next() != Tok::Name)
        return false;
    f.name = lx.word;
    if (lx.Next() != Tok::Punct || !lx.IsPunct(L'('))
        return false;
    Tok t = lx.Next();
    while (!lx.IsPunct(L')')) {
        if (t != Tok::Name)
            return false;
        f.params.push_back(lx.word);
        t = lx.Next();
        if (lx.IsPunct(L','))
            t = lx.Next();
        else if (!lx.IsPunct(L')'))
            return false;
    }
    if (lx.Next() != Tok::Punct || !lx.IsPunct(L'{') || lx.Next() != Tok::Name || !lx.IsWord(L"return"))
        return false;
    // A line break right after return ends the statement there.
    t = lx.Next();
    if (lx.newlineBefore || t == Tok::End || t == Tok::Bad)
        return false;
    f.exprBegin = begin + lx.begin;
    int depth = 0;
    for (;; t = lx.Next()) {
        if (t == Tok::End || t == Tok::Bad)
            return false;
        if (lx.IsPunct(L'('))
            ++depth;
        else if (lx.IsPunct(L')') && --depth < 0)
            return false;
        else if (depth == 0 && (lx.IsPunct(L';') || lx.IsPunct(L'}')))
            break;
    }
    f.exprEnd = begin + lx.begin;
    if (lx.IsPunct(L';') && (lx.Next() != Tok::Punct || !lx.IsPunct(L'}')))
        return false;
    return lx.Next() == Tok::End && f.exprEnd > f.exprBegin;
}

void ReadTokens(const wchar_t* text, size_t length, std::vector<Token>& tokens)
{
    tokens.clear();
    Lexer lx(text, length);
    for (;;) {
        const Tok t = lx.Next();
        if (t == Tok::End)
            return;
        Token token{Token::Bad, lx.begin, lx.Pos(), 0, false, lx.newlineBefore};
        switch (t) {
        case Tok::Name: token.kind = Token::Name; break;
        case Tok::Number: token.kind = Token::Number; break;
        case Tok::String: token.kind = Token::String; break;
        case Tok::Regex: token.kind = Token::Regex; break;
        case Tok::Punct:
            token.kind = Token::Punct;
            token.punct = lx.punct;
            token.doubled = lx.doubled;
            break;
        default: break;
        }
        if (token.kind != Token::Bad) {
            tokens.push_back(token);
            continue;
        }
        const size_t at = lx.begin;
        if (at >= length || (text[at] == L'/' && at + 1 < length && text[at + 1] == L'*'))
            return;
        size_t next = at + 1;
        if (text[at] == L'"' || text[at] == L'\'' || text[at] == L'/')
            while (next < length && !blanks::IsLineEnd(text[next]))
                ++next;
        token.end = next;
        tokens.push_back(token);
        lx.ResumeAt(next);
    }
}

size_t SampleHash(const wchar_t* text, size_t length, size_t seed)
{
    const size_t kSamples = 64;
    size_t h = length * 0x9E3779B97F4A7C15ull ^ seed;
    const size_t step = length > kSamples ? length / kSamples : 1;
    for (size_t i = 0; i < length; i += step)
        h = (h ^ static_cast<size_t>(text[i])) * 0x100000001B3ull;
    if (length > 0)
        h = (h ^ static_cast<size_t>(text[length - 1])) * 0x100000001B3ull;
    return h;
}

bool StartsNewStatement(const wchar_t* text, size_t length)
{
    Lexer lx(text, length);
    Tok t = lx.Next();
    if (t == Tok::End)
        return true;
    if (t == Tok::Name)
        return !(lx.word == L"else" || lx.word == L"in" || lx.word == L"instanceof");
    return lx.IsPunct(L';');
}

bool MayDeclareFunction(const wchar_t* text, size_t length, const std::wstring& name)
{
    static const wchar_t kFunction[] = L"function";
    const size_t kLen = 8;
    for (size_t p = 0; p + kLen <= length; ++p) {
        if (std::wmemcmp(text + p, kFunction, kLen) != 0)
            continue;
        size_t q = p + kLen;
        while (q < length && (blanks::IsSpace(text[q]) || blanks::IsLineEnd(text[q])))
            ++q;
        if (q < length && (text[q] == L'/' || text[q] == L'\\'))
            return true;   // a comment or an escaped name: cannot tell
        if (q + name.size() <= length && std::wmemcmp(text + q, name.data(), name.size()) == 0 &&
            (q + name.size() == length || !IsIdentPart(text[q + name.size()])))
            return true;
    }
    return false;
}

namespace {

bool IsWord(const wchar_t* s, size_t length, const wchar_t* word, size_t wordLength)
{
    return length == wordLength && std::wmemcmp(s, word, length) == 0;
}

using scriptlex::IsPlainNamePart;
using scriptlex::IsPlainNameStart;

using scriptlex::IsAsciiDigit;

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

bool ReadHex(const wchar_t* s, size_t n, size_t& p, int digits, wchar_t& out)
{
    if (p + digits > n)
        return false;
    unsigned v = 0;
    for (int i = 0; i < digits; ++i) {
        int h = HexValue(s[p + i]);
        if (h < 0)
            return false;
        v = v * 16 + static_cast<unsigned>(h);
    }
    p += digits;
    out = static_cast<wchar_t>(v);
    return true;
}

// Skips blanks and line terminators, counting the terminators as CountLines does.
void SkipWhite(const wchar_t* s, size_t n, size_t& p, size_t& lines)
{
    for (; p < n; ++p) {
        const wchar_t c = s[p];
        if (c == L'\r') {
            if (p + 1 < n && s[p + 1] == L'\n')
                ++p;
            ++lines;
        } else if (blanks::IsLineEnd(c)) {
            ++lines;
        } else if (!blanks::IsSpace(c)) {
            return;
        }
    }
}

// A number literal at p (its sign read already); p moves past it, value gets its text.
bool ReadNumberLiteral(const wchar_t* s, size_t n, size_t& p, std::wstring& value)
{
    size_t begin = p;
    size_t intBegin = p;
    p = scriptlex::DigitsEnd(s, p, n);
    if (p - intBegin > 1 && s[intBegin] == L'0')
        return false;   // a legacy octal form
    if (p < n && s[p] == L'.')
        p = scriptlex::DigitsEnd(s, p + 1, n);
    if (p < n && (s[p] == L'e' || s[p] == L'E')) {
        ++p;
        if (p < n && (s[p] == L'+' || s[p] == L'-'))
            ++p;
        if (p >= n || !IsAsciiDigit(s[p]))
            return false;
        p = scriptlex::DigitsEnd(s, p, n);
    }
    if (p < n && (IsIdentPart(s[p]) || s[p] == L'.' || s[p] == L'\\'))
        return false;
    // The engine refuses some literals when it compiles them (1e99999999);
    // such a declaration must fail where and as the whole text fails.
    if (!scriptlex::IsFiniteNumberLiteral(s + begin, p - begin))
        return false;
    value.assign(s + begin, p - begin);
    return true;
}

// The escape after a backslash at p; p moves past it, v gets the character.
bool ReadEscape(const wchar_t* s, size_t n, size_t& p, std::wstring& v)
{
    if (p >= n)
        return false;
    wchar_t e = s[p++];
    wchar_t u = 0;
    switch (e) {
    case L'\\': case L'"': case L'\'': v += e; return true;
    case L'n': v += L'\n'; return true;
    case L'r': v += L'\r'; return true;
    case L't': v += L'\t'; return true;
    case L'b': v += L'\b'; return true;
    case L'f': v += L'\f'; return true;
    case L'v': v += L'\v'; return true;
    case L'0':
        if (p < n && IsAsciiDigit(s[p]))
            return false;
        v += L'\0';
        return true;
    case L'u':
        if (!ReadHex(s, n, p, 4, u))
            return false;
        v += u;
        return true;
    case L'x':
        if (!ReadHex(s, n, p, 2, u))
            return false;
        v += u;
        return true;
    default:
        return false;
    }
}

// A string literal at p, its quote there; p moves past it, v gets its text.
bool ReadStringLiteral(const wchar_t* s, size_t n, size_t& p, std::wstring& v)
{
    const wchar_t quote = s[p];
    ++p;
    while (p < n && s[p] != quote) {
        wchar_t ch = s[p];
        if (blanks::IsLineEnd(ch))
            return false;
        ++p;
        if (ch != L'\\') {
            v += ch;
            continue;
        }
        if (!ReadEscape(s, n, p, v))
            return false;
    }
    if (p >= n)
        return false;
    ++p;
    return true;
}

// true, false or null at p; p moves past it.
bool ReadWordLiteral(const wchar_t* s, size_t n, size_t& p, LiteralDecl& d)
{
    size_t begin = p;
    while (p < n && IsIdentPart(s[p]))
        ++p;
    const wchar_t* w = s + begin;
    const size_t wl = p - begin;
    if (IsWord(w, wl, L"true", 4))
        d.kind = LiteralDecl::True;
    else if (IsWord(w, wl, L"false", 5))
        d.kind = LiteralDecl::False;
    else if (IsWord(w, wl, L"null", 4))
        d.kind = LiteralDecl::Null;
    else
        return false;
    return p >= n || !(IsIdentPart(s[p]) || s[p] == L'\\');
}

// A literal at p; p moves past it. d's fields are all set (it may hold an earlier literal).
bool ReadLiteral(const wchar_t* s, size_t n, size_t& p, LiteralDecl& d)
{
    d.kind = LiteralDecl::Number;
    d.negative = false;
    d.value.clear();
    if (p < n && s[p] == L'-') {
        d.negative = true;
        ++p;
    }
    if (p >= n)
        return false;
    const wchar_t c = s[p];
    if (IsAsciiDigit(c) || (c == L'.' && p + 1 < n && IsAsciiDigit(s[p + 1])))
        return ReadNumberLiteral(s, n, p, d.value);
    if (d.negative)
        return false;
    if (c == L'"' || c == L'\'') {
        if (!ReadStringLiteral(s, n, p, d.value))
            return false;
        d.kind = LiteralDecl::String;
        return true;
    }
    return ReadWordLiteral(s, n, p, d);
}

// One declaration "var NAME = LITERAL;" at p (after blanks and line breaks) into
// d; p moves past it and lines counts the terminators skipped. False when none
// stands there (p and d then hold no meaning).
bool ReadLiteralDeclaration(const wchar_t* text, size_t length, size_t& p, size_t& lines, LiteralDecl& d)
{
    SkipWhite(text, length, p, lines);
    if (p + 4 > length || std::wmemcmp(text + p, L"var", 3) != 0 || !(blanks::IsSpace(text[p + 3]) || blanks::IsLineEnd(text[p + 3])))
        return false;
    p += 3;
    SkipWhite(text, length, p, lines);
    if (p >= length || !IsPlainNameStart(text[p]))
        return false;
    size_t nameBegin = p;
    while (p < length && IsPlainNamePart(text[p]))
        ++p;
    if (p < length && (IsIdentPart(text[p]) || text[p] == L'\\'))
        return false;
    d.name.assign(text + nameBegin, p - nameBegin);
    if (scriptlex::IsReservedInAnyContext(d.name.data(), d.name.size()))
        return false;
    SkipWhite(text, length, p, lines);
    if (p >= length || text[p] != L'=')
        return false;
    ++p;
    SkipWhite(text, length, p, lines);
    if (!ReadLiteral(text, length, p, d))
        return false;
    while (p < length && blanks::IsSpace(text[p]))
        ++p;
    if (p >= length || text[p] != L';')
        return false;
    ++p;
    return true;
}

} // namespace

size_t ReadLiteralDeclarations(const wchar_t* text, size_t length, std::vector<LiteralDecl>& decls, size_t& count,
                               size_t& lines)
{
    count = 0;
    lines = 0;
    size_t end = 0;
    size_t p = 0;
    size_t seen = 0;   // line terminators up to p
    for (;;) {
        if (count == decls.size())
            decls.emplace_back();
        if (!ReadLiteralDeclaration(text, length, p, seen, decls[count]))
            return end;
        ++count;
        end = p;
        lines = seen;
    }
}

bool EndOfListedDeclarations(const wchar_t* text, size_t length, size_t count, size_t begin, size_t end,
                             LiteralDecl& scratch, size_t& bodyAt, size_t& lines)
{
    if (count == 0 || begin >= end || end > length)
        return false;
    size_t p = 0;
    size_t seen = 0;
    SkipWhite(text, length, p, seen);
    if (p != begin)
        return false;
    size_t after = end;
    size_t ignored = 0;
    if (ReadLiteralDeclaration(text, length, after, ignored, scratch))
        return false;
    bodyAt = end;
    // The writer puts one line terminator between each two declarations.
    lines = seen + count - 1;
    return true;
}

bool FunctionNames(const wchar_t* text, size_t length, std::vector<std::wstring>& names)
{
    names.clear();
    const size_t kLen = 8;
    for (size_t p = 0; p + kLen <= length; ++p) {
        if (std::wmemcmp(text + p, L"function", kLen) != 0)
            continue;
        size_t q = p + kLen;
        while (q < length && (blanks::IsSpace(text[q]) || blanks::IsLineEnd(text[q])))
            ++q;
        if (q < length && (text[q] == L'/' || text[q] == L'\\'))
            return false;
        size_t begin = q;
        while (q < length && IsIdentPart(text[q]))
            ++q;
        if (q < length && text[q] == L'\\')
            return false;
        if (q > begin)
            names.emplace_back(text + begin, q - begin);
    }
    return true;
}

size_t CountLines(const wchar_t* text, size_t length)
{
    size_t lines = 0;
    for (size_t i = 0; i < length; ++i) {
        wchar_t c = text[i];
        if (c == L'\r') {
            if (i + 1 < length && text[i + 1] == L'\n')
                ++i;
            ++lines;
        } else if (c == L'\n' || c == 0x2028 || c == 0x2029) {
            ++lines;
        }
    }
    return lines;
}

std::wstring LineText(const wchar_t* text, size_t length, long line)
{
    if (line < 1)
        return std::wstring();
    long current = 1;
    size_t start = 0;
    for (size_t i = 0; i <= length; ++i) {
        bool end = (i == length) || blanks::IsLineEnd(text[i]);
        if (!end)
            continue;
        if (current == line)
            return std::wstring(text + start, i - start);
        if (i == length)
            break;
        if (text[i] == L'\r' && i + 1 < length && text[i + 1] == L'\n')
            ++i;
        ++current;
        start = i + 1;
    }
    return std::wstring();
}

} // namespace scriptscan
