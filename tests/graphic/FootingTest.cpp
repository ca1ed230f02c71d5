// The drawn isolated footing: which items each footing runs, with which bar
// text and shortened-bar formula, for ordinary, small and stepped footings.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "graphic/CGraphDJ_Biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

class Footing : public graphictest::GraphicFixture
{
};

// The items of a prepared fixture footing with the given working values, as
// "script:name,bar,dsljcdsz,gsms,expression" (the bar of the item's direction).
std::vector<std::string> Items(int comId, const Values& values, CParms* after = nullptr)
{
    tavrintest::GraphicRequest request(comId, 1, L"B01", {});
    RecordingGraph<CGraphDJ_Biz> biz;
    biz.SetDataAccess(request.access.get());
    biz.Prepare();
    for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    biz.asked = {L"jchj", L"jczj", L"dsljcdsz", L"gsms", L"expression"};
    EXPECT_EQ(1, biz.CalcByType());
    std::vector<std::string> out;
    for (const auto& r : biz.runs) {
        const bool transverse = r.name.find("横向") == 0;
        out.push_back(r.script + ":" + r.name + "," + (transverse ? r.values[0] : r.values[1]) + "," + r.values[2] +
                      "," + r.values[3] + "," + r.values[4]);
    }
    if (after) *after = biz.GetWorkParms();
    return out;
}

const char* const S = "独基\\阶梯独基横向钢筋.js";
const char* const F = "独基\\横向钢筋.js";
const char* const SL = "独基\\阶梯独基纵向钢筋.js";
const char* const FL = "独基\\纵向钢筋.js";

std::string Line(const char* script, const char* rest)
{
    return std::string(script) + ":" + rest;
}

