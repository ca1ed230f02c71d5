#pragma once
// The script engine's lexical rules, in one place for everything that writes or
// reads script text without the engine: the parameter declarations and the run
// text scanner of the script control. They follow the engine we run (Duktape),
// not a textbook: its blanks include U+180E and its character tables stop at
// the ideographs U+9FEF and U+4DB5. Its blanks are every reader's (Blanks.h).
#include <cstddef>
#include <cwchar>

#include "platform/mfc/Blanks.h"

namespace scriptlex {

inline bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
inline bool IsAsciiNameStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L'$';
}
inline bool IsAsciiNamePart(wchar_t c) { return IsAsciiNameStart(c) || IsAsciiDigit(c); }
// Where the run of ASCII digits of s (n long) that starts at i ends: i itself
// when none starts there. A number token's digits stop there; the token is
// then read whole, its next character checked by the caller.
template <typename Text>
size_t DigitsEnd(const Text& s, size_t i, size_t n)
{
    while (i < n && IsAsciiDigit(s[i])) ++i;
    return i;
}
// The ideographs the engine accepts in a name.
inline bool IsNameIdeograph(wchar_t c) { return (c >= 0x4E00 && c <= 0x9FEF) || (c >= 0x3400 && c <= 0x4DB5); }
// Name characters without escapes: ASCII letters, digits (not first), "_", "$" and ideographs.
inline bool IsPlainNameStart(wchar_t c) { return IsAsciiNameStart(c) || IsNameIdeograph(c); }
inline bool IsPlainNamePart(wchar_t c) { return IsPlainNameStart(c) || IsAsciiDigit(c); }
// Whether the word is in the list; first letter and length are compared first,
// as this runs for every name of every formula.
template <size_t N>
bool InWordList(const wchar_t* const (&list)[N], const wchar_t* word, size_t length)
{
    if (length == 0)
        return false;
    for (const wchar_t* r : list)
        if (r[0] == word[0] && std::wcslen(r) == length && std::wmemcmp(r, word, length) == 0)
            return true;
    return false;
}

// Whether a decimal number literal (digits, an optional fraction, an optional
// exponent; no sign) reads as a finite number. The engine refuses exponents past
// ten million outright and reads other literals past the largest double as
// Infinity, which written back ("Infinity") is no number literal again; a
// literal too small to tell from zero reads as 0 and passes.
bool IsFiniteNumberLiteral(const wchar_t* text, size_t length);

// Reserved words of the language (strict-mode future words included): no variable may carry them.
bool IsReservedWord(const wchar_t* word, size_t length);
// The words the engine writes for a value that is none: null, undefined, NaN
// and Infinity (a sign before one is an operator of its own). A rule script
// that hands one on in place of a number or a formula has lost a value; no
// formula names one of them.
bool IsMissingValueWord(const wchar_t* word, size_t length);
// Names through which an expression could reach code evaluation or objects of
// the host (the last two are the script hosts' ways to load them); a formula
// never needs them, and no reader of one takes them ("eval" has one narrow
// exception in the parameter declarations: CParm's lap-formula forms).
inline constexpr const wchar_t* kDeniedNames[] = {
    L"eval", L"Function", L"constructor", L"prototype", L"__proto__", L"require",
    L"arguments", L"GetObject", L"ActiveXObject",
};
inline bool IsDeniedName(const wchar_t* word, size_t length) { return InWordList(kDeniedNames, word, length); }
// The members of the engine's Math object, as it has them: the functions a
// formula may call as Math.name and the constants it may read so (Math.PI).
// A formula read without the engine is read by these, so that it takes what
// the rule scripts' runs take.
inline constexpr const wchar_t* kMathFunctions[] = {
    L"abs",   L"acos", L"asin", L"atan",  L"atan2", L"cbrt", L"ceil", L"clz32",  L"cos",
    L"exp",   L"floor", L"hypot", L"imul", L"log",  L"log10", L"log2", L"max",   L"min",
    L"pow",   L"random", L"round", L"sign", L"sin", L"sqrt", L"tan",  L"trunc",
};
inline constexpr const wchar_t* kMathConstants[] = {L"E",  L"LN10", L"LN2",     L"LOG10E",
                                                    L"LOG2E", L"PI", L"SQRT1_2", L"SQRT2"};
inline bool IsMathFunction(const wchar_t* word, size_t length) { return InWordList(kMathFunctions, word, length); }
inline bool IsMathConstant(const wchar_t* word, size_t length) { return InWordList(kMathConstants, word, length); }
// Two words only some contexts reserve: a name the engine might read
// differently is left to it by the run text scanner.
inline bool IsContextReservedWord(const wchar_t* word, size_t length)
{
    return (length == 5 && std::wmemcmp(word, L"await", 5) == 0) || (length == 2 && std::wmemcmp(word, L"of", 2) == 0);
}
inline bool IsReservedInAnyContext(const wchar_t* word, size_t length)
{
    return IsReservedWord(word, length) || IsContextReservedWord(word, length);
}

} // namespace scriptlex
