// A row is held whole where a run answers it: its grade is the whole text the
// unit weights store, its diameter the very number they store, its length
// formula in figures is worked out whatever form its numbers take, a count is
// its whole part, and a kept row's number is a number. Each case is one demo
// script given a last line (or one stored row changed) in a copy of the
// calculated demo; every bill line then names a bar the unit weights hold.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

namespace fs = std::filesystem;

using hosttest::Sql;
using hosttest::SqlText;

// The ties of the wizard wall Q2 (56 of A6, 392 mm) and one of its
// horizontal bars (cd 6270).
const char kTies[] = "向导法宏\\剪力墙(一次搭接)\\单层拉筋.js";
const char kHorizontal[] = "向导法宏\\剪力墙(一次搭接)\\水平\\无洞口\\无洞口5.js";

// The bill's lines by grade and diameter, as "grade diameter".
std::vector<std::string> BillBars(const std::string& out)
{
    std::vector<std::string> bars;
    std::istringstream lines(out);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("grade  diameter", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line.rfind("total", 0) == 0) break;
        std::istringstream words(line);
        std::string grade, diameter;
        words >> grade >> diameter;
        bars.push_back(grade + " " + diameter);
    }
    return bars;
}

// The bill lines whose grade and diameter are no pair of specific_gravity,
// compared as the table stores them.
std::vector<std::string> BarsTheTableLacks(const std::string& db, const std::vector<std::string>& bars)
{
    const Sql sql(db);
    std::vector<std::string> lacking;
    for (const std::string& bar : bars) {
        const size_t blank = bar.find(' ');
        const std::string held = sql.Rows("SELECT count(*) FROM specific_gravity WHERE jb = " +
                                          SqlText(bar.substr(0, blank)) + " AND d = " + bar.substr(blank + 1))
                                     .front();
        if (held != "1") lacking.push_back(bar);
    }
    return lacking;
}

class HostRowCheck : public hosttest::CalculatedDemo
{
protected:
    HostRowCheck() : CalculatedDemo("tavrin-rowcheck") {}
};

struct Case
{
    const char* name;
    const char* script;    // given lastLine; null: sql changes the project instead
    const char* lastLine;
    const char* sql;
    int component;
    std::string says;      // on calc's standard error
};

TEST_F(HostRowCheck, ARowIsHeldWholeWhereItIsAnswered)
{
    const std::string ties = std::string("rule script ") + kTies + " set ";
    const Case cases[] = {
        {"a grade that only begins with one the table holds", kTies, "JB = \"CNaN\";", nullptr, 1061,
         ties + "JB = CNaN: a grade the project's unit weights (specific_gravity) do not hold"},
        {"a grade in lower case", kTies, "JB = \"a\";", nullptr, 1061,
         ties + "JB = a: a grade the project's unit weights (specific_gravity) do not hold"},
        {"a diameter a hair off the table's", kTies, "d = Number(d) + 5e-7;", nullptr, 1061,
         ties + "d = 6.0000005: the project's unit weights (specific_gravity) have no bar A6.0000005"},
        // Written so, the formula is still one of figures, and 586 is no 6270.
        {"a formula of figures with an exponent", kHorizontal, "expression = \"5.85e2+1\";", nullptr, 1061,
         "set cd = 6270, while expression = 5.85e2+1 gives 586: the row contradicts itself"},
        {"a formula of one number in exponent form", kHorizontal, "expression = \"6e3\";", nullptr, 1061,
         "set cd = 6270, while expression = 6e3 gives 6000: the row contradicts itself"},
        {"a formula of a tiny number", kHorizontal, "expression = \"1e-9\";", nullptr, 1061,
         "set cd = 6270, while expression = 1e-9 gives 0: the row contradicts itself"},
        {"a formula that is a hexadecimal number", kHorizontal, "expression = \"0x10\";", nullptr, 1061,
         "set expression = 0x10: not a formula"},
        {"a formula of blanks", kHorizontal, "expression = \" \";", nullptr, 1061, "set expression =  : not a formula"},
        {"a formula naming nothing the run has", kHorizontal, "expression = \"Lnq+585\";", nullptr, 1061,
         "set expression = Lnq+585: not a formula"},
        // The row stores 56 bars, and the weight of 56.5 is not theirs.
        {"a fractional count", kTies, "GJSL = Number(GJSL) + 0.5; GJ_weight = GJSL * cd / 1000 * GJBZ;", nullptr,
         1061, ties + "GJ_weight = 4.916856: the row's 56 bars of A6, 392 mm"},
        // Rounded per bar, the weight is no longer the row's.
        {"a weight rounded per bar", kTies, "GJ_weight = GJSL * Math.round(cd / 1000 * GJBZ * 100) / 100;", nullptr,
         1061, ties + "GJ_weight = 5.04: the row's 56 bars of A6, 392 mm, weigh 4.87 kg"},
        // A kept row's weight is a text: never 12 kg.
        {"a kept row's weight a text", nullptr, nullptr,
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, errortype, cc, ccAmount) "
         "SELECT 1004, max(row_no) + 1, 'kept', 'C', 10, 1, 1000, '12abc', '2', '0', cc, ccAmount FROM result_row "
         "WHERE com_id = 1004",
         1004, "component 1004: result row "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script)
            ASSERT_TRUE(FreshCopyWithLastLine(c.script, c.lastLine));
        else {
            FreshCopy();
            ASSERT_TRUE(Sql(db).Exec(c.sql)) << Sql(db).Error();
        }

        const hosttest::HostRun calc = hosttest::Calc(db);
        const hosttest::HostRun bill = hosttest::Tavrin({"bill", db});
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_NE(std::string::npos, calc.err.find(c.says)) << c.says << "\n" << calc.err;
        EXPECT_NE(std::string::npos, calc.err.find("component " + std::to_string(c.component) + ": "))
            << calc.err;
        EXPECT_EQ(1, bill.status) << bill.out << bill.err;
        const std::vector<std::string> bars = BillBars(bill.out);
        EXPECT_FALSE(bars.empty()) << bill.out;
        const std::vector<std::string> lacking = BarsTheTableLacks(db, bars);
        EXPECT_TRUE(lacking.empty()) << lacking.front();
    }
}

