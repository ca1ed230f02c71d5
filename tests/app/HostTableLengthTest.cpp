// The length formula of a table's row that a run is handed (a post-cast strip
// crossing's LenValue, an other-bar row's JTFormula, a wall strengthening
// table's JTFormula, a column cap's bar row) is a length formula: one that works out below 0 or to no
// finite number is named once at its place in the table, as written there,
// and the component keeps no rows; one that works out to 0 up to the rounding
// of its arithmetic gives the line and rows of "0", whatever the script's
// answer makes of it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::HostRun;

// A demo table's length formula: where it is kept, and its way down as a
// line names it.
struct TableFormula
{
    int comId;
    const char* table;     // the table of the project it is kept in
    const char* parameter; // the component's parameter that keeps the table
    const char* column;    // the column of that table the formula is kept in
    const char* field;     // the column of the nested table; "" for the first "|" piece of the text
    const char* written;   // the demo's formula
    const char* rest;      // what follows it in the text, where it is a piece of it
    const char* place;
    const char* ofZero;    // the line on the component written "0"; "" none
    bool barLeftOut;       // a length of 0 leaves its bar out
};

const TableFormula kFormulas[] = {
    {1082, "component_parm", "bhjd", "invalid_msg", "LenValue", "HJDK+2*MGZ", "", "parameter bhjd row 1, LenValue", "",
     true},
    {1086, "component_parm", "qtgj", "parmvalue", "JTFormula", "L+2*H", "", "parameter qtgj row 1, JTFormula",
     "1 error row: 其它钢筋.1", false},
    {1087, "component_parm", "qtgj", "parmvalue", "JTFormula", "L", "", "parameter qtgj row 1, JTFormula",
     "1 error row: 其它钢筋.1", false},
    {1003, "component_parm", "SXJQJ", "parmvalue", "JTFormula", "L", "", "parameter SXJQJ row 1, JTFormula",
     "1 error row: 1.竖向加强筋", false},
    {1085, "component_vector", "kxfbj", "msginfo", "", "B-2*BHC+2*(T-2*BHC)", "|ceilCount((H-2*BHC)/S)+1",
     "shape parameter kxfbj msginfo", "", true},
};

// What floating-point arithmetic leaves of 0: "0.3-0.1-0.2" works out to -2.8e-17.
constexpr char kNearlyZero[] = "0.3-0.1-0.2";

class HostTableLengths : public hosttest::DemoCases
{
protected:
    HostTableLengths() : DemoCases("tavrin-table-lengths") {}

    // The component's rows with the formula written as text.
    std::vector<std::string> RowsWith(const TableFormula& f, const std::string& text, HostRun& r)
    {
        const std::string head = *f.field ? std::string("<Col name=\"") + f.field + "\">" : std::string();
        const std::string tail = *f.field ? std::string("</Col>") : std::string(f.rest);
        return RowsAfter(f.comId,
                         hosttest::Swap(f.table, f.column,
                                        "com_id = " + std::to_string(f.comId) + " AND parmname = '" + f.parameter + "'",
                                        head + f.written + tail, head + text + tail),
                         r);
    }
};

// A value as a line quotes it: a long one cut after 40 characters.
std::string Shown(const std::string& value)
{
    const CString wide(value.c_str());
    return wide.GetLength() <= 40 ? value : CString(wide.Left(40) + L"...").ToUtf8();
}

// The line on a formula written as text: a piece of a text is named with the
// text whole, the piece after what is wrong.
std::string Line(const TableFormula& f, const std::string& text, const std::string& problem)
{
    if (!*f.rest) return std::string(f.place) + " = \"" + Shown(text) + "\": " + problem;
    return std::string(f.place) + " = \"" + Shown(text + f.rest) + "\": " + problem + " (in \"" + text + "\")";
}

TEST_F(HostTableLengths, AFormulaBelow0OrOfNoFiniteNumberIsNamedOnceAtItsPlaceAndTheComponentKeepsNoRows)
{
    for (const TableFormula& f : kFormulas) {
        const std::string negated = std::string("-(") + f.written + ")";
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"-1", "below 0"}, {"0-1", "below 0"}, {negated, "below 0"}, {"1/0", "not a finite number"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.place) + " = " + c.first);
            HostRun r{0, {}};
            const std::vector<std::string> rows = RowsWith(f, c.first, r);
            EXPECT_EQ(1, r.status);
            EXPECT_EQ(std::vector<std::string>{Line(f, c.first, c.second)}, hosttest::LinesOf(r.err, f.comId))
                << r.err;
            EXPECT_TRUE(rows.empty());
        }
    }
}

TEST_F(HostTableLengths, AFormulaOf0UpToRoundingGivesTheLineAndRowsOf0)
{
    hosttest::Sql demoSql(demo);
    for (const TableFormula& f : kFormulas) {
        SCOPED_TRACE(f.place);
        HostRun zero{0, {}}, nearly{0, {}};
        const std::vector<std::string> rowsOfZero = RowsWith(f, "0", zero);
        std::vector<std::string> rows = RowsWith(f, kNearlyZero, nearly);
        // A row that records its formula records it as written.
        const std::string written = kNearlyZero;
        for (std::string& row : rows)
            for (size_t at = row.find(written); at != std::string::npos; at = row.find(written, at + 1))
                row.replace(at, written.size(), "0");
        const std::vector<std::string> lines = hosttest::LinesOf(zero.err, f.comId);
        EXPECT_EQ(*f.ofZero ? std::vector<std::string>{f.ofZero} : std::vector<std::string>(), lines) << zero.err;
        EXPECT_EQ(zero.status, nearly.status) << nearly.err;
        EXPECT_EQ(lines, hosttest::LinesOf(nearly.err, f.comId)) << nearly.err;
        EXPECT_EQ(rowsOfZero, rows);
        // Not vacuous: the component keeps rows.
        EXPECT_FALSE(rows.empty());
        // A length of 0 is no length below 0: a drawn bar row's bar (a
        // post-cast strip's, a column cap's) is left out, as before; another
        // bar's row is kept, marked as an error.
        EXPECT_EQ(hosttest::StoredRows(demoSql, f.comId).size() - (f.barLeftOut ? 1 : 0), rowsOfZero.size());
    }
}

} // namespace
