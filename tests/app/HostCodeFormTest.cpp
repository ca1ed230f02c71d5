// A stirrup set-up's combined type is read by the integer it begins with, and
// held to the form the set-up table writes it in: a whole number, or whole
// numbers joined by "*" with an optional "+" and one more ("2", "2*2",
// "1*1+1"). Any other text is named as the set-up row's setting and stops
// every component that reads that row (no rows; calc and bill exit 1), never
// read as the digits it begins with; the others keep their rows. In the demo
// AZ1 reads the 4-leg row ("2*2").
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

using hosttest::Has;
using hosttest::HostRun;
using hosttest::Sql;
using hosttest::Tavrin;

class HostCodeForm : public hosttest::CalculatedDemo
{
protected:
    HostCodeForm() : CalculatedDemo("tavrin-code-form") {}
};

// The figure after "weight in the bill: " of the component's results.
std::string BilledKg(const std::string& db, int comId)
{
    const HostRun results = Tavrin({"results", db, std::to_string(comId)});
    const std::string head = "weight in the bill: ";
    const size_t at = results.out.find(head);
    if (at == std::string::npos) return "no weight: " + results.out + results.err;
    return results.out.substr(at + head.size(), results.out.find(" kg", at) - at - head.size());
}

TEST_F(HostCodeForm, ACombinedTypeOutOfItsFormStopsTheComponentsReadingIt)
{
    const Sql calculatedSql(calculated);
    const std::vector<std::string> legs4 = calculatedSql.Rows("SELECT rowid FROM gj_setup WHERE combinedzs = '4'");
    ASSERT_EQ(1u, legs4.size());
    const std::vector<std::string> ids =
        calculatedSql.Rows("SELECT com_id FROM component_calc WHERE state <> 'skipped' ORDER BY com_id");
    ASSERT_GT(ids.size(), 10u);

    struct Case
    {
        const char* type;
        const char* az1Kg;   // in its form: AZ1's weight in the bill; null: named
    };
    const Case cases[] = {
        // Once read as 1 (no digits) and as 2.
        {"x", nullptr},   {"2abc", nullptr}, {"2*", nullptr},  {"*2", nullptr},
        {"2**2", nullptr}, {"1*1+", nullptr}, {" 2*2", nullptr},
        // The set-up's own forms: set-up 2 bills AZ1 as the demo does; set-ups
        // 1 and 3 of 4 legs take the outer hoop and the inner one.
        {"2", "212.57"},  {"2*2", "212.57"}, {"1", "261.36"}, {"1*1+1", "261.36"}, {"3*3", "261.36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("combinedType \"") + c.type + "\"");
        FreshCopy();
        const Sql sql(db);
        // The concealed column's outer hoop of set-up 1, which the demo lacks, given as an inner hoop's.
        ASSERT_TRUE(sql.Exec("INSERT INTO macro (key, content) SELECT '构件法\\平法宏\\柱\\暗柱\\箍筋1.js', content "
                             "FROM macro WHERE key = '构件法\\平法宏\\柱\\箍筋\\长度\\内侧钢筋2#.js';"
                             "UPDATE gj_setup SET combinedType = " + hosttest::SqlText(c.type) +
                             " WHERE combinedzs = '4'"))
            << sql.Error();
        const HostRun calc = hosttest::Calc(db);
        const HostRun bill = Tavrin({"bill", db});
        const std::vector<std::string> refused =
            sql.Rows("SELECT com_id FROM component_calc WHERE state = 'refused' ORDER BY com_id");
        if (c.az1Kg) {
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_EQ(0, bill.status) << bill.err;
            EXPECT_TRUE(refused.empty());
            EXPECT_EQ(c.az1Kg, BilledKg(db, 1021));
            continue;
        }
        EXPECT_EQ(1, calc.status) << calc.err;
        // Named once as the set-up row's setting, with the components it stopped: AZ1 among them.
        const std::string says = "setting combinedType (gj_setup row " + legs4.front() + ") = \"" + c.type +
                                 "\": " + "not a combined type";
        EXPECT_TRUE(Has(calc.err, says)) << calc.err;
        EXPECT_TRUE(std::find(refused.begin(), refused.end(), "1021") != refused.end()) << calc.err;
        EXPECT_LT(refused.size(), ids.size()) << "the components that do not read it calculate";
        // Those stopped keep no rows; the others keep theirs, as calculated.
        for (const std::string& id : ids) {
            SCOPED_TRACE("component " + id);
            const std::vector<std::string> rows = hosttest::StoredRows(sql, std::stoi(id));
            if (std::find(refused.begin(), refused.end(), id) != refused.end())
                EXPECT_TRUE(rows.empty());
            else
                EXPECT_EQ(hosttest::StoredRows(calculatedSql, std::stoi(id)), rows);
        }
        EXPECT_EQ(1, bill.status);
        EXPECT_TRUE(Has(bill.err, "  component 1021: refused: " + says)) << bill.err;
        EXPECT_EQ("0.00", BilledKg(db, 1021));
    }
}

