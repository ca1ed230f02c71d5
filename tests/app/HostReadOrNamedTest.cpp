// Texts whose every part is read, or written by the notation and left unread
// by the item, calculate: set in the demo project and calculated by the host
// in this process, each exits 0 with the rows of what its item reads, and a
// part left unread is named in one line that calc, bill and results all print.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::SetInput;
using hosttest::SetParm;
using hosttest::Sql;
using hosttest::Swap;

using hosttest::LinesOf;

std::string QtgjSwap(int comId, int row, const char* field, const std::string& was, const std::string& text)
{
    return Swap("component_input", "value",
                "com_id = " + std::to_string(comId) + " AND row_no = " + std::to_string(row) + " AND field = '" +
                    field + "'",
                ">" + was + "<", ">" + text + "<");
}

std::string CapStirrups(const std::string& text)
{
    return "UPDATE component_vector SET parmvalue = '" + text + "' WHERE com_id = 1085 AND parmname = 'ytgj'";
}

class HostReadOrNamed : public hosttest::DemoCases
{
protected:
    HostReadOrNamed() : DemoCases("tavrin-read-or-named") {}

    // The counts (GS) of the component's rows whose name is like the pattern, in row order.
    std::vector<std::string> Counts(int comId, const std::string& like)
    {
        Sql sql(copy);
        std::vector<std::string> counts = sql.Rows(
            "SELECT GS FROM result_row WHERE com_id = ?1 AND GJLB LIKE '" + like + "' ORDER BY row_no", comId);
        for (const std::string& c : sql.Rows("SELECT GS FROM graphic_result_row WHERE comid = ?1 AND GJLB LIKE '" +
                                                 like + "' ORDER BY id",
                                             comId))
            counts.push_back(c);
        return counts;
    }
};

