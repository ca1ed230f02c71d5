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
#include <sstream>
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

    // The whole demo after a statement on the calculated copy (none: as it
    // is), calculated again and billed: every component's stored rows, and
    // what calc says of the components and the settings (its count line,
    // which holds a time, left out).
    struct Whole
    {
        hosttest::HostRun calc, bill;
        std::vector<std::string> rows, lines;
    };
    Whole CalcWhole(const std::string& statement)
    {
        FreshCopy();
        EXPECT_TRUE(statement.empty() || Sql(db).Exec(statement)) << statement;
        Whole e{hosttest::Calc(db), hosttest::Tavrin({"bill", db}), {}, {}};
        const Sql sql(db);
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            for (const std::string& row : StoredRows(sql, std::stoi(id))) e.rows.push_back(row);
        std::istringstream in(e.calc.err);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("component ", 0) == 0 || line.rfind("setting ", 0) == 0) e.lines.push_back(line);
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
    std::map<std::string, Whole> plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        if (!plain.count(c.plain)) plain[c.plain] = CalcWhole(c.plain);
        const Whole& want = plain[c.plain];
        ASSERT_EQ(0, want.calc.status) << want.calc.err;
        const Whole got = CalcWhole(c.written);
        EXPECT_EQ(0, got.calc.status) << got.calc.err;
        EXPECT_EQ(0, got.bill.status) << got.bill.err;
        EXPECT_EQ(want.bill.out, got.bill.out);
        EXPECT_EQ(want.rows, got.rows);
    }
}

