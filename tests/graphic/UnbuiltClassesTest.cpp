// The graphic classes no type code makes (ring beam, corner bars, concealed
// beam, openings), built directly over a graphic request, and the graphic
// operations no item calls.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraphALBiz.h"
#include "graphic/CGraphBJQJBiz.h"
#include "graphic/CGraphQLBiz.h"
#include "graphic/CGraphZZJBiz.h"
#include "graphic/CGraph_Biz.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "graphic/DrawnGraph.h"
#include "graphic/GraphicFixture.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CLogFileContent.h"

namespace {

using graphictest::Drawn;
using graphictest::Values;
using tavrintest::InputRow;
class Unbuilt : public graphictest::GraphicFixture
{
};

TEST_F(Unbuilt, RingBeamItems)
{
    struct Case
    {
        Values values;
        std::vector<std::string> lines; // script:name,ps,Ln
    } cases[] = {
        // Torsion side bars, ps from their count; Ln 6000 - (2 * 300 + 240) = 5160 for the stirrups only.
        // The bottom bars are one item of one bar: "2C12+2C14" is none, and runs nothing.
        {{{L"sbzj", L"4C12"}, {L"xbzj", L"2C12+2C14"}, {L"cmlj", L"A6@200"}, {L"cmyj", L"N2C12"},
          {L"kj", L"A8@200"}, {L"Ln", L"6000"}, {L"pqgs", L"2"}, {L"kjjzzjl", L"300"}, {L"zzcd", L"240"}},
         {"梁\\圈梁\\纵筋.js:上部纵筋,,6000", "梁\\圈梁\\拉筋.js:拉筋,2,6000", "梁\\圈梁\\扭筋.js:扭筋,2,6000",
          "梁\\圈梁\\箍筋1.js:箍筋,2,5160"}},
        {{{L"cmyj", L"G2C12"}}, {"梁\\圈梁\\构造筋.js:构造筋,2,"}},
        // Ties without side bars: ps "0".
        {{{L"cmlj", L"A6@200"}}, {"梁\\圈梁\\拉筋.js:拉筋,0,"}},
        // Lengths that are not numbers read 0.
        {{{L"kj", L"A8@200"}, {L"Ln", L"abc"}, {L"zzcd", L"x"}}, {"梁\\圈梁\\箍筋1.js:箍筋,0,0"}},
    };
    for (const Case& c : cases) {
        Drawn<CGraphQLBiz> ring(3004, c.values, {}, {L"ps", L"Ln"});
        EXPECT_EQ(1, ring.biz.CalcByType());
        EXPECT_EQ(c.lines, ring.biz.Lines());
    }
    // Without Ln the stirrup step has nothing to write into.
    Drawn<CGraphQLBiz> ring(3004, {{L"kj", L"A8@200"}});
    ring.biz.GetWorkParms().Remove(L"Ln");
    ring.biz.CalcByType();
    EXPECT_EQ(nullptr, ring.biz.GetWorkParms().GetParm(L"Ln"));
    EXPECT_EQ(1u, ring.biz.runs.size());
}

TEST_F(Unbuilt, CornerBarsFromTheVectorRowsAnswerZero)
{
    Drawn<CGraphZZJBiz> corner(3009, {}, {}, {L"VectorID_Gj", L"d"});
    EXPECT_EQ(0, corner.biz.CalcByType());
    EXPECT_EQ((std::vector<std::string>{"梁\\圈梁\\转角筋.js:转角筋,14601,12"}), corner.biz.Lines());
}

TEST_F(Unbuilt, ConcealedBeamRunsFiveItemsPerRow)
{
    const std::vector<InputRow> rows = {
        {{L"Ln", L"3000"}, {L"zzk", L"200"}, {L"yzk", L"300"}, {L"zdType", L"1"}, {L"ydType", L"2"}, {L"KJLn", L"9"}},
        {{L"Ln", L"4000"}},
    };
    const Values values = {{L"stcj", L"2C12"}, {L"xbtcj", L"3C14"}, {L"cmyj", L"N4C12"}, {L"kj", L"A8@200(2)"},
                           {L"cmlj", L"A6@400"}, {L"dbg", L"x"}};
    Drawn<CGraphALBiz> beam(3006, values, rows, {L"Ln", L"zzk", L"D", L"gjsl_cmgzj", L"cd_KJLn", L"dbg"});
    EXPECT_EQ(1, beam.biz.CalcByType());
    std::vector<std::string> expected;
    for (const std::string ln : {"3000,200", "4000,"}) {
        const std::string v = "," + ln + ",14,";
        // The side bars keep their own name, N or not; the ties see their count.
        // gjsl_cmgzj stays from the first row's ties; dbg is gone.
        const std::string count = ln[0] == '3' ? "" : "4";
        expected.insert(expected.end(), {"梁\\暗梁\\上部纵筋.js:上部纵筋" + v + count + ",,",
                                         "梁\\暗梁\\下部纵筋.js:下部纵筋" + v + count + ",,",
                                         "梁\\暗梁\\上部纵筋.js:腰筋" + v + count + ",,"});
        expected.push_back("STIRRUP" + v);
        expected.push_back("梁\\暗梁\\拉筋.js:拉筋" + v + "4,,");
    }
    std::vector<std::string> lines = beam.biz.Lines();
    ASSERT_EQ(expected.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (expected[i].rfind("STIRRUP", 0) == 0)
            EXPECT_NE(std::string::npos, lines[i].find(":箍筋" + expected[i].substr(7))) << lines[i];
        else
            EXPECT_EQ(expected[i], lines[i]);
    }

    // No rows: D only, nothing runs, still 1.
    Drawn<CGraphALBiz> empty(3006, values);
    EXPECT_EQ(1, empty.biz.CalcByType());
    EXPECT_TRUE(empty.biz.runs.empty());
    EXPECT_EQ("14", empty.biz.GetParmValue(L"D").ToUtf8());
}

const wchar_t* kJoints = L"<DataSet><Field name=\"parmName\" type=\"15\"/><Field name=\"ParmValue\" type=\"15\"/>"
                         L"<Row><Col name=\"parmName\">a</Col><Col name=\"ParmValue\">100</Col></Row></DataSet>";

TEST_F(Unbuilt, OpeningBarsRowByRow)
{
    const std::vector<const wchar_t*> asked = {L"GJLB", L"gjth", L"gs", L"d", L"a", L"expression", L"cd"};
    const InputRow first = {{L"th", L"3"}, {L"gj", L"2C12"}, {L"xl", L"4"}, {L"JTParms", kJoints},
                            {L"JTFormula", L"a+b*2"}};
    // Without th, xl, JTParms or JTFormula: 0 and empty texts.
    const InputRow bare = {{L"gj", L"2C14"}};
    struct Case
    {
        int com;
        std::vector<InputRow> rows;
        std::vector<std::string> lines;
    } cases[] = {
        {3007, {first}, {"洞口加强筋根数.js:洞口加强筋,1.板洞加强筋,3,4,12,100,100+b*2,100+b*2"}},
        {3008,
         {first, bare},
         {"洞口加强筋根数.js:洞口加强筋,1.洞口加强筋.1,3,4,12,100,100+b*2,100+b*2",
          "洞口加强筋根数.js:洞口加强筋,1.洞口加强筋.2,0,0,14,,,"}},
    };
    for (const Case& c : cases) {
        Drawn<CGraphBJQJBiz> opening(c.com, {{L"dkjj", L"x"}, {L"bdjqj", L"y"}}, c.rows, asked);
        EXPECT_EQ(1, opening.biz.CalcByType());
        EXPECT_EQ(c.lines, opening.biz.Lines()) << c.com;
        const CParms& parms = opening.biz.GetWorkParms();
        for (const wchar_t* gone : {L"dkjj", L"bdjqj", L"dkjqj"}) EXPECT_EQ(nullptr, parms.GetParm(gone));
    }
    // A row whose bar no form reads whole (a letter O for a zero) runs nothing, and is said.
    CCalcReport::Instance()->Reset();
    Drawn<CGraphBJQJBiz> slip(3008, {{L"dkjj", L"x"}}, {first, {{L"gj", L"2C1O"}}, bare}, asked);
    EXPECT_EQ(1, slip.biz.CalcByType());
    EXPECT_EQ((std::vector<std::string>{"洞口加强筋根数.js:洞口加强筋,1.洞口加强筋.1,3,4,12,100,100+b*2,100+b*2",
                                        "洞口加强筋根数.js:洞口加强筋,1.洞口加强筋.3,0,0,14,,,"}),
              slip.biz.Lines());
    const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
    ASSERT_EQ(1u, said.size());
    EXPECT_EQ("input row 2, gj = \"2C1O\": not a bar text of its item's form", said[0].ToUtf8());

    // No rows: 0, nothing removed, nothing run.
    Drawn<CGraphBJQJBiz> empty(3007, {{L"dkjj", L"x"}});
    EXPECT_EQ(0, empty.biz.CalcByType());
    EXPECT_TRUE(empty.biz.runs.empty());
    EXPECT_NE(nullptr, empty.biz.GetWorkParms().GetParm(L"dkjj"));
}

// The row of the shared-engine-only run is the item step's row, column for column.
TEST_F(Unbuilt, ResultSetRowMatchesTheScriptRunRow)
{
    const Values values = {{L"xbtcj", L"2C14"}};
    // The drawing's lengths are numbers, which the rule adds (as texts it would join them).
    const Values lengths = {{L"Ln", L"3000"}, {L"zzk", L"200"}, {L"yzk", L"300"}};
    auto drawn = [&lengths](graphictest::RecordingGraph<CGraph_Biz>& biz) {
        for (const auto& v : lengths) biz.SetOrAddParm(v.first, v.second, L"", CParm::NUMBER);
    };
    const wchar_t* script = L"梁\\过梁\\下部纵筋.js";
    CLogFileContent::Instance()->SetCalsripValue(L"1");
    Drawn<CGraph_Biz> item(3001, values);
    drawn(item.biz);
    item.biz.passThrough = true;
    CParms a(item.biz.GetWorkParms());
    item.biz.FillRebarParms(a, L"xbtcj", L"下通长筋", tavrin::ItemForm(1));
    EXPECT_EQ(1, item.biz.ImpMacro(a, script, L"下通长筋"));

    Drawn<CGraph_Biz> direct(3001, values);
    drawn(direct.biz);
    CParms b(direct.biz.GetWorkParms());
    direct.biz.FillRebarParms(b, L"xbtcj", L"下通长筋", tavrin::ItemForm(1));
    EXPECT_EQ(1, direct.biz.ImpMacroToResultSet(b, script, L"下通长筋"));

    NDataModelDataSet* want = item.request.access->GetResultDataSet();
    NDataModelDataSet* got = direct.request.access->GetResultDataSet();
    ASSERT_EQ(1, want->GetRowCount());
    ASSERT_EQ(1, got->GetRowCount());
    for (const wchar_t* col : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS", L"TH",
                               L"JT", L"JTParms", L"JTFormula", L"WG", L"GJLX", L"TQD", L"INDEX0", L"INDEX1",
                               L"INDEX2", L"resulttype", L"DJXS", L"errortype", L"cc", L"ccAmount"}) {
        ASSERT_GE(got->GetColNum(col), 0) << CString(col).ToUtf8();
        EXPECT_EQ(want->GetAsString(col, 1).ToUtf8(), got->GetAsString(col, 1).ToUtf8()) << CString(col).ToUtf8();
    }
    EXPECT_EQ("1", got->GetAsString(L"resulttype", 1).ToUtf8());
    // The opening and both bearings less the 25 cover at each end.
    EXPECT_EQ("3450", got->GetAsString(L"CD", 1).ToUtf8());
    EXPECT_EQ(std::string::npos, ReadLog("macrolist.log").find("NotExecute"));
}

TEST_F(Unbuilt, FirstCellCountParms)
{
    Drawn<CGraph_Biz> owner(3001, {});
    CGraph_GJAnalyse analysis(&owner.biz);
    CParms none;
    EXPECT_EQ(0, analysis.FillFirstCellCountParms(L"", none));
    EXPECT_EQ(0, none.GetCount());

    // Two specs: only the first cell's figures.
    CParms parms;
    EXPECT_EQ(1, analysis.FillFirstCellCountParms(L"A8@100/200(4-1)", parms));
    EXPECT_GT(parms.GetCount(), 0);
}

} // namespace
