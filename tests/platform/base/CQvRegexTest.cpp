#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/base/CQvRegex.h"
#include "platform/mfc/Blanks.h"

namespace {

const wchar_t* const kBarItem = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)";

std::vector<std::wstring> Items(const CStringArray& a)
{
    std::vector<std::wstring> out;
    for (const CString& s : a)
        out.push_back(s.str());
    return out;
}

std::vector<std::wstring> Captures(const CQvWhat& w, int group)
{
    std::vector<std::wstring> out;
    for (int j = 0; j < w.capturesSize(group); ++j)
        out.push_back(w.captures(group, j).str());
    return out;
}

} // namespace

TEST(CQvRegexMatch, BarItemGroups)
{
    struct Case
    {
        const wchar_t* text;
        int result;
        std::vector<std::wstring> groups;
    };
    const Case cases[] = {
        {L"4C25", 1, {L"4", L"C", L"25"}},
        {L"C25", 1, {L"", L"C", L"25"}},
        {L"2A6.5", 1, {L"2", L"A", L"6.5"}},
        {L"12G32", 1, {L"12", L"G", L"32"}},
        {L"25", 0, {}},
        {L"4H25", 0, {}},
        {L"", 0, {}},
        // Found anywhere: the first match.
        {L"x4C25+2B20", 1, {L"4", L"C", L"25"}},
        // The atomic decimal part needs digits after the point.
        {L"2A6.", 1, {L"2", L"A", L"6"}},
    };
    for (const Case& c : cases)
    {
        CStringArray out;
        out.Add(L"stale");
        EXPECT_EQ(CQvRegex::getValue(kBarItem, c.text, out), c.result) << c.text;
        EXPECT_EQ(Items(out), c.groups) << c.text;
    }

    CQvWhat what;
    ASSERT_EQ(CQvRegex::getValue(kBarItem, L"C25", what, 0), 1);
    EXPECT_EQ(what.size(), 4);
    EXPECT_EQ(what[0], L"C25");
    EXPECT_EQ(what[1], L"");
    EXPECT_EQ(what.matched(1), 0);
    EXPECT_EQ(what.matched(2), 1);
    EXPECT_EQ(what[9], L"");
    EXPECT_EQ(what[-1], L"");
    EXPECT_EQ(CQvRegex::getValue(kBarItem, L"25", what, 0), 0);
    EXPECT_EQ(what.size(), 0);
}

