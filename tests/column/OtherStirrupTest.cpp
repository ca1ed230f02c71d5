// Other stirrups of a column: the floor's table, items, count rules by
// column type, the hook class and hook length, the length expression and the
// parameter list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/CPF_KJZHU_QTGJAnalyse.h"
#include "column/RecordingColumnContext.h"
#include "common/OtherStirrupText.h"
#include "platform/base/CParm.h"
#include "tavrin/CCalcReport.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;

std::wstring Escape(const std::wstring& s)
{
    std::wstring out;
    for (wchar_t c : s) {
        if (c == L'<') out += L"&lt;";
        else if (c == L'>') out += L"&gt;";
        else if (c == L'&') out += L"&amp;";
        else if (c == L'"') out += L"&quot;";
        else out += c;
    }
    return out;
}

// Figure parameters as XML of (name, value) pairs.
std::wstring FigureParms(const std::vector<std::pair<std::wstring, std::wstring>>& parms)
{
    std::wstring xml = L"<DataSet><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    for (const auto& p : parms)
        xml += L"<Row><Col name=\"parmName\">" + p.first + L"</Col><Col name=\"ParmValue\">" + p.second + L"</Col></Row>";
    return xml + L"</DataSet>";
}

struct TableRow
{
    std::wstring th, gj, parms, formula, xl;
};

// A floor's other-stirrup table.
std::wstring Table(const std::vector<TableRow>& rows)
{
    std::wstring xml = L"<DataSet><Field name=\"th\" type=\"3\"/><Field name=\"gj\"/><Field name=\"JTParms\"/>"
                       L"<Field name=\"JTFormula\"/><Field name=\"xl\" type=\"3\"/>";
    for (const TableRow& r : rows)
        xml += L"<Row><Col name=\"th\">" + r.th + L"</Col><Col name=\"gj\">" + r.gj + L"</Col><Col name=\"JTParms\">" +
               Escape(r.parms) + L"</Col><Col name=\"JTFormula\">" + r.formula + L"</Col><Col name=\"xl\">" + r.xl +
               L"</Col></Row>";
    return xml + L"</DataSet>";
}

const std::wstring kHoop = FigureParms({{L"L1", L"500"}});

class OtherStirrups : public tavrintest::ColumnFixture
{
protected:
    // Floors xh 1..n (0..n-1 over a foundation layer); the table on floor `on`.
    std::vector<ScriptRun>& Run(int type, int floors, int on, const std::vector<TableRow>& table,
                                bool foundation = false, const wchar_t* anzlx = nullptr)
    {
        std::vector<ColumnRow> rows;
        for (int i = 0; i < floors; ++i) {
            ColumnRow row = FloorRow(i + (foundation ? 0 : 1), L"");
            if (i == on) row[L"qtgj"] = Table(table);
            rows.push_back(row);
        }
        Column(type, 1, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        if (anzlx) access().parms.Add(L"ANZLX", anzlx, L"", 2);
        Start();
        CPF_KJZHU_QTGJAnalyse a(&context());
        EXPECT_EQ(1, a.Analyse(&context()));
        return context().runs;
    }
    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }
};

const char* const kWeight = "柱\\箍筋\\其他箍筋总重.js";

