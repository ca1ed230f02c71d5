// The rows a calculation stored are vouched for by the print it kept of them:
// rows another program changed, added or deleted since are named by bill and
// results (exit 1) until calc calculates their component again, and rows
// written again as they were, or a file rebuilt, are not. calc names every
// component the bill names right after it, rows another program wrote and
// calc keeps included; every line of an account gives its reason; and the
// account says nothing of a component is billed only when nothing is. Each
// case is a copy of the calculated demo with one edit.
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>
#include "../../app/HostOutcome.h"
#include "HostApart.h"
#include "InProcessHost.h"
#include "platform/steel/CInputFingerprint.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Host;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;
using hostapart::Q;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every line that names a component says something of it.
void ExpectEveryLineHasItsReason(const std::string& err)
{
    static const std::regex kEmpty("(^|\n) *component [0-9]+: *(\n|$)");
    EXPECT_FALSE(std::regex_search(err, kEmpty)) << err;
}

const char kTriggerT[] = "the project has a trigger the engine did not make on a table of its own: \"t\" on result_row";
const char kRowsChanged[] = ": its rows were changed since it was calculated: calculate it again\n";

struct Case {
    const char* name;
    const char* edit;                    // SQL on the calculated demo, as another program runs it
    const char* calc;                    // what calc is given after the project ("" all), or null: no calc
    int status;                          // of calc, bill and results
    std::vector<std::string> calcSays;   // on calc's standard error
    std::vector<std::string> billSays;   // on the bill's standard error or output
    std::vector<std::string> billNever;
    int component;                       // whose results say...
    std::string results;                 // ...this ("": nothing)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"row changed", "UPDATE result_row SET ZZ = 0 WHERE com_id = 1004", nullptr, 1, {},
     {std::string("  component 1004") + kRowsChanged, "components the bill does not hold whole: 1 (1 changed since "},
     {"the bill holds 21 of"},
     1004, std::string("component 1004") + kRowsChanged},
    {"drawn row deleted", "DELETE FROM graphic_result_row WHERE id = (SELECT min(id) FROM graphic_result_row WHERE "
                          "comid = 1084)", nullptr, 1, {},
     {std::string("  component 1084") + kRowsChanged}, {}, 1084, std::string("component 1084") + kRowsChanged},
    {"row added", "INSERT INTO result_row SELECT com_id, 100, GJLB, GJJB, ZJ, GS, JSGS, JTGS, DJ, CD, ZZ, GSMS, TH, JT, "
                  "JTParms, JTFormula, WG, GJLX, TQD, INDEX0, INDEX1, INDEX2, resulttype, DJXS, errortype, cc, "
                  "ccAmount, component_floor, floor_name FROM result_row WHERE com_id = 1001 AND row_no = 1",
     nullptr, 1, {}, {std::string("  component 1001") + kRowsChanged}, {}, 1001,
     std::string("component 1001") + kRowsChanged},
    // Left out of the bill, and named with its reason in the account too.
    {"negative count", "UPDATE result_row SET GS = -12 WHERE com_id = 1051 AND row_no = 1", nullptr, 1, {},
     {"  component 1051, result row 1: GS = -12.0 is negative\n", std::string("  component 1051") + kRowsChanged}, {},
     1051, std::string("component 1051") + kRowsChanged},
    // A row kept over every calculation is kept by calc: calc names it as
    // the bill does.
    {"kept row with a negative count, calculated", "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, "
                                                   "resulttype, cc, ccAmount) VALUES (1004, 100, 'added', 'C', 10, -12, "
                                                   "1000, 7.4, '2', 2, 2)",
     "", 1, {"component 1004: 1 row left out of the bill (values out of range)\n"},
     {"  component 1004, result row ", ": GS = -12.0 is negative\n",
      "  component 1004: 1 row left out of the bill (values out of range)\n"},
     {}, 1004, ": GS = -12.0 is negative\n"},
    // Its kept rows stay over calc's skip: billed, and said to be.
    {"type without a calculation, its rows kept",
     "UPDATE component SET com_type = 800 WHERE id = 1004; UPDATE result_row SET resulttype = '2' WHERE com_id = 1004",
     "", 1,
     {"component 1004: its type is now 800, which has no calculation; the rows kept over its calculations are still "
      "in the bill\n"},
     {"  component 1004: its type is now 800, which has no calculation; the rows kept over its calculations are still "
      "in the bill\n",
      "opening reinforcement  "},
     {"nothing of them is billed"}, 1004, "component 1004: its type is now 800"},
    {"row changed, calculated again", "UPDATE result_row SET ZZ = 0 WHERE com_id = 1004", "1004", 0, {}, {}, {}, 1004,
     ""},
    // Written again as they were, row by row and whole, the drawn rows under
    // new ids, and the file rebuilt: nothing to name.
    // Another program's trigger on the engine's tables changes, drops or adds
    // rows as a save writes them, on either result table, or after the print
    // was taken: calc saves nothing while it is there, and bill and results
    // name it. One on a table of its own, or one dropped again, is nothing.
    {"trigger doubling a weight as it is saved",
     "CREATE TRIGGER t AFTER INSERT ON result_row WHEN NEW.com_id = 1004 BEGIN UPDATE result_row SET ZZ = ZZ * 2 "
     "WHERE com_id = NEW.com_id AND row_no = NEW.row_no; END",
     "", 1, {kTriggerT}, {kTriggerT}, {}, 1004, kTriggerT},
    {"trigger dropping a row as it is saved",
     "CREATE TRIGGER t BEFORE INSERT ON result_row WHEN NEW.com_id = 1004 AND NEW.row_no = 1 BEGIN "
     "SELECT RAISE(IGNORE); END",
     "1004", 1, {kTriggerT}, {kTriggerT}, {}, 1004, kTriggerT},
    {"trigger adding a drawn row as it is saved",
     "CREATE TRIGGER \"Another's\" AFTER INSERT ON Graphic_Result_Row WHEN NEW.comid = 1084 AND NEW.ZZ > 0 BEGIN "
     "INSERT INTO graphic_result_row (comid, floorid, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount) "
     "VALUES (NEW.comid, NEW.floorid, NEW.GJJB, NEW.ZJ, 1, 1000, 0.62, NEW.cc, NEW.ccAmount); END",
     "", 1, {"\"Another's\" on Graphic_Result_Row"}, {"\"Another's\" on Graphic_Result_Row"}, {}, 1084,
     "\"Another's\" on Graphic_Result_Row"},
    {"trigger changing rows after their print",
     "CREATE TRIGGER t AFTER INSERT ON component_calc WHEN NEW.com_id = 1004 BEGIN "
     "UPDATE result_row SET ZZ = 0 WHERE com_id = 1004; END",
     "", 1, {"\"t\" on component_calc"}, {"\"t\" on component_calc"}, {}, 1004, "\"t\" on component_calc"},
    {"trigger under the schema's own name",
     "DROP TRIGGER component_rows_go_with_it; CREATE TRIGGER component_rows_go_with_it AFTER INSERT ON result_row "
     "BEGIN UPDATE result_row SET GS = GS + 1 WHERE com_id = NEW.com_id AND row_no = NEW.row_no; END",
     "", 1, {"\"component_rows_go_with_it\" on result_row"}, {"\"component_rows_go_with_it\" on result_row"}, {},
     1004, "\"component_rows_go_with_it\" on result_row"},
    {"trigger made and dropped again",
     "CREATE TRIGGER t AFTER INSERT ON result_row BEGIN UPDATE result_row SET ZZ = ZZ * 2 WHERE com_id = NEW.com_id "
     "AND row_no = NEW.row_no; END; DROP TRIGGER t",
     "", 0, {}, {}, {}, 1004, ""},
    {"trigger on a table of another program's own",
     "CREATE TABLE mine (x); CREATE TRIGGER t AFTER INSERT ON mine BEGIN SELECT 1; END", "", 0, {}, {}, {}, 1004, ""},
    {"rows written again as they were",
     "UPDATE result_row SET ZZ = ZZ, GS = GS + 0, JSGS = JSGS; "
     "CREATE TEMP TABLE g AS SELECT * FROM graphic_result_row; DELETE FROM graphic_result_row; "
     "UPDATE temp.g SET id = id + 1000; INSERT INTO graphic_result_row SELECT * FROM temp.g; VACUUM",
     nullptr, 0, {}, {}, {}, 1084, ""},
};

