// Compound stirrups of drawn special sections: the leg rules, the section
// table, the tie gate, the joint-core pass and the pieces' parameter lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/RecordingColumnContext.h"
#include "platform/base/CParm.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;
using GJCell = CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell;
using Pairs = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

class Compound : public tavrintest::ColumnFixture
{
protected:
    // Floors xh 1..n on floor ids 31, 32, ...; each floor's drawn parameters
    // (pieces, sizes, "VectorID_Gj", "gjfg").
    tavrintest::RecordingColumnContext& Floors(int type, int method, const std::vector<Pairs>& floors,
                                               const wchar_t* filled = L"1")
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < floors.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + 1, L"");
            row[L"cc"] = std::to_wstring(31 + i);
            row[L"bFillGjxx"] = filled;
            row[L"jdygj"] = L"A10@100(4)";
            rows.push_back(row);
        }
        Column(type, method, rows);
        for (size_t i = 0; i < floors.size(); ++i) {
            CParms& p = access().floorParms[static_cast<int>(31 + i)];
            for (const auto& kv : floors[i]) p.Add(kv.first, kv.second, L"", 1);
            if (method == 1)
                for (const auto& kv : floors[i]) access().parms.Add(kv.first, kv.second, L"", 1);
        }
        return Start();
    }

    // Each run as "GJLB script".
    std::vector<std::string> Runs() const
    {
        std::vector<std::string> out;
        for (const ScriptRun& r : m_context->runs)
            out.push_back(r.parms.GetValue(L"GJLB").ToUtf8() + " " + r.script.ToUtf8());
        return out;
    }
    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }
};

const char* const kJointOne = "柱\\箍筋\\节点根数\\单个间距.js";
const char* const kOuter = "柱\\暗柱\\箍筋1.js";

TEST_F(Compound, LegRulesRunByPosition)
{
    const struct
    {
        int legs, type;
        std::vector<std::string> scripts;
    } cases[] = {
        {0, 1, {"c|p0"}},           {3, 1, {"c|p0", "c|p1"}}, {4, 1, {"c|p0", "c|p2"}},
        {4, 2, {"c|p2"}},           {6, 3, {"c|p0", "c|p2", "c|p3"}},
        {1, 1, {"c|p1"}},           {12, 1, {"c|p2"}},
    };
    CStringArray lengths;
    for (const wchar_t* s : {L"p0", L"p1", L"p2", L"p3"}) lengths.Add(s);
    for (const auto& c : cases) {
        Floors(211, 1, {{}});
        if (c.legs) SetCombinedType(c.legs, c.type);
        CPF_KJZHU_GJAnalyse a(&context());
        GJCell cell;
        cell.m_nRow = 0;
        cell.m_nLegs = c.legs;
        CParms piece;
        EXPECT_EQ(1, a.RunSubStirrup(&context(), &cell, &piece, L"c", lengths));
        std::vector<std::string> got;
        for (const ScriptRun& r : context().runs) got.push_back(r.script.ToUtf8());
        EXPECT_EQ(c.scripts, got) << c.legs << " legs, type " << c.type;
    }
    CParms piece;
    CPF_KJZHU_GJAnalyse a(&context());
    EXPECT_EQ(0, a.RunSubStirrup(&context(), nullptr, &piece, L"c", lengths));
}

TEST_F(Compound, SectionPiecesInOrderWithTheirSizes)
{
    const Pairs all = {{L"kj3", L"A8@100"}, {L"kj4", L"A8@100"}, {L"kj5", L"A8@100"}, {L"kj6", L"A8@100"},
                       {L"lj1", L"A6@100"}, {L"lj2", L"A6@100"}, {L"lj3", L"A6@100"}, {L"Hlj", L"A6@100"},
                       {L"Blj", L"A6@100"}, {L"Llj", L"A6@100"}};
    const struct
    {
        int type;
        const wchar_t* code;
        std::vector<std::string> runs; // "GJLB | Bb | Hb | BD"
    } cases[] = {
        {211, L"20114", {"1.箍筋  1 | B1 | H1+H2 | ", "1.箍筋  2 | H2 | B1+B2 | ", "1.拉筋  1 |  |  | B1",
                         "1.拉筋  2 |  |  | H2"}},
        {221, L"20209", {"1.箍筋  1 | B1 | H1+H2 | ", "1.箍筋  2 | H2 | B1+B2 | ", "1.拉筋  1 |  |  | B1",
                         "1.拉筋  2 |  |  | H2"}},
        {211, L"20115", {"1.箍筋  1 | B1 | H1+H2 | ", "1.箍筋  2 | H2 | B1+B2 | ", "1.拉筋  1 |  |  | B1",
                         "1.拉筋  2 |  |  | H2", "1.H边加强拉筋 |  |  | B1", "1.B边加强拉筋 |  |  | H2"}},
        {211, L"20119", {"1.箍筋  1 | H1 | B1+B+B2 | ", "1.箍筋  2 | B | H1+H2 | ", "1.拉筋  1 |  |  | B",
                         "1.拉筋  2 |  |  | H1", "1.拉筋  3 |  |  | H1", "1.H边加强拉筋 |  |  | B",
                         "1.B边加强拉筋 |  |  | H1", "1.L边加强拉筋 |  |  | H1"}},
        {211, L"20117", {"1.箍筋  1 | H1 | B2+B3 | ", "1.箍筋  2 | B2 | H1+H2+H3 | ", "1.箍筋  3 | H3 | B1+B2 | ",
                         "1.拉筋  1 |  |  | H1", "1.拉筋  2 |  |  | B2", "1.拉筋  3 |  |  | H1"}},
    };
    for (const auto& c : cases) {
        Pairs floor = all;
        floor.push_back({L"VectorID_Gj", c.code});
        // Row 1 of two: no tie gate, no foundation.
        Floors(c.type, 2, {floor, floor});
        CPF_KJZHU_GJAnalyse a(&context());
        a.BuildCompoundStirrups(&context(), std::stoi(c.code), 0);
        std::vector<std::string> got;
        for (const ScriptRun& r : context().runs)
            got.push_back(V(r, L"GJLB") + " | " + (V(r, L"GJLB").find("箍筋") != std::string::npos
                                                       ? V(r, L"Bb") + " | " + V(r, L"Hb") + " | "
                                                       : std::string(" |  | ") + V(r, L"BD")));
        EXPECT_EQ(c.runs, got) << c.code;
    }
}

