// The names a script of a run writes and reads, read by the one scanner of
// script texts: a regular expression's quote or slash starts no text and no
// comment, so the names after it are still seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/HandedOn.h"

namespace {

struct Case
{
    const char* text;
    std::vector<std::wstring> written;
    std::vector<std::wstring> read;
};

TEST(HandedOn, ScriptNamesAreReadAsTheScriptIsRead)
{
    const Case cases[] = {
        // A quote inside a regular expression opens no text.
        {"var q = /\"/; GJSL = n;", {L"q", L"GJSL"}, {L"n"}},
        {"var q = /'[/]/g; cd = GJSL * 2;", {L"q", L"cd"}, {L"GJSL"}},
        // Nor does a slash in it open a comment.
        {"var q = /[//]/; cd = L;", {L"q", L"cd"}, {L"L"}},
        // A division is no regular expression.
        {"cd = a / b; GJSL = c / d;", {L"cd", L"GJSL"}, {L"a", L"b", L"c", L"d"}},
        // Texts, comments and members name nothing.
        {"cd = 'GJSL' + \"d\"; // GJSL = x\n/* d = y */ o.GJSL = 1;", {L"cd"}, {L"o"}},
        // A name set from itself was taken from the scripts before; ++ writes it.
        {"n = n + 1; GJSL++; --m;", {L"n", L"GJSL", L"m"}, {L"n", L"GJSL", L"m"}},
        // A number's letters name nothing.
        {"cd = 1e5 + 0x1F;", {L"cd"}, {}},
        // Nor does a text beside the name it holds: cd is set, not read.
        {"cd = \"cd\";", {L"cd"}, {}},
        // Every compound assignment writes its name and reads it.
        {"a += 1; b -= 1; c *= 2; d /= 2; e %= 2; f <<= 1; g >>= 1; h >>>= 1; i &= 1; j |= 1; k ^= 1; l **= 2;",
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l"},
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l"}},
        // A comparison writes nothing.
        {"if (a == 1 || b != 2 || c === 3 || d !== 4 || e <= 5 || f >= 6 || g < 7 || h > 8) x = 1;", {L"x"},
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}},
        // A line end before ++ or -- ends the statement: they step the name after them.
        {"a\n++b", {L"b"}, {L"a", L"b"}},
        {"a\n--b;", {L"b"}, {L"a", L"b"}},
        {"a++\nb", {L"a"}, {L"a", L"b"}},
        {"a /* \n */ ++b", {L"b"}, {L"a", L"b"}},
        {"if (c) ++n; ++o.n;", {L"n"}, {L"c", L"n", L"o"}},
        // A right-hand side goes on over a line end where its operator asks
        // for more, and ends where a semicolon is inserted, at a "," or ";".
        {"x = a +\n x;", {L"x"}, {L"x", L"a"}},
        {"x = 1\n++x", {L"x"}, {}},
        {"x = 1, y = x;", {L"x", L"y"}, {}},
        // Keys and labels are no variables; a "?:" reads its names, and so does a case.
        {"o = {GJSL: 1, cd: 2}; x = c ? a : b;", {L"o", L"x"}, {L"c", L"a", L"b"}},
        {"outer: for (;;) { break outer; } switch (k) { case a: y = 1; }", {L"y"}, {L"k", L"a"}},
        // A label stands on the line of its break: after a line end the name is a statement of its own.
        {"for (;;) { break\nb; }", {}, {L"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const tavrin::ScriptNames names = tavrin::ReadScriptNames(CString(c.text));
        EXPECT_EQ(c.written, names.written);
        EXPECT_EQ(c.read, names.read);
    }
}

} // namespace