class HostStoredRows : public OnCalculatedDemo<Case>
{
};

TEST_P(HostStoredRows, AreThoseTheirCalculationLeft)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-stored-rows");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    if (c.calc) {
        const HostRun calc = Host("calc " + Q(db) + " " + c.calc);
        EXPECT_EQ(c.status, calc.status) << calc.err;
        for (const std::string& says : c.calcSays) EXPECT_TRUE(Has(calc.err, says)) << says << "\n" << calc.err;
        ExpectEveryLineHasItsReason(calc.err);
    }

    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(c.status, bill.status) << bill.err;
    const std::string all = bill.out + bill.err;
    for (const std::string& says : c.billSays) EXPECT_TRUE(Has(all, says)) << says << "\n" << all;
    for (const std::string& never : c.billNever) EXPECT_FALSE(Has(all, never)) << never << "\n" << all;
    if (c.status == 0) {
        EXPECT_EQ("", bill.err);
    }
    ExpectEveryLineHasItsReason(bill.err);

    const HostRun results = Host("results " + Q(db) + " " + std::to_string(c.component));
    EXPECT_EQ(c.status, results.status) << results.err;
    EXPECT_TRUE(Has(results.err, c.results)) << c.results << "\n" << results.err;
    if (c.results.empty()) {
        EXPECT_EQ("", results.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, HostStoredRows, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

class HostStoredTriggers : public hostapart::OnDemo<::testing::Test>
{
};

// A trigger another program makes while calc runs: the saves written after
// it refuse it, and keep the rows they had; calc names it. The trigger
// doubles every weight 1004's save writes, and the print would be taken of
// the doubled rows.
std::string g_triggerProject;
void MakeTriggerWhileCalculating(const std::vector<int>& comIds)
{
    if (comIds.empty() || comIds[0] != 1003) return;
    hostapart::Exec(g_triggerProject, "CREATE TRIGGER t AFTER INSERT ON result_row WHEN NEW.com_id = 1004 BEGIN "
                                      "UPDATE result_row SET ZZ = ZZ * 2 WHERE com_id = NEW.com_id AND "
                                      "row_no = NEW.row_no; END");
}

TEST_F(HostStoredTriggers, MadeWhileCalcRunsRefuseTheSaves)
{
    tavrintest::SysDataFolder dir("tavrin-stored-triggers");
    const fs::path db = CopyOf(Calculated(), dir);
    g_triggerProject = db.string();
    HostHooks oneBatch;
    oneBatch.saveBatchTime = std::chrono::hours(1);
    CInputFingerprint::SetAfterTake(MakeTriggerWhileCalculating);
    const HostRun calc = hosttest::Tavrin({"calc", db.string()}, oneBatch);
    CInputFingerprint::SetAfterTake(nullptr);
    EXPECT_EQ(1, calc.status) << calc.err;
    EXPECT_TRUE(Has(calc.err, std::string("component 1004: results not saved: ") + kTriggerT)) << calc.err;

    hostapart::Exec(db, "DROP TRIGGER t");
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "total                                       8110.44")) << bill.out;
}