TEST_F(Footing, ItemsBySectionSizesAndBars)
{
    struct Case
    {
        const char* what;
        int comId;
        Values values;
        std::vector<std::string> lines;
    } cases[] = {
        {"small footing: S only, the formula left as it is",
         3101,
         {{L"A", L"2400"}, {L"B", L"2400"}, {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150"}, {L"jczj", L"C12@200"},
          {L"dsljcdsz", L"0.9*Ln-bhc"}},
         {Line(S, "横向受力筋,C12@150,0.9*Ln-bhc,,"), Line(SL, "纵向受力筋,C12@200,0.9*Ln-bhc,,")}},
        {"ordinary: A reaches the range, B does not; the formula per side, shown from the attribute",
         3101,
         {{L"A", L"2500"}, {L"B", L"2000"}, {L"dsljfwsz", L"2500"}, {L"bhc", L"40"}, {L"jchj", L"C12@150"},
          {L"jczj", L"C12@200"}, {L"dsljcdsz", L"0.9*Ln-bhc"}},
         {Line(S, "横向受力筋,C12@150,0.9*2500-40,0.9*边长-保护层,0.9*2500-40"),
          Line(F, "横向受力筋1,C12@150,0.9*2500-40,0.9*边长-保护层,0.9*2500-40"),
          Line(SL, "纵向受力筋,C12@200,0.9*2000-40,0.9*边长-保护层,0.9*2000-40")}},
        {"ordinary, two pieces: the bar text goes back whole, so F runs both pieces again",
         3101,
         {{L"A", L"2500"}, {L"B", L"2000"}, {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150+C10@150"}},
         {Line(S, "横向受力筋,C12@150,,0.9*边长-保护层,"), Line(S, "横向受力筋,C10@150,,0.9*边长-保护层,"),
          Line(F, "横向受力筋1,C12@150,,0.9*边长-保护层,"), Line(F, "横向受力筋1,C10@150,,0.9*边长-保护层,")}},
        {"every size missing: 0 is not below 0, both directions with F",
         3101,
         {{L"jchj", L"C12@150"}, {L"jczj", L"C12@200"}, {L"A", L""}, {L"B", L"x"}},
         {Line(S, "横向受力筋,C12@150,,0.9*边长-保护层,"), Line(F, "横向受力筋1,C12@150,,0.9*边长-保护层,"),
          Line(SL, "纵向受力筋,C12@200,,0.9*边长-保护层,"), Line(FL, "纵向受力筋1,C12@200,,0.9*边长-保护层,")}},
        {"a side beyond the int range saturates: not below the range",
         3101,
         {{L"A", L"99999999999"}, {L"B", L"2000"}, {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150"}},
         {Line(S, "横向受力筋,C12@150,,0.9*边长-保护层,"), Line(F, "横向受力筋1,C12@150,,0.9*边长-保护层,")}},
        {"bars \"\" and \"0\" run nothing",
         3101,
         {{L"A", L"3000"}, {L"B", L"3000"}, {L"dsljfwsz", L"2500"}, {L"jchj", L"0"}, {L"jczj", L""}},
         {}},
        {"stepped, fdsljcdsz 2: one item per direction with S3",
         3102,
         {{L"VectorID_Gj", L"50305"}, {L"A", L"3000"}, {L"B", L"3000"}, {L"dsljfwsz", L"2500"},
          {L"fdsljcdsz", L"2"}, {L"jchj", L"C12@150"}, {L"jczj", L"C12@200"}},
         {Line("独基\\阶梯独基横向钢筋3.js", "横向受力筋,C12@150,,,"),
          Line("独基\\阶梯独基纵向钢筋3.js", "纵向受力筋,C12@200,,,")}},
        // 50305, jdszk 2: transverse 1000 + 501/2 = 1250 and 800 + 250 = 1050 against 1250
        // (one reaches it); longitudinal 1300 + 200 = 1500 and 700 + 200 = 900 against 1250.
        {"one step, own step size: one distance reaches the range",
         3102,
         {{L"VectorID_Gj", L"50305"}, {L"jdszk", L"2"}, {L"fdsljfwsz", L"1250"}, {L"A", L"3000"}, {L"B", L"3000"},
          {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150"}, {L"jczj", L"C12@200"}},
         {Line(F, "横向受力筋1,C12@150,,,"), Line("独基\\阶梯独基横向钢筋1.js", "横向受力筋2,C12@150,,,"),
          Line("独基\\阶梯独基横向钢筋2.js", "横向受力筋3,C12@150,,,"), Line(FL, "纵向受力筋1,C12@200,,,"),
          Line("独基\\阶梯独基纵向钢筋1.js", "纵向受力筋2,C12@200,,,"),
          Line("独基\\阶梯独基纵向钢筋2.js", "纵向受力筋3,C12@200,,,")}},
        // Otherwise Heigjt 600 and Width 500: 1300 and 1100; 1550 and 950; range 1000 -> both
        // transverse reach it (F then S); side B below the range: S only.
        {"one step, middle width from Heigjt and Width",
         3102,
         {{L"VectorID_Gj", L"50305"}, {L"fdsljfwsz", L"1000"}, {L"A", L"3000"}, {L"B", L"2000"},
          {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150"}, {L"jczj", L"C12@200"}},
         {Line(F, "横向受力筋1,C12@150,,,"), Line(S, "横向受力筋2,C12@150,,,"), Line(SL, "纵向受力筋,C12@200,,,")}},
        // 50306: 500 + 600 + 900/2 = 1550, 300 + 300 + 450 = 1050; none reaches 2000.
        {"two steps, no distance reaches the range; two pieces ignore the distances",
         3103,
         {{L"VectorID_Gj", L"50306"}, {L"fdsljfwsz", L"2000"}, {L"A", L"3000"}, {L"B", L"3000"},
          {L"dsljfwsz", L"2500"}, {L"jchj", L"C12@150"}, {L"jczj", L"C12@200+C10@200"}},
         {Line(S, "横向受力筋,C12@150,,,"), Line(SL, "纵向受力筋,C12@200,,,"), Line(SL, "纵向受力筋,C10@200,,,"),
          Line(FL, "纵向受力筋1,C12@200,,,"), Line(FL, "纵向受力筋1,C10@200,,,")}},
        // Missing step sizes read 0: distances 0 against a range of 0 both reach it.
        {"stepped without vector rows: every distance 0",
         3101,
         {{L"VectorID_Gj", L"50306"}, {L"A", L"3000"}, {L"B", L"3000"}, {L"dsljfwsz", L"2500"},
          {L"jchj", L"C12@150"}},
         {Line(F, "横向受力筋1,C12@150,,0.9*边长-保护层,"), Line(S, "横向受力筋2,C12@150,,0.9*边长-保护层,")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lines, Items(c.comId, c.values));
    }
}

TEST_F(Footing, GradeCoverAndLapFormula)
{
    CParms after;
    Items(3101,
          {{L"JCTQD", L"C35"}, {L"bhc", L"40"}, {L"sljqpcd", L"min(s,200)"}, {L"A", L"100"}, {L"B", L"100"},
           {L"dsljfwsz", L"2500"}},
          &after);
    EXPECT_EQ(L"Math.min(jj,200)", after.GetValue(L"sljqpcd").str());
    EXPECT_EQ(L"bhc", after.GetAt(0)->GetParmName().str());
    EXPECT_EQ(L"C35", after.GetValue(L"TQD").str());
    EXPECT_EQ(L"铜墙度", after.GetParm(L"TQD")->GetCaption().str());

    // A grade already there stays.
    Items(3101, {{L"JCTQD", L"C35"}, {L"TQD", L"C30"}}, &after);
    EXPECT_EQ(L"C30", after.GetValue(L"TQD").str());
}

} // namespace
