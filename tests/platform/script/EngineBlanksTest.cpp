// The one set of blanks (Blanks.h) is the script engine's own: a value is
// declared to a rule script as the expression it holds, so whatever the
// engine skips there every reader of a value must skip too. The engine itself
// is asked, through the script control, of every code point.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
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

// The engine's answers, each over a text holding the code points from first
// on, one after another (a pair of surrogates for one beyond U+FFFF): the
// code points that trim() strips, those that the lexer skips between tokens
// ("(c1c)" is 1 for a blank, another value or a syntax error for anything
// else), and whether one is a line end ("return" before it returns nothing).
const wchar_t kProbes[] =
    L"function each(s, first, test) {"
    L"  var out = [];"
    L"  for (var i = 0, cp = first; i < s.length; ++i, ++cp) {"
    L"    var ch = s.charAt(i), u = s.charCodeAt(i);"
    L"    if (u >= 0xD800 && u <= 0xDBFF) { ch = s.substr(i, 2); ++i; }"
    L"    if (test(ch)) out.push(cp);"
    L"  }"
    L"  return out.join(',');"
    L"}"
    L"function trimmed(ch) { return ch.trim() === ''; }"
    L"function lexed(ch) { try { return eval('(' + ch + '1' + ch + ')') === 1; } catch (e) { return false; } }"
    L"function lineEnd(ch) { return eval('(function () { return' + ch + '1; })()') === undefined; }";

// The code points [from, to) as a script string literal: each as written,
// through the control's own conversion, but those a literal cannot hold.
std::wstring Literal(char32_t from, char32_t to)
{
    std::wstring s = L"\"";
    for (char32_t cp = from; cp < to; ++cp) {
        if (cp < 0x20 || cp == L'"' || cp == L'\\' || cp == 0x2028 || cp == 0x2029) {
            wchar_t e[8];
            std::swprintf(e, 8, L"\\u%04x", static_cast<unsigned>(cp));
            s += e;
        } else {
            s += static_cast<wchar_t>(cp);
        }
    }
    return s + L"\"";
}

// The code points of [from, to) the probe finds.
std::vector<char32_t> Found(CScriptControl* engine, const wchar_t* probe, char32_t from, char32_t to)
{
    CScriptVariant v;
    const std::wstring call = L"each(" + Literal(from, to) + L", " + std::to_wstring(from) + L", " + probe + L")";
    EXPECT_EQ(S_OK, engine->Eval(call.c_str(), &v)) << engine->get_Error()->Description().ToUtf8();
    std::vector<char32_t> found;
    std::wistringstream in(v.ToText().str());
    for (unsigned long cp; in >> cp; in.ignore()) found.push_back(static_cast<char32_t>(cp));
    return found;
}

std::string Named(char32_t cp, const char* says)
{
    char line[80];
    std::snprintf(line, sizeof line, "U+%04X: %s\n", static_cast<unsigned>(cp), says);
    return line;
}

TEST(EngineBlanks, TheBlankSetIsTheScriptEnginesWhiteSpaceAndLineEnds)
{
    Control engine;
    ASSERT_EQ(S_OK, engine.c->ExecuteStatement(kProbes)) << engine.c->get_Error()->Description().ToUtf8();
    std::vector<bool> blank(0x110000), lineEnd(0x110000);
    std::string differ;
    // The surrogates aside: the plane below them, the one above, and each plane beyond.
    std::vector<std::pair<char32_t, char32_t>> ranges = {{0, 0xD800}, {0xE000, 0x10000}};
    for (char32_t plane = 0x10000; plane < 0x110000; plane += 0x10000) ranges.push_back({plane, plane + 0x10000});
    for (const auto& r : ranges) {
        for (char32_t cp : Found(engine.c, L"trimmed", r.first, r.second)) blank[cp] = true;
        // The lexer sees a code point beyond U+FFFF as its two surrogates: one
        // evaluation each in the plane of the texts people type.
        if (r.second > 0x10000) continue;
        std::vector<bool> lexed(r.second - r.first);
        for (char32_t cp : Found(engine.c, L"lexed", r.first, r.second)) lexed[cp - r.first] = true;
        for (char32_t cp = r.first; cp < r.second; ++cp)
            if (lexed[cp - r.first] != blank[cp]) differ += Named(cp, "trim and the lexer differ");
    }
    for (char32_t cp = 0; cp < 0x110000; ++cp)
        if (blank[cp]) lineEnd[cp] = !Found(engine.c, L"lineEnd", cp, cp + 1).empty();

    for (char32_t cp = 0; cp < 0x110000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const wchar_t c = static_cast<wchar_t>(cp);
        if (blanks::IsBlank(c) != blank[cp] || blanks::IsLineEnd(c) != lineEnd[cp] ||
            blanks::IsSpace(c) != (blank[cp] && !lineEnd[cp])) {
            differ += Named(cp, lineEnd[cp] ? "the engine says line end" : blank[cp] ? "the engine says white space"
                                                                                  : "the engine says no blank");
        }
    }
    EXPECT_EQ("", differ);
    // The probes found what the language names, so they did ask the engine.
    for (char32_t named : {U'\t', U' ', U'\n', char32_t(0xA0), char32_t(0x2028), char32_t(0x3000), char32_t(0xFEFF)})
        EXPECT_TRUE(blank[named]) << std::hex << static_cast<unsigned>(named);
}

} // namespace
