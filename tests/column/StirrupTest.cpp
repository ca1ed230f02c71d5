// Frame-column stirrups: the notation parsers and check, the drivers' script
// choice, the parameter lists, the joint-core pass, the graphic-method script
// swaps and the largest lap and anchorage of constructional columns.
#include <gtest/gtest.h>

#include <memory>

#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "column/CPF_ZHU_Cell.h"
#include "column/RecordingColumnContext.h"
#include "platform/base/CParm.h"
#include "tavrin/CCalcReport.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;
using GJCell = CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell;

std::string Utf8Of(const wchar_t* text) { return CString(text).ToUtf8(); }

// The analysis with its piece list open to the tests.
class OpenStirrups : public CPF_KJZHU_GJAnalyse
{
public:
    using CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse;
    CParms& VectorParms() { return m_VectorParms; }
};

class Stirrups : public tavrintest::ColumnFixture
{
protected:
    // Floors xh 1..n (no foundation layer), or 0..n-1 over one; each floor's
    // fields on top of a 600*600 frame floor.
    tavrintest::RecordingColumnContext& Floors(int type, const std::vector<ColumnRow>& texts, bool foundation = false,
                                               int method = 1)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + (foundation ? 0 : 1), L"");
            for (const auto& kv : texts[i]) row[kv.first] = kv.second;
            rows.push_back(row);
        }
        Column(type, method, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        return Start();
    }

    OpenStirrups& Analysis()
    {
        m_analysis = std::make_unique<OpenStirrups>(&context());
        return *m_analysis;
    }

    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }

    // Each run as "count|length" with the flags given.
    std::vector<std::string> Scripts() const
    {
        std::vector<std::string> out;
        for (const ScriptRun& r : m_context->runs) out.push_back(r.script.ToUtf8());
        return out;
    }

    void TearDown() override
    {
        m_analysis.reset();
        ColumnFixture::TearDown();
    }

    std::unique_ptr<OpenStirrups> m_analysis;
};

const char* const kOuter = "梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js";
const char* const kLegB = "梁\\框架梁\\箍筋\\长度\\单肢箍3#.js";
const char* const kInnerB = "梁\\框架梁\\箍筋\\长度\\内侧钢筋2#.js";
const char* const kInner4B = "梁\\框架梁\\箍筋\\长度\\内侧钢筋4#.js";
const char* const kLegH = "柱\\箍筋\\长度\\单肢箍3#.js";
const char* const kInnerH = "柱\\箍筋\\长度\\内侧钢筋2#.js";
const char* const kInner4H = "柱\\箍筋\\长度\\内侧钢筋4#.js";
const char* const kOne = "柱\\箍筋\\根数\\框架柱\\单个间距根数.js";
const char* const kTwo = "柱\\箍筋\\根数\\框架柱\\两个间距根数.js";
const char* const kFoundation = "柱\\箍筋\\根数\\框架柱\\基础层根数.js";

std::string Join(const char* count, const char* length) { return std::string(count) + "|" + length; }

// ---- parsers ----------------------------------------------------------------

