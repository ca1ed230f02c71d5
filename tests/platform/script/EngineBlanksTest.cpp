// The one set of blanks (Blanks.h) is the script engine's own: a value is
// declared to a rule script as the expression it holds, so whatever the
// engine skips there every reader of a value must skip too. The engine itself
// is asked, through the script control, of every code point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/mfc/Blanks.h"
#include "platform/script/CScriptControl.h"

namespace {

struct Control
{
    Control()
    {
        EXPECT_EQ(S_OK, CScriptControl::CreateInstance(&c));
        EXPECT_EQ(S_OK, c->put_Language(L"JScript"));
    }
    ~Control() { c->Release(); }
    CScriptControl* c = nullptr;
};

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// Whether the engine compiles and runs the text.
bool Runs(Control& engine, const std::wstring& text)
{
    CScriptVariant v;
    return engine.c->Eval(text.c_str(), &v) == S_OK;
}

// The text's value as the engine writes it ("" for none, or an error).
std::wstring Value(Control& engine, const std::wstring& text)
{
    CScriptVariant v;
    return engine.c->Eval(text.c_str(), &v) == S_OK ? v.ToText().str() : L"";
}

// The code points of [from, to) that are blanks to the engine, outside ASCII.
// After a number literal a character is a blank or a syntax error ("1ª" and
// "1中" are errors too), so "[(1 c1),(1 c2),...]" runs only where every c is a
// blank: a group that runs is all blanks, one that does not is halved until
// its blanks are found. Each character reaches the engine as written, through
// the control's own conversion.
void FindBlanks(Control& engine, char32_t from, char32_t to, std::vector<char32_t>& found)
{
    std::wstring text = L"[";
    for (char32_t cp = from; cp < to; ++cp) {
        if (IsSurrogate(cp)) continue;
        text += L"(1";
        text += static_cast<wchar_t>(cp);
        text += L"),";
    }
    text += L"0]";
    if (Runs(engine, text)) {
        for (char32_t cp = from; cp < to; ++cp)
            if (!IsSurrogate(cp)) found.push_back(cp);
        return;
    }
    if (to - from == 1) return;
    const char32_t mid = from + (to - from) / 2;
    FindBlanks(engine, from, mid, found);
    FindBlanks(engine, mid, to, found);
}

// A character as a script escape, for the ASCII probes (NUL cannot stand in a text).
std::wstring Escaped(char32_t cp)
{
    wchar_t e[8];
    std::swprintf(e, 8, L"\\u%04x", static_cast<unsigned>(cp));
    return e;
}

TEST(EngineBlanks, TheBlankSetIsTheScriptEnginesWhiteSpaceAndLineEnds)
{
    Control engine;
    std::vector<char32_t> blank;
    // ASCII one at a time, where a digit or "." would run after "1" too:
    // "(c1c)" is 1 only where c is a blank.
    for (char32_t cp = 0; cp < 0x80; ++cp) {
        const std::wstring e = Escaped(cp);
        if (Value(engine, L"(function () { try { return eval('(" + e + L"1" + e + L")') === 1; } catch (x) { return false; } })()") ==
            L"true")
            blank.push_back(cp);
    }
    for (char32_t from = 0x80; from <= 0x10FFFF; from += 0x1000)
        FindBlanks(engine, from, std::min<char32_t>(from + 0x1000, 0x110000), blank);

    // A blank is a line end where "return" before it returns nothing.
    std::vector<bool> isBlank(0x110000), isLineEnd(0x110000);
    for (char32_t cp : blank) {
        isBlank[cp] = true;
        const std::wstring c = cp < 0x80 ? Escaped(cp) : std::wstring(1, static_cast<wchar_t>(cp));
        const std::wstring returned =
            cp < 0x80 ? Value(engine, L"eval('(function () { return" + c + L"1; })()') === undefined")
                      : Value(engine, L"(function () { return" + c + L"1; })() === undefined");
        ASSERT_TRUE(returned == L"true" || returned == L"false") << std::hex << static_cast<unsigned>(cp);
        isLineEnd[cp] = returned == L"true";
    }

    std::string differ;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (IsSurrogate(cp)) continue;
        const wchar_t c = static_cast<wchar_t>(cp);
        if (blanks::IsBlank(c) != isBlank[cp] || blanks::IsLineEnd(c) != isLineEnd[cp] ||
            blanks::IsSpace(c) != (isBlank[cp] && !isLineEnd[cp])) {
            char line[96];
            std::snprintf(line, sizeof line, "U+%04X: the engine says %s\n", static_cast<unsigned>(cp),
                          isLineEnd[cp] ? "line end" : isBlank[cp] ? "white space" : "no blank");
            differ += line;
        }
    }
    EXPECT_EQ("", differ);
    // The probes found what the language names, so they asked the engine.
    for (char32_t named : {U'\t', U' ', U'\n', char32_t(0xA0), char32_t(0x2028), char32_t(0x3000), char32_t(0xFEFF)})
        EXPECT_TRUE(isBlank[named]) << std::hex << static_cast<unsigned>(named);
}

} // namespace
