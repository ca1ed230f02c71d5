#pragma once
// The one set of blanks: what the script engine (Duktape) skips between tokens,
// its white space and its line ends. A value is declared to a rule script as the
// expression it holds, so a character the engine skips there must be a blank to
// every reader of a value too, or "1" and an ideographic space would be 1 to the
// script and a text to us. ECMAScript's set as the engine has it: tab, VT, FF,
// space, U+00A0, U+FEFF, the space separators U+1680, U+180E (still one to this
// engine), U+2000-U+200A, U+202F, U+205F, U+3000; and the line ends LF, CR,
// U+2028, U+2029. U+0085 and U+200B are none.
//
// Inline: the readers ask it of every character of every value.
#include <string>

namespace blanks {

inline bool IsLineEnd(wchar_t c)
{
    return c == L'\n' || c == L'\r' || c == 0x2028 || c == 0x2029;
}

// White space between tokens, line ends not included.
inline bool IsSpace(wchar_t c)
{
    if (c < 0xA0) return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f';
    switch (c) {
    case 0xA0: case 0x1680: case 0x180E: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// A blank of the set: white space or a line end.
inline bool IsBlank(wchar_t c)
{
    if (c < 0xA0) return c == L' ' || (c >= L'\t' && c <= L'\r');
    return IsSpace(c) || c == 0x2028 || c == 0x2029;
}

// Past the blanks at p.
inline const wchar_t* Skip(const wchar_t* p)
{
    while (IsBlank(*p)) ++p;
    return p;
}

// Whether the text holds nothing but blanks (or nothing).
inline bool IsBlankText(const wchar_t* p)
{
    return !*Skip(p);
}

// The text without the blanks at its ends: a name as a project's tables give
// it, which no blank around it makes another.
inline std::wstring Trimmed(const std::wstring& s)
{
    size_t from = 0, to = s.size();
    while (from < to && IsBlank(s[from])) ++from;
    while (to > from && IsBlank(s[to - 1])) --to;
    return s.substr(from, to - from);
}

// The text without any of its blanks: a formula as the engine reads it,
// once a check has found every blank of it between two tokens.
inline std::wstring Dropped(const std::wstring& s)
{
    std::wstring out;
    out.reserve(s.size());
    for (wchar_t c : s)
        if (!IsBlank(c)) out += c;
    return out;
}

} // namespace blanks