TEST_F(Stirrups, ParsersReadTheirGroups)
{
    Floors(211, {{}});
    OpenStirrups& a = Analysis();
    a.ParseKJCells(0, 0, L"A8@100/200");
    a.ParseKJCells(0, 0, L"LA8@100");
    a.ParseKJCells(0, 0, L"A8-100");
    a.ParseKJCells(0, 0, L"8@100"); // no grade: no record
    a.ParseJointCoreCells(0, 0, L"4A10@100");
    ASSERT_EQ(4u, a.GetCells().size());
    const GJCell* c = a.GetCells()[0];
    EXPECT_EQ("A", c->m_strGrade.ToUtf8());
    EXPECT_FLOAT_EQ(8.0f, c->m_fDiameter);
    EXPECT_EQ(100, c->m_nJj);
    EXPECT_EQ(200, c->m_nFjmjj);
    EXPECT_EQ(0, c->m_bSpiral);
    EXPECT_EQ(1, a.GetCells()[1]->m_bSpiral);
    EXPECT_EQ(0, a.GetCells()[1]->m_nFjmjj);
    EXPECT_EQ(100, a.GetCells()[2]->m_nJj);
    const GJCell* j = a.GetCells()[3];
    EXPECT_EQ(4, j->m_nCount);
    EXPECT_FLOAT_EQ(10.0f, j->m_fDiameter);
    EXPECT_EQ(1, j->m_bJointCore);

    const struct
    {
        const wchar_t* text;
        int count, jj, fjmjj, legs;
    } subs[] = {{L"2A10@100(4)/200(6)", 2, 100, 200, 6},
                {L"A10@100(4)/200", 0, 100, 200, 4},
                {L"A10@100", 0, 100, 0, 0}};
    for (const auto& s : subs) {
        std::unique_ptr<GJCell> sub(a.ParseSubStirrup(0, 0, s.text, L"kj3"));
        ASSERT_TRUE(sub) << s.text;
        EXPECT_EQ(s.count, sub->m_nCount);
        EXPECT_EQ(s.jj, sub->m_nJj);
        EXPECT_EQ(s.fjmjj, sub->m_nFjmjj);
        EXPECT_EQ(s.legs, sub->m_nLegs);
        EXPECT_EQ("kj3", sub->m_strName.ToUtf8());
    }
    std::unique_ptr<GJCell> tie(a.ParseTie(0, 0, L"A6@400", L"lj1"));
    ASSERT_TRUE(tie);
    EXPECT_EQ(0, tie->m_nCount);
    EXPECT_EQ(400, tie->m_nJj);
    EXPECT_EQ(nullptr, a.ParseTie(0, 0, L"x", L"lj1"));
}

TEST_F(Stirrups, CheckStopsAtTheFirstBadRowAndRunsNothing)
{
    const struct
    {
        const wchar_t* bad;
    } cases[] = {{L"A8@x"}, {L"A8@0"}, {L"A8@100/0"}, {L"A8@99999999999"}, {L"A8@100/3000000000"}};
    for (const auto& c : cases) {
        Floors(211, {{{L"kj", L"A8@100"}}, {{L"kj", L""}}, {{L"kj", c.bad}}});
        OpenStirrups& a = Analysis();
        EXPECT_EQ(0, a.Analyse(&context())) << Utf8Of(c.bad);
        EXPECT_EQ("第3行，箍筋格式不正确", a.m_strErrorInfo.ToUtf8());
        EXPECT_EQ(0, a.AnalyseJointCoreStirrups(&context()));
        EXPECT_TRUE(context().runs.empty());
    }
}

TEST_F(Stirrups, FailedCheckIsLoggedForBothPasses)
{
    Floors(211, {{{L"kj", L"A8@100"}}, {{L"kj", L"A8@x"}}});
    OpenStirrups& a = Analysis();
    a.Analyse(&context());
    a.AnalyseJointCoreStirrups(&context());
    const std::string log = ErrorLog();
    const std::string line = "第2行，箍筋格式不正确";
    const size_t first = log.find(line);
    ASSERT_NE(std::string::npos, first) << log;
    EXPECT_NE(std::string::npos, log.find(line, first + 1)) << log;
}

TEST_F(Stirrups, EmptyNotationsGiveOnlyJointCoreRows)
{
    Floors(211, {{{L"kj", L""}, {L"jdygj", L"A10@100"}}, {{L"kj", L""}, {L"jdygj", L"x"}}});
    OpenStirrups& a = Analysis();
    EXPECT_EQ(1, a.Analyse(&context()));
    EXPECT_TRUE(context().runs.empty());
    CCalcReport::Instance()->Reset();
    EXPECT_EQ(1, a.AnalyseJointCoreStirrups(&context()));
    // Row 1's "x" is no joint-core notation: no record, and it is said where it is.
    ASSERT_EQ(1u, context().runs.size());
    EXPECT_EQ("1.节点域箍筋  1", V(context().runs[0], L"GJLB"));
    EXPECT_EQ(Join(kOne, kOuter), context().runs[0].script.ToUtf8());
    EXPECT_EQ("\r\n第2行，节点域箍筋格式不正确", ErrorLog());
    const auto& told = CCalcReport::Instance()->GetInputErrorTexts();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ("input row 2, jdygj = \"x\": 第2行，节点域箍筋格式不正确", told.front().ToUtf8());
}

// ---- drivers ---------------------------------------------------------------

struct DriverCase
{
    int type;
    std::vector<ColumnRow> floors;
    int row;      // the row whose runs are compared
    bool foundation;
    std::vector<std::string> scripts;
};

