#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "tavrin/CGetTZSheet.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace {

CParms Make(const std::map<std::wstring, std::wstring>& values)
{
    CParms p;
    for (const auto& v : values)
        p.Add(v.first.c_str(), v.second.c_str());
    return p;
}

// A typical setting list: values by grade with d in them.
std::map<std::wstring, std::wstring> Settings()
{
    return {{L"MG1", L"30*d"}, {L"MG2", L"34*d"}, {L"MG3", L"35*d"}, {L"MG4", L"37*d"},
            {L"MG5", L"39*d"}, {L"MG6", L"30*d"}, {L"MGB1", L"33*d"}, {L"MGB2", L"38*d"},
            {L"MGB3", L"40*d"}};
}

TEST(CGetTZSheetMGZ, PicksByGradeAndDiameterWithAFloor)
{
    struct Case { const wchar_t* jb; const wchar_t* d; double expected; };
    const Case cases[] = {
        {L"C", L"28", 1120},     // 40*28 from MGB3
        {L"C", L"25", 875},      // 25 is not above 25: MG3
        {L"A", L"6", 250},       // 180 is below the floor
        {L"G", L"6", 200},       // grade G has the lower floor
        {L"G", L"8", 240},
        {L"B", L"32", 1216},     // MGB2
        {L"F", L"28", 1092},     // MG5 whatever the diameter
        {L"E", L"20", 740},      // MG4
        {L"", L"20", 740},       // no grade: MG4
        {L"Cx", L"28", 1120},    // first character counts
        {L"D", L"25.5", 943.5},
        {L"A", L"", 250},        // no diameter: the evaluator gives 0
    };
    for (const Case& c : cases) {
        auto values = Settings();
        values[L"JB"] = c.jb;
        values[L"d"] = c.d;
        CParms p = Make(values);
        EXPECT_DOUBLE_EQ(c.expected, CGetTZSheet::GetMGZ(p)) << c.jb << L" " << c.d;
    }
    CParms empty;
    EXPECT_DOUBLE_EQ(250, CGetTZSheet::GetMGZ(empty));
}

