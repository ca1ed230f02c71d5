// The drawn masonry-wall reinforcement (1# and 2# bars, legs limited by the
// walls they enter) and the through tie bars named after the floor.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraphQTJJBiz.h"
#include "graphic/CGraphQTLJJ_Biz.h"
#include "graphic/DrawnGraph.h"
#include "graphic/GraphicFixture.h"
#include "platform/mfc/NumberText.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

using graphictest::Drawn;
using graphictest::Values;

class Masonry : public graphictest::GraphicFixture
{
};

// Working values and the two leg texts they give.
struct LegCase
{
    Values values;
    std::string first, second;
};

Values With(Values values, const Values& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

TEST_F(Masonry, OneBarLegsStopShortOfTheLeftWall)
{
    const LegCase cases[] = {
        // Reached and not reached: a leg as long as the wall stops 50 short of it.
        {{{L"S_qsrcd", L"Ln"}, {L"S_gsrcd", L"Ln/2"}, {L"wallLn_Left", L"2400"}}, "2400-50", "2400/2"},
        {{{L"S_qsrcd", L"Ln+100"}, {L"S_gsrcd", L"300"}, {L"wallLn_Left", L"2400"}}, "2400-50", "300"},
        {{{L"S_qsrcd", L"Ln-1"}, {L"S_gsrcd", L"2399"}, {L"wallLn_Left", L"2400"}}, "2400-1", "2399"},
        // A wall at either end: both legs are the whole left wall.
        {{{L"S_qsrcd", L"300"}, {L"S_gsrcd", L"Ln"}, {L"wallLn_Left", L"2400"}, {L"zdtype", L"3"}}, "2400", "2400"},
        {{{L"S_qsrcd", L"300"}, {L"S_gsrcd", L"Ln"}, {L"wallLn_Left", L"2400"}, {L"ydtype", L"3"}}, "2400", "2400"},
        // No wall length: the legs stay as they are, never "-50" alone.
        {{{L"S_qsrcd", L"Ln+100"}, {L"S_gsrcd", L"300"}}, "Ln+100", "300"},
        {{{L"S_qsrcd", L"Ln+100"}, {L"S_gsrcd", L""}, {L"wallLn_Left", L""}}, "Ln+100", ""},
    };
    for (const LegCase& c : cases) {
        Drawn<CGraphQTJJBiz> wall(3411, L"B11",
                                  With({{L"QTJJType", L"1"}, {L"JJ1", L"2A6"}, {L"GJSL", L"2"}, {L"gjgs", L"3"}},
                                       c.values));
        wall.biz.asked = {L"S_qsrcd", L"S_gsrcd"};
        EXPECT_EQ(1, wall.biz.CalcByType());
        ASSERT_EQ(1u, wall.biz.runs.size()) << c.first;
        const auto& run = wall.biz.runs[0];
        EXPECT_EQ("砌体加筋\\1#钢筋.js:1#钢筋", run.script + ":" + run.name);
        EXPECT_EQ((std::vector<std::string>{c.first, c.second}), run.values) << c.first;
        EXPECT_EQ("3", wall.biz.GetWorkParms().GetValue(L"GJSL").ToUtf8()); // gjgs wins
    }
    // A leg the engine cannot work out is never compared as 0 long: it is
    // named as written, which stops the component, and not cut.
    numbertext::TakeUnread();
    Drawn<CGraphQTJJBiz> wall(3411, L"B11",
                              {{L"QTJJType", L"1"}, {L"JJ1", L"2A6"}, {L"S_qsrcd", L"La+Ln"}, {L"S_gsrcd", L"300"},
                               {L"wallLn_Left", L"2400"}});
    wall.biz.asked = {L"S_qsrcd", L"S_gsrcd"};
    wall.biz.CalcByType();
    const std::vector<numbertext::Unread> named = numbertext::TakeUnread();
    ASSERT_EQ(1u, named.size());
    EXPECT_EQ(L"S_qsrcd", named[0].what);
    EXPECT_EQ(L"La+Ln", named[0].text);
    EXPECT_EQ(L"not a number", named[0].problem);
}

TEST_F(Masonry, TwoBarScriptByEndTypes)
{
    const char* const ends[] = {"0", "1", "2", "3"};
    const int expected[4][4] = {{1, 8, 4, 4}, {9, 2, 7, 7}, {5, 6, 3, 3}, {5, 6, 3, 10}};
    for (int l = 0; l < 4; ++l)
        for (int r = 0; r < 4; ++r) {
            const CString zd(ends[l]), yd(ends[r]);
            Drawn<CGraphQTJJBiz> wall(3411, L"B11",
                                      {{L"QTJJType", L"2"}, {L"JJ2", L"2A6"}, {L"zdtype", zd.GetString()},
                                       {L"ydtype", yd.GetString()}, {L"S_qsrcd", L"300"},
                                       {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1200"}});
            wall.biz.CalcByType();
            ASSERT_EQ(1u, wall.biz.runs.size());
            EXPECT_EQ("砌体加筋\\2#钢筋" + std::to_string(expected[l][r]) + ".js:2#钢筋", wall.biz.Sequence()[0])
                << ends[l] << "," << ends[r];
        }
    // An end type outside 0 to 3 leaves the item without a script.
    Drawn<CGraphQTJJBiz> odd(3411, L"B11",
                             {{L"QTJJType", L"2"}, {L"JJ2", L"2A6"}, {L"zdtype", L"4"}, {L"ydtype", L"0"}});
    odd.biz.passThrough = true;
    odd.biz.CalcByType();
    EXPECT_EQ((std::vector<std::string>{":2#钢筋"}), odd.biz.Sequence());
    // The item step asks the store for nothing and writes no row.
    const NDataModelDataSet* written = odd.request.access->GetResultDataSet();
    EXPECT_TRUE(!written || written->GetRowCount() == 0);
}

TEST_F(Masonry, TwoBarLegsIntoEachWall)
{
    const LegCase cases[] = {
        {{{L"S_qsrcd", L"Ln"}, {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1000"}}, "2400-50", "1000-50"},
        {{{L"S_qsrcd", L"Ln/2"}, {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1000"}}, "2400/2", "1000/2"},
        {{{L"S_qsrcd", L"1500"}, {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1000"}}, "1500", "1000-50"},
        // A wall end takes that wall's whole length.
        {{{L"S_qsrcd", L"300"}, {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1000"}, {L"zdtype", L"3"}},
         "2400", "300"},
        {{{L"S_qsrcd", L"300"}, {L"wallLn_Left", L"2400"}, {L"wallLn_Right", L"1000"}, {L"ydtype", L"3"}},
         "300", "1000"},
        // Missing walls and leg: empty legs, no "-50".
        {{}, "", ""},
        {{{L"S_qsrcd", L"Ln"}, {L"wallLn_Left", L"2400"}}, "2400-50", "Ln"},
    };
    for (const LegCase& c : cases) {
        Drawn<CGraphQTJJBiz> wall(3411, L"B11", With({{L"QTJJType", L"2"}, {L"JJ2", L"2A6"}}, c.values));
        wall.biz.asked = {L"S_qsrcd1", L"S_qsrcd2"};
        wall.biz.CalcByType();
        ASSERT_EQ(1u, wall.biz.runs.size());
        EXPECT_EQ((std::vector<std::string>{c.first, c.second}), wall.biz.runs[0].values) << c.first << "|" << c.second;
        const CParm* left = wall.biz.GetWorkParms().GetParm(L"S_qsrcd1");
        ASSERT_NE(nullptr, left);
        EXPECT_EQ("左边墙长", left->GetCaption().ToUtf8());
        EXPECT_EQ(2, left->GetType());
    }
}

TEST_F(Masonry, NoBarOrOtherKindWritesNothing)
{
    const Values cases[] = {
        {{L"QTJJType", L"1"}, {L"JJ1", L"0"}, {L"JJ2", L"2A6"}},
        {{L"QTJJType", L"1"}, {L"JJ1", L""}},
        {{L"QTJJType", L"2"}, {L"JJ2", L"0"}, {L"JJ1", L"2A6"}},
        {{L"QTJJType", L"2"}},
        {{L"QTJJType", L"3"}, {L"JJ1", L"2A6"}, {L"JJ2", L"2A6"}},
        {{L"JJ1", L"2A6"}, {L"JJ2", L"2A6"}},
    };
    for (const Values& values : cases) {
        Drawn<CGraphQTJJBiz> wall(3411, L"B11", values);
        EXPECT_EQ(1, wall.biz.CalcByType());
        EXPECT_TRUE(wall.biz.runs.empty());
    }
}

TEST_F(Masonry, TieBarsPerRowNamedAfterTheFloor)
{
    const std::vector<tavrintest::InputRow> rows = {
        {{L"LENGTH", L"3600"}, {L"ZZZLX", L"1"}, {L"YZZLX", L"2"}, {L"GJXX", L"2A6"}, {L"GJGS", L"2"}},
        {{L"LENGTH", L"1800"}, {L"ZZZLX", L"0"}, {L"YZZLX", L"3"}, {L"GJXX", L"3A6"}, {L"GJGS", L"3"}},
    };
    struct Case
    {
        int floor;
        std::string name;
    } cases[] = {{3, "3.全长贯通拉结筋"}, {7, ".全长贯通拉结筋"}}; // 7: a floor the project lacks
    for (const Case& c : cases) {
        Drawn<CGraphQTLJJ_Biz> ties(3412, L"B12", {{L"dbg", L"1"}, {L"S_mgcd", L"La"}}, rows, c.floor);
        ties.biz.asked = {L"Ln", L"ztype", L"ytype", L"GTLJJ", L"gs", L"dbg"};
        EXPECT_EQ(1, ties.biz.CalcByType());
        const std::string script = "砌体加筋\\全长贯通拉结筋.js|砌体加筋\\砌体贯通筋图号.js:";
        EXPECT_EQ((std::vector<std::string>{script + c.name, script + c.name}), ties.biz.Sequence());
        ASSERT_EQ(2u, ties.biz.runs.size());
        EXPECT_EQ((std::vector<std::string>{"3600", "1", "2", "2A6", "2", ""}), ties.biz.runs[0].values);
        EXPECT_EQ((std::vector<std::string>{"1800", "0", "3", "3A6", "3", ""}), ties.biz.runs[1].values);
        const CParms& parms = ties.biz.GetWorkParms();
        EXPECT_EQ("净长", parms.GetParm(L"Ln")->GetCaption().ToUtf8());
        EXPECT_EQ("右端类型", parms.GetParm(L"ztype")->GetCaption().ToUtf8());
        EXPECT_EQ(2, parms.GetParm(L"S_mgcd")->GetType());
    }
}

} // namespace