// A count is its whole part: 56.5 ties whose weight is that of 56 are stored
// as the 56 they were before.
TEST_F(HostRowCheck, AFractionalCountIsStoredAsItsWholePart)
{
    ASSERT_TRUE(FreshCopyWithLastLine(kTies, "GJSL = Number(GJSL) + 0.5;"));
    const hosttest::HostRun calc = hosttest::Calc(db);
    EXPECT_EQ(0, calc.status) << calc.err;
    EXPECT_EQ(hosttest::StoredRows(Sql(calculated), 1061), hosttest::StoredRows(Sql(db), 1061));
}

// A count below 1 once taken whole: an irregular slab or raft writes no row
// of it, without a word; the other methods write the row, marked as an error.
TEST_F(HostRowCheck, ACountBelowOneGoesOnlyInAnIrregularSlab)
{
    struct Below
    {
        const char* script;
        int component;
        const char* says;   // null: calc and bill exit 0 and the component has fewer rows
    };
    const Below cases[] = {
        {"向导法宏\\异形板\\分布筋.js", 1031, nullptr},
        {kTies, 1061, "component 1061: 1 error row: 拉筋"},
    };
    for (const Below& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(FreshCopyWithLastLine(c.script, "GJSL = 0.5;"));
        const size_t before = hosttest::StoredRows(Sql(calculated), c.component).size();
        const hosttest::HostRun calc = hosttest::Calc(db);
        const size_t after = hosttest::StoredRows(Sql(db), c.component).size();
        if (!c.says) {
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_EQ(std::string::npos, calc.err.find("error row")) << calc.err;
            EXPECT_LT(after, before);
            continue;
        }
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_NE(std::string::npos, calc.err.find(c.says)) << calc.err;
        EXPECT_EQ(before, after);
    }
}

// The check holds the row each run answers; a row the calculation merges of
// several afterwards (a column's storeys, a wall's like rows) adds their
// weights each taken to hundredths. So the rows that do not weigh count x
// length x unit weight to the decimals they are written with are rows no run
// answered, written to hundredths and within a hundredth of it.
TEST_F(HostRowCheck, OnlyMergedRowsDifferFromTheirUnitWeightAndByThousandths)
{
    FreshCopy();
    std::set<double> answered;
    {
        hosttest::RecordedRuns runs;
        const hosttest::HostRun calc = hosttest::Calc(db);
        ASSERT_EQ(0, calc.status) << calc.err;
        for (const hosttest::ScriptRun& run : runs.Take())
            for (const auto& v : run.out)
                if (v.first == "GJ_weight" && !v.second.empty()) answered.insert(std::stod(v.second));
    }
    ASSERT_FALSE(answered.empty());
    const std::vector<std::string> rows = Sql(db).Rows(
        "SELECT r.com_id || ' ' || r.GJLB, CAST(r.ZZ AS TEXT), r.ZZ - r.GS * r.CD / 1000.0 * s.weight FROM "
        "(SELECT com_id, GJLB, GJJB, ZJ, GS, CD, ZZ FROM result_row UNION ALL "
        "SELECT comid, GJLB, GJJB, ZJ, GS, CD, ZZ FROM graphic_result_row) r "
        "JOIN specific_gravity s ON s.jb = r.GJJB AND s.d = r.ZJ");
    size_t merged = 0;
    for (const std::string& row : rows) {
        const size_t a = row.find('\x1f'), b = row.find('\x1f', a + 1);
        const std::string name = row.substr(0, a), weight = row.substr(a + 1, b - a - 1);
        const double off = std::fabs(std::stod(row.substr(b + 1)));
        const size_t point = weight.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(weight.size() - point - 1);
        if (off <= 0.5 * std::pow(10.0, -decimals) + 1e-9) continue;
        ++merged;
        SCOPED_TRACE(name + ", " + weight + " kg");
        EXPECT_EQ(0u, answered.count(std::stod(weight)));
        EXPECT_LE(decimals, 2);
        EXPECT_LT(off, 0.01);
    }
    std::printf("merged rows off their unit weight: %zu\n", merged);
    EXPECT_GE(merged, 1u);
}

// The row-check walk: every line of the demo's bill names a grade and a
// diameter that specific_gravity holds as a pair, compared as it stores them.
TEST_F(HostRowCheck, EveryBillLineIsABarTheUnitWeightsHold)
{
    const hosttest::HostRun bill = hosttest::Tavrin({"bill", calculated});
    ASSERT_EQ(0, bill.status) << bill.err;
    const std::vector<std::string> bars = BillBars(bill.out);
    const std::vector<std::string> lacking = BarsTheTableLacks(calculated, bars);
    std::printf("row-check walk (%zu bill lines): %zu silent\n", bars.size(), lacking.size());
    EXPECT_GE(bars.size(), 5u) << bill.out;
    EXPECT_TRUE(lacking.empty()) << lacking.front();
}

} // namespace