TEST_F(Compound, MissingPiecesTieGateAndMethods)
{
    // Only "kj4" and "lj2" drawn.
    Floors(211, 2, {{{L"VectorID_Gj", L"20114"}, {L"kj4", L"A8@100"}, {L"lj2", L"A6@200"}}, {}});
    CPF_KJZHU_GJAnalyse a(&context());
    a.Analyse(&context());
    // A graphic row with a joint-core notation counts by the joint scripts.
    const std::vector<std::string> want = {std::string("1.箍筋  1 ") + kJointOne + "|" + kOuter,
                                           std::string("1.拉筋  1 ") + kJointOne + "|柱\\暗柱\\拉筋.js"};
    EXPECT_EQ(want, Runs());

    // Row 0 of an outer-hoop-only floor: 211 keeps its ties, 212 does not.
    for (int type : {211, 212}) {
        Floors(type, 2, {{{L"VectorID_Gj", L"20114"}, {L"gjfg", L"2"}, {L"kj3", L"A8@100"}, {L"lj1", L"A6@200"}}});
        CPF_KJZHU_GJAnalyse b(&context());
        b.BuildCompoundStirrups(&context(), 20114, 0);
        bool tie = false;
        for (const ScriptRun& r : context().runs) tie = tie || V(r, L"INDEX1") == "24";
        EXPECT_EQ(type == 211, tie) << type;
    }

    // The component method draws nothing; "bFillGjxx" "0" asks for nothing.
    Floors(211, 1, {{{L"VectorID_Gj", L"20114"}, {L"kj3", L"A8@100"}}});
    CPF_KJZHU_GJAnalyse c(&context());
    c.Analyse(&context());
    EXPECT_TRUE(context().runs.empty());
    Floors(211, 2, {{{L"VectorID_Gj", L"20114"}, {L"kj3", L"A8@100"}}}, L"0");
    CPF_KJZHU_GJAnalyse d(&context());
    d.Analyse(&context());
    EXPECT_TRUE(context().runs.empty());
}

TEST_F(Compound, JointCorePassReadsEveryPieceFromTheJointNotation)
{
    const Pairs floor = {{L"VectorID_Gj", L"20115"}, {L"kj3", L"A8@100"}, {L"lj1", L"A6@200"}, {L"Hlj", L"A6@200"},
                         {L"Blj", L"A6@200"}};
    Floors(211, 2, {floor, floor});
    CPF_KJZHU_GJAnalyse a(&context());
    a.AnalyseJointCoreStirrups(&context());
    std::vector<std::string> names;
    for (const ScriptRun& r : context().runs)
        if (V(r, L"RowNum") == "0") names.push_back(V(r, L"GJLB") + " " + V(r, L"jj") + " " + V(r, L"INDEX1"));
    // "A10@100(4)": 4 legs, outer hoop and inner hoop.
    const std::vector<std::string> want = {"1.节点域箍筋  1 100 26", "1.节点域箍筋  2 100 26", "1.节点域拉筋  1 100 26",
                                           "1.节点域H边加强拉筋 100 26", "1.节点域B边加强拉筋 100 26"};
    EXPECT_EQ(want, names);
}

