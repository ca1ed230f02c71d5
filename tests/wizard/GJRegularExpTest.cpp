#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard/CXDF_GJRegularExp.h"

namespace {

std::vector<std::wstring> Texts(const CStringArray& a)
{
    std::vector<std::wstring> v;
    for (const CString& s : a)
        v.push_back(s.str());
    return v;
}

typedef void (CXDF_GJRegularExp::*SplitOp)(CString, CStringArray&);
std::vector<std::wstring> Apply(SplitOp op, const wchar_t* text)
{
    CXDF_GJRegularExp re;
    CStringArray out;
    (re.*op)(text, out);
    return Texts(out);
}

TEST(GJRegularExp, MatchNamesTheFirstFormThatTakesTheWholeText)
{
    const struct { const wchar_t* text; int form; } cases[] = {
        {L"A8", 0},
        {L"10A8", 0},
        {L"A8@100", 0},
        {L"A8-100(4)", 0},
        {L"A8@100/200(2)", 0},
        {L"A8@100(4)/200(2)", 0},
        {L"10A8@100/200(4-2)", 0},
        {L"A8.5@100", 0},
        {L"A10@100(4)+A8@200(2)", 1},
        {L"A10-100(4-2)+A8@200(4)", 1},
        {L"10A8@100/8A8@150/A8@200(4)", 2},
        {L"10A8@100/8A8@150/A8@200", 2},
        {L"10A8@100/8A10@150/A8@200", -1}, // the three zones repeat one bar
        {L"A10@100+A8@200", -1},           // the "+" form needs legs on both
        {L"a8@100", -1},
        {L"A8@100(4-12)", -1},
        {L"A8@100(", -1},
        {L"A8@100(4", -1},
        {L"H8@100", -1},
        {L"", -1},
    };
    CXDF_GJRegularExp re;
    for (const auto& c : cases)
        EXPECT_EQ(c.form, re.Match(c.text)) << std::wstring(c.text);
}

TEST(GJRegularExp, SplitsAsTables)
{
    using V = std::vector<std::wstring>;
    const struct { SplitOp op; const wchar_t* text; V specs; } cases[] = {
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"A8@100/200(2)", {L"A8@100(2)", L"A8@200(2)"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"A8@100(4)/200", {L"A8@100(4)", L"A8@200"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"10A8-100/200", {L"10A8@100", L"10A8@200"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"A8", {L"A8"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"A8-150(4-2)", {L"A8@150(4-2)"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"A10@100(4)+A8@200(2)", {L"A10@100(4)", L"A8@200(2)"}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"10A8@100/8A8@150/A8@200(4)", {}},
        {&CXDF_GJRegularExp::SplitSpecsByZone, L"a8@100", {}},
        {&CXDF_GJRegularExp::SplitSpecs, L"A8@100/200(2)", {L"A8@100(2)"}},
        {&CXDF_GJRegularExp::SplitSpecs, L"A8", {}}, // the legs pattern needs a spacing
        {&CXDF_GJRegularExp::SplitSpecs, L"10A8@100/8A8@150/A8@200(4)", {}},
        {&CXDF_GJRegularExp::SplitSpecs, L"A10@100(4)+A8@200(2)", {L"A10@100(4)", L"A8@200(2)"}},
        {&CXDF_GJRegularExp::SplitSlash, L"10A8@100/8A8@150/A8@200(4-2)", {L"10A8@100", L"8A8@150", L"A8@200(4-2)"}},
        {&CXDF_GJRegularExp::SplitPlus, L"A10@100(4)+A8@200(2)", {L"A10@100(4)", L"A8@200(2)"}},
        {&CXDF_GJRegularExp::ExpandLegs, L"10A8@100/200(2)", {L"A8@100(2)"}},
        {&CXDF_GJRegularExp::ExpandLegs, L"A8@100(4)/200(2)", {L"A8@100(4)/200(2)"}},
        {&CXDF_GJRegularExp::ExpandLegs, L"A8-100(4-2)", {L"A8-100(4-2)"}},
        {&CXDF_GJRegularExp::ExpandLegs, L"no legs here", {}},
        {&CXDF_GJRegularExp::ExpandZones, L"A8-100(4)/200(2)", {L"A8@100(4)", L"A8@200(2)"}},
        {&CXDF_GJRegularExp::ExpandZones, L"A8@100", {L"A8@100"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.specs, Apply(c.op, c.text)) << std::wstring(c.text);
}

TEST(GJRegularExp, OutputIsAppendedNotReplaced)
{
    CXDF_GJRegularExp re;
    CStringArray out;
    out.Add(L"kept");
    re.SplitSpecsByZone(L"A8@100/200", out);
    EXPECT_EQ((std::vector<std::wstring>{L"kept", L"A8@100", L"A8@200"}), Texts(out));
}

TEST(GJRegularExp, LongTextsMatchNothingAndGiveNoSpecs)
{
    std::wstring longZones;
    for (int i = 0; i < 2000; ++i)
        longZones += L"A8@100/";
    std::wstring longPlus = L"A8@100(2)";
    for (int i = 0; i < 2000; ++i)
        longPlus += L"+A8@100(2)";
    CXDF_GJRegularExp re;
    for (const std::wstring& t : {longZones, longPlus, std::wstring(8000, L'(')})
    {
        EXPECT_EQ(-1, re.Match(CString(t.c_str())));
        CStringArray out;
        re.SplitSpecsByZone(CString(t.c_str()), out);
        re.SplitSpecs(CString(t.c_str()), out);
        EXPECT_TRUE(out.IsEmpty());
    }
}

} // namespace