TEST_F(Stirrups, DriversRunEveryRuleThatApplies)
{
    const std::string circ = "柱\\箍筋\\长度\\圆形箍.js";
    const DriverCase cases[] = {
        // 4*4 with one and with two spacings on a middle floor.
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*4"}}, {}}, 1, false,
         {Join(kOne, kOuter), Join(kOne, kInnerB), Join(kOne, kInnerH)}},
        {211, {{}, {{L"kj", L"A8@100/200"}, {L"kjzh", L"4*4"}}, {}}, 1, false,
         {Join(kTwo, kOuter), Join(kTwo, kInnerB), Join(kTwo, kInnerH)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"5*5"}}, {}}, 1, false,
         {Join(kOne, kOuter), Join(kOne, kLegB), Join(kOne, kInnerB), Join(kOne, kLegH), Join(kOne, kInnerH)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"6*6"}, {L"kjzhlx", L"3*3"}}, {}}, 1, false,
         {Join(kOne, kOuter), Join(kOne, kInnerB), Join(kOne, kInner4B), Join(kOne, kInnerH), Join(kOne, kInner4H)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*4"}, {L"kjzhlx", L"2*1"}}, {}}, 1, false,
         {Join(kOne, kInnerB), Join(kOne, kInnerH)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*4"}, {L"kjzhlx", L"2*2"}}, {}}, 1, false,
         {Join(kOne, kInnerB), Join(kOne, kInnerH)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        // Leg counts that are no counts: the outer hoop alone.
        {211, {{}, {{L"kj", L"A8@100"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*x"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"*"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*4*4"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        {211, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"99999999999*99999999999"}}, {}}, 1, false,
         {Join(kOne, kOuter), Join(kOne, kLegB), Join(kOne, kLegH)}},
        // The foundation layer: its own table only, whatever the spacings.
        {211, {{{L"kj", L"A8@100/200"}, {L"kjzh", L"4*4"}}, {}}, 0, true,
         {Join(kFoundation, kOuter), Join(kFoundation, kInnerB), Join(kFoundation, kInnerH)}},
        // Row 0 of a column on a beam is a foundation row; not so for 214.
        {212, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}}, 0, false, {Join(kFoundation, kOuter)}},
        {214, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}}, 0, false, {Join(kOne, kOuter)}},
        // A column on a wall: row 0 with the wall's count scripts.
        {213, {{{L"kj", L"A8@100/200"}, {L"kjzh", L"2*2"}}, {}}, 0, false,
         {Join("柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", kOuter)}},
        {213, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}}, 0, false,
         {Join("柱\\箍筋\\根数\\墙上柱\\单个间距根数.js", kOuter)}},
        {213, {{}, {{L"kj", L"LA8@100/200"}, {L"jmcc", L"600"}}, {}}, 1, false,
         {Join(kTwo, "柱\\箍筋\\长度\\两个间距螺旋形箍筋\\墙上柱.js"),
          "柱\\箍筋\\根数\\内环箍筋.js|柱\\箍筋\\长度\\内环箍筋.js"}},
        // Constructional columns.
        {222, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}}, 0, false,
         {Join("柱\\箍筋\\根数\\墙上柱\\单个间距根数.js", kOuter)}},
        {221, {{}, {{L"kj", L"A8@100/200"}, {L"kjzh", L"2*2"}}, {}}, 1, false,
         {Join("柱\\箍筋\\根数\\构造柱\\两个间距根数.js", kOuter)}},
        {221, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}}, 1, false, {Join(kOne, kOuter)}},
        // Circular sections: a hoop, or a spiral and its inner ring.
        {211, {{}, {{L"kj", L"A8@100"}, {L"jmcc", L"600"}}, {}}, 1, false, {Join(kOne, circ.c_str())}},
        {211, {{}, {{L"kj", L"LA8@100"}, {L"jmcc", L"600"}}, {}}, 1, false,
         {"柱\\箍筋\\根数\\螺旋形箍筋.js|柱\\箍筋\\长度\\单个间距螺旋形箍.js",
          "柱\\箍筋\\根数\\内环箍筋.js|柱\\箍筋\\长度\\内环箍筋.js"}},
    };
    for (const DriverCase& c : cases) {
        Floors(c.type, c.floors, c.foundation);
        OpenStirrups& a = Analysis();
        if (c.type == 213) a.AnalyseOnWall(&context());
        else if (c.type >= 221) a.AnalyseConstructional(&context());
        else a.Analyse(&context());
        std::vector<std::string> got;
        for (const ScriptRun& r : context().runs)
            if (r.parms.GetValue(L"RowNum") == IntToCString(c.row)) got.push_back(r.script.ToUtf8());
        EXPECT_EQ(c.scripts, got) << "type " << c.type << " row " << c.row;
    }
}

