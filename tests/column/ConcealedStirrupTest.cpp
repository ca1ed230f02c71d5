// Stirrups of drawn concealed columns: the compound sections with the
// concealed count scripts, the free notation through the frame drivers
// (a column on a wall becomes 213), and the count-script table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/RecordingColumnContext.h"
#include "tavrin/CCalcReport.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;
using Pairs = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

class OpenConcealed : public CPF_ANZHU_GJAnalyse
{
public:
    using CPF_ANZHU_GJAnalyse::CPF_ANZHU_GJAnalyse;
    CParms& VectorParms() { return m_VectorParms; }
    std::string GetLengthScriptZero() const { return m_LengthScripts.GetSize() ? m_LengthScripts[0].ToUtf8() : ""; }
};

class ConcealedStirrups : public tavrintest::ColumnFixture
{
protected:
    // Graphic floors xh 1..n on floor ids 41, 42, ... with their drawn parameters.
    tavrintest::RecordingColumnContext& Floors(const std::vector<Pairs>& floors, const wchar_t* anzlx,
                                               const wchar_t* kj = L"")
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < floors.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + 1, L"");
            row[L"cc"] = std::to_wstring(41 + i);
            row[L"bFillGjxx"] = L"1";
            row[L"kj"] = kj;
            row[L"kjzh"] = L"2*2";
            rows.push_back(row);
        }
        Column(231, 2, rows);
        for (size_t i = 0; i < floors.size(); ++i) {
            CParms& p = access().floorParms[static_cast<int>(41 + i)];
            for (const auto& kv : floors[i]) p.Add(kv.first, kv.second, L"", 1);
            p.Add(L"ANZLX", anzlx, L"", 2);
        }
        return Start();
    }
};

TEST_F(ConcealedStirrups, DrawnSectionTakesTheConcealedScripts)
{
    const Pairs floor = {{L"VectorID_Gj", L"20309"}, {L"kj3", L"A8@100/200"}, {L"lj1", L"A6@200"}};
    Floors({floor, floor}, L"1");
    OpenConcealed a(&context());
    a.Analyse(&context());
    std::vector<std::string> got;
    for (const ScriptRun& r : context().runs)
        if (r.parms.GetValue(L"RowNum") == L"1") got.push_back(r.script.ToUtf8());
    const std::vector<std::string> want = {"柱\\箍筋\\根数\\框架柱\\两个间距根数.js|柱\\暗柱\\箍筋1.js",
                                           "柱\\暗柱\\单个间距根数.js|柱\\暗柱\\拉筋.js"};
    EXPECT_EQ(want, got);
}

TEST_F(ConcealedStirrups, FreeNotationOnAWallTakesTheOnWallDriver)
{
    const Pairs floor = {{L"VectorID_Gj", L"20315"}};
    Floors({floor, floor}, L"2", L"A8@100");
    OpenConcealed a(&context());
    a.Analyse(&context());
    ASSERT_FALSE(context().runs.empty());
    EXPECT_EQ("1", context().runs[0].parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8());
    EXPECT_EQ(213, context().GetComType());
}

TEST_F(ConcealedStirrups, FreeNotationThatReadsNothingIsSaid)
{
    // Row 1's stirrups and row 2's joint-core stirrups give no record.
    const Pairs floor = {{L"VectorID_Gj", L"20315"}};
    Floors({floor, floor}, L"1", L"A8@100");
    NDataModelDataSet& input = access().input;
    input.SetAsString(L"kj", 1, L"A8");
    input.AddField(L"jdygj", 15, 0);
    input.SetAsString(L"jdygj", 2, L"((((");
    CCalcReport::Instance()->Reset();
    OpenConcealed a(&context());
    a.Analyse(&context());
    a.AnalyseGraphicJointCore(&context());
    std::vector<std::string> told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told.push_back(text.ToUtf8());
    const std::vector<std::string> want = {"input row 1, kj = \"A8\": 第1行，箍筋格式不正确",
                                           "input row 2, jdygj = \"((((\": 第2行，节点域箍筋格式不正确"};
    EXPECT_EQ(want, told);
    // Row 2's own stirrups are calculated.
    ASSERT_FALSE(context().runs.empty());
    for (const ScriptRun& r : context().runs) EXPECT_EQ("1", r.parms.GetValue(L"RowNum").ToUtf8());
}