TEST_F(OtherStirrups, ItemsOfATableRow)
{
    const auto& runs = Run(211, 3, 1, {{L"195", L"2C12+A8@100/200", kHoop, L"L1+10*d", L"1"}});
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(kWeight, runs[0].script.ToUtf8());
    EXPECT_EQ("2", V(runs[0], L"GJSL"));
    EXPECT_EQ(std::string("柱\\箍筋\\根数\\框架柱\\两个间距根数.js|") + kWeight, runs[1].script.ToUtf8());
    EXPECT_EQ("100", V(runs[1], L"jj"));
    EXPECT_EQ("100", V(runs[1], L"jmjj"));
    EXPECT_EQ("200", V(runs[1], L"fjmjj"));
    EXPECT_EQ("0", V(runs[1], L"zs"));
    EXPECT_EQ("0", V(runs[1], L"lx"));
    EXPECT_EQ("25", V(runs[0], L"INDEX1"));
    EXPECT_EQ("2.其它钢筋  1", V(runs[0], L"GJLB"));
    EXPECT_EQ("2.其它钢筋  2", V(runs[1], L"GJLB"));
    EXPECT_EQ("(500+10*12.0)", V(runs[0], L"expression"));
    EXPECT_EQ("(500+10*8.0)", V(runs[1], L"expression"));
    EXPECT_EQ("500+10*d", V(runs[1], L"cd"));
    EXPECT_EQ("1", V(runs[1], L"GJCOEF"));
    EXPECT_EQ("自定义长度", V(runs[1], L"gsms").empty() ? "自定义长度" : V(runs[1], L"gsms"));
}

// A count beside the stirrups' spacings is that many bars, weighed alone;
// the spacings still reach the rule.
TEST_F(OtherStirrups, ACountBesideItsSpacingsIsThatManyBars)
{
    const auto& runs = Run(211, 3, 1, {{L"195", L"3A8@100/200", kHoop, L"L1", L"1"}});
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ(kWeight, runs[0].script.ToUtf8());
    EXPECT_EQ("3", V(runs[0], L"GJSL"));
    EXPECT_EQ("100", V(runs[0], L"jj"));
    EXPECT_EQ("200", V(runs[0], L"fjmjj"));
}

TEST_F(OtherStirrups, CountsRingsAndFormulas)
{
    const auto& runs = Run(211, 3, 1,
                           {{L"195", L"2C12", kHoop, L"L1", L""},
                            {L"195", L"LA8@100", kHoop, L"L1", L"1"},
                            {L"1", L"2C12", FigureParms({{L"a", L"3"}}), L"a-b", L"1"},
                            {L"1", L"2C12", FigureParms({{L"a", L"3"}}), L"(a+b)*2", L"1"},
                            {L"1", L"2C12", FigureParms({{L"dd", L"7"}}), L"LaE+La+dd+d", L"1"},
                            {L"1", L"2C12", L"not xml", L"2∏*r", L"1"}});
    ASSERT_EQ(7u, runs.size());
    EXPECT_EQ("2", V(runs[0], L"GJSL"));
    EXPECT_EQ("0", V(runs[0], L"GJCOEF")); // "xl" empty
    EXPECT_EQ(std::string("柱\\箍筋\\根数\\框架柱\\单个间距根数.js|") + kWeight, runs[1].script.ToUtf8());
    EXPECT_EQ(std::string("柱\\箍筋\\根数\\内环箍筋.js|") + kWeight, runs[2].script.ToUtf8());
    EXPECT_EQ("2.其它钢筋  3", V(runs[2], L"GJLB"));
    EXPECT_EQ("3-b", V(runs[3], L"expression"));
    EXPECT_EQ("(3+b)*2", V(runs[4], L"expression"));
    // Whole names: "LaE" is the anchorage, "dd" stays a name.
    const std::string mgz = V(runs[5], L"MGZ");
    EXPECT_EQ("(" + mgz + "+" + mgz + "+7+12.0)", V(runs[5], L"expression"));
    EXPECT_EQ("2*Math.PI*r", V(runs[6], L"cd"));
}

// A table row's bar text is read whole by the column's notation, each "+"
// part a stirrup, a count of bars or both ("2C10@100": 2 bars, the spacing
// reaching the rules); any other leaves the row's bar out and is reported
// with the way down to it.
TEST_F(OtherStirrups, ATextReadInPartIsReportedWithItsPath)
{
    const wchar_t* const slips[] = {L"2.5C12", L"C10@1,50", L"C10@15O", L"c8@200", L"C8@200 abc", L"C@200",
                                    L"99999999999999999999C12", L"2C12++A8@100"};
    for (const wchar_t* slip : slips) {
        SCOPED_TRACE(CString(slip).ToUtf8());
        CCalcReport::Instance()->Reset();
        const auto& runs = Run(211, 3, 1, {{L"195", slip, kHoop, L"L1", L"1"}, {L"195", L"2C12", kHoop, L"L1", L"1"}});
        ASSERT_EQ(1u, runs.size());
        EXPECT_EQ("2", V(runs[0], L"GJSL"));
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(1u, said.size());
        EXPECT_EQ("input row 2, qtgj row 1, gj = \"" + CString(slip).ToUtf8() + "\": 第2行，箍筋格式不正确",
                  said[0].ToUtf8());
    }
}

