// Every number a project stores in its result rows is read whole, in the rows
// of both methods, kept over a recalculation (result type "2") or not: a text
// (one with leading digits too), a blob, or none where the bill needs a
// number is named with its component, row and column, never read by its
// leading digits, never counted as another number; calc never writes such a
// kept row again. The bill's sums are exact for every row the ranges admit,
// and create tells a column's own range. A table of cases, then the
// stored-rows walk over every number column of the schema.
#include <gtest/gtest.h>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "support/ScratchFolder.h"

namespace {

using hosttest::Has;
using hosttest::HostRun;
using hosttest::Sql;
using hosttest::Tavrin;

class HostStoredNumbers : public hosttest::CalculatedDemo
{
protected:
    HostStoredNumbers() : CalculatedDemo("tavrin-stored-numbers") {}
};

// The numbers of a stored row of table as SQL quotes each (its kind kept:
// '12' is no 12), but for what every save writes of each row it keeps: its
// number and the floor it was saved on.
std::string AsStored(const Sql& sql, const std::string& table, long long rowid)
{
    std::string quoted;
    for (const std::string& c :
         sql.Rows("SELECT name FROM pragma_table_info('" + table + "') WHERE upper(type) IN ('INTEGER', 'REAL') "
                  "AND name NOT IN ('row_no', 'component_floor')"))
        quoted += (quoted.empty() ? "" : " || ',' || ") + std::string("quote(\"") + c + "\")";
    const std::vector<std::string> row = sql.Rows("SELECT " + quoted + " FROM " + table + " WHERE rowid = ?1", rowid);
    return row.empty() ? std::string("(gone)") : row.front();
}

// The figures of the bill's "total" lines.
std::vector<std::string> Totals(const std::string& out)
{
    std::vector<std::string> totals;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("total", 0) == 0) totals.push_back(line.substr(line.find_last_of(' ') + 1));
    return totals;
}

// The bill's tables, without the line on how many components it holds whole.
std::string Tables(const std::string& out)
{
    const size_t held = out.find("\nthe bill ");
    return held == std::string::npos ? out : out.substr(0, held);
}

struct Case {
    const char* name;
    const char* edit;                    // SQL on the calculated demo; null: create instead
    const char* componentCsv;            // create: tables/component.csv
    const char* kept;                    // the kept row's table and a query of its rowid, "table|SELECT ...", or null
    int calc;                            // calc's status (create's)
    std::vector<std::string> calcSays;
    int bill = 0;                        // the bill's after calc
    std::vector<std::string> billSays = {};   // on its error
    const char* total = nullptr;         // both totals of the bill, or null
    int component = 0;                   // whose results after calc
    std::vector<std::string> resultsSays = {}; // on their output and error
};