// A drawn 23109's one "kj" stands for its three pieces: a text it cannot read
// is one fault, named by the drawing's "kj", not once per piece.
TEST_F(ConcealedStirrups, OneDrawnTextForThreePiecesIsOneFault)
{
    const Pairs floor = {{L"VectorID_Gj", L"20308"}, {L"kj", L"A8@1OO"}};
    Floors({floor}, L"1");
    CCalcReport::Instance()->Reset();
    OpenConcealed a(&context());
    a.Analyse(&context());
    std::vector<std::string> told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told.push_back(text.ToUtf8());
    EXPECT_EQ(std::vector<std::string>{"input row 1, drawing kj = \"A8@1OO\": 第1行，箍筋格式不正确"}, told);
}

TEST_F(ConcealedStirrups, CountScripts)
{
    const struct
    {
        const wchar_t* anzlx;
        int row;
        const wchar_t* piece;
        const char* count;
        const char* tie;
    } cases[] = {
        {L"3", 0, L"A8@100", "柱\\箍筋\\根数\\梁上柱\\根数.js", "柱\\箍筋\\根数\\梁上柱\\根数.js"},
        {L"2", 0, L"A8@100", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
        {L"2", 1, L"A8@100/200", "柱\\箍筋\\根数\\框架柱\\两个间距根数.js", "柱\\暗柱\\两个间距根数.js"},
        {L"1", 1, L"A8@100", "柱\\箍筋\\根数\\框架柱\\单个间距根数.js", "柱\\暗柱\\单个间距根数.js"},
    };
    for (const auto& c : cases) {
        Floors({{}, {}}, c.anzlx);
        OpenConcealed a(&context());
        EXPECT_EQ("", a.GetTieScripts(L"lj1", c.row, &context()).ToUtf8());
        a.VectorParms().Add(L"lj1", c.piece, L"", 1);
        EXPECT_EQ(c.count, a.GetCountScript(L"lj1", c.row, &context()).ToUtf8());
        EXPECT_EQ(std::string(c.tie) + "|柱\\暗柱\\拉筋.js", a.GetTieScripts(L"lj1", c.row, &context()).ToUtf8());
    }
}

// ---- component method ----------------------------------------------------------

// Vector-parameter XML of (name, value) pairs.
std::wstring VectorXml(const Pairs& parms)
{
    std::wstring xml = L"<DataSet><Field name=\"ParmID\" type=\"3\"/><Field name=\"VectorID\" type=\"3\"/>"
                       L"<Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    for (const auto& p : parms)
        xml += std::wstring(L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">") + p.first +
               L"</Col><Col name=\"ParmValue\">" + p.second + L"</Col></Row>";
    return xml + L"</DataSet>";
}

class ConcealedShapes : public tavrintest::ColumnFixture
{
protected:
    // Component-method floors xh 1..n, each with its section code and pieces.
    std::vector<std::string> Run(const std::vector<std::pair<const wchar_t*, Pairs>>& floors)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < floors.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + 1, L"");
            row[L"JMLX"] = floors[i].first;
            row[L"VectorParms"] = VectorXml(floors[i].second);
            rows.push_back(row);
        }
        Column(231, 1, rows);
        Start();
        SetCombinedType(4, 1);
        SetCombinedType(6, 3);
        OpenConcealed a(&context());
        a.Analyse(&context());
        m_lengths = a.GetLengthScriptZero();
        std::vector<std::string> out;
        for (const ScriptRun& r : context().runs)
            if (r.parms.GetValue(L"RowNum") == L"1")
                out.push_back(r.parms.GetValue(L"GJLB").ToUtf8() + " " + r.script.ToUtf8());
        return out;
    }
    std::string m_lengths;
};

const std::string kTwo = "柱\\箍筋\\根数\\框架柱\\两个间距根数.js";
const std::string kOne = "柱\\箍筋\\根数\\框架柱\\单个间距根数.js";