TEST_F(Compound, AFloorNamingItsSectionTwiceIsRoutedByTheLastCode)
{
    // Both passes, both orders: the runs are those of a floor naming only its last code.
    const wchar_t* const codes[] = {L"20115", L"0"};
    for (bool joint : {false, true})
        for (int last = 0; last < 2; ++last) {
            auto runs = [&](const Pairs& sections) {
                Pairs floor = sections;
                for (const Pairs::value_type& drawn : Pairs{{L"kj3", L"A8@100"}, {L"lj1", L"A6@200"}})
                    floor.push_back(drawn);
                Floors(211, 2, {floor, floor});
                CPF_KJZHU_GJAnalyse a(&context());
                if (joint)
                    a.AnalyseJointCoreStirrups(&context());
                else
                    a.Analyse(&context());
                return Runs();
            };
            const std::vector<std::string> once = runs({{L"VectorID_Gj", codes[last]}});
            EXPECT_EQ(once, runs({{L"VectorID_Gj", codes[1 - last]}, {L"VectorID_Gj", codes[last]}}))
                << joint << " " << last;
            if (last == 0) {
                EXPECT_NE(once, runs({{L"VectorID_Gj", codes[1]}})) << joint;
            }
        }
}

TEST_F(Compound, TieParameters)
{
    Floors(211, 1, {{}});
    GJCell tie;
    tie.m_nRow = 0;
    tie.m_strGrade = L"A";
    tie.m_fDiameter = 6;
    tie.m_nJj = 400;
    CParms p;
    tie.BuildTieParms(&context(), &p);
    EXPECT_EQ("1", p.GetValue(L"spgs").ToUtf8());
    EXPECT_EQ("24", p.GetValue(L"INDEX1").ToUtf8());
    EXPECT_EQ("1.拉筋  1", p.GetValue(L"GJLB").ToUtf8());
    EXPECT_EQ("主筋直筋", p.GetParm(L"D")->GetCaption().ToUtf8());
    tie.m_nCount = 3;
    CParms q;
    tie.BuildTieParms(&context(), &q);
    EXPECT_EQ("3", q.GetValue(L"spgs").ToUtf8());
    EXPECT_EQ("1.拉筋  2", q.GetValue(L"GJLB").ToUtf8());
}

} // namespace

// Every stirrup's list gets the sixteen result parameters of its own, whatever
// a run wrote into an earlier list.
TEST(StirrupResultTemplate, EachListHoldsItsOwnResultParameters)
{
    struct Row
    {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* caption;
        int type;
    };
    auto check = [](const CParms& list, const std::vector<Row>& rows) {
        ASSERT_EQ(list.GetCount(), static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const CParm* p = list.GetAt(static_cast<int>(i));
            SCOPED_TRACE(i);
            EXPECT_EQ(p->GetParmName(), rows[i].name);
            EXPECT_EQ(p->GetParmValue(), rows[i].value);
            EXPECT_EQ(p->GetCaption(), rows[i].caption);
            EXPECT_EQ(p->GetType(), rows[i].type);
            EXPECT_EQ(p->GetSortIndex(), -1);
        }
    };
    auto rows = [](const wchar_t* label, const wchar_t* grade, const wchar_t* d, const wchar_t* count) {
        return std::vector<Row>{
            {L"GJLB", label, L"钢筋类别", 1},     {L"JB", grade, L"钢筋级别", 1},
            {L"d", d, L"钢筋直径", 2},            {L"GJSL", count, L"钢筋根数", 2},
            {L"GJJT", L"", L"简图", 2},           {L"expression", L"", L"计算公式", 1},
            {L"jtgs", L"0", L"接头个数", 2},      {L"DJ", L"0", L"搭接", 1},
            {L"cd", L"", L"长度", 2},             {L"GJ_weight", L"", L"总重量", 2},
            {L"CDEXPRESSION", L"", L"长度公式描述", 1}, {L"gjth", L"", L"图号", 2},
            {L"GJ_LENGTH", L"", L"总长度", 2},    {L"countExpression", L"", L"根数公式", 1},
            {L"g_DWeight", L"", L"单重", 2},      {L"wg", L"0", L"弯勾", 1},
        };
    };
    CParms first;
    GJCell::DeclareTemplate(first, 2, L"C", 8.0f, L"5");
    check(first, rows(L"2.箍筋", L"C", L"8.0", L"5"));
    // What a run writes back into the first list.
    first.GetParm(L"cd")->SetParmValue(L"1200");
    first.GetParm(L"wg")->SetType(CParm::NUMBER);
    first.GetParm(L"DJ")->SetCaption(L"lap");
    first.GetParm(L"gjth")->SetParmName(L"gjth2");

    CParms second;
    GJCell::DeclareTemplate(second, 3, L"B", 10.0f, L"");
    check(second, rows(L"3.箍筋", L"B", L"10.0", L""));
    EXPECT_NE(second.GetParmMacro().Find(L"var cd = 0;\r\n"), -1);
    EXPECT_EQ(first.GetValue(L"cd"), L"1200");
    EXPECT_EQ(first.GetParm(L"gjth"), nullptr);
}