TEST_F(HostStoredNumbers, AreReadWholeAndSummedExactly)
{
    const Case cases[] = {
        // Stored, the texts would be 12, 7 and 3, and the row on floor 3.
        {"a kept row with texts in TH, INDEX1 and cc",
         "UPDATE result_row SET resulttype = '2', TH = '12abc', INDEX1 = '7x', cc = '3abc' "
         "WHERE com_id = 1001 AND row_no = 1",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE com_id = 1001 AND resulttype = '2'", 1,
         {"component 1001: result row 1: TH = '12abc' is not a number\n"}, 1,
         {"  component 1001, result row 1: TH = '12abc' is not a number\n"}, nullptr, 1001,
         {"component 1001, result row 1: TH = '12abc' is not a number\n", " 12abc ", "weight in the bill: 0.00 kg\n"}},
        // Billed as it was, 8113.92 kg in all.
        {"a kept drawn row with a text in floorid",
         "UPDATE graphic_result_row SET resulttype = '2', floorid = '2x' WHERE id = "
         "(SELECT min(id) FROM graphic_result_row WHERE comid = 1081)",
         nullptr, "graphic_result_row|SELECT id FROM graphic_result_row WHERE resulttype = '2'", 1,
         {"component 1081: graphic result row ", ": floorid = '2x' is not a number\n"}, 1,
         {"  component 1081, graphic result row ", ": floorid = '2x' is not a number\n"}, nullptr, 1081,
         {": floorid = '2x' is not a number\n", "weight in the bill: 0.00 kg\n"}},
        {"a kept drawn row with a text in an axis",
         "UPDATE graphic_result_row SET resulttype = '2', TopAxis = 'A' WHERE id = "
         "(SELECT min(id) FROM graphic_result_row WHERE comid = 1081)",
         nullptr, "graphic_result_row|SELECT id FROM graphic_result_row WHERE resulttype = '2'", 1,
         {": TopAxis = 'A' is not a number\n"}, 1, {": TopAxis = 'A' is not a number\n"}, nullptr, 1081,
         {"weight in the bill: 0.00 kg\n"}},
        // Billed as 0 kg, or under no diameter.
        {"a kept row without a weight",
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount) "
         "VALUES (1004, 100, 'kept', 'C', 10, 2, 1000, NULL, '2', 2, 2)",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE resulttype = '2'", 1,
         {"component 1004: result row 100: ZZ = NULL is not a number\n"}, 1,
         {"  component 1004, result row 100: ZZ = NULL is not a number\n"}, nullptr, 1004,
         {"weight in the bill: 0.00 kg\n"}},
        {"a kept row without a diameter",
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount) "
         "VALUES (1004, 100, 'kept', 'C', NULL, 2, 1000, 1.234, '2', 2, 2)",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE resulttype = '2'", 1,
         {"component 1004: result row 100: ZJ = NULL is not a number\n"}, 1,
         {"  component 1004, result row 100: ZJ = NULL is not a number\n"}, nullptr, 1004, {}},
        // Counted once: the bill would hold 1.234 kg more. A number, it is
        // kept as stored, first of the component's rows.
        {"a kept row with a multiplier of 0",
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount) "
         "VALUES (1004, 100, 'kept', 'C', 10, 2, 1000, 1.234, '2', 2, 0)",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE resulttype = '2'", 1,
         {"component 1004: 1 row left out of the bill (values out of range)\n"}, 1,
         {"  component 1004, result row 1: ccAmount = 0 is below 1\n"}, "8110.44", 1004,
         {"component 1004, result row 1: ccAmount = 0 is below 1\n", "weight in the bill: 646.01 kg\n"}},
        {"a kept row with a multiplier of -2",
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount) "
         "VALUES (1004, 100, 'kept', 'C', 10, 2, 1000, 1.234, '2', 2, -2)",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE resulttype = '2'", 1,
         {"component 1004: 1 row left out of the bill (values out of range)\n"}, 1,
         {"  component 1004, result row 1: ccAmount = -2 is below 1\n"}, "8110.44", 1004, {}},
        // Both inside the bounds: 1e18 kg more, to the gram, by grade and by
        // family alike (added as doubles: 1000000000000001664.00 for its
        // line, and totals of ...8064.00 and ...7808.00).
        {"a kept row of 1e9 kg on a floor counted 1e9 times",
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount) "
         "VALUES (1004, 100, 'kept', 'C', 10, 1, 1000, 1e9, '2', 2, 1000000000)",
         nullptr, "result_row|SELECT rowid FROM result_row WHERE resulttype = '2'", 0, {}, 0, {},
         "1000000000000008110.44", 1004, {"weight in the bill: 1000000000000000646.01 kg\n"}},
        // The column's own range, above it as below.
        {"create with a component id of 2147483648", nullptr, "id,com_type\n2147483648,111\n", nullptr, 1,
         {"tables/component.csv:2: table component, column id = \"2147483648\": out of range (a whole number from 1 "
          "to 2147483647)\n"}},
        {"create with a component id of -1", nullptr, "id,com_type\n-1,111\n", nullptr, 1,
         {"tables/component.csv:2: table component, column id = \"-1\": out of range (a whole number from 1 to "
          "2147483647)\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.edit) {
            tavrintest::ScratchFolder folder("tavrin-stored-numbers-create");
            folder.Write("tables/component.csv", c.componentCsv);
            const HostRun create = Tavrin({"create", folder.str(), (folder / "p.db").string()});
            EXPECT_EQ(c.calc, create.status) << create.err;
            for (const std::string& says : c.calcSays) EXPECT_TRUE(Has(create.err, says)) << says << "\n" << create.err;
            continue;
        }
        FreshCopy();
        ASSERT_TRUE(Sql(db).Exec(c.edit)) << Sql(db).Error();
        // The kept row as stored, found again by its query: a save writes a
        // component's rows anew.
        auto keptRow = [&c, this] {
            if (!c.kept) return std::string();
            const std::string kept = c.kept, table = kept.substr(0, kept.find('|'));
            const std::vector<std::string> rowid = Sql(db).Rows(kept.substr(kept.find('|') + 1));
            return rowid.size() == 1 ? AsStored(Sql(db), table, std::stoll(rowid.front())) : std::string("(not one row)");
        };
        const std::string before = keptRow();

        const HostRun calc = hosttest::Calc(db);
        EXPECT_EQ(c.calc, calc.status) << calc.err;
        for (const std::string& says : c.calcSays) EXPECT_TRUE(Has(calc.err, says)) << says << "\n" << calc.err;
        // Kept as stored, never written again from its leading digits.
        EXPECT_EQ(before, keptRow());

        const HostRun bill = Tavrin({"bill", db});
        EXPECT_EQ(c.bill, bill.status) << bill.err;
        for (const std::string& says : c.billSays) EXPECT_TRUE(Has(bill.err, says)) << says << "\n" << bill.err;
        if (c.total) {
            EXPECT_EQ(std::vector<std::string>(2, c.total), Totals(bill.out)) << bill.out;
        }

        const HostRun results = Tavrin({"results", db, std::to_string(c.component)});
        EXPECT_EQ(c.bill, results.status) << results.err;
        for (const std::string& says : c.resultsSays)
            EXPECT_TRUE(Has(results.out + results.err, says)) << says << "\n" << results.out << results.err;
    }
}

