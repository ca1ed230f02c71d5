// A rule script that succeeds with a wrong answer, as the host meets it: one
// demo script given a last line (or emptied) in a copy of the calculated
// demo, the project calculated again and billed. The component is named with
// the script, the variable and the value (a value one script hands on to the
// next of its run with the script that set it), calc and bill exit 1, and the
// component keeps its other bars; every other component stays whole. An
// empty candidate of the wizard method still declines. A row's grade,
// diameter and weight are held against the project's unit weights.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "platform/mfc/CString.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

namespace fs = std::filesystem;

using hosttest::Sql;
using hosttest::SqlText;
using hosttest::StoredRows;

const char kThroughBars[] = "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js";
// The count of a span's stirrups at one spacing, handed on to each piece's
// length script and to the other stirrups' weight script in the same run.
const char kStirrupCount[] = "构件法\\平法宏\\梁\\框架梁\\箍筋\\根数\\非悬挑端单个间距根数.js";
const char kSlabBottomBars[] = "向导法宏\\异形板\\底筋2.js";
const char kWallRightColumn[] = "向导法宏\\剪力墙(一次搭接)\\水平\\一型端柱右1.js";
// A pile cap's top bars for caps deeper than 1500: the demo's cap is not.
const char kDeepCapBars[] = "向导法宏\\承台\\矩形承台\\上部水平分布筋2.js";

struct Case
{
    const char* name;
    const char* script;
    const char* lastLine;   // null: the script emptied
    int component;
    std::vector<std::string> says;   // on calc's standard error; none: the run is whole
    size_t lost = 1;                 // the rows of the runs it fails
};

class HostAnswer : public hosttest::CalculatedDemo
{
protected:
    HostAnswer() : CalculatedDemo("tavrin-answer") {}
};

TEST_F(HostAnswer, AWrongAnswerNamesItsComponentAndFailsTheRun)
{
    const std::string through = std::string("component 1001: rule script ") + kThroughBars + " set ";
    const std::string kNoGrade =
        "a grade the project's unit weights (specific_gravity) do not hold: its bars cannot be weighed\n";
    const Case cases[] = {
        {"length NaN", kThroughBars, "cd = NaN;", 1001, {through + "cd = NaN: not a number\n"}},
        {"negative length", kThroughBars, "cd = -5000;", 1001, {through + "cd = -5000: below 0\n"}},
        {"length a text", kThroughBars, "cd = 'abc';", 1001, {through + "cd = abc: not a number\n"}},
        {"count NaN", kThroughBars, "GJSL = NaN;", 1001, {through + "GJSL = NaN: not a number\n"}},
        {"negative count", kThroughBars, "GJSL = -2;", 1001, {through + "GJSL = -2: below 0\n"}},
        {"count undefined", kThroughBars, "GJSL = undefined;", 1001, {through + "GJSL = undefined: not a number\n"}},
        {"figure number 1e15", kThroughBars, "gjth = 1e15;", 1001,
         {through + "gjth = 1000000000000000: out of range\n"}},
        {"wizard slab count NaN", kSlabBottomBars, "GJSL = NaN;", 1031,
         {std::string("component 1031: rule script ") + kSlabBottomBars + " set GJSL = NaN: not a number\n"}},
        {"plane-notation script emptied", kThroughBars, nullptr, 1001,
         {std::string("component 1001: 1 rule-script run failed: rule script not found: ") + kThroughBars + "\n",
          std::string("rule scripts the project lacks: 1\n  ") + kThroughBars + "\n"}},
        // The bend goes negative: the row's formula in figures keeps its
        // positive bends while the length loses 5,150.
        {"wall row contradicting its formula", kWallRightColumn, "ywg = -5000;", 1061,
         {"component 1061: rule script 向导法宏\\剪力墙(一次搭接)\\水平\\一型端柱左1.js|",
          " set cd = 1120, while expression = 585+4800+585+150 gives 6120: the row contradicts itself\n"}},
        {"wizard candidate emptied", kDeepCapBars, nullptr, 1051, {}},
        // What a script hands on to the next of its run is judged as an answer.
        {"count handed on as null", kStirrupCount, "GJSL = null;", 1001,
         {std::string("component 1001: rule script ") + kStirrupCount + " set GJSL = null: not a number\n"}},
        // The texts the engine writes for a value that is none are no formulas.
        {"formula null", kThroughBars, "expression = null;", 1001, {through + "expression = null: not a formula\n"}},
        {"formula description undefined", kThroughBars, "gsms = undefined;", 1001,
         {through + "gsms = undefined: not a formula\n"}},
        {"formula naming NaN", kThroughBars, "expression = 'Lnz+' + NaN;", 1001,
         {through + "expression = Lnz+NaN: not a formula\n"}},
        {"lap of Infinity", kThroughBars, "DJ = '2*' + 1 / 0;", 1001,
         {through + "DJ = 2*Infinity: not an arithmetic formula\n"}},
        // The row as a whole, held against the project's unit weights: KL1's
        // through bars are 2 of C22, 24084 mm, at 2.98 kg/m.
        {"grade NaN", kThroughBars, "JB = NaN;", 1001, {through + "JB = NaN: " + kNoGrade}},
        {"grade a letter the weights lack", kThroughBars, "JB = \"Q\";", 1001, {through + "JB = Q: " + kNoGrade}},
        {"grade empty", kThroughBars, "JB = \"\";", 1001, {through + "JB = \"\": " + kNoGrade}},
        {"weight the figures do not give", kThroughBars, "GJ_weight = 999999999;", 1001,
         {through + "GJ_weight = 999999999: the row's 2 bars of C22, 24084 mm, weigh 143.54 kg\n"}},
        {"diameter the weights lack", kThroughBars, "d = 7;", 1001,
         {through + "d = 7: the project's unit weights (specific_gravity) have no bar C7: its bars cannot be weighed\n"}},
        {"diameter the weight does not bear out", kThroughBars, "d = 25;", 1001,
         {through + "GJ_weight = 143.541: the row's 2 bars of C25, 24084 mm, weigh 185.447 kg\n"}},
    };
    std::vector<std::string> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCopy();
        const std::string content =
            c.lastLine ? "content || char(10) || " + SqlText(c.lastLine) : std::string("''");
        ASSERT_TRUE(Sql(db).Exec("UPDATE macro SET content = " + content + " WHERE key = " + SqlText(c.script)));
        before = StoredRows(Sql(calculated), c.component);

        const hosttest::HostRun calc = hosttest::Calc(db);
        const hosttest::HostRun bill = hosttest::Tavrin({"bill", db});
        const std::vector<std::string> rows = StoredRows(Sql(db), c.component);
        if (c.says.empty()) {
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_EQ(0, bill.status) << bill.err;
            EXPECT_EQ(before, rows);
            continue;
        }
        EXPECT_EQ(1, calc.status);
        for (const std::string& says : c.says)
            EXPECT_NE(std::string::npos, calc.err.find(says)) << says << "\n" << calc.err;
        EXPECT_NE(std::string::npos, calc.err.find("21 components: 20 calculated, 1 failed")) << calc.err;
        EXPECT_EQ(1, bill.status);
        const std::string shortRows = "component " + std::to_string(c.component) + ": its rows may be short: ";
        EXPECT_NE(std::string::npos, bill.err.find(shortRows)) << bill.err;
        EXPECT_NE(std::string::npos, bill.out.find("the bill holds 20 of the project's 21 components whole"))
            << bill.out;
        // The run wrote no row; the component's other bars are there.
        EXPECT_EQ(before.size() - c.lost, rows.size());
    }
}