// What reaches a rule script of a number field or of a formula is what the
// engine read of it, and the row check reads a run's formula the same way.
// Each case is one value written otherwise, judged against the plain value
// that means the same: the same stored rows, bill and lines, where a line or
// a row shows the value, with the written text in place of the plain one.
// A number field's "inf" is no number, as "NaN" is none; a formula's "070"
// is 70 (the script engine would read the octal 56), "+010" 10; "0x10"
// inside a formula is as much no number as alone; "-0" is not below 0.
TEST_F(HostNumberForms, AValueReachesTheScriptsAsTheEngineReadsIt)
{
    auto setting = [](const char* name, const std::string& value) {
        return "UPDATE rebar_setting SET parmvalue = " + SqlText(value) + " WHERE parmname = " + SqlText(name);
    };
    auto parm = [](int com, const char* name, const std::string& value) {
        return "UPDATE component_parm SET parmvalue = " + SqlText(value) + " WHERE com_id = " + std::to_string(com) +
               " AND parmname = " + SqlText(name);
    };
    // A cell of KL1's other-bar row (figure 195, "2*(B+H)+2*LW", coefficient 1).
    auto otherBar = [](const char* column, const std::string& was, const std::string& value) {
        const std::string open = std::string("<Col name=\"") + column + "\">";
        return "UPDATE component_input SET value = replace(value, " + SqlText(open + was + "<") + ", " +
               SqlText(open + value + "<") + ") WHERE com_id = 1001 AND field = 'qtgjcontent'";
    };
    auto lastLine = [](const char* script, const std::string& line) {
        return "UPDATE macro SET content = content || char(10) || " + SqlText(line) + " WHERE key = " + SqlText(script);
    };
    // The project's lap form of every type and floor without one of its own (6 to 40 mm: form 1).
    auto lapForm = [](const std::string& value) {
        return "UPDATE lap_form SET value = " + SqlText(value) +
               " WHERE floor_id IS NULL AND com_type IS NULL AND zjfw = '6-40'";
    };
    const char kTies[] = "构件法\\平法宏\\梁\\梁拉筋.js";                 // KL1's ties: "Bb-2*bhc+2*d+2*LW"
    const char kCorbelHoops[] = "向导法宏\\牛腿柱\\水平箍筋1.js";          // NZ1's hoops: 2230 long
    struct Case
    {
        const char* name;
        std::string written, plain; // statements on the calculated demo; an empty plain is the demo itself
        std::string writtenText, plainText; // the value as a line or the bill says it; empty: none says it
        bool shownInRows;           // a row shows the value as the script wrote it
    };
    const std::string jt = "2*(B+H)+2*LW";
    const Case cases[] = {
        {"a lap setting with a leading zero", setting("DJ3", "070*d"), setting("DJ3", "70*d"), "", "", false},
        {"a figure formula with a signed number", otherBar("JTFormula", jt, "+010*LW"), otherBar("JTFormula", jt, "10*LW"),
         "", "", false},
        {"a count coefficient with a sign", otherBar("xl", "1", "+1"), "", "", "", false},
        {"a count coefficient in exponent form", otherBar("xl", "1", "1e0"), "", "", "", false},
        {"a count coefficient with blanks", otherBar("xl", "1", " 1 "), "", "", "", false},
        {"stirrup hook factors written in other forms", setting("GJWG", "+11.9|1.19e1|11.90| 11.9 |6.9|6.9|6.9|6.9"), "",
         "", "", false},
        {"bar hook factors written in other forms", setting("ZJWG", "6.250|+3.5|1.2e1|0.0"), "", "", "", false},
        {"a size written inf", parm(1004, "h", "inf"), parm(1004, "h", "NaN"), "inf", "NaN", false},
        {"a size written nan", parm(1004, "h", "nan"), parm(1004, "h", "NaN"), "nan", "NaN", false},
        {"a size written as an exponent alone", parm(1004, "h", "e5"), parm(1004, "h", "NaN"), "e5", "NaN", false},
        {"a stair's step height written inf", parm(1006, "hs", "inf"), parm(1006, "hs", "NaN"), "inf", "NaN", false},
        {"a number setting written inf", setting("bfl", "inf"), setting("bfl", "NaN"), "inf", "NaN", false},
        {"a lap form with a leading zero", lapForm("070"), lapForm("70"), "", "", false},
        {"a lap form left empty", lapForm(""), "", "", "", false},
        {"a lap form written Infinity", lapForm("Infinity"), lapForm("0x10"), "Infinity", "0x10", false},
        {"a run's formula with a hexadecimal part", lastLine(kTies, "expression = \"Bb-2*bhc+2*d+2*LW+0x10\";"),
         lastLine(kTies, "expression = \"0x10\";"), "Bb-2*bhc+2*d+2*LW+0x10", "0x10", false},
        {"a run's formula of figures with -0", lastLine(kCorbelHoops, "expression = \"-0+\" + cd;"),
         lastLine(kCorbelHoops, "expression = \"0+\" + cd;"), "-0+2230", "0+2230", true},
    };
    auto replaced = [](std::string text, const Case& c) {
        if (c.plainText.empty()) return text;
        for (size_t at = text.find(c.plainText); at != std::string::npos; at = text.find(c.plainText, at + c.writtenText.size()))
            text.replace(at, c.plainText.size(), c.writtenText);
        return text;
    };
    std::map<std::string, Whole> plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!plain.count(c.plain)) plain[c.plain] = CalcWhole(c.plain);
        const Whole& want = plain[c.plain];
        const Whole got = CalcWhole(c.written);
        EXPECT_EQ(want.calc.status, got.calc.status) << got.calc.err;
        EXPECT_EQ(want.bill.status, got.bill.status);
        EXPECT_EQ(replaced(want.bill.out, c), got.bill.out);
        std::vector<std::string> lines;
        for (const std::string& line : want.lines) lines.push_back(replaced(line, c));
        EXPECT_EQ(lines, got.lines) << got.calc.err;
        std::vector<std::string> rows = want.rows;
        if (c.shownInRows)
            for (std::string& row : rows) row = replaced(row, c);
        EXPECT_EQ(rows, got.rows);
    }
    // The plain values themselves: a refused number or formula is named, the
    // others calculate, and the lap's 70 is no 56: the demo's "56*d" bills otherwise.
    EXPECT_EQ(0, plain[""].calc.status);
    EXPECT_EQ(0, plain[setting("DJ3", "70*d")].calc.status);
    EXPECT_NE(plain[""].bill.out, plain[setting("DJ3", "70*d")].bill.out);
    EXPECT_EQ(std::vector<std::string>{"component 1004: parameter h = \"NaN\": not a number"},
              plain[parm(1004, "h", "NaN")].lines);
    const Whole& hex = plain[lastLine(kTies, "expression = \"0x10\";")];
    EXPECT_EQ(1, hex.calc.status);
    EXPECT_NE(std::string::npos, hex.calc.err.find(" set expression = 0x10: not a formula")) << hex.calc.err;
    EXPECT_EQ(0, plain[lastLine(kCorbelHoops, "expression = \"0+\" + cd;")].calc.status);
    // A lap form no number writes would reach the scripts as code: named for
    // every component it stops; 70 is a form of its own, the rows of no form 1.
    const Whole& hexForm = plain[lapForm("0x10")];
    EXPECT_EQ(1, hexForm.calc.status);
    EXPECT_NE(std::string::npos, hexForm.calc.err.find("setting DJXS (lap_form row 1) = \"0x10\": not a number"))
        << hexForm.calc.err;
    EXPECT_EQ(0, plain[lapForm("70")].calc.status);
    EXPECT_NE(plain[""].bill.out, plain[lapForm("70")].bill.out);
}

} // namespace