TEST_F(Stirrups, DriverFlagsAndFoundationDowelGrade)
{
    // Row 0 of a column on a beam: a dowel stirrup named after the next floor.
    Floors(212, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}}, {}});
    Analysis().Analyse(&context());
    ASSERT_EQ(1u, context().runs.size());
    const ScriptRun& r = context().runs[0];
    EXPECT_EQ("1", V(r, L"ISFHGJ"));
    EXPECT_EQ("1", V(r, L"IsLSQSCJ_ZLL"));
    EXPECT_EQ("0", V(r, L"iRow"));
    EXPECT_EQ("2.附加箍筋 1", V(r, L"GJLB"));

    // A foundation stirrup takes the dowel stirrup's grade, the inner ring too.
    Floors(211, {{{L"kj", L"LA8@100"}, {L"jmcc", L"600"}}, {}}, true);
    access().parms.Add(L"cjgj", L"B10", L"", 1);
    context().runs.clear();
    m_context.reset();
    Start();
    Analysis().Analyse(&context());
    ASSERT_EQ(2u, context().runs.size());
    for (const ScriptRun& run : context().runs) {
        EXPECT_EQ("B", V(run, L"JB"));
        EXPECT_EQ("10.0", V(run, L"d"));
        EXPECT_EQ("1", V(run, L"ISFHGJ")); // IsExistJc_G
    }
}

// ---- parameter lists ---------------------------------------------------------

TEST_F(Stirrups, RowsAreNamedAndIndexedPerFloor)
{
    Floors(211, {{}, {}, {{L"kj", L"A8@100"}, {L"kjzh", L"4*4"}, {L"xh", L"3"}}, {}});
    Analysis().Analyse(&context());
    ASSERT_EQ(3u, context().runs.size());
    const ScriptRun& r = context().runs[0];
    EXPECT_EQ("3.箍筋  1", V(r, L"GJLB"));
    EXPECT_EQ("23", V(r, L"INDEX1"));
    EXPECT_EQ("3", V(r, L"INDEX2"));
    EXPECT_EQ("32301", V(r, L"INDEX0"));
    EXPECT_EQ("3.箍筋  2", V(context().runs[1], L"GJLB"));
    EXPECT_EQ("2.3 * ", V(r, L"jmcd_23").substr(0, 6));
    EXPECT_EQ("0", V(r, L"m_bSingle"));
    EXPECT_EQ("4", V(r, L"zs"));
}

TEST_F(Stirrups, JointCorePassNamesItsRowsAndSkipsFoundationRows)
{
    // 211 over a foundation layer: the layer has no joint core, row 1 has.
    Floors(211, {{{L"jdygj", L"A10@100"}}, {{L"jdygj", L"A10@100"}, {L"kjzh", L"4*4"}, {L"xh", L"4"}}}, true);
    OpenStirrups& a = Analysis();
    EXPECT_EQ(1, a.AnalyseJointCoreStirrups(&context()));
    ASSERT_EQ(3u, context().runs.size());
    EXPECT_EQ("4.节点域箍筋  1", V(context().runs[0], L"GJLB"));
    EXPECT_EQ("4.节点域箍筋  2", V(context().runs[1], L"GJLB"));
    EXPECT_EQ("26", V(context().runs[0], L"INDEX1"));
    EXPECT_EQ(4, context().GetWorkInt(1, L"gj")); // advanced all the same
    EXPECT_EQ(0, a.IsJointCorePass());

    // 211 without a foundation layer keeps row 0; 212 and 213 skip it.
    for (int type : {211, 212, 213}) {
        Floors(type, {{{L"jdygj", L"A10@100"}, {L"kjzh", L"2*2"}}, {{L"jdygj", L"A10@100"}, {L"kjzh", L"2*2"}}});
        Analysis().AnalyseJointCoreStirrups(&context());
        EXPECT_EQ(type == 211 ? 2u : 1u, context().runs.size()) << type;
    }
}