// The cases of texts that were refused, or calculated without a word, though
// their notation writes them: each calculates as its item reads it.
TEST_F(HostReadOrNamed, TextsOfTheNotationCalculateAndTheirUnreadPartsAreNamed)
{
    struct Case
    {
        const char* what;
        int comId;
        std::string set;
        std::vector<std::string> named; // every line on the component, after "component ID: "
        std::string sameRowsAs;         // a statement whose rows these are ("" none)
        std::string like;               // rows whose counts are
        std::vector<std::string> counts;
    };
    const std::string notRead = " is not read by this item";
    const Case cases[] = {
        {"a drawn lintel's split stirrups keep A8@100(2)", 1081, SetParm(1081, "kj", "A8@100/200(2)"),
         {"parameter kj = \"A8@100/200(2)\": the second spacing 200" + notRead}, SetParm(1081, "kj", "A8@100(2)"),
         "", {}},
        {"a joint-core count is used, its count script left out", 1002, SetInput(1002, 1, "jdygj", "4C10@100"), {},
         "", "1.节点域箍筋%", {"4.0", "4.0", "4.0"}},
        {"an irregular slab cell hands its count on", 1031, SetInput(1031, 1, "gjxx", "8C12@200"), {},
         SetInput(1031, 1, "gjxx", "C12@200"), "", {}},
        {"a post-cast strip's crossing bar takes its count from the row", 1082,
         Swap("component_parm", "invalid_msg", "com_id = 1082 AND parmname = 'bhjd'", "ceilCount(Ln/jj)+1", "12"),
         {}, "", "%横向加强筋%", {"12.0"}},
        {"a beam's other stirrups in two cells, their legs read", 1001,
         QtgjSwap(1001, 1, "qtgjcontent", "C8@200", "C10@100/200(2)+C8@200(2)"), {}, "", "1.其它%",
         {"45.0", "34.0"}},
        {"an older project's other stirrup with legs", 1001, QtgjSwap(1001, 1, "qtgjcontent", "C8@200", "C8@200(2)"),
         {}, "SELECT 1", "", {}},
        {"an older project's pile cap rows with their spacing", 1083,
         SetInput(1083, 1, "gjxx", "C16@150") + ";" + SetInput(1083, 2, "gjxx", "C14@150"), {}, "SELECT 1", "", {}},
        {"a column cap's dense count and spacings", 1085, CapStirrups("10A8@100/200(2)"), {}, "", "圆柱头%", {"8.0"}},
        {"a column cap's looser second spacing", 1085, CapStirrups("A8@100/400(2)"), {}, "", "圆柱头%", {"8.0"}},
        {"a column cap's two dense stirrups each side", 1085, CapStirrups("2A8@100/200(2)"), {}, "", "圆柱头%",
         {"6.0"}},
        {"a tie of two spacings takes the second", 1001, SetInput(1001, 1, "CMLJ", "A6@50/400"),
         {"input row 1, CMLJ = \"A6@50/400\": the spacing 50" + notRead + ": its ties take the second"},
         SetInput(1001, 1, "CMLJ", "A6@400"), "", {}},
        {"a joint core's looser second spacing adds no bar", 1002,
         "UPDATE component_input SET value = 'C10@100/200' WHERE com_id = 1002 AND field = 'jdygj'", {}, "SELECT 1",
         "%节点域箍筋%", {"7.0", "7.0", "7.0", "14.0", "14.0", "14.0", "7.0", "7.0", "7.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(c.named, LinesOf(r.err, c.comId)) << r.err;
        if (!c.like.empty()) {
            EXPECT_EQ(c.counts, Counts(c.comId, c.like));
        }
        if (!c.sameRowsAs.empty()) {
            hosttest::HostRun same{0, {}};
            EXPECT_EQ(RowsAfter(c.comId, c.sameRowsAs, same), rows);
        }
    }
}

// A part named unread reaches no run: every rule-script run of the component
// is handed what the text as its item reads it hands (the text itself aside,
// which reaches the scripts as written), and where a parameter is given, the
// value standing in the part's place. The raft's through bars name the
// spacing after "*" and take their first spacing as the second; a wall's
// bars counted by GJGS name a count and are handed none.
TEST_F(HostReadOrNamed, NamedPartsReachNoRun)
{
    struct Case
    {
        const char* what;
        int comId;
        int row; // the input row of field; 0: a parameter
        const char* field;
        std::string text;                // set
        std::string readAs;              // the text as its item reads it
        std::vector<std::string> named;  // every line on the component
        size_t run = 0;                  // the run of the text's bar, from 1 (0: none judged) ...
        const char* parm = nullptr;      // ... is handed this parameter ...
        const char* value = nullptr;     // ... as this value
    };
    const std::string notRead = " is not read by this item";
    const Case cases[] = {
        {"a raft's through bars, a spacing after \"*\"", 1032, 1, "gjxx", "C16@200*400", "C16@200",
         {"input row 1, gjxx = \"C16@200*400\": the spacing after \"*\" 400" + notRead}, 1, "jj2", "200"},
        {"a raft's ties read it", 1032, 3, "gjxx", "A8@600*900", "A8@600*900", {}, 3, "jj2", "900"},
        {"a wall's count comes from GJGS", 1003, 4, "GJXX", "2C14@200", "C14@200",
         {"input row 4, GJXX = \"2C14@200\": the count 2" + notRead + ": its count comes from GJGS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = [&c](const std::string& text) {
            return c.row ? hosttest::SetInput(c.comId, c.row, c.field, text) : hosttest::SetParm(c.comId, c.field, text);
        };
        hosttest::RecordedRuns recorded;
        hosttest::HostRun plain{0, {}}, r{0, {}};
        RowsAfter(c.comId, set(c.readAs), plain);
        const std::vector<hosttest::ScriptRun> plainRuns = recorded.Take();
        RowsAfter(c.comId, set(c.text), r);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(c.named, LinesOf(r.err, c.comId)) << r.err;
        ASSERT_FALSE(runs.empty());
        std::string what;
        EXPECT_NE(hosttest::RunsDiffer::kHanded, hosttest::CompareRuns(plainRuns, {c.readAs}, runs, {c.text}, what))
            << what;
        if (!c.run) continue;
        ASSERT_LE(c.run, runs.size());
        const hosttest::NamedValues& in = runs[c.run - 1].in;
        // A list may hold a name twice: its script sees the last.
        const auto p = std::find_if(in.rbegin(), in.rend(), [&c](const auto& v) { return v.first == c.parm; });
        ASSERT_NE(in.rend(), p) << c.parm;
        EXPECT_EQ(c.value, p->second) << runs[c.run - 1].key;
    }
}

// The line is kept with the calculation: bill and results name the part as
// calc did, and it changes no exit status. A calculation without it forgets it.
TEST_F(HostReadOrNamed, BillAndResultsNameTheUnreadPartsCalcNamed)
{
    const std::string line = "parameter kj = \"A6@100/200(2)\": the second spacing 200 is not read by this item";
    hosttest::HostRun calc{0, {}};
    RowsAfter(1081, SetParm(1081, "kj", "A6@100/200(2)"), calc);
    EXPECT_EQ(std::vector<std::string>{line}, LinesOf(calc.err, 1081)) << calc.err;

    const hosttest::HostRun bill = hosttest::Tavrin({"bill", copy});
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_EQ(std::vector<std::string>{line}, LinesOf(bill.err, 1081)) << bill.err;
    EXPECT_NE(std::string::npos, bill.err.find("parts of bar texts their items do not read")) << bill.err;
    const hosttest::HostRun results = hosttest::Tavrin({"results", copy, "1081"});
    EXPECT_EQ(0, results.status) << results.err;
    EXPECT_EQ(std::vector<std::string>{line}, LinesOf(results.err, 1081)) << results.err;

    Sql(copy).Exec(SetParm(1081, "kj", "A6@150(2)"));
    EXPECT_EQ(0, hosttest::Calc(copy, "1081").status);
    const hosttest::HostRun after = hosttest::Tavrin({"bill", copy});
    EXPECT_TRUE(LinesOf(after.err, 1081).empty()) << after.err;
}

} // namespace