TEST_F(ConcealedShapes, PiecesByLegRules)
{
    const Pairs kj4 = {{L"kj4", L"A8@100(4)/200"}};
    EXPECT_EQ((std::vector<std::string>{"2.箍筋  1 " + kTwo + "|柱\\暗柱\\箍筋1.js",
                                        "2.箍筋  2 " + kTwo + "|梁\\框架梁\\箍筋\\长度\\内侧钢筋2#.js"}),
              Run({{L"23101", kj4}, {L"23101", kj4}}));
    // 23110: three pieces of two legs; 23103 once whatever its legs.
    const Pairs three = {{L"kj4", L"A8@100"}, {L"kj5", L"A8@100"}, {L"kj6", L"A8@100"}};
    EXPECT_EQ(3u, Run({{L"23110", three}, {L"23110", three}}).size());
    const Pairs direct = {{L"kj3", L"A8@100(6)"}, {L"kj4", L"A8@100(6)"}};
    EXPECT_EQ((std::vector<std::string>{"2.箍筋  1 " + kOne + "|柱\\暗柱\\箍筋3.js",
                                        "2.箍筋  2 " + kOne + "|柱\\暗柱\\箍筋4.js"}),
              Run({{L"23103", direct}, {L"23103", direct}}));
    // 23106's "kj4" takes its own outer hoop for itself only.
    const Pairs swap = {{L"kj5", L"A8@100"}, {L"kj4", L"A8@100"}};
    EXPECT_EQ((std::vector<std::string>{"2.箍筋  1 " + kOne + "|柱\\暗柱\\箍筋1.js",
                                        "2.箍筋  2 " + kOne + "|柱\\暗柱\\箍筋3.js"}),
              Run({{L"23106", swap}, {L"23106", swap}}));
    EXPECT_EQ("柱\\暗柱\\箍筋1.js", m_lengths);
    // Code 0 or no pieces: nothing.
    EXPECT_TRUE(Run({{L"0", kj4}, {L"23101", {}}}).empty());
}

// The ties of a 23109 section are the tie analysis's in the component method:
// the stirrup analysis writes only its three pieces.
TEST_F(ConcealedShapes, Section23109LeavesItsTiesToTheTieAnalysis)
{
    const Pairs all = {{L"kj4", L"A8@100"}, {L"kj5", L"A8@100"}, {L"kj6", L"A8@100"},
                       {L"lj1", L"A6@200"}, {L"lj2", L"A6@200"}, {L"lj3", L"A6@200"}};
    const std::vector<std::string> runs = Run({{L"23109", all}, {L"23109", all}});
    ASSERT_EQ(3u, runs.size());
    for (const std::string& r : runs) EXPECT_EQ(std::string::npos, r.find("拉筋")) << r;
}

TEST_F(ConcealedShapes, RecordParsers)
{
    Column(231, 1, {FloorRow(1, L"")});
    Start();
    OpenConcealed a(&context());
    const struct
    {
        const wchar_t* text;
        int count, jj, fjmjj, legs, spiral;
    } cases[] = {{L"2A10@100(4)/200(6)", 2, 100, 200, 6, 0},
                 {L"2A10@100(4)/200", 2, 100, 200, 4, 0},
                 {L"A10@100/200", 0, 100, 200, 2, 0},
                 {L"LA10@100", 0, 100, 0, 2, 1}};
    for (const auto& c : cases) {
        CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell* cell = a.ParseStirrupRecord(0, 0, c.text, L"kj3");
        ASSERT_TRUE(cell);
        EXPECT_EQ(c.count, cell->m_nCount);
        EXPECT_EQ(c.jj, cell->m_nJj);
        EXPECT_EQ(c.fjmjj, cell->m_nFjmjj);
        EXPECT_EQ(c.legs, cell->m_nLegs);
        EXPECT_EQ(c.spiral, cell->m_bSpiral);
    }
    std::unique_ptr<CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell> tie(a.ParseTieRecord(0, 0, L"A6@400", L"lj1"));
    ASSERT_TRUE(tie);
    EXPECT_EQ(0, tie->m_nCount);
    EXPECT_EQ(400, tie->m_nJj);
    EXPECT_EQ(2, tie->m_nLegs);
    CParms p;
    tie->BuildStirrupParms(&context(), p);
    EXPECT_EQ("1", p.GetValue(L"spgs").ToUtf8());
    EXPECT_EQ("1.箍筋  1", p.GetValue(L"GJLB").ToUtf8());
    EXPECT_EQ("0", p.GetValue(L"xlxcds").ToUtf8()); // the top row
    EXPECT_EQ(nullptr, a.ParseStirrupRecord(0, 0, L"x", L"kj3"));
    CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell fresh;
    EXPECT_EQ(2, fresh.m_nLegs);
    EXPECT_EQ(1, fresh.m_nLegType);
    EXPECT_EQ(0, fresh.m_nCount);
}

} // namespace