TEST_F(Stirrups, SpacingFormulaAndLapValues)
{
    Floors(211, {{{L"kj", L"A8.5@100"}, {L"kjzh", L"2*2"}}});
    access().parms.Add(L"gjjj", L"5*d", L"", 2);
    m_context.reset();
    Start();
    Analysis().Analyse(&context());
    ASSERT_EQ(1u, context().runs.size());
    const ScriptRun& r = context().runs[0];
    // One row: no lap; "MinDia" not known on this floor: the stirrup's own 8.
    EXPECT_EQ("0", V(r, L"jmcd_23"));
    EXPECT_EQ("1", V(r, L"m_bSingle"));
    EXPECT_EQ("5*8", V(r, L"gjjj"));
    EXPECT_EQ("5*d", V(r, L"gjjj_old"));

    GJCell cell;
    cell.m_nRow = 0;
    cell.m_fDiameter = 8;
    context().SetFloorValue(L"MinDia", 0, L"20");
    for (const wchar_t* g : {L"-2", L"5*d"}) {
        CParms p;
        p.Add(L"gjjj", g, L"", 2);
        cell.BuildStirrupParms(&context(), p);
        EXPECT_EQ(std::wstring(g) == L"-2" ? "jmjj" : "5*20", p.GetValue(L"gjjj").ToUtf8());
        cell.BuildStirrupParms(&context(), p);
        EXPECT_EQ(Utf8Of(g), p.GetValue(L"gjjj_old").ToUtf8());
    }
}

TEST_F(Stirrups, LegTypeXmlParameters)
{
    const wchar_t* xml = L"4*4|<DataSet><Field name=\"VectorID\" type=\"3\"/><Field name=\"DataType\" type=\"3\"/>"
                         L"<Field name=\"parmname\"/><Field name=\"parmvalue\"/>"
                         L"<Row><Col name=\"parmname\">kj3</Col><Col name=\"parmvalue\">A8@100</Col></Row>"
                         L"<Row><Col name=\"parmname\">kj4</Col><Col name=\"parmvalue\">A8@200</Col></Row></DataSet>";
    for (const wchar_t* text : {xml, L"4*4", L"4*4|not xml"}) {
        Floors(215, {{{L"kjzhlx", text}}});
        GJCell cell;
        cell.m_nRow = 0;
        CParms p;
        CPF_KJZHU_GJAnalyse::AddLegTypeXmlParms(&context(), &cell, p);
        if (text == xml) {
            ASSERT_EQ(2, p.GetCount());
            EXPECT_EQ("A8@100", p.GetValue(L"kj3").ToUtf8());
            EXPECT_EQ("A8@200", p.GetValue(L"kj4").ToUtf8());
        } else {
            EXPECT_EQ(0, p.GetCount());
        }
    }
}

// ---- graphic-method runs ----------------------------------------------------