// The stored-rows walk: every number column of both result tables, as the
// schema declares them (integer or real; a drawn row's own id aside), in a
// kept row (a copy of one of the component's, result type "2") and in a plain
// row, holding a text, a text with leading digits, a blob or NULL. calc,
// bill and results run, and each case ends one of two ways:
//  - named: calc (for a kept row), bill and results exit 1 with a line naming
//    the component, the row and the column (a row whose column naming its
//    component is spoiled belongs to none, and is named as such);
//  - nothing changed: the bill's figures are those of the unspoiled project,
//    NULL being what the column may hold;
// and a kept row is never written again, a plain row is replaced by calc
// (the bill and results judge it before), after which the bill exits 0 (a
// row of no component stays named). The rows: the slab LB1's first (1004)
// and a drawn footing's (1084).
TEST_F(HostStoredNumbers, StoredRowsWalk)
{
    const struct {
        const char* table;
        const char* owner;      // the column naming the component
        int component;
        const char* row;        // the row's rowid
        const char* copy;       // a kept copy of it, as another method leaves it
    } tables[] = {
        {"result_row", "com_id", 1004, "SELECT rowid FROM result_row WHERE com_id = 1004 AND row_no = 1",
         "INSERT INTO result_row SELECT com_id, 100, GJLB, GJJB, ZJ, GS, JSGS, JTGS, DJ, CD, ZZ, GSMS, TH, JT, JTParms, "
         "JTFormula, WG, GJLX, TQD, INDEX0, INDEX1, INDEX2, '2', DJXS, errortype, cc, ccAmount, component_floor, "
         "floor_name FROM result_row WHERE com_id = 1004 AND row_no = 1"},
        {"graphic_result_row", "comid", 1084, "SELECT min(id) FROM graphic_result_row WHERE comid = 1084",
         "INSERT INTO graphic_result_row SELECT NULL, GJLB, GJJB, ZJ, GS, JSGS, JTGS, DJ, CD, ZZ, GSMS, TH, JT, "
         "JTParms, JTFormula, WG, GJLX, TQD, INDEX0, INDEX1, INDEX2, '2', DJXS, errortype, cc, ccAmount, floorid, "
         "comid, cadhandle, Positions, TopAxis, ButtonAxis, RightAxis, LeftAxis, component_floor, floor_name "
         "FROM graphic_result_row WHERE id = (SELECT min(id) FROM graphic_result_row WHERE comid = 1084)"},
    };
    const char* const values[] = {"'abc'", "'12abc'", "x'3132'", "NULL"};
    const HostRun calculatedBill = Tavrin({"bill", calculated});
    ASSERT_EQ(0, calculatedBill.status) << calculatedBill.err;

    int cases = 0, named = 0, unchanged = 0, refused = 0, silent = 0, step = 0;
    for (const auto& t : tables) {
        const std::string id = std::to_string(t.component);
        // The bill with the kept copy unspoiled, calculated.
        FreshCopy();
        ASSERT_TRUE(Sql(db).Exec(t.copy)) << Sql(db).Error();
        ASSERT_EQ(0, hosttest::Calc(db, id).status);
        const HostRun keptBill = Tavrin({"bill", db});
        ASSERT_EQ(0, keptBill.status) << keptBill.err;

        const std::vector<std::string> columns =
            Sql(calculated).Rows(std::string("SELECT name FROM pragma_table_info('") + t.table +
                                 "') WHERE upper(type) IN ('INTEGER', 'REAL') AND NOT (pk > 0 AND name = 'id')");
        ASSERT_GT(columns.size(), 15u);
        for (const std::string& column : columns)
            for (const char* value : values)
                for (const bool kept : {true, false}) {
                    // A sample: each column once, the values and kinds in turn.
                    const int at = step++;
                    if (!hosttest::WholeWalk() && (at % 8 != (at / 8) % 8)) continue;
                    const std::string what = std::string(kept ? "kept " : "plain ") + t.table + "." + column + " = " + value;
                    SCOPED_TRACE(what);
                    ++cases;
                    FreshCopy();
                    const Sql sql(db);
                    if (kept) {
                        ASSERT_TRUE(sql.Exec(t.copy)) << sql.Error();
                    }
                    // The kept row is the only one of result type "2"; a save writes the
                    // component's rows anew.
                    const std::string keptRow = std::string("SELECT rowid FROM ") + t.table + " WHERE resulttype = '2'";
                    const long long rowid = std::stoll(sql.Rows(kept ? keptRow : std::string(t.row)).front());
                    // NOT NULL refuses it: nothing stored to read.
                    if (!sql.Exec(std::string("UPDATE ") + t.table + " SET \"" + column + "\" = " + value +
                                  " WHERE rowid = " + std::to_string(rowid))) {
                        ++refused;
                        continue;
                    }
                    const std::string before = AsStored(sql, t.table, rowid);
                    const std::regex line(column == t.owner
                                              ? std::string("component [^\\n]*\\(not in the project\\): 1 ")
                                              : "component " + id + ", (graphic )?result row [^:\\n]*: " + column + " = ");
                    auto names = [&](const HostRun& run) {
                        return run.status == 1 && std::regex_search(run.err, line);
                    };
                    HostRun calc;
                    if (kept) calc = hosttest::Calc(db, id);
                    const HostRun bill = Tavrin({"bill", db});
                    const HostRun results = Tavrin({"results", db, id});
                    const bool isNamed = names(bill) && (column == t.owner || names(results)) &&
                                         (!kept || column == t.owner || calc.status == 1);
                    const bool sameSums = Tables(bill.out) == Tables(kept ? keptBill.out : calculatedBill.out) &&
                                          (!kept || calc.status == 0) && std::string(value) == "NULL";
                    bool sound = isNamed || sameSums;
                    if (kept) {
                        // Never written again by calc.
                        const std::vector<std::string> now = sql.Rows(keptRow);
                        sound = sound && now.size() == 1 && before == AsStored(sql, t.table, std::stoll(now.front()));
                    } else {
                        // Replaced by the calculation, which the bill then holds whole;
                        // a row of no component stays, named, until upgrade removes it.
                        const HostRun again = hosttest::Calc(db, id);
                        const HostRun after = Tavrin({"bill", db});
                        sound = sound && again.status == 0 && (column == t.owner ? names(after) : after.status == 0) &&
                                hosttest::StoredRows(sql, t.component) == hosttest::StoredRows(Sql(calculated), t.component);
                    }
                    if (!sound) {
                        ++silent;
                        ADD_FAILURE() << what << "\ncalc " << calc.status << ": " << calc.err << "\nbill " << bill.status
                                      << ": " << bill.err << "\nresults " << results.status << ": " << results.err;
                    } else if (isNamed) {
                        ++named;
                    } else {
                        ++unchanged;
                    }
                }
    }
    std::printf("stored-rows walk (%s): %d cases: %d named, %d nothing changed, %d refused by the schema, %d silent\n",
                hosttest::WholeWalk() ? "whole" : "each column once", cases, named, unchanged, refused, silent);
    EXPECT_EQ(0, silent);
    EXPECT_GT(named, 0);
}

} // namespace