// Only the chosen setting is evaluated: one that is no formula of d, or works
// out to no number, is noted with its name (which stops the component that
// reads it), never taken for the floor; a bad setting of another grade or
// diameter, and an empty one, note nothing.
TEST(CGetTZSheetMGZ, AChosenSettingThatDoesNotWorkOutIsNotedByItsName)
{
    struct Case { const wchar_t* jb; const wchar_t* d; const wchar_t* setting; const wchar_t* text; double value; const wchar_t* problem; };
    const wchar_t* const kNotArithmetic = L"not an arithmetic formula";
    const Case cases[] = {
        {L"A", L"20", L"MG1", L"abc", 0, kNotArithmetic},
        {L"A", L"20", L"MG1", L"35*dd", 0, kNotArithmetic},
        {L"C", L"28", L"MGB3", L"44*e", 0, kNotArithmetic},
        {L"A", L"20", L"MG1", L"Math.foo(35*d)", 0, kNotArithmetic},
        {L"A", L"20", L"MG1", L"round(35*d)", 0, L""},   // no run has a round of its own
        {L"A", L"20", L"MG1", L"35*d/0", 0, L""},   // not a number
        {L"A", L"20", L"MG1", L"1e308*d", 0, L""},
        {L"C", L"25", L"MGB3", L"44*e", 875, nullptr},   // 25 is not above 25: MG3
        {L"B", L"20", L"MG1", L"abc", 680, nullptr},     // MG2
        {L"A", L"20", L"MG1", L"  ", 250, nullptr},      // none: the floor
        {L"A", L"20", L"MG1", L"max(35*d,800)", 800, nullptr},
        // What the evaluator cannot read is worked out as a run works it out.
        {L"A", L"20", L"MG1", L"Math.max(35*d,300)", 700, nullptr},
        {L"A", L"20", L"MG1", L"Math.pow(d,2)+Math.SQRT2-Math.SQRT2", 400, nullptr},
    };
    for (const Case& c : cases) {
        auto values = Settings();
        values[L"JB"] = c.jb;
        values[L"d"] = c.d;
        values[c.setting] = c.text;
        CParms p = Make(values);
        numbertext::TakeUnread();
        const double value = CGetTZSheet::GetMGZ(p);
        const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
        if (!c.problem) {
            EXPECT_DOUBLE_EQ(c.value, value) << c.text;
            EXPECT_TRUE(noted.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(1u, noted.size()) << c.text;
        EXPECT_EQ(std::wstring(c.setting), noted[0].what);
        EXPECT_EQ(std::wstring(c.text), noted[0].text);
        EXPECT_EQ(std::wstring(c.problem), noted[0].problem);
    }
}

TEST(CGetTZSheetDJZ, LapFormDecidesTheFormula)
{
    struct Case { const wchar_t* djxs; const wchar_t* jb; const wchar_t* d; const wchar_t* expected; };
    const std::map<std::wstring, std::wstring> base = {
        {L"DJ1", L"40*d"}, {L"DJ2", L"  42*d"}, {L"DJ3", L"45*d"}, {L"DJ4", L"50*d"}, {L"DJ5", L"52*d"},
        {L"DJ6", L"55*d"}, {L"DJB1", L"44*d"}, {L"DJB2", L"46*d"}, {L"DJB3", L"49*d"}};
    const Case cases[] = {
        {L"2", L"A", L"20", L"10*d"},
        {L"2", L"G", L"28", L"10*d"},
        {L"3", L"C", L"20", L"5*d"},
        {L"4", L"A", L"20", L"0"},
        {L"0", L"A", L"20", L"0"},
        {L"", L"A", L"20", L"0"},          // present but empty: form 0
        {nullptr, L"A", L"20", L"40*d"},   // absent: form 1
        {L"1", L"E", L"20", L"50*d"},
        {L"1", L"B", L"20", L"42*d"},      // leading blanks removed
        {L"1", L"B", L"28", L"46*d"},
        {L"1", L"C", L"25", L"45*d"},
        {L"1", L"F", L"28", L"52*d"},
        {L"1", L"G", L"28", L"55*d"},
    };
    for (const Case& c : cases) {
        auto values = base;
        if (c.djxs)
            values[L"DJXS"] = c.djxs;
        values[L"JB"] = c.jb;
        values[L"d"] = c.d;
        CParms p = Make(values);
        EXPECT_EQ(CString(c.expected), CGetTZSheet::GetDJZ(p)) << (c.djxs ? c.djxs : L"-") << L" " << c.jb;
    }
    CParms emptyValue = Make({{L"DJXS", L"1"}, {L"JB", L"B"}, {L"d", L"20"}, {L"DJ2", L"   "}});
    EXPECT_EQ(CString(L"0"), CGetTZSheet::GetDJZ(emptyValue));
}

TEST(CGetTZSheetWGZ, HookRulesByModeAndAngleCode)
{
    struct Case { const wchar_t* mode; const wchar_t* kzdj; const wchar_t* code; const wchar_t* expected; };
    const Case cases[] = {
        // Longitudinal-bar rule (mode 0 or empty): ZJWG = 3|5|6.25|10.
        {L"0", L"1", L"3", L"6.25*d"},
        {L"", L"1", L"1", L"3*d"},
        {L"0", L"1", L"4", L"10*d"},
        {L"0", L"1", L"0", L"0"},
        {L"0", L"1", L"5", L"0"},
        // Stirrup rule (non-zero mode): GJWG = 4 seismic | 4 non-seismic.
        {L"1", L"1", L"1", L"11.9*d"},
        {L"1", L"2", L"4", L"14*d"},
        {L"1", L"0", L"1", L"5*d"},
        {L"1", L"-1", L"4", L"8*d"},
        {L"2", L"3", L"2", L"12*d"},
        {L"1", L"1", L"0", L"0"},
        {L"1", L"1", L"5", L"0"},
    };
    for (const Case& c : cases) {
        CParms p = Make({{L"GJMode", c.mode}, {L"KZDJ", c.kzdj}, {L"wgjd", c.code}, {L"kwgjd", c.code},
                         {L"ZJWG", L"3|5|6.25|10"}, {L"GJWG", L"11.9|12|13|14|5|6|7|8"}});
        EXPECT_EQ(CString(c.expected), CGetTZSheet::GetWGZ(p)) << c.mode << L" " << c.kzdj << L" " << c.code;
    }
    // Lists shorter than the code needs give "0".
    CParms shortZ = Make({{L"wgjd", L"3"}, {L"ZJWG", L"3|5"}});
    EXPECT_EQ(CString(L"0"), CGetTZSheet::GetWGZ(shortZ));
    CParms shortG = Make({{L"GJMode", L"1"}, {L"KZDJ", L"0"}, {L"kwgjd", L"2"}, {L"GJWG", L"1|2|3|4|5"}});
    EXPECT_EQ(CString(L"0"), CGetTZSheet::GetWGZ(shortG));
    CParms none;
    EXPECT_EQ(CString(L"0"), CGetTZSheet::GetWGZ(none));
}

TEST(CGetTZSheetRecords, RecordFormsGoThroughTheListCalculators)
{
    CGetTZSheet::DJVALUE dj;
    dj.DJXS = L"1";
    dj.d = L"28";
    dj.JB = L"B";
    dj.DJ2 = L"42*d";
    dj.DJB2 = L"46*d";
    CGetTZSheet::DJVALUE copy(dj);
    EXPECT_EQ(CString(L"46*d"), CGetTZSheet::GetDJValue(copy));
    dj.DJXS = L"3";
    copy = dj;
    EXPECT_EQ(CString(L"5*d"), CGetTZSheet::GetDJValue(copy));
    CGetTZSheet::DJVALUE blank;
    EXPECT_EQ(CString(L"0"), CGetTZSheet::GetDJValue(blank));   // an empty form is no form

    CGetTZSheet::WGVALUE wg;
    wg.wgjd = L"2";
    wg.KZDJ = L"0";
    wg.d = L"10";
    wg.ZJWG = L"3|5|6.25|10";
    wg.GJWG = L"11.9|12|13|14|5|6|7|8";
    wg.GJMode = L"0";
    EXPECT_EQ(CString(L"5*d"), CGetTZSheet::GetWGValue(wg));
    wg.GJMode = L"1";
    CGetTZSheet::WGVALUE wg2;
    wg2 = wg;
    EXPECT_EQ(CString(L"6*d"), CGetTZSheet::GetWGValue(wg2));

    EXPECT_EQ(CString(L"1"), CGetTZSheet::GetDJXS(L"25"));
    EXPECT_EQ(CString(L"1"), CGetTZSheet::GetDJXS(L""));
}

} // namespace
