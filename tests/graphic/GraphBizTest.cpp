// The generic graphic class: the rebar items each drawn type runs, in order,
// with the values its preparation leaves for them; and the radial bars.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "graphic/CGraphFsj_Biz.h"
#include "graphic/CGraph_Biz.h"
#include "graphic/DrawnGraph.h"
#include "graphic/GraphicComId.h"
#include "graphic/GraphicFixture.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessGraphicsResultTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"

namespace {

using graphictest::Drawn;
using graphictest::Values;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;
typedef Drawn<CGraph_Biz> Generic;

class GraphBiz : public graphictest::GraphicFixture
{
};

TEST_F(GraphBiz, RingBeamItems)
{
    struct Case
    {
        Values values;
        std::vector<std::string> lines;
        std::vector<std::string> unread = {}; // "what = text" of the values noted as no number
    } cases[] = {
        // Torsion side bars, ps from their count; stirrups of a ring-beam drawing over Ln
        // less the column bars: 5000 - (240 + 2 * 50.5) = 4659.
        {{{L"sbzj", L"4C12"}, {L"xbzj", L"2C12+2C14"}, {L"cmlj", L"A6@200"}, {L"cmyj", L"N2C12"},
          {L"kj", L"A8@200"}, {L"VectorID_Gj", L"10511"}, {L"Ln", L"5000"}, {L"zzcd", L"240"}, {L"pqgs", L"2"},
          {L"kjjzzjl", L"50.5"}},
         {"梁\\圈梁\\纵筋.js:上部纵筋,1,,5000", "梁\\圈梁\\纵筋.js:下部纵筋,2,,5000",
          "梁\\圈梁\\纵筋.js:下部纵筋,2,,5000", "梁\\圈梁\\拉筋.js:拉筋,3,2,5000",
          "梁\\圈梁\\扭筋.js:扭筋,4,2,5000", "梁\\圈梁\\箍筋1.js:箍筋,5,2,4659"}},
        // Structural side bars see ps without ties; another drawing has no stirrup item and keeps Ln.
        {{{L"cmyj", L"2C12"}, {L"kj", L"A8@200"}, {L"VectorID_Gj", L"10512"}, {L"Ln", L"5000"}},
         {"梁\\圈梁\\构造筋.js:构造筋,4,2,5000"}},
        // Lengths that are not numbers read 0 and are noted, which stops the
        // component at the entry: "240x" is none, not 240. A magnitude beyond
        // the int range saturates.
        {{{L"kj", L"A8@200"}, {L"VectorID_Gj", L"10501"}, {L"Ln", L"abc"}, {L"zzcd", L"240x"}},
         {"梁\\圈梁\\箍筋1.js:箍筋,5,0,0"}, {"Ln = abc", "zzcd = 240x"}},
        {{{L"kj", L"A8@200"}, {L"VectorID_Gj", L"10501"}, {L"Ln", L"99999999999"}},
         {"梁\\圈梁\\箍筋1.js:箍筋,5,0,2147483647"}},
    };
    for (const Case& c : cases) {
        Generic ring(3004, c.values, {}, {L"INDEX1", L"ps", L"Ln"});
        numbertext::TakeUnread();
        EXPECT_EQ(1, ring.biz.CalcByType());
        EXPECT_EQ(c.lines, ring.biz.Lines());
        std::vector<std::string> unread;
        for (const numbertext::Unread& u : numbertext::TakeUnread())
            unread.push_back(CString((u.what + L" = " + u.text).c_str()).ToUtf8());
        EXPECT_EQ(c.unread, unread);
    }
}

TEST_F(GraphBiz, LintelItems)
{
    Generic lintel(3001, {{L"cmyj", L"G2C12"}, {L"cmlj", L"A6@300"}, {L"GMGZHU", L"La+5*d"}, {L"qtgj", L"x"}},
                   {}, {L"INDEX1", L"D", L"GMGZHU"});
    lintel.biz.CalcByType();
    EXPECT_EQ((std::vector<std::string>{
                  "梁\\过梁\\上部纵筋、侧面纵筋.js:上通长筋,1,14,MGZ+5*d",
                  "梁\\过梁\\下部纵筋.js:下通长筋,2,14,MGZ+5*d",
                  "梁\\过梁\\上部纵筋、侧面纵筋.js:腰筋,3,14,MGZ+5*d",
                  "梁\\过梁\\箍筋根数.js|梁\\箍筋\\外侧钢筋1#.js:箍筋,5,14,MGZ+5*d",
                  "梁\\过梁\\拉筋.js:拉筋,5,14,MGZ+5*d",
              }),
              lintel.biz.Lines());
    EXPECT_EQ(nullptr, lintel.biz.GetWorkParms().GetParm(L"qtgj"));
}

// A stirrup notation no form reads makes no cell: the lintel reports it rather
// than counting no stirrup. "0" holds none; lower case reads as upper case.
TEST_F(GraphBiz, LintelStirrupsNoFormReadsAreReported)
{
    struct Case { const wchar_t* kj; size_t runs; const char* said; } cases[] = {
        {L"A8@100(2)", 1, ""},
        {L"0", 0, ""},
        {L"a8@100(2)", 1, ""},
        {L"A8@1OO(2)", 0, "parameter kj = \"A8@1OO(2)\": not a bar text of its item's form"},
        {L"((((", 0, "parameter kj = \"((((\": not a bar text of its item's form"},
    };
    for (const Case& c : cases) {
        Generic lintel(3001, {{L"stcj", L""}, {L"xbtcj", L""}, {L"kj", c.kj}});
        CCalcReport::Instance()->Reset();
        lintel.biz.CalcByType();
        EXPECT_EQ(c.runs, lintel.biz.runs.size()) << CString(c.kj).ToUtf8();
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        EXPECT_EQ(c.said, said.empty() ? std::string() : said[0].ToUtf8());
    }
}

TEST_F(GraphBiz, CornerBarsComeFromTheVectorRows)
{
    Generic corner(3009, {}, {}, {L"VectorID_Gj"});
    corner.biz.CalcByType();
    EXPECT_EQ((std::vector<std::string>{"梁\\圈梁\\转角筋.js:转角筋,14601"}), corner.biz.Lines());
}

TEST_F(GraphBiz, CouplingBeamItemsAndAnchorageTexts)
{
    Generic beam(3005,
                 {{L"cmyj", L"N4C12"}, {L"mg", L"LaE+15*d"}, {L"kj", L"A8@100(2)"}},
                 {}, {L"INDEX1", L"ps", L"mg"});
    beam.biz.CalcByType();
    EXPECT_EQ((std::vector<std::string>{
                  "梁\\连梁\\上部纵筋.js:上部纵筋,1,4,MGZ+15*d", "梁\\连梁\\上部纵筋.js:上部纵筋,1,4,MGZ+15*d",
                  "梁\\连梁\\上部纵筋.js:上部纵筋,1,4,MGZ+15*d", "梁\\连梁\\下部纵筋.js:下部纵筋,2,4,MGZ+15*d",
                  "梁\\连梁\\侧面纵筋.js:扭筋,3,4,MGZ+15*d",
                  "梁\\连梁\\箍筋根数.js|梁\\箍筋\\外侧钢筋1#.js:箍筋,5,4,MGZ+15*d"}),
              beam.biz.Lines());
    // The largest top anchorage is C28's 44d = 1232; the bottom C20's 40d = 800.
    EXPECT_EQ("1232.000000+15*d", beam.biz.GetParmValue(L"mg1").ToUtf8());
    EXPECT_EQ("800.000000+15*d", beam.biz.GetParmValue(L"mg2").ToUtf8());
}

TEST_F(GraphBiz, LargestAnchorageAndLapOverEveryBarItem)
{
    Generic beam(3005, {});
    double anchorage = 0, lap = 0;
    beam.biz.GetMaxAnchorageAndLap(L"stcj", L"上部纵筋", anchorage, lap, tavrin::ItemForm(1));
    EXPECT_DOUBLE_EQ(1232, anchorage);
    // Laps of grade C: 56d to 25 mm, 62d above: 62 * 28 = 1736.
    EXPECT_DOUBLE_EQ(1736, lap);
    double none = 0, noLap = 0;
    beam.biz.GetMaxAnchorageAndLap(L"missing", L"", none, noLap, tavrin::ItemForm(1));
    EXPECT_EQ(0, none);
    EXPECT_EQ(0, noLap);
}

TEST_F(GraphBiz, CouplingBeamAnchorageTextForms)
{
    struct Case
    {
        const wchar_t* mg;
        const char* mg1; // "-" when not added
    } cases[] = {{L"", "0"}, {L"500", "-"}, {L"Ll+100", "1736.000000+100"}};
    for (const Case& c : cases) {
        Generic beam(3005, {{L"mg", c.mg}});
        beam.biz.CalcByType();
        const CParm* p = beam.biz.GetWorkParms().GetParm(L"mg1");
        EXPECT_EQ(c.mg1, p ? p->GetParmValue().ToUtf8() : std::string("-")) << CString(c.mg).ToUtf8();
        if (p) {
            EXPECT_EQ("上锚固", beam.biz.GetWorkParms().GetParm(L"mg2")->GetCaption().ToUtf8());
        }
    }
}

// ps: rows of side bars by their spacing over the height, or their count.
TEST_F(GraphBiz, CouplingBeamSideBarRows)
{
    struct Case
    {
        const wchar_t* cmyj;
        const char* ps;
    } cases[] = {
        {L"1C12@200", "2"}, {L"4C12", "4"}, {L"1C12@0", "1"},
        // A spacing that reads as 0 but is not "0" no longer divides by zero.
        {L"1C12@00", "1"},  {L"G1C12@00", "1"}, {L"1C12@0.5", "1"}, {L"1C12@abc", "1"}, {L"", "0"},
    };
    for (const Case& c : cases) {
        Generic beam(3005, {{L"h", L"600"}, {L"cmyj", c.cmyj}});
        beam.biz.PrepareCouplingBeamParms();
        EXPECT_EQ(c.ps, beam.biz.GetParmValue(L"ps").ToUtf8()) << CString(c.cmyj).ToUtf8();
    }
}

TEST_F(GraphBiz, ConcealedBeamRunsItsItemsPerInputRow)
{
    NDataModelDataSet other;
    std::unique_ptr<NDataModelDataSet> xml(CQvSpecialDataSet::GetQTGJDataSet());
    const int r = xml->InsertRow(0);
    xml->SetAsString(L"gj", r, L"2C12");
    xml->SetAsString(L"th", r, L"1");
    xml->SetAsString(L"xl", r, L"1");
    CString qtgj;
    xml->SaveDataSetXMLBuf(qtgj);
    const std::vector<InputRow> rows = {
        {{L"Ln", L"3000"}, {L"zzk", L"200"}, {L"yzk", L"300"}, {L"zdType", L"1"}, {L"ydType", L"2"}, {L"KJLn", L"2900"}},
        {{L"Ln", L"4000"}},
        {{L"Ln", L"5000"}, {L"KJLn", L"4800"}},
    };
    Generic beam(3006, {{L"stcj", L"2C12"}, {L"cmyj", L"N2C12"}, {L"dbjjs", L"11201"}, {L"qtgj", qtgj}}, rows,
                 {L"Ln", L"cd_KJLn", L"dbjjs"});
    beam.biz.CalcByType();
    EXPECT_EQ((std::vector<std::string>{
                  "梁\\暗梁\\上部纵筋.js:上部纵筋,3000,2900,1", "梁\\暗梁\\上部纵筋.js:扭筋,3000,2900,1",
                  "梁\\暗梁\\上部纵筋.js:上部纵筋,4000,,1", "梁\\暗梁\\上部纵筋.js:扭筋,4000,,1",
                  "梁\\暗梁\\上部纵筋.js:上部纵筋,5000,4800,1", "梁\\暗梁\\上部纵筋.js:扭筋,5000,4800,1",
                  // The other bars once, after the rows.
                  "梁\\暗梁\\其他箍筋根数.js:其它钢筋.1,5000,4800,1"}),
              beam.biz.Lines());
    EXPECT_EQ(nullptr, beam.biz.GetWorkParms().GetParm(L"wzcd"));
}

TEST_F(GraphBiz, ConcealedBeamEndCodeAndBendLength)
{
    struct Case
    {
        const wchar_t* code;
        const wchar_t* xml;
        const char* dbjjs;
        const char* wzcd; // "-" when not added
    } cases[] = {
        {L"11201", L"", "1", "-"},
        {L"11203", L"", "3", "-"},
        {L"11202",
         L"<DataSet><Field name=\"parmvalue\" type=\"15\"/><Row><Col name=\"parmvalue\">180</Col></Row></DataSet>", "2",
         "180"},
        {L"11202", L"<DataSet><broken", "2", ""},
    };
    for (const Case& c : cases) {
        Generic beam(3006, {{L"dbjjs", c.code}});
        beam.biz.GetWorkParms().GetParm(L"dbjjs")->SetInvalidMsg(c.xml);
        beam.biz.CalcByType();
        EXPECT_EQ(c.dbjjs, beam.biz.GetParmValue(L"dbjjs").ToUtf8());
        const CParm* p = beam.biz.GetWorkParms().GetParm(L"wzcd");
        EXPECT_EQ(c.wzcd, p ? p->GetParmValue().ToUtf8() : std::string("-")) << CString(c.code).ToUtf8();
    }
}

TEST_F(GraphBiz, OpeningsRunTheOtherBarsOfTheirRows)
{
    const std::vector<InputRow> rows = {{{L"th", L"1"}, {L"gj", L"2C12+2C14"}, {L"xl", L"1"}}};
    std::vector<std::string> seen[2];
    int i = 0;
    for (int com : {3007, 3008}) {
        Generic opening(com, {{L"dkjj", L"x"}, {L"bdjqj", L"y"}}, rows, {L"d"});
        EXPECT_EQ(1, opening.biz.CalcByType());
        seen[i++] = opening.biz.Lines();
        EXPECT_EQ(nullptr, opening.biz.GetWorkParms().GetParm(L"dkjj"));
    }
    EXPECT_EQ((std::vector<std::string>{"洞口加强筋根数.js:其它钢筋.1,12", "洞口加强筋根数.js:其它钢筋.2,14"}), seen[0]);
    EXPECT_EQ(seen[0], seen[1]);

    // Without rows nothing runs, not even clock 41.
    CLogFileContent::Instance()->SetCalsripValue(L"1");
    QVCommon::ReleaseAllClock();
    Generic empty(3007, {{L"dkjj", L"x"}});
    empty.biz.CalcByType();
    EXPECT_TRUE(empty.biz.runs.empty());
    EXPECT_NE(nullptr, empty.biz.GetWorkParms().GetParm(L"dkjj"));
    QVCommon::ShowAllClock();
    EXPECT_EQ(std::string::npos, ReadLog("macrolist.log").find("clock[41]"));
    Generic opening(3008, {}, rows);
    opening.biz.CalcByType();
    QVCommon::ShowAllClock();
    EXPECT_NE(std::string::npos, ReadLog("macrolist.log").find("clock[41]"));
}

TEST_F(GraphBiz, MathNamesForTheScriptEngine)
{
    Generic ring(3004, {{L"gzjmg", L"max(a,b)+min(c,d)"}, {L"zjwzcd", L"Math.max(a,b)"}, {L"zz", L"1"}});
    ring.biz.ConvertMathNames(L"gzjmg");
    ring.biz.ConvertMathNames(L"zjwzcd");
    ring.biz.ConvertMathNames(L"absent");
    const CParms& parms = ring.biz.GetWorkParms();
    EXPECT_EQ("Math.max(a,b)+Math.min(c,d)", parms.GetValue(L"gzjmg").ToUtf8());
    // Not idempotent, as stored texts expect.
    EXPECT_EQ("Math.Math.max(a,b)", parms.GetValue(L"zjwzcd").ToUtf8());
    EXPECT_EQ("zjwzcd", parms.GetAt(parms.GetCount() - 1)->GetParmName().ToUtf8());
}

TEST_F(GraphBiz, RadialBarsByModeAndType)
{
    struct Case
    {
        int com;
        const wchar_t* mgfs;
        const wchar_t* gjms;
        int answer;
        std::vector<std::string> runs;
    } cases[] = {
        {3010, L"1", L"C10@200", 1, {"放射筋\\放射筋3.js:放射筋"}},
        {3010, L"2", L"C10@200", 1, {"放射筋\\放射筋4.js:放射筋"}},
        {3011, L"1", L"C10@200", 1, {"放射筋\\放射筋1.js:筏板放射筋"}},
        {3011, L"2", L"C10@200", 1, {"放射筋\\放射筋2.js:筏板放射筋"}},
        {3010, L"", L"C10@200", 0, {}},
        {3011, L"3", L"C10@200", 0, {}},
        // No bar: the item is skipped inside the item step, which answers 1.
        {3010, L"2", L"0", 1, {}},
        {3011, L"1", L"", 1, {}},
    };
    for (const Case& c : cases) {
        Drawn<CGraphFsj_Biz> slab(c.com, {{L"mgfs", c.mgfs}, {L"GJMS", c.gjms}, {L"fsjwzcd", L"1"}, {L"zz", L"1"}});
        EXPECT_EQ(c.answer, slab.biz.CalcByType()) << c.com << CString(c.mgfs).ToUtf8();
        EXPECT_EQ(c.runs, slab.biz.Sequence()) << c.com << CString(c.mgfs).ToUtf8();
        const CParms& parms = slab.biz.GetWorkParms();
        EXPECT_EQ("fsjwzcd", parms.GetAt(parms.GetCount() - 1)->GetParmName().ToUtf8());
    }
}

// Every bar of a drawn strip belongs to a crossing: one without crossings is
// refused through the entry, and saves no row.
TEST_F(GraphBiz, StripWithoutCrossingsIsRefusedAndSavesNoRow)
{
    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateGraphics(tavrintest::Header(3012, 1, L"AA1"),
                                                                    new NDataModelDataSet(), CParms()));
    ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
    EXPECT_EQ("no input rows, and nothing stands in for them", CCalcReport::Instance()->GetInputErrorTexts()[0].ToUtf8());
    std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(3012));
    ASSERT_TRUE(rows);
    EXPECT_EQ(0, rows->GetRowCount());
}

TEST_F(GraphBiz, ComponentIdOfAGraphicRequestOnly)
{
    GraphicRequest request(3001, 1, L"1A2");
    EXPECT_EQ(3001, tavrin::GraphicComId(request.access.get()));
    EXPECT_EQ(0, tavrin::GraphicComId(nullptr));
}

// What is drawn must be a component of the project, with a handle text.
TEST_F(GraphBiz, DrawingRowsNameAComponentAndHandles)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    EXPECT_EQ(0, db->Exec(L"INSERT INTO component_drawing (com_id, handles) VALUES (9999, '1A')"));
    EXPECT_EQ(0, db->Exec(L"UPDATE component_drawing SET handles = '' WHERE com_id = 3001"));
}

} // namespace