TEST_F(Stirrups, GraphicRunsSwapJointCoreCountScripts)
{
    Floors(211, {{}, {}}, false, 2);
    OpenStirrups& a = Analysis();
    auto run = [&](const wchar_t* jdygj, const wchar_t* gjsl, const wchar_t* scripts) {
        context().runs.clear();
        CParms p;
        p.Add(L"jdygj", jdygj, L"", 1);
        p.Add(L"GJSL", gjsl, L"", 2);
        p.Add(L"GJLB", L"3.箍筋  1", L"", 1);
        a.RunStirrupScript(&context(), &p, scripts);
        return context().runs.empty() ? std::string("-") : context().runs.back().script.ToUtf8();
    };
    // No "jdygj" field reads "0": the main pass takes the joint count scripts.
    EXPECT_EQ("柱\\箍筋\\节点根数\\两个间距根数.js|" + std::string(kOuter),
              run(L"0", L"", L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js|梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js"));
    EXPECT_EQ("柱\\箍筋\\节点根数\\单个间距.js|" + std::string(kOuter),
              run(L"A10@100", L"", L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js|梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js"));
    EXPECT_EQ("", run(L"", L"", L""));
}

// A joint-core text counts its stirrups by its count, its spacings or both:
// a count is that many of each piece, in either method, with no count script
// (the spacings of "4A10@100" still reach the length scripts); a text with
// neither, or with legs of its own (a floor's legs are "kjzh"), is said where
// it is and runs nothing.
TEST_F(Stirrups, AJointCoreTextCountsByItsCountOrItsSpacings)
{
    for (int method : {1, 2}) {
        for (const wchar_t* text : {L"4A10", L"4A10@100"}) {
            SCOPED_TRACE(CString(text).ToUtf8());
            Floors(211, {{{L"jdygj", text}, {L"kjzh", L"2*2"}}}, false, method);
            Analysis().AnalyseJointCoreStirrups(&context());
            ASSERT_EQ(1u, context().runs.size()) << method;
            EXPECT_EQ("|" + std::string(kOuter), context().runs[0].script.ToUtf8()) << method;
            EXPECT_EQ("4", V(context().runs[0], L"GJSL")) << method;
        }
    }
    for (const wchar_t* text : {L"A10", L"A10@100(4)", L"A10@0"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        Floors(211, {{{L"jdygj", text}, {L"kjzh", L"2*2"}}});
        CCalcReport::Instance()->Reset();
        Analysis().AnalyseJointCoreStirrups(&context());
        EXPECT_TRUE(context().runs.empty());
        const auto& told = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(1u, told.size());
        EXPECT_EQ("input row 1, jdygj = \"" + CString(text).ToUtf8() + "\": 第1行，节点域箍筋格式不正确",
                  told.front().ToUtf8());
    }
}

// The joint's stirrups lie within the joint: a second spacing, which reaches
// the scripts, never chooses the storey's two-zone count for them.
TEST_F(Stirrups, AJointCoreCountsAtOneSpacingWhateverItsSecond)
{
    std::vector<std::string> scripts;
    for (const wchar_t* text : {L"A10@100", L"A10@100/200"}) {
        Floors(211, {{{L"jdygj", text}, {L"kjzh", L"2*2"}}});
        Analysis().AnalyseJointCoreStirrups(&context());
        ASSERT_EQ(1u, context().runs.size());
        scripts.push_back(context().runs[0].script.ToUtf8());
        EXPECT_EQ(CString(text) == L"A10@100" ? "0" : "200", V(context().runs[0], L"fjmjj"));
    }
    EXPECT_EQ(scripts[0], scripts[1]);
    EXPECT_EQ(0u, scripts[0].find("柱\\箍筋\\根数\\框架柱\\单个间距根数.js|")) << scripts[0];
}

TEST_F(Stirrups, GraphicJointCoreCountAndOuterOnlyRule)
{
    Floors(211, {{{L"jdygj", L"4A10"}, {L"kjzh", L"2*2"}}, {{L"jdygj", L"A10@100"}, {L"kjzh", L"2*2"}}}, false, 2);
    OpenStirrups& a = Analysis();
    a.AnalyseJointCoreStirrups(&context());
    ASSERT_EQ(2u, context().runs.size());
    EXPECT_EQ("|" + std::string(kOuter), context().runs[0].script.ToUtf8());
    EXPECT_EQ("柱\\箍筋\\节点根数\\柱节点域箍筋.js|" + std::string(kOuter), context().runs[1].script.ToUtf8());

    // Outer hoop only: in the graphic method, not in the component method.
    for (int method : {2, 1}) {
        Floors(211, {{}, {}}, false, method);
        OpenStirrups& b = Analysis();
        for (const char* length : {kOuter, kInnerB}) {
            CParms p;
            p.Add(L"ISFHGJ", 1);
            p.Add(L"iRow", 0);
            p.Add(L"gjfg", L"2", L"", 1);
            p.Add(L"jdygj", L"", L"", 1);
            b.RunStirrupScript(&context(), &p, CString(Join(kOne, length).c_str()));
        }
        EXPECT_EQ(method == 2 ? 1u : 2u, context().runs.size()) << method;
    }
}

TEST_F(Stirrups, SectionChangeDowelsGetASecondRun)
{
    Floors(211, {{{L"kj", L"A8@100"}, {L"kjzh", L"2*2"}, {L"xh", L"3"}}});
    CParms* prepared = context().GetRowParms(0);
    ASSERT_TRUE(prepared);
    prepared->Add(L"bjmcjgj", L"1", L"是否产生变截面插筋", 2);
    Analysis().Analyse(&context());
    ASSERT_EQ(2u, context().runs.size());
    EXPECT_EQ("3.箍筋  1", V(context().runs[0], L"GJLB"));
    EXPECT_EQ("3.变截面插筋箍筋", V(context().runs[1], L"GJLB"));
    EXPECT_EQ(Join("柱\\箍筋\\根数\\框架柱\\变截面插筋箍筋根数.js", kOuter), context().runs[1].script.ToUtf8());
}

// ---- compound piece count scripts ---------------------------------------------

TEST_F(Stirrups, CountScriptsOfCompoundPieces)
{
    const struct
    {
        int type;
        bool foundation;
        int row;
        const wchar_t* piece;
        const char* count;
        const char* tie;
    } cases[] = {
        {211, true, 0, L"A8@100/200", "柱\\箍筋\\根数\\梁上柱\\根数.js", "柱\\箍筋\\根数\\梁上柱\\根数.js"},
        {212, false, 0, L"A8@100/200", "柱\\箍筋\\根数\\梁上柱\\根数.js", "柱\\箍筋\\根数\\梁上柱\\根数.js"},
        {222, false, 0, L"A8@100", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
        {211, false, 1, L"A8@100/200", "柱\\箍筋\\根数\\构造柱\\两个间距根数.js",
         "柱\\箍筋\\根数\\构造柱\\两个间距根数.js"},
        {211, false, 1, L"A8@100/200/150", "柱\\箍筋\\根数\\框架柱\\单个间距根数.js", "柱\\暗柱\\单个间距根数.js"},
    };
    for (const auto& c : cases) {
        Floors(c.type, {{}, {}}, c.foundation);
        OpenStirrups& a = Analysis();
        EXPECT_EQ("", a.GetCountScript(L"kj3", c.row, &context()).ToUtf8());
        EXPECT_EQ("", a.GetTieScripts(L"kj3", c.row, &context()).ToUtf8());
        a.VectorParms().Add(L"kj3", c.piece, L"", 1);
        EXPECT_EQ(c.count, a.GetCountScript(L"kj3", c.row, &context()).ToUtf8()) << c.type << " " << c.row;
        EXPECT_EQ(std::string(c.tie) + "|柱\\暗柱\\拉筋.js", a.GetTieScripts(L"kj3", c.row, &context()).ToUtf8());
    }
    // A compound frame code turns two spacings into the frame's scripts.
    Floors(211, {{}, {}});
    access().parms.Add(L"VectorID_Gj", L"20115", L"", 2);
    m_context.reset();
    Start();
    OpenStirrups& a = Analysis();
    a.VectorParms().Add(L"kj3", L"A8@100/200", L"", 1);
    EXPECT_EQ(kTwo, a.GetCountScript(L"kj3", 1, &context()).ToUtf8());
    EXPECT_EQ("柱\\暗柱\\两个间距根数.js|柱\\暗柱\\拉筋.js", a.GetTieScripts(L"kj3", 1, &context()).ToUtf8());
}

// ---- largest lap and anchorage -----------------------------------------------

TEST_F(Stirrups, LapAndAnchorageSymbolsBecomeTheLargestValues)
{
    Floors(211, {{}});
    OpenStirrups plain(&context());
    CParms p;
    p.Add(L"JB", L"A", L"", 1);
    p.Add(L"d", L"8", L"", 2);
    p.Add(L"gzjmcd1", L"2*LlE+LaE(La)", L"", 1);
    p.Add(L"gzjmcd2", L"DJXS+DJZ+DJ", L"", 1);
    EXPECT_EQ(1, plain.SubstituteMaxLapAndAnchorage(&p, L"gzjmcd1"));
    EXPECT_EQ("2*0.000000+0.000000", p.GetValue(L"gzjmcd1").ToUtf8());
    // Whole words only: "DJXS" and "DJZ" are other names.
    EXPECT_EQ(1, plain.SubstituteMaxLapAndAnchorage(&p, L"gzjmcd2"));
    EXPECT_EQ("DJXS+DJZ+0.000000", p.GetValue(L"gzjmcd2").ToUtf8());
    EXPECT_EQ(0, plain.SubstituteMaxLapAndAnchorage(&p, L"missing"));

    // Two bar cells: B20 lapped 35 d, C25 40 d: 1000.
    Floors(221, {{}});
    CPF_KJZHU_QBZJAnalyse bars(&context());
    for (const wchar_t* spec : {L"B20", L"C25"}) {
        auto* cell = new CPF_ZHU_Cell;
        cell->SetBarSpec(spec);
        cell->ParseDiameter();
        bars.Cells().push_back(cell);
    }
    CPF_KJZHU_GJAnalyse constructional(&context(), nullptr, nullptr, nullptr, &bars);
    CParms q;
    q.Add(L"JB", L"A", L"", 1);
    q.Add(L"d", L"8", L"", 2);
    q.Add(L"DJ2", L"35*d", L"", 1);
    q.Add(L"DJ3", L"40*d", L"", 1);
    q.Add(L"gzjmcd1", L"LlE(Ll)+10", L"", 1);
    EXPECT_EQ(1, constructional.SubstituteMaxLapAndAnchorage(&q, L"gzjmcd1"));
    EXPECT_EQ("1000.000000+10", q.GetValue(L"gzjmcd1").ToUtf8());
    EXPECT_EQ("A", q.GetValue(L"JB").ToUtf8());
    EXPECT_EQ("8", q.GetValue(L"d").ToUtf8());

    // Without "JB" or "d" the formula stays as it is.
    CParms r;
    r.Add(L"gzjmcd1", L"2*LlE", L"", 1);
    EXPECT_EQ(0, constructional.SubstituteMaxLapAndAnchorage(&r, L"gzjmcd1"));
    EXPECT_EQ("2*LlE", r.GetValue(L"gzjmcd1").ToUtf8());
}

// ---- core columns ------------------------------------------------------------

TEST_F(Stirrups, CoreColumnRuns)
{
    Floors(215, {{{L"kj", L"A8@100"}, {L"kjzh", L"矩形"}}, {{L"kj", L"A8@100"}, {L"kjzh", L"矩形"}}});
    access().parms.Add(L"Bn", L"300", L"", 2);
    access().parms.Add(L"Hn", L"250", L"", 2);
    m_context.reset();
    Start();
    Analysis().AnalyseCoreColumn(&context());
    ASSERT_EQ(8u, context().runs.size());
    const char* bb[] = {"600", "300", "600", "300"};
    for (int i = 0; i < 8; ++i) {
        const ScriptRun& r = context().runs[i];
        EXPECT_EQ(Join(i < 4 ? kFoundation : kTwo, kOuter), r.script.ToUtf8());
        EXPECT_EQ(bb[i % 4], V(r, L"Bb")) << i;
        EXPECT_EQ(i % 4 >= 2 ? "250" : "600", V(r, L"Hb")) << i;
        EXPECT_EQ("", V(r, L"ISFHGJ"));
    }

    for (const wchar_t* section : {L"500*500", L"501*501"}) {
        Floors(215, {{}, {{L"kj", L"A8@100"}, {L"kjzh", L"圆形"}, {L"jmcc", section}}});
        access().parms.Add(L"Hn", L"300", L"", 2);
        m_context.reset();
        Start();
        Analysis().AnalyseCoreColumn(&context());
        ASSERT_EQ(3u, context().runs.size());
        EXPECT_EQ(Join(kTwo, "柱\\箍筋\\长度\\圆形箍.js"), context().runs[0].script.ToUtf8());
        EXPECT_EQ("300", V(context().runs[1], L"Hb"));
        const ScriptRun& third = context().runs[2];
        EXPECT_EQ(Join("柱\\箍筋\\根数\\芯柱\\两个间距根数.js", kOuter), third.script.ToUtf8());
        EXPECT_EQ("291.548", V(third, L"Hb"));
        EXPECT_EQ("300", V(third, L"Bb"));
    }

    Floors(215, {{{L"kj", L"A8@100"}, {L"kjzh", L"六边形"}}});
    Analysis().AnalyseCoreColumn(&context());
    EXPECT_TRUE(context().runs.empty());
}

TEST_F(Stirrups, NoRowsOrNoContext)
{
    Column(211, 1, {});
    Start();
    OpenStirrups& a = Analysis();
    EXPECT_EQ(1, a.Analyse(&context()));
    EXPECT_EQ(1, a.AnalyseJointCoreStirrups(&context()));
    EXPECT_EQ(0, a.Analyse(nullptr));
    EXPECT_TRUE(context().runs.empty());
}

} // namespace