// A dump restored into a new file makes the schema's triggers again from
// their text, after the rows: nothing to name.
TEST_F(HostStoredTriggers, OfADumpRestoredAreTheEngines)
{
    tavrintest::SysDataFolder dir("tavrin-stored-triggers");
    const fs::path restored = dir / "restored.db";
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(restored.string().c_str(), &h));
    std::vector<std::pair<std::string, std::string>> schema;   // name (of a table), text
    std::string attach = "ATTACH '" + Calculated().string() + "' AS old";
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(h);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(h, "SELECT CASE type WHEN 'table' THEN name END, sql FROM old.sqlite_schema "
                                               "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                               "ORDER BY type <> 'table', rowid", -1, &st, nullptr));
    while (sqlite3_step(st) == SQLITE_ROW)
        schema.emplace_back(sqlite3_column_text(st, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "",
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    for (const auto& made : schema) {
        const std::string fill =
            made.first.empty() ? "" : "; INSERT INTO main.\"" + made.first + "\" SELECT * FROM old.\"" + made.first + "\"";
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, ("PRAGMA foreign_keys = OFF; " + made.second + fill).c_str(), nullptr,
                                          nullptr, nullptr)) << sqlite3_errmsg(h) << "\n" << made.second;
    }
    sqlite3_close(h);

    for (const char* command : {"bill", "calc", "bill"}) {
        const HostRun run = Host(std::string(command) + " " + Q(restored));
        EXPECT_EQ(0, run.status) << command << "\n" << run.err;
    }
}

