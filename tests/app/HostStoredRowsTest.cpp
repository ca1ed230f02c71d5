// The rows a calculation stored are vouched for by the print it kept of them:
// rows another program changed, added or deleted since are named by bill and
// results (exit 1) until calc calculates their component again, and rows
// written again as they were, or a file rebuilt, are not. calc names every
// component the bill names right after it, rows another program wrote and
// calc keeps included; every line of an account gives its reason; and the
// account says nothing of a component is billed only when nothing is. Each
// case is a copy of the calculated demo with one edit.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>
#include "../../app/HostOutcome.h"
#include "HostApart.h"
#include "InProcessHost.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "support/SysDataFolder.h"
#include "support/WriteAtTake.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Host;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;
using hostapart::Q;

using hostapart::Has;

// Every line that names a component says something of it.
void ExpectEveryLineHasItsReason(const std::string& err)
{
    static const std::regex kEmpty("(^|\n) *component [0-9]+: *(\n|$)");
    EXPECT_FALSE(std::regex_search(err, kEmpty)) << err;
}

const char kTriggerT[] = "the project has a trigger the engine did not make on a table of its own: \"t\" on result_row";
const char kIndexMine[] = "the project has an index the engine did not make on a table of its own: \"Mine\" on result_row";
const char kIndexGone[] = "the project's index \"component_parm_com\" on component_parm is missing or not the engine's";
const char kIndexHeld[] = "the project's index \"component_parm_com\" is another program's, on component_parm, under the "
                          "name of the engine's index on component_parm, so no calculation is saved while it holds it: "
                          "drop it";
const char kTableNot[] = " is not the engine's: another program made it again with a definition of its own";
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
    // Another program's index on the engine's tables can refuse or drop the
    // rows a save writes (a UNIQUE one under an INSERT OR REPLACE takes other
    // rows out): every index the schema did not make there is named, a plain
    // one too, and so is one of the schema's missing, and one under its name
    // that is not it (another program's, nothing tells whose else). An index
    // or a view of another program's own tables, or a view on the engine's,
    // is nothing.
    {"index unique and partial", "CREATE UNIQUE INDEX Mine ON result_row(com_id, row_no, GJJB) WHERE ZZ > 0", "", 1,
     {kIndexMine}, {kIndexMine}, {}, 1004, kIndexMine},
    {"index plain", "CREATE INDEX \"Another's\" ON graphic_result_row(ZZ)", "", 1,
     {"an index the engine did not make on a table of its own: \"Another's\" on graphic_result_row"},
     {"an index the engine did not make on a table of its own: \"Another's\" on graphic_result_row"}, {}, 1084,
     "\"Another's\" on graphic_result_row"},
    {"index of the schema's dropped", "DROP INDEX component_parm_com", "", 1, {kIndexGone}, {kIndexGone}, {}, 1004,
     kIndexGone},
    {"index of the schema's made unique",
     "DROP INDEX component_parm_com; CREATE UNIQUE INDEX component_parm_com ON component_parm(com_id, seq)", "", 1,
     {kIndexHeld}, {kIndexHeld}, {}, 1004, kIndexHeld},
    {"index and view of another program's own",
     "CREATE TABLE mine (x); CREATE UNIQUE INDEX mine_x ON mine(x); CREATE VIEW v AS SELECT * FROM result_row", "", 0,
     {}, {}, {}, 1004, ""},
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
        hostapart::ExpectRun(calc, "calc", c.status, c.calcSays);
        ExpectEveryLineHasItsReason(calc.err);
    }

    const HostRun bill = Host("bill " + Q(db));
    hostapart::ExpectRun(bill, "bill", c.status, c.billSays, c.billNever);
    if (c.status == 0) {
        EXPECT_EQ("", bill.err);
    }
    ExpectEveryLineHasItsReason(bill.err);

    const HostRun results = Host("results " + Q(db) + " " + std::to_string(c.component));
    hostapart::ExpectRun(results, "results", c.status, {c.results});
    if (c.results.empty()) {
        EXPECT_EQ("", results.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, HostStoredRows, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

class HostStoredTriggers : public hostapart::OnDemo<::testing::Test>
{
};

// The engine's tables as the schema makes them: their names, the column each
// begins with and their SQL text, from a project made in memory.
struct OwnTable {
    std::string name, first, sql;
};
std::vector<OwnTable> OwnTables()
{
    CProjectDatabase made;
    EXPECT_TRUE(made.OpenMemory()) << made.GetLastError().ToUtf8();
    std::vector<OwnTable> tables;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(made.Handle(),
                                            "SELECT m.name, (SELECT c.name FROM pragma_table_info(m.name) c "
                                            "WHERE c.cid = 0), m.sql FROM sqlite_schema m WHERE m.type = 'table' "
                                            "ORDER BY m.rowid",
                                            -1, &st, nullptr));
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
        tables.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(st);
    return tables;
}

// The table made again as another program does it, with the body given
// (its definition's text from the first "("): a new table, the rows copied,
// the old one dropped and the new one given its name.
std::string Rebuilt(const std::string& table, const std::string& body)
{
    const std::string q = "\"" + table + "\"";
    return "PRAGMA legacy_alter_table = ON; BEGIN; CREATE TABLE tv_other " + body + "; INSERT INTO tv_other SELECT * "
           "FROM " + q + "; DROP TABLE " + q + "; ALTER TABLE tv_other RENAME TO " + q + "; COMMIT";
}

// The engine's body of the table with a constraint added at its end.
std::string With(const OwnTable& t, const std::string& constraint)
{
    std::string body = t.sql.substr(t.sql.find('('));
    return body.insert(body.rfind(')'), "\n    , " + constraint + "\n");
}

class HostStoredTables : public hostapart::OnDemo<::testing::Test>
{
};

// Each of the engine's tables made again by another program with a
// definition of its own, one of three ways in turn: a UNIQUE that replaces
// the rows it meets, a column's default dropped, a CHECK added. calc
// calculates nothing, and calc, bill and results name the table, exit 1.
TEST_F(HostStoredTables, EachMadeAgainByAnotherProgramIsNamed)
{
    const std::vector<OwnTable> tables = OwnTables();
    ASSERT_FALSE(tables.empty());
    static const std::regex kDefault(" DEFAULT ('[^']*'|-?[0-9.]+)");
    for (size_t i = 0; i < tables.size(); ++i) {
        const OwnTable& t = tables[i];
        std::string body = With(t, "CHECK (" + t.first + " IS NOT NULL)");
        if (i % 3 == 0) body = With(t, "UNIQUE (" + t.first + ") ON CONFLICT REPLACE");
        if (i % 3 == 1 && std::regex_search(t.sql, kDefault)) {
            body = std::regex_replace(t.sql.substr(t.sql.find('(')), kDefault, "",
                                      std::regex_constants::format_first_only);
        }
        SCOPED_TRACE(t.name + " " + body);
        tavrintest::SysDataFolder dir("tavrin-stored-tables");
        const fs::path db = CopyOf(Calculated(), dir, Rebuilt(t.name, body));
        const std::string said = "the project's table " + t.name + kTableNot;
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"calc", db.string()}, {"bill", db.string()}, {"results", db.string(), "1004"}}) {
            const HostRun run = hosttest::Tavrin(command);
            EXPECT_EQ(1, run.status) << command[0] << "\n" << run.err;
            EXPECT_TRUE(Has(run.err, said)) << command[0] << "\n" << run.err;
            EXPECT_FALSE(Has(run.err, "calculated, ")) << command[0] << "\n" << run.err;
        }
    }
}