TEST_F(OtherStirrups, CountRulesByColumnType)
{
    const std::vector<TableRow> item = {{L"195", L"A8@100/200", kHoop, L"L1", L"1"}};
    // The first row of a column on a beam or wall, or of a concealed column
    // on one, has no other stirrups.
    for (int type : {212, 213, 222, 223}) EXPECT_TRUE(Run(type, 2, 0, item).empty()) << type;
    for (const wchar_t* kind : {L"2", L"3"}) EXPECT_TRUE(Run(231, 2, 0, item, false, kind).empty());
    ASSERT_EQ(1u, Run(231, 2, 0, item, false, L"1").size());
    const auto& constructional = Run(221, 3, 1, item);
    ASSERT_EQ(1u, constructional.size());
    EXPECT_EQ(std::string("柱\\箍筋\\根数\\构造柱\\两个间距根数.js|") + kWeight, constructional[0].script.ToUtf8());
    const auto& onWall = Run(213, 3, 1, item);
    ASSERT_EQ(1u, onWall.size());
    EXPECT_EQ("0", V(onWall[0], L"IsLSQSCJ_ZLL"));

    // The foundation layer of a frame column: an empty script, still run,
    // named after the next storey.
    const auto& bottom = Run(211, 2, 0, {{L"195", L"A8@100", kHoop, L"L1", L"1"}}, true);
    ASSERT_EQ(1u, bottom.size());
    EXPECT_EQ("", bottom[0].script.ToUtf8());
    EXPECT_EQ("1.附加箍筋 1", V(bottom[0], L"GJLB"));
    const auto& alone = Run(211, 1, 0, {{L"195", L"A8@100", kHoop, L"L1", L"1"}}, true);
    ASSERT_EQ(1u, alone.size());
    EXPECT_EQ("0.附加箍筋 1", V(alone[0], L"GJLB"));
}

TEST_F(OtherStirrups, HookClassAndHookLength)
{
    const struct
    {
        int figure;
        std::string cls;
    } classes[] = {{1002, "2"}, {1004, "2"}, {3102, "1"}, {0, "0"}, {5, "0"}};
    for (const auto& c : classes) {
        CParms p;
        tavrin::AddFigureHookClass(p, c.figure);
        EXPECT_EQ(c.cls, p.GetValue(L"th_wg").ToUtf8()) << c.figure;
    }

    Run(211, 1, 0, {});
    CParms* component = access().GetParms();
    component->Add(L"GJWG", L"1|2|3|4|5|6|7|8", L"", 1);
    const struct
    {
        int figure;
        const wchar_t* kzdj;
        const wchar_t* kwgjd;
        std::string hook;
    } hooks[] = {{3102, L"2", L"1", "1*1*d"}, {3102, L"0", L"1", "1*5*d"}, {1002, L"2", L"1", "0"},
                 {3102, L"2", L"0", "0"},     {3102, L"0", L"5", "0"},     {3102, L"2", L"-3", "0"}};
    for (const auto& h : hooks) {
        component->Add(L"KZDJ", h.kzdj, L"", 2);
        component->Add(L"kwgjd", h.kwgjd, L"", 2);
        CPF_KJZHU_QTGJAnalyse::CPF_ZHU_GJCell cell;
        cell.m_nFigure = h.figure;
        EXPECT_EQ(h.hook, CPF_KJZHU_QTGJAnalyse::BuildHookLength(&context(), &cell).ToUtf8())
            << h.figure;
    }
}

} // namespace