// Every row the demo calculates weighs what its count, length and the
// project's unit weight of its grade and diameter give, to the hundredth the
// merged rows hold their weights to: the check of a row refuses none of them
// (the demo calculates with exit 0). The rows walked are at least the demo's
// 130 rows and 20 drawn ones.
TEST_F(HostAnswer, EveryRowTheDemoCalculatesAgreesWithItsUnitWeight)
{
    const Sql sql(calculated);
    const std::string rows =
        "(SELECT 'row' AS kind, com_id, row_no, GJJB, ZJ, GS, CD, ZZ FROM result_row UNION ALL "
        "SELECT 'drawn row', comid, id, GJJB, ZJ, GS, CD, ZZ FROM graphic_result_row)";
    const std::vector<std::string> reached = sql.Rows("SELECT kind, count(*) FROM " + rows + " GROUP BY kind");
    ASSERT_EQ(2u, reached.size());
    EXPECT_GE(std::stoi(reached[0].substr(reached[0].find('\x1f') + 1)), 20) << reached[0];
    EXPECT_GE(std::stoi(reached[1].substr(reached[1].find('\x1f') + 1)), 130) << reached[1];
    const std::vector<std::string> disagree = sql.Rows(
        "SELECT r.kind || ' ' || r.com_id || '/' || r.row_no || ': ' || r.GS || ' of ' || r.GJJB || r.ZJ || ', ' || "
        "r.CD || ' mm, ' || r.ZZ || ' kg at ' || COALESCE(s.weight, 'no unit weight') FROM " + rows +
        " r LEFT JOIN specific_gravity s ON s.jb = r.GJJB AND s.d = r.ZJ "
        "WHERE s.weight IS NULL OR abs(r.ZZ - r.GS * r.CD / 1000.0 * s.weight) > 0.01");
    EXPECT_TRUE(disagree.empty()) << disagree.front();
}

} // namespace