// Another program makes result_row again with a UNIQUE (com_id, GJJB, ZJ)
// that replaces the rows it meets: 52 of its 130 rows stay, and every later
// save would keep one row of each grade and diameter. calc calculates
// nothing; bill, results and upgrade name the table, which upgrade does not
// make again: which rows it took is not known.
TEST_F(HostStoredTables, ResultRowsMadeUniqueByGradeAndDiameterAreNamed)
{
    tavrintest::SysDataFolder dir("tavrin-stored-tables");
    std::vector<OwnTable> tables = OwnTables();
    auto rows = std::find_if(tables.begin(), tables.end(), [](const OwnTable& t) { return t.name == "result_row"; });
    ASSERT_NE(rows, tables.end());
    const fs::path db = CopyOf(Calculated(), dir, Rebuilt("result_row", With(*rows, "UNIQUE (com_id, GJJB, ZJ) ON CONFLICT REPLACE")));
    const std::string said = std::string("tavrin: the project's table result_row") + kTableNot;
    for (const char* command : {"calc", "bill", "results", "upgrade", "calc", "bill"}) {
        const HostRun run = Host(std::string(command) + " " + Q(db) + (std::string(command) == "results" ? " 1004" : ""));
        EXPECT_EQ(1, run.status) << command << "\n" << run.err;
        if (std::string(command) == "upgrade") {
            // Found before anything is written, at today's version too.
            EXPECT_TRUE(Has(run.err, " is left at schema version 11, unchanged: the project's table result_row" +
                                         std::string(kTableNot)))
                << run.err;
            EXPECT_TRUE(Has(run.err, "restore the project from a copy made before the change, then upgrade again"))
                << run.err;
        } else {
            EXPECT_TRUE(Has(run.err, said)) << command << "\n" << run.err;
        }
    }
}

