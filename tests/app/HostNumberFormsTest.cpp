// A number a rule script hands back is read whole, whatever its form: the
// script engine writes numbers below 1e-6 (and from 1e21 up) in exponent form,
// so "1e-9" must be the 0.000000001 it is, never the 1 its first digit says.
// Each case gives a demo script a last line twice, once in exponent form and
// once in decimals: both end alike, rows and all, and as the count or figure
// says: a count whose whole part is 0, or a figure parameter below 1 (an empty
// one counts as 0), marks its row (the figure's parameter stored as 0), no
// run fails, and calc, bill and the component's results exit 1.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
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
const char kWallVerticalBars[] = "向导法宏\\剪力墙(一次搭接)\\无洞口\\竖向钢筋1.js";

struct Ending
{
    hosttest::HostRun calc, bill, results;
    std::vector<std::string> rows;
    std::vector<std::string> errorRows;   // the JTParms of the rows marked as errors
};

class HostNumberForms : public hosttest::CalculatedDemo
{
protected:
    HostNumberForms() : CalculatedDemo("tavrin-number-forms") {}

    Ending Run(const char* script, const std::string& lastLine, int component)
    {
        EXPECT_TRUE(FreshCopyWithLastLine(script, lastLine));
        Ending e{hosttest::Calc(db), hosttest::Tavrin({"bill", db}),
                 hosttest::Tavrin({"results", db, std::to_string(component)}), {}, {}};
        const Sql sql(db);
        e.rows = StoredRows(sql, component);
        e.errorRows = sql.Rows("SELECT COALESCE(JTParms, '') FROM result_row WHERE com_id = ?1 AND errortype = '1' "
                               "UNION ALL SELECT COALESCE(JTParms, '') FROM graphic_result_row WHERE comid = ?1 "
                               "AND errortype = '1'",
                               component);
        return e;
    }
};

TEST_F(HostNumberForms, ANumberInExponentFormIsTheNumberItsDecimalsWrite)
{
    struct Case
    {
        const char* name;
        const char* script;
        int component;
        std::string exponent, decimals;
        const char* figureParm;   // the figure parameter the row is marked for; null: the count
    };
    const Case cases[] = {
        {"count 1e-9", kThroughBars, 1001, "GJSL = 1e-9;", "GJSL = 0.000000001;", nullptr},
        {"figure parameter 9e-7", kWallVerticalBars, 1061, "L = 9e-7;", "L = 0.0000009;", "L"},
        // Figure 1's one parameter is L.
        {"figure parameter left empty", kThroughBars, 1001, "gjth = 1; L = \"\";", "gjth = 1; L = 0;", "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = StoredRows(Sql(calculated), c.component);
        const Ending exponent = Run(c.script, c.exponent, c.component);
        const Ending decimals = Run(c.script, c.decimals, c.component);
        EXPECT_EQ(decimals.rows, exponent.rows);
        EXPECT_EQ(decimals.errorRows, exponent.errorRows);
        const std::string component = "component " + std::to_string(c.component) + ": ";
        for (const Ending* e : {&exponent, &decimals}) {
            EXPECT_EQ(1, e->calc.status) << e->calc.err;
            EXPECT_EQ(1, e->bill.status) << e->bill.err;
            EXPECT_EQ(1, e->results.status) << e->results.err;
            EXPECT_NE(std::string::npos, e->calc.err.find(component)) << e->calc.err;
        }
        // Marked as an error, as the README says: the row stays, and no run fails.
        EXPECT_EQ(std::string::npos, exponent.calc.err.find(component + "rule script ")) << exponent.calc.err;
        ASSERT_EQ(1u, exponent.errorRows.size()) << exponent.calc.err;
        EXPECT_EQ(before.size(), exponent.rows.size());
        EXPECT_NE(std::string::npos, exponent.calc.err.find(component + "1 error row")) << exponent.calc.err;
        if (c.figureParm) {
            const std::string zero =
                std::string(c.figureParm) + "</Col><Col name=\"ParmValue\">0</Col>";
            EXPECT_NE(std::string::npos, exponent.errorRows[0].find(zero)) << exponent.errorRows[0];
        }
    }
}

// A value whose field holds a number means that number however it is
// written: "1", "1.0", "+1" and "1e0" give the same rows. Readers that
// compared the text with "1" or "2" took the other forms as another code,
// each with exit 0: KL1's side bars split per span, Q1's 62 dowels went, the
// wall's vertical lap and AZ1's lap form changed. Each form is judged against
// the whole project calculated with the plain value: every stored row, and
// the bill.
TEST_F(HostNumberForms, ANumberWrittenInAnyFormGivesTheRowsOfThePlainNumber)
{
    auto parm = [](int com, const char* name, const std::string& value) {
        return "UPDATE component_parm SET parmvalue = " + SqlText(value) + " WHERE com_id = " + std::to_string(com) +
               " AND parmname = " + SqlText(name);
    };
    auto lapForm = [](const std::string& value) { return "UPDATE lap_form SET value = " + SqlText(value) + " WHERE value = '1'"; };
    struct Case
    {
        std::string plain, written;   // statements on the demo project
    };
    const Case cases[] = {
        {parm(1001, "yjpjxz", "1"), parm(1001, "yjpjxz", "1.0")},
        {parm(1001, "yjpjxz", "1"), parm(1001, "yjpjxz", "+1")},
        {parm(1001, "yjpjxz", "1"), parm(1001, "yjpjxz", "1e0")},
        {parm(1003, "S_dcqjs", "2"), parm(1003, "S_dcqjs", "2.0")},
        {parm(1003, "S_dcqjs", "2"), parm(1003, "S_dcqjs", "+2")},
        {parm(1003, "SJDJ", "1"), parm(1003, "SJDJ", "+1")},
        {parm(1003, "SJDJ", "1"), parm(1003, "SJDJ", "1e0")},
        {lapForm("1"), lapForm("+1")},
        {lapForm("1"), lapForm("1e0")},
        // KZ1 without its hanger figure: "2.0" is no other choice than "2".
        {parm(1002, "zdjqj", "2"), parm(1002, "zdjqj", "2.0")},
    };
    struct Ending
    {
        hosttest::HostRun calc, bill;
        std::vector<std::string> rows;
    };
    auto run = [&](const std::string& statement) {
        FreshCopy();
        EXPECT_TRUE(Sql(db).Exec(statement)) << statement;
        Ending e{hosttest::Calc(db), hosttest::Tavrin({"bill", db}), {}};
        const Sql sql(db);
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            for (const std::string& row : StoredRows(sql, std::stoi(id))) e.rows.push_back(row);
        return e;
    };
    std::map<std::string, Ending> plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        if (!plain.count(c.plain)) plain[c.plain] = run(c.plain);
        const Ending& want = plain[c.plain];
        ASSERT_EQ(0, want.calc.status) << want.calc.err;
        const Ending got = run(c.written);
        EXPECT_EQ(0, got.calc.status) << got.calc.err;
        EXPECT_EQ(0, got.bill.status) << got.bill.err;
        EXPECT_EQ(want.bill.out, got.bill.out);
        EXPECT_EQ(want.rows, got.rows);
    }
}

} // namespace