// A result row's type is "0" or "1" (or none) for a calculation's row, which
// the next one replaces, and "2" for a row kept over every calculation. Any
// other was taken for a calculation's and dropped, a row meant to be kept
// lost unseen: it is named, its component refused, and the row stays as stored.
// The component a set-up out of its form stops runs nothing: the scripts its
// type would have chosen are not looked up, so the demo's lack of the outer
// hoop of set-up 1 (which a type read as 0 would choose) is no second line.
TEST_F(HostCodeForm, AStoppedComponentIsToldOnce)
{
    FreshCopy();
    const Sql sql(db);
    ASSERT_TRUE(sql.Exec("UPDATE gj_setup SET combinedType = 'x' WHERE combinedzs = '4'")) << sql.Error();
    const HostRun calc = hosttest::Calc(db);
    EXPECT_EQ(1, calc.status) << calc.err;
    EXPECT_TRUE(Has(calc.err, "= \"x\": not a combined type")) << calc.err;
    EXPECT_FALSE(Has(calc.err, "lacks")) << calc.err;
    EXPECT_FALSE(Has(calc.err, "runs failed")) << calc.err;
}

TEST_F(HostCodeForm, AResultTypeOutOfItsFormIsNamedAndTheRowStays)
{
    const Sql calculatedSql(calculated);
    const std::vector<std::string> kz1 = hosttest::StoredRows(calculatedSql, 1002);
    ASSERT_GT(kz1.size(), 2u);
    struct Case
    {
        const char* value;   // as SQL
        const char* shown;   // as the line quotes it; null: in its form
        size_t rows;         // in its form: KZ1's rows after calc (out of it: unused, 0)
    };
    const Case cases[] = {
        {"'2.0'", "'2.0'", 0}, {"' 2'", "' 2'", 0}, {"'02'", "'02'", 0}, {"'2abc'", "'2abc'", 0},
        {"'x'", "'x'", 0},     {"x'32'", "X'32'", 0}, {"2.5", "'2.5'", 0},
        {"'0'", nullptr, kz1.size()}, {"'1'", nullptr, kz1.size()}, {"NULL", nullptr, kz1.size()},
        {"''", nullptr, kz1.size()},  {"'2'", nullptr, kz1.size() + 1}, {"2", nullptr, kz1.size() + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("resulttype = ") + c.value);
        FreshCopy();
        const Sql sql(db);
        ASSERT_TRUE(sql.Exec(std::string("UPDATE result_row SET resulttype = ") + c.value +
                             " WHERE com_id = 1002 AND row_no = 1"))
            << sql.Error();
        const HostRun calc = hosttest::Calc(db, "1002");
        const std::vector<std::string> state =
            sql.Rows("SELECT state FROM component_calc WHERE com_id = 1002");
        if (!c.shown) {
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_EQ(std::vector<std::string>{"whole"}, state);
            EXPECT_EQ(c.rows, hosttest::StoredRows(sql, 1002).size());
            continue;
        }
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_TRUE(Has(calc.err, std::string("component 1002: result row 1: resulttype = ") + c.shown +
                                      " is not a result type"))
            << calc.err;
        EXPECT_EQ(std::vector<std::string>{"refused"}, state);
        // The row stays as it was stored; the calculation's others are gone.
        EXPECT_EQ(std::vector<std::string>{"1"},
                  sql.Rows("SELECT count(*) FROM result_row WHERE com_id = 1002 AND row_no = 1 AND resulttype IS " +
                           std::string(c.value)));
        EXPECT_EQ(1u, hosttest::StoredRows(sql, 1002).size());
    }
}

} // namespace