TEST(CQvRegexMatch, CheckValueMatchesTheWholeText)
{
    const wchar_t* const top =
        L"((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+"
        L"[A-G]\\d+\\))))*(/((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|"
        L"(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*)*";
    struct Case
    {
        const wchar_t* pattern;
        const wchar_t* text;
        int result;
    };
    const Case cases[] = {
        {kBarItem, L"4C25", 1},
        {kBarItem, L"4C25 ", 0},
        {kBarItem, L"x4C25", 0},
        {top, L"4C25+2C22/2C20", 1},
        {top, L"2-4C25+(2C12)/2C22", 1},
        {top, L"4C25+", 0},
        {top, L"6-4C25", 0},
        // Back-reference: the same bar in every zone.
        {L"(\\d+([A-G]\\d+(?>\\.\\d+)?)(?>-|@)\\d+/\\d+\\2(?>-|@)\\d+/\\2(?>-|@)\\d+)(\\(\\d+(?>-\\d)?\\))?",
         L"10A8@100/12A8@150/A8@200(4)", 1},
        {L"(\\d+([A-G]\\d+(?>\\.\\d+)?)(?>-|@)\\d+/\\d+\\2(?>-|@)\\d+/\\2(?>-|@)\\d+)(\\(\\d+(?>-\\d)?\\))?",
         L"10A8@100/12A10@150/A8@200(4)", 0},
        // "[-|@]" as stored: a class of "-", "|" and "@".
        {L"[A-G]\\d+[-|@]\\d+", L"A8-100", 1},
        {L"[A-G]\\d+[-|@]\\d+", L"A8|100", 1},
        {L"[A-G]\\d+[-|@]\\d+", L"A8@100", 1},
        {L"[A-G]\\d+[-|@]\\d+", L"A8.100", 0},
        // Unescaped "." matches any character; "\@" is a plain "@".
        {L"\\d+.\\d+", L"12#34", 1},
        {L"A\\d+\\@\\d+", L"A8@200", 1},
        {L"\\(\\d+\\)\\*\\#\\[\\d\\]", L"(2)*#[3]", 1},
        {L"\\d+\\|\\d+", L"1|2", 1},
        {L"\\d+\\|\\d+", L"1", 0},
        {L"\\s*(\\d+)根", L" 12根", 1},
        // Anything the engine cannot compile is no match, never an exception.
        {L"(\\d+", L"12", 0},
        {L"[A-", L"A", 0},
        {L"\\", L"\\", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQvRegex::checkValue(c.pattern, c.text, 0), c.result) << c.pattern << L" / " << c.text;
}

// A pattern's blank is the one set every reader of a value uses (Blanks.h),
// not the locale's: over a text of every code point (NUL and the surrogates
// aside), "\s" and "[[:space:]]" find its blanks and nothing else, "\S+" and
// "[x\S]+" all the rest. A notation that takes blanks before its row counts
// ("6C25 2/4") takes an ideographic space there as it takes a space.
TEST(CQvRegexMatch, ABlankIsOneOfTheOneSet)
{
    std::wstring every, set, rest;
    for (wchar_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        every += c;
        (blanks::IsBlank(c) ? set : rest) += c;
    }
    auto found = [&every](const wchar_t* pattern) {
        CStringArray out;
        CQvRegex::searchValue(pattern, CString(every), out);
        std::wstring joined;
        for (const CString& s : out) joined += s.str();
        return joined;
    };
    EXPECT_GT(set.size(), 20u);
    EXPECT_TRUE(found(L"\\s") == set);
    EXPECT_TRUE(found(L"[[:space:]]") == set);
    EXPECT_TRUE(found(L"\\S+") == rest);
    EXPECT_TRUE(found(L"[x\\S]+") == rest);
    EXPECT_EQ(1, CQvRegex::checkValue(L"(\\d+[A-G]\\d+)\\s+(\\d+)/(\\d+)", L"6C25\u30002/4", 0));
}

// The groups of a match that takes the whole text; a text the first match
// takes only in part is no match, asked before or after the search.
TEST(CQvRegexMatch, MatchValueTakesTheWholeText)
{
    const wchar_t* const spacing = L"(\\d+)?([A-G])(\\d+)(?>@(\\d+))?";
    for (int round = 0; round < 2; ++round)
    {
        CQvWhat first, whole;
        ASSERT_EQ(CQvRegex::getValue(spacing, L"C10@15O", first), 1);
        EXPECT_EQ(first[4].str(), L"15");
        EXPECT_EQ(CQvRegex::matchValue(spacing, L"C10@15O", whole), 0);
        EXPECT_EQ(whole.size(), 0);
        ASSERT_EQ(CQvRegex::matchValue(spacing, L"2C10@150", whole), 1);
        EXPECT_EQ(whole[0].str(), L"2C10@150");
        EXPECT_EQ(whole[1].str(), L"2");
        EXPECT_EQ(whole[4].str(), L"150");
        EXPECT_EQ(CQvRegex::matchValue(L"(\\d+[A-G]\\d+\\+?)+", L"2C25+2C22", whole, CQvRegex::match_extra), 1);
        EXPECT_EQ(Captures(whole, 1), (std::vector<std::wstring>{L"2C25+", L"2C22"})) << round;
        EXPECT_EQ(CQvRegex::matchValue(L"(\\d+", L"12", whole), 0);
    }
}

TEST(CQvRegexMatch, CaptureHistoryOfRepeatedAndAtomicGroups)
{
    struct Case
    {
        const wchar_t* pattern;
        const wchar_t* text;
        int group;
        std::vector<std::wstring> captures;
        const wchar_t* last;
    };
    const wchar_t* const rows = L"(\\d+[A-G]\\d+)(?>\\+(\\d+[A-G]\\d+))*(?>\\s+(\\d+|\\(-\\d+\\))(?>/(\\d+|\\(-\\d+\\)))*)?";
    const wchar_t* const counts = L"(\\d+-)?(\\d+)([A-G]\\d+)(\\[\\d+-\\d+\\])?(?>\\s+(\\d+)(?>/(\\d+))*)";
    const wchar_t* const lengths =
        L"((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*)(?>/((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*))*"
        L"(?>\\s+-(\\d+)(?>/(\\d+))*)?";
    const Case cases[] = {
        {rows, L"4C25+2C22+2C20 3/(-2)/1", 2, {L"2C22", L"2C20"}, L"2C20"},
        {rows, L"4C25+2C22+2C20 3/(-2)/1", 4, {L"(-2)", L"1"}, L"1"},
        {rows, L"4C25+2C22+2C20 3/(-2)/1", 3, {L"3"}, L"3"},
        {rows, L"4C25", 2, {}, L""},
        {counts, L"4C25 2/2", 6, {L"2"}, L"2"},
        {counts, L"1-6C25[2-3] 2/2/2", 6, {L"2", L"2"}, L"2"},
        {counts, L"1-6C25[2-3] 2/2/2", 1, {L"1-"}, L"1-"},
        {lengths, L"4C25+2C22/2C20/2C18+2C16 -1500/1200", 2, {L"2C20", L"2C18+2C16"}, L"2C18+2C16"},
        {lengths, L"4C25+2C22/2C20/2C18+2C16 -1500/1200", 4, {L"1200"}, L"1200"},
        // A capture inside an atomic repeat keeps every repetition.
        {L"(?>(\\d)[A-G])+", L"2C3A4B", 1, {L"2", L"3", L"4"}, L"4"},
        {L"((?>\\d)+)[A-G]", L"123C", 1, {L"123"}, L"123"},
    };
    for (const Case& c : cases)
    {
        CQvWhat what;
        ASSERT_EQ(CQvRegex::getValue(c.pattern, c.text, what, CQvRegex::match_extra), 1) << c.text;
        EXPECT_EQ(Captures(what, c.group), c.captures) << c.text << L" group " << c.group;
        EXPECT_EQ(what[c.group], c.last) << c.text << L" group " << c.group;
    }

    // Without match_extra only the last capture is there, as the group's text.
    CQvWhat plain;
    ASSERT_EQ(CQvRegex::getValue(rows, L"4C25+2C22+2C20", plain, 0), 1);
    EXPECT_EQ(plain[2], L"2C20");
    EXPECT_EQ(plain.capturesSize(2), 0);
    EXPECT_EQ(plain.captures(2, 0), L"");
}

TEST(CQvRegexSearchSplit, SearchAppendsTheGroupOfEveryMatch)
{
    const CString script = L"var a=1;\r\n//$ctpzgj$\r\nx=2; //$cd$ //$bad name$ //$cd$";
    CStringArray names;
    names.Add(L"kept");
    EXPECT_EQ(CQvRegex::searchValue(L"//\\$([a-zA-Z0-9_]+)\\$", script, names, 1), 3);
    EXPECT_EQ(Items(names), (std::vector<std::wstring>{L"kept", L"ctpzgj", L"cd", L"cd"}));

    CStringArray whole;
    EXPECT_EQ(CQvRegex::searchValue(L"\\d+[A-G]\\d+", L"4C25+2C22/2C20", whole, 0), 3);
    EXPECT_EQ(Items(whole), (std::vector<std::wstring>{L"4C25", L"2C22", L"2C20"}));

    // A group that took no part (or does not exist) gives "".
    CStringArray opt;
    EXPECT_EQ(CQvRegex::searchValue(kBarItem, L"4C25+C22", opt, 1), 2);
    EXPECT_EQ(CQvRegex::searchValue(kBarItem, L"4C25", opt, 7), 1);
    EXPECT_EQ(Items(opt), (std::vector<std::wstring>{L"4", L"", L""}));

    // Leftmost-first: the first alternative that matches wins, not the longest.
    CStringArray first;
    EXPECT_EQ(CQvRegex::searchValue(L"\\d|\\d\\d", L"12", first, 0), 2);
    EXPECT_EQ(Items(first), (std::vector<std::wstring>{L"1", L"2"}));

    CStringArray none;
    EXPECT_EQ(CQvRegex::searchValue(L"(\\d+", L"12", none, 1), 0);
    EXPECT_EQ(CQvRegex::searchValue(L"Z", L"12", none, 0), 0);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(CQvRegexSearchSplit, SplitKeepsEveryPiece)
{
    struct Case
    {
        const wchar_t* pattern;
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    const Case cases[] = {
        {L"/", L"4C25+2C22/2C20", {L"4C25+2C22", L"2C20"}},
        {L"\\+", L"4C25+2C22", {L"4C25", L"2C22"}},
        {L"\\+", L"2*C25+2#C22", {L"2*C25", L"2#C22"}},
        {L"/", L"a//b", {L"a", L"", L"b"}},
        {L"/", L"/a", {L"", L"a"}},
        {L"/", L"a/", {L"a", L""}},
        {L"/", L"4C25", {L"4C25"}},
        {L"/", L"", {}},
        {L"\\s*,\\s*", L"1 , 2,3", {L"1", L"2", L"3"}},
        // Empty matches do not cut.
        {L"x*", L"ab", {L"ab"}},
        {L"(", L"a(b", {}},
    };
    for (const Case& c : cases)
    {
        CStringArray out;
        out.Add(L"kept");
        EXPECT_EQ(CQvRegex::splitValue(c.pattern, c.text, out, 0), static_cast<int>(c.pieces.size())) << c.text;
        std::vector<std::wstring> expected{L"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(Items(out), expected) << c.pattern << L" / " << c.text;
    }

    struct Indexed
    {
        const wchar_t* text;
        int index;
        int result;
        const wchar_t* piece;
    };
    const Indexed indexed[] = {
        {L"4C25/2C22/2C20", 1, 1, L"4C25"},
        {L"4C25/2C22/2C20", 3, 1, L"2C20"},
        {L"4C25/2C22/2C20", 4, 0, L"untouched"},
        {L"4C25/2C22/2C20", 0, 0, L"untouched"},
        {L"4C25", 1, 1, L"4C25"},
        {L"4C25/", 2, 1, L""},
        {L"", 1, 0, L"untouched"},
    };
    for (const Indexed& c : indexed)
    {
        CString piece = L"untouched";
        EXPECT_EQ(CQvRegex::splitValue(L"/", c.text, piece, c.index), c.result) << c.text << L" " << c.index;
        EXPECT_EQ(piece, c.piece) << c.text << L" " << c.index;
    }
}

TEST(CQvRegexEngine, RunawayBacktrackingIsNoMatch)
{
    const CString text = CString(L'a', 40) + L"!";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CQvRegex::checkValue(L"(a+)+b", text, 0), 0);
    CQvWhat what;
    EXPECT_EQ(CQvRegex::getValue(L"(a|aa)+b", text, what, CQvRegex::match_extra), 0);
    EXPECT_EQ(what.size(), 0);
    CStringArray out;
    out.Add(L"kept");
    EXPECT_EQ(CQvRegex::searchValue(L"(a|aa)+b", text, out, 1), 0);
    EXPECT_EQ(CQvRegex::splitValue(L"(a|aa)+b", text, out, 0), 0);
    EXPECT_EQ(Items(out), std::vector<std::wstring>{L"kept"});
    // Ends (the engine gives up), however slow the machine: a bound on hangs, not on speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(300));
}

TEST(CQvRegexEngine, PatternsAreCompiledOnceAndTheCacheIsBounded)
{
    CQvRegex::ClearCache();
    EXPECT_EQ(CQvRegex::CacheSize(), 0);
    for (int i = 0; i < 3; ++i)
    {
        CQvRegex::checkValue(kBarItem, L"4C25", 0);
        CQvRegex::checkValue(L"(\\d+", L"4", 0); // a bad pattern is remembered too
    }
    EXPECT_EQ(CQvRegex::CacheSize(), 2);

    for (int i = 0; i < 5000; ++i)
        CQvRegex::checkValue(CString(L"x") + CString(std::to_wstring(i)), L"x1", 0);
    EXPECT_LE(CQvRegex::CacheSize(), 2048);
    EXPECT_EQ(CQvRegex::checkValue(kBarItem, L"4C25", 0), 1);
}

// Matches are remembered by pattern, flags and text: a repeated match gives
// the same groups and captures, flags keep their own answers, and patterns
// compiled afresh after the cache was emptied answer for themselves.
TEST(CQvRegexEngine, RememberedMatchesFollowPatternFlagsAndText)
{
    for (int round = 0; round < 2; ++round)
    {
        CQvWhat plain, extra;
        ASSERT_EQ(CQvRegex::getValue(L"(\\d+[A-G]\\d+\\+?)+", L"2C25+2C22", plain, 0), 1);
        ASSERT_EQ(CQvRegex::getValue(L"(\\d+[A-G]\\d+\\+?)+", L"2C25+2C22", extra, CQvRegex::match_extra), 1);
        EXPECT_EQ(Captures(plain, 1), std::vector<std::wstring>{}) << round;
        EXPECT_EQ(Captures(extra, 1), (std::vector<std::wstring>{L"2C25+", L"2C22"})) << round;
        CStringArray groups;
        groups.Add(L"stale");
        ASSERT_EQ(CQvRegex::getValue(kBarItem, L"x4C25", groups), 1);
        EXPECT_EQ(Items(groups), (std::vector<std::wstring>{L"4", L"C", L"25"})) << round;
        EXPECT_EQ(CQvRegex::getValue(kBarItem, L"none", groups), 0);
        EXPECT_TRUE(groups.IsEmpty());
    }

    for (int i = 0; i < 40; ++i)
    {
        CQvRegex::ClearCache();
        const bool digits = i % 2 == 0;
        const CString pattern = digits ? L"\\d+" : L"[a-z]+";
        EXPECT_EQ(CQvRegex::checkValue(pattern, L"123"), digits ? 1 : 0) << i;
        EXPECT_EQ(CQvRegex::checkValue(pattern, L"abc"), digits ? 0 : 1) << i;
        CStringArray groups;
        EXPECT_EQ(CQvRegex::getValue(digits ? L"(\\d)" : L"([a-z])", L"a1", groups), 1);
        EXPECT_EQ(Items(groups), std::vector<std::wstring>{digits ? L"1" : L"a"}) << i;
    }

    // Longer texts than the memory keeps, and more texts than it holds.
    const CString longText = CString(L'7', 5000) + L"C25";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(CQvRegex::checkValue(L"\\d+C\\d+", longText), 1);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(CQvRegex::checkValue(L"\\d+C\\d+", CString(std::to_wstring(i)) + L"C25"), 1) << i;
    EXPECT_EQ(CQvRegex::checkValue(L"\\d+C\\d+", L"C25"), 0);
}