// Every last calculation the bill may find, every state with and without a
// reason, its rows changed or not, of another engine or not, its inputs the
// same or changed (its own, or a project-wide table), stale or not, with
// rows left out or not, billed or not, of a type with a calculation or not:
// a component the bill does not hold whole has a line that gives its reason,
// unless another list names it (its stale rows, the project-wide lines); and
// one counted apart as having nothing billed has nothing billed.
TEST(HostBillHolds, EveryComponentNamedGivesItsReason)
{
    std::string stored, ownChanged, wideChanged;
    for (const auto& g : CInputFingerprint::Groups()) {
        const std::string sep = stored.empty() ? "" : ";";
        stored += sep + g.key + "=a";
        ownChanged += sep + g.key + (g.componentKey && ownChanged.find("=b") == std::string::npos ? "=b" : "=a");
        wideChanged += sep + g.key + (!g.componentKey && wideChanged.find("=b") == std::string::npos ? "=b" : "=a");
    }
    const char* const states[] = {"", "whole", "short", "refused", "skipped", "changed"};
    for (const char* state : states)
        for (int bits = 0; bits < 1 << 9; ++bits) {
            auto bit = [&](int b) { return (bits >> b & 1) != 0; };
            CProjectReport::CalcState c;
            c.id = 1004;
            c.comType = bit(0) ? 800 : 411;
            c.state = state;
            c.reason = bit(1) ? L"why" : L"";
            c.rowsChanged = *state && bit(2);
            c.otherEngine = *state && bit(3);
            c.noInputs = !*state || bit(4);
            c.inputs = c.noInputs ? "" : stored;
            c.badRows = bit(5) ? 1 : 0;
            c.grams = bit(6) ? 1000 : 0;
            host::Judging j;
            j.today.emplace_back(1004, bit(7) ? (bit(4) ? wideChanged : ownChanged) : stored);
            if (bit(8)) {
                j.staleIds.push_back(1004);
                j.stale.push_back(L"component 1004: calculated for floor 2~3, the floor is now 2~5: calculate it again");
            }
            for (const bool wideApart : {false, true}) {
                const host::Held held = host::BillHolds(c, j, wideApart);
                const std::string line = held.line.ToUtf8(), what = std::string(state) + " " + std::to_string(bits);
                if (held.how == CComponentOutcome::kSkipped) {
                    EXPECT_LE(c.grams, 0) << what;
                }
                if (held.how == CComponentOutcome::kWhole || held.how == CComponentOutcome::kSkipped) continue;
                const bool namedElsewhere =
                    (held.how == CComponentOutcome::kStale && bit(8)) || (wideApart && !held.wide.empty());
                if (line.empty()) {
                    EXPECT_TRUE(namedElsewhere) << what << " " << static_cast<int>(held.how);
                } else {
                    EXPECT_EQ(0u, line.find("component 1004: "))
                        << what << " " << line;
                    EXPECT_TRUE(std::regex_search(line, std::regex("[a-z0-9]\\)?$"))) << what << " " << line;
                }
            }
        }
}

} // namespace