// upgrade makes the schema's indexes again, those another program dropped;
// another program's own, and one under the name of the schema's that is
// not the schema's (changed, it is no longer the engine's), it names with
// what to do, before it makes any; dropped, the project is the engine's
// again.
TEST_F(HostStoredTables, UpgradeMakesTheSchemasIndexesAgain)
{
    tavrintest::SysDataFolder dir("tavrin-stored-tables");
    const fs::path db = CopyOf(Calculated(), dir,
                               "DROP INDEX component_parm_com; DROP INDEX graphic_result_row_com; "
                               "CREATE INDEX graphic_result_row_com ON graphic_result_row(comid); "
                               "CREATE INDEX Mine ON result_row(ZZ)");
    const HostRun upgrade = Host("upgrade " + Q(db));
    EXPECT_EQ(1, upgrade.status) << upgrade.err;
    EXPECT_TRUE(Has(upgrade.err, "\" is left at schema version 11, unchanged: the project has an index the engine did "
                                 "not make on a table of its own: \"Mine\" on result_row")) << upgrade.err;
    EXPECT_TRUE(Has(upgrade.err, "; and the project's index \"graphic_result_row_com\" is another program's, on "
                                 "graphic_result_row, under the name of the engine's index on graphic_result_row")) << upgrade.err;
    EXPECT_FALSE(Has(upgrade.err, "put back")) << upgrade.err;

    hostapart::Exec(db, "DROP INDEX Mine; DROP INDEX graphic_result_row_com");
    const HostRun again = Host("upgrade " + Q(db));
    EXPECT_EQ(0, again.status) << again.err;
    EXPECT_TRUE(Has(again.err, "index component_parm_com put back\n")) << again.err;
    EXPECT_TRUE(Has(again.err, "index graphic_result_row_com put back\n")) << again.err;
    EXPECT_FALSE(Has(again.err, "missing or not the engine's")) << again.err;
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "total                                       8110.44")) << bill.out;
}

// A dump the sqlite3 program writes, read into a new file by it: its
// tables, indexes and triggers are the engine's, as SQLite stores them.
TEST_F(HostStoredTables, OfASqliteDumpRestoredAreTheEngines)
{
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 program";
    tavrintest::SysDataFolder dir("tavrin-stored-tables");
    const fs::path restored = dir / "restored.db";
    ASSERT_EQ(0, std::system(("sqlite3 " + Q(Calculated()) + " .dump | sqlite3 " + Q(restored)).c_str()));
    for (const char* command : {"upgrade", "bill", "calc", "bill"}) {
        const HostRun run = Host(std::string(command) + " " + Q(restored));
        EXPECT_EQ(0, run.status) << command << "\n" << run.err;
        EXPECT_FALSE(Has(run.err, "put back")) << command << "\n" << run.err;
    }
}

// A trigger another program makes while calc runs: the saves written after
// it refuse it, and keep the rows they had; calc names it. The trigger
// doubles every weight 1004's save writes, and the print would be taken of
// the doubled rows.
std::string g_triggerProject;
std::string g_madeWhileCalculating;
void MakeTriggerWhileCalculating(const std::vector<int>& comIds)
{
    if (comIds.empty() || comIds[0] != 1003) return;
    hostapart::Exec(g_triggerProject, g_madeWhileCalculating);
}

// A plain index another program makes while calc runs is refused as a
// trigger is: the schema changed, and what changed is read again.
TEST_F(HostStoredTriggers, MadeWhileCalcRunsRefuseTheSaves)
{
    const struct {
        const char* made;
        const char* named;
        const char* dropped;
    } cases[] = {
        {"CREATE TRIGGER t AFTER INSERT ON result_row WHEN NEW.com_id = 1004 BEGIN UPDATE result_row SET ZZ = ZZ * 2 "
         "WHERE com_id = NEW.com_id AND row_no = NEW.row_no; END",
         kTriggerT, "DROP TRIGGER t"},
        {"CREATE INDEX Mine ON result_row(ZZ)", kIndexMine, "DROP INDEX Mine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        tavrintest::SysDataFolder dir("tavrin-stored-triggers");
        const fs::path db = CopyOf(Calculated(), dir);
        g_triggerProject = db.string();
        g_madeWhileCalculating = c.made;
        HostHooks oneBatch;
        oneBatch.saveBatchTime = std::chrono::hours(1);
        HostRun calc;
        {
            tavrintest::WriteAtTake write(MakeTriggerWhileCalculating);
            calc = hosttest::Tavrin({"calc", db.string()}, oneBatch);
        }
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_TRUE(Has(calc.err, std::string("component 1004: results not saved: ") + c.named)) << calc.err;

        hostapart::Exec(db, c.dropped);
        const HostRun bill = Host("bill " + Q(db));
        EXPECT_EQ(0, bill.status) << bill.err;
        EXPECT_TRUE(Has(bill.out, "total                                       8110.44")) << bill.out;
    }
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
