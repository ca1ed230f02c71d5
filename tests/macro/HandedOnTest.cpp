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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const tavrin::ScriptNames names = tavrin::ReadScriptNames(CString(c.text));
        EXPECT_EQ(c.written, names.written);
        EXPECT_EQ(c.read, names.read);
    }
}

} // namespace
