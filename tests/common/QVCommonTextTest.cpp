#include <gtest/gtest.h>
#include <vector>
#include <string>

#include "tavrin/QVCommon.h"

namespace {

std::vector<std::wstring> Items(const CStringArray& a)
{
    std::vector<std::wstring> v;
    for (const CString& s : a)
        v.push_back(s.str());
    return v;
}

struct SplitCase {
    const wchar_t* text;
    const wchar_t* sep;
    int result;
    std::vector<std::wstring> pieces;
};

TEST(QVCommonSplit, KeepsEveryPieceIncludingEmptyOnes)
{
    const SplitCase cases[] = {
        {L"", L"|", 0, {}},
        {L"abc", L"|", 1, {L"abc"}},
        {L"a||b", L"|", 1, {L"a", L"", L"b"}},
        {L"a|", L"|", 1, {L"a", L""}},
        {L"|a", L"|", 1, {L"", L"a"}},
        {L"|", L"|", 1, {L"", L""}},
        {L"x", L"}{", 1, {L"x"}},
        {L"1}{2}{", L"}{", 1, {L"1", L"2", L""}},
        {L"2C25$4", L"$", 1, {L"2C25", L"4"}},
        {L"300-400", L"-", 1, {L"300", L"400"}},
        {L"abc", L"", 1, {L"abc"}},   // an empty separator must not loop
    };
    for (const SplitCase& c : cases) {
        CStringArray out;
        EXPECT_EQ(c.result, QVCommon::Split(c.text, c.sep, out)) << c.text;
        EXPECT_EQ(c.pieces, Items(out)) << c.text << L" / " << c.sep;
    }
}

TEST(QVCommonSplit, AppendsAfterWhatTheArrayHolds)
{
    CStringArray out;
    out.Add(L"kept");
    EXPECT_EQ(0, QVCommon::Split(L"", L"|", out));
    EXPECT_EQ(1, QVCommon::Split(L"a|b", L"|", out));
    EXPECT_EQ((std::vector<std::wstring>{L"kept", L"a", L"b"}), Items(out));
}

TEST(QVCommonSplitCString, CountsPiecesAndDropsOnlyATrailingEmptyOne)
{
    const SplitCase cases[] = {
        {L"", L",", 1, {L""}},
        {L"abc", L",", 1, {L"abc"}},
        {L"a,,b", L",", 3, {L"a", L"", L"b"}},
        {L"a,", L",", 1, {L"a"}},
        {L",a", L",", 1, {L",a"}},
        {L"|a|b", L"|", 1, {L"|a|b"}},
        {L"a|b|c", L"|", 3, {L"a", L"b", L"c"}},
        {L"a,,", L",", 2, {L"a", L""}},
    };
    for (const SplitCase& c : cases) {
        CStringArray out;
        out.Add(L"stale");
        EXPECT_EQ(c.result, QVCommon::SplitCString(c.text, out, c.sep[0])) << c.text;
        EXPECT_EQ(c.pieces, Items(out)) << c.text;
    }
}

TEST(QVCommonIsNumeric, PlainDecimalNumbersOnly)
{
    const wchar_t* numeric[] = {L"0", L"-0", L"0.5", L"-0.25", L"-0.5", L"12", L"12.", L"12.5",
                                L"10.", L"7", L"100.001", L"0.000"};
    const wchar_t* notNumeric[] = {L"", L"-", L"0.", L"05", L"00", L".5", L"-.5", L"+5", L"1.2.3",
                                   L"0.5.", L"1e5", L" 5", L"5 ", L"--5", L"-0.", L"0.5a", L"C25",
                                   L"\x0661", L"１"};
    for (const wchar_t* t : numeric)
        EXPECT_EQ(1, QVCommon::IsNumeric(t)) << t;
    for (const wchar_t* t : notNumeric)
        EXPECT_EQ(0, QVCommon::IsNumeric(t)) << t;
}

struct ReplaceCase {
    const wchar_t* text;
    const wchar_t* what;
    const wchar_t* with;
    const wchar_t* expected;
};

TEST(QVCommonReplaceJSGS, ReplacesWholeWordsOnly)
{
    const ReplaceCase cases[] = {
        {L"d_length*d", L"d", L"25", L"d_length*25"},
        {L"d+d*2", L"d", L"25", L"25+25*2"},
        {L"35*d", L"d", L"28", L"35*28"},
        {L"dd+d", L"d", L"1", L"dd+1"},
        {L"a.d+d", L"d", L"1", L"a.d+1"},
        {L"d1+d", L"d", L"7", L"71+7"},          // digits end a word
        {L"Lae*d", L"Lae", L"40*d", L"40*d*d"},
        {L"", L"d", L"1", L""},
        {L"abc", L"", L"1", L"abc"},
        // A replacement that itself holds the word is not rescanned.
        {L"a", L"a", L"(a)", L"(a)"},
        {L"x a", L"a", L"b a", L"x b a"},
        // After a shortening replacement the scan steps over a following word.
        {L"abc abc", L"abc", L"", L" abc"},
    };
    for (const ReplaceCase& c : cases) {
        CString s = c.text;
        QVCommon::ReplaceJSGS(s, c.what, c.with);
        EXPECT_EQ(std::wstring(c.expected), s.str()) << c.text;
    }
}

// A figure's value goes into its length formula as one quantity: the formula
// must come to what it would with the value's own number in the name's place.
TEST(QVCommonPutFigureValue, AValueGoesInAsOneQuantity)
{
    const ReplaceCase cases[] = {
        {L"2*L", L"L", L"La+15*d", L"2*(La+15*d)"},
        {L"a/L", L"L", L"2*3", L"a/(2*3)"},
        {L"H-c", L"c", L"-25", L"H-(-25)"},
        {L"2*L", L"L", L"+610", L"2*610"},
        {L"2*L", L"L", L"070", L"2*70"},
        {L"2*L+L", L"L", L" 1e3 ", L"2*1e3+1e3"},
        // A number the engine reads as written goes in so: d as the result-row template writes it.
        {L"500+10*d", L"d", L"12.0", L"500+10*12.0"},
        {L"(500+10*d)", L"d", L" 8.0\x3000", L"(500+10*8.0)"},
        {L"2*L", L"L", L"0070.50", L"2*70.5"},
        {L"2*L", L"L", L"-0", L"2*0"},
        {L"2*L", L"X", L"5", L"2*L"},
        {L"L+H+H1", L"H", L"150", L"L+150+H1"},
        {L"2*L", L"L", L"", L"2*"},
    };
    for (const ReplaceCase& c : cases) {
        CString s = c.text;
        QVCommon::PutFigureValue(s, c.what, c.with);
        EXPECT_EQ(std::wstring(c.expected), s.str()) << c.text << " with " << c.what << " = " << c.with;
    }
}

TEST(QVCommonNormalizeFormula, PrefixesBareMathNames)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"sqrt(2)*PI", L"Math.sqrt(2)*Math.PI"},
        {L"Math.sqrt(2)", L"Math.sqrt(2)"},
        {L"asin(x)", L"asin(x)"},
        {L"atan(x)", L"atan(x)"},
        {L"2*sin(a)+cos(b)", L"2*Math.sin(a)+Math.cos(b)"},
        {L"ctan(x)", L"Math.ctan(x)"},
        {L"tan(x)+Math.tan(y)", L"Math.tan(x)+Math.tan(y)"},
        {L"sinus+1", L"sinus+1"},
        {L"max(a,b)", L"max(a,b)"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(c.second), QVCommon::NormalizeFormula(c.first).str()) << c.first;
}

} // namespace
