// What the project holds of the engine's tables is what the engine wrote, or
// it is named: every write of the engine (a save, upgrade's steps and its
// removal of rows) fails, is rolled back and named with the trigger or the
// foreign key, when another program's trigger or foreign-key action changes
// a row of the engine's tables while it writes, and passes when they change
// only that program's own; upgrade holds a project, of today's version or
// an older one, to what its own version made before it writes anything (its
// tables, the triggers and indexes on them, another program's foreign keys
// to the tables it writes, the names a step gives, for a moment too, and
// another program's views and triggers that would not work after the
// steps), and changes nothing of one another program changed, while those
// views and triggers that work after the steps are made again after them;
// a foreign key of another program's, deferred too, is judged by its rows,
// and a constraint of that program's that refuses its key's action, or a
// key to columns that are no key, is named with its table and key; a trigger of the schema missing is named as
// any difference from the schema is, and put back by upgrade; the rows of
// components the project does not have go in the upgrade's transaction,
// before the step that needs them gone. Each case is a copy
// of the calculated demo, or of a project an earlier release made, with one
// edit as another program makes it, and the commands run on it in turn.
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "HostApart.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Host;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;
using hostapart::Q;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A command run on the case's project, and what it comes to.
struct Step {
    const char* command;               // "calc", "bill", "results", "upgrade"
    const char* args;                  // after the project
    int status;
    std::vector<std::string> says;     // on its standard error or output
    std::vector<std::string> never;
    bool oneBatch = false;             // run in this process, every save in one batch
};

struct Case {
    const char* name;
    const char* older;        // the project an earlier release made (tests/fixtures/older); null: the calculated demo
    const char* edit;         // SQL on it, as another program runs it (foreign keys off)
    std::vector<Step> steps;
    bool unchanged;           // the file is, byte for byte, as the edit left it
    const char* query;        // on the project after the steps...
    const char* answer;       // ...answers this
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char kNotSaved[] = "results not saved: a trigger or foreign-key action of another program changed ";
const char kTotal[] = "total                                       8110.44\n";
const char kMissing[] = "the project's trigger \"component_rows_go_with_it\" on component is missing, so no "
                        "calculation is saved: upgrade makes the engine's again";

// Rows of component 4242, which the project does not have.
#define TV_ELEVEN_ORPHANS                                                                                     \
    "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount) WITH RECURSIVE n(i) AS " \
    "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11) SELECT 4242, i, 'orphan', 'C', 10, 1, 1000, 0.62, 1, 1 FROM n; "
const char kOrphansLeft[] = "SELECT count(*) FROM result_row WHERE com_id = 4242";
const char kLeftAtToday[] = "\" is left at schema version 11, unchanged: ";
const char kRemoved[] = "rows of components the project does not have: 11 removed\n";
// A component another program deleted with foreign keys off and the
// schema's trigger dropped: its rows stay, in component_calc too.
const char kDeletedWithItsRows[] = "DROP TRIGGER component_rows_go_with_it; DELETE FROM component WHERE id = 1004";
const char kVersionAnd1004[] = "SELECT (SELECT value FROM tv_project WHERE name = 'schema_version') || ' ' || "
                               "(SELECT count(*) FROM result_row WHERE com_id = 1004) || ' ' || "
                               "(SELECT count(*) FROM component_calc WHERE com_id = 1004)";
const char kKeyAdvice[] = "SQLite drops a foreign key only with its table, so make that program's table again without "
                          "the key (or drop the table), then upgrade again; the key may be added back once the upgrade "
                          "is done";

const char kDropKey[] = "drop that foreign key (SQLite drops one by making its table again without it, or by "
                        "dropping the table), then calculate again";

// Another program's entries under the names of the schema's, theirs dropped.
const char kIndexHeldEdit[] = "DROP INDEX component_parm_com; CREATE TABLE mine (a); "
                              "CREATE UNIQUE INDEX component_parm_com ON mine(a)";
const char kIndexHeld[] = "the project's index \"component_parm_com\" is another program's, on mine, under the name of "
                          "the engine's index on component_parm, so no calculation is saved while it holds it: drop it "
                          "(SQLite renames no index; make it again under another name where that program needs it), "
                          "then upgrade";
const char kTriggerHeldEdit[] = "DROP TRIGGER component_rows_go_with_it; CREATE TABLE mine (a); CREATE TRIGGER "
                                "component_rows_go_with_it AFTER INSERT ON mine BEGIN SELECT 1; END";
const char kTriggerHeld[] = "the project's trigger \"component_rows_go_with_it\" is another program's, on mine, under "
                            "the name of the engine's trigger on component, so no calculation is saved while it holds "
                            "it: drop it (SQLite renames no trigger; make it again under another name where that "
                            "program needs it), then upgrade";
const char kIndexHeldBy[] = "SELECT tbl_name FROM sqlite_schema WHERE name = 'component_parm_com'";
const char kTriggerHeldBy[] = "SELECT tbl_name FROM sqlite_schema WHERE name = 'component_rows_go_with_it'";

// A table of another program's whose rows go with 1004's row 1, or are set
// to their defaults or NULL as 1004's rows go; and what refuses that.
#define TV_KEY_OF(table, columns, action)                                                                   \
    "CREATE TABLE " table " (" columns ", FOREIGN KEY (a, b) REFERENCES result_row(com_id, row_no) ON DELETE " \
    action "); "
const char kRefusedBy[] = " to result_row (ON DELETE ";
// A table of another program's whose row goes with 1003's row 1.
#define TV_CHAIN_OF_1003                                                                                          \
    "CREATE TABLE f (id INTEGER PRIMARY KEY, c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON " \
    "DELETE CASCADE); INSERT INTO f VALUES (1, 1003, 1); "

// component_calc of version 6 made again by another program with a column
// of its own, its values written for every component.
#define TV_CALC_WITH_AUDIT_NOTE                                                                                      \
    "PRAGMA legacy_alter_table = ON; BEGIN; CREATE TABLE tv_other (com_id INTEGER PRIMARY KEY REFERENCES "           \
    "component(id) ON DELETE CASCADE, state TEXT NOT NULL CHECK (state IN ('whole', 'short', 'refused', "           \
    "'skipped')), reason TEXT NOT NULL DEFAULT '', changed INTEGER NOT NULL DEFAULT 0 CHECK (changed IN (0, 1)), " \
    "audit_note TEXT); INSERT INTO tv_other SELECT com_id, state, reason, changed, 'checked ' || com_id FROM "      \
    "component_calc; DROP TABLE component_calc; ALTER TABLE tv_other RENAME TO component_calc; COMMIT"

const Case kCases[] = {
    // calc turns foreign keys on: deleting 1081's drawn rows deletes the
    // note, whose trigger adds a row the save would take for its own (it
    // billed 54,334.44 kg, every component held whole).
    {"a table of another program's going with a drawn row, its trigger adding a row",
     nullptr,
     "CREATE TABLE notes (gid REFERENCES graphic_result_row(id) ON DELETE CASCADE); "
     "INSERT INTO notes SELECT min(id) FROM graphic_result_row WHERE comid = 1081; "
     "CREATE TRIGGER n AFTER DELETE ON notes BEGIN INSERT INTO graphic_result_row (comid, floorid, GJLB, GJJB, ZJ, "
     "GS, CD, ZZ, cc, ccAmount) VALUES (1081, 1, 'ghost', 'C', 25, 12, 6000, 46224, 1, 1); END",
     {{"calc", "", 1, {std::string("component 1081: ") + kNotSaved + "1 row of the engine's tables while the save "
                                                                    "wrote its rows (rows of component 1081 in "
                                                                    "graphic_result_row), set off by the foreign key of "
                                                                    "notes (gid) to graphic_result_row and the trigger "
                                                                    "\"n\" on notes, so"},
       {}},
      {"bill", "", 0, {kTotal, "the bill holds 21 of the project's 21 components whole"}, {}}},
     false, "SELECT count(*) FROM graphic_result_row WHERE GJLB = 'ghost'", "0"},
    // The note goes with 1004's row 1, and its trigger changes 1002's rows:
    // the bill would name 1002 as changed since it was calculated.
    {"a table of another program's going with a row, its trigger changing another component's rows",
     nullptr,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); "
     "CREATE TRIGGER n AFTER DELETE ON notes BEGIN UPDATE result_row SET ZZ = ZZ * 2 WHERE com_id = 1002; END",
     {{"calc", "1004", 1,
       {std::string("component 1004: ") + kNotSaved + "39 rows of the engine's tables while the save wrote its rows "
                                                     "(rows of component 1002 in result_row), set off by the foreign key "
                                                     "of notes (c, r) to result_row and the trigger \"n\" on notes"},
       {}},
      {"bill", "", 0, {kTotal}, {"component 1002"}}},
     false, "SELECT count(*) FROM notes", "1"},
    // Its trigger writes another component's rows as they were, or deletes
    // one through a view: named all the same.
    {"a table of another program's going with a row, its trigger writing the same values",
     nullptr,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); "
     "CREATE TRIGGER n AFTER DELETE ON notes BEGIN UPDATE result_row SET ZZ = ZZ WHERE com_id = 1002; END",
     {{"calc", "1004", 1,
       {std::string("component 1004: ") + kNotSaved + "39 rows of the engine's tables while the save wrote its rows "
                                                     "(rows of component 1002 in result_row), set off by the foreign key "
                                                     "of notes (c, r) to result_row and the trigger \"n\" on notes"},
       {}}},
     false, "SELECT count(*) FROM notes", "1"},
    {"a table of another program's going with a row, its trigger deleting a row through a view",
     nullptr,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); CREATE VIEW v AS SELECT com_id, row_no FROM result_row; "
     "CREATE TRIGGER vd INSTEAD OF DELETE ON v BEGIN DELETE FROM result_row WHERE com_id = OLD.com_id AND row_no = "
     "OLD.row_no; END; "
     "CREATE TRIGGER n AFTER DELETE ON notes BEGIN DELETE FROM v WHERE com_id = 1002 AND row_no = 1; END",
     {{"calc", "1004", 1,
       {std::string("component 1004: ") + kNotSaved + "1 row of the engine's tables while the save wrote its rows "
                                                     "(rows of component 1002 in result_row), set off by the foreign key "
                                                     "of notes (c, r) to result_row, the trigger \"n\" on notes and the "
                                                     "trigger \"vd\" on v"},
       {}},
      {"bill", "", 0, {kTotal}, {"component 1002"}}},
     false, "SELECT count(*) FROM result_row WHERE com_id = 1002 AND row_no = 1", "1"},
    // Its trigger writes only that program's own tables: a WITHOUT ROWID
    // one, and one it empties whole. Nothing of the engine's changes.
    {"a table of another program's going with a row, its trigger writing only that program's own tables",
     nullptr,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); CREATE TABLE audit (k TEXT PRIMARY KEY, n INTEGER) WITHOUT ROWID; "
     "CREATE TABLE scratch (x); INSERT INTO scratch VALUES (1), (2), (3); "
     "CREATE TRIGGER n AFTER DELETE ON notes BEGIN INSERT INTO audit VALUES (OLD.c || '/' || OLD.r, 1); "
     "DELETE FROM scratch; END",
     {{"calc", "1004", 0, {"1 calculated, 0 failed"}, {kNotSaved}},
      {"bill", "", 0, {kTotal, "the bill holds 21 of the project's 21 components whole"}, {}}},
     false, "SELECT (SELECT group_concat(k) FROM audit) || ' ' || (SELECT count(*) FROM scratch)", "1004/1 0"},
    // The orphan row would take the note along, whose trigger would double
    // 1002's weights: the key into a table upgrade removes rows from is
    // named before anything is removed.
    {"an orphan row going with another program's note, its trigger changing another component's rows",
     nullptr,
     "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount) VALUES (9999, 1, 'orphan', "
     "'C', 10, 1, 1000, 0.62, 1, 1); "
     "CREATE TABLE x (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO x VALUES (9999, 1); "
     "CREATE TRIGGER xt AFTER DELETE ON x BEGIN UPDATE result_row SET ZZ = ZZ * 2 WHERE com_id = 1002; END",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "another program's table has a foreign key to a table of the engine's: x (c, r) to "
        "result_row (com_id, row_no) ON DELETE CASCADE; the upgrade deletes the rows of components the project does "
        "not have from that table, which sets off its action on that program's rows, or is refused by it, so nothing "
        "is removed while it is there: " + kKeyAdvice},
       {"1 removed"}}},
     true, "SELECT count(*) FROM result_row WHERE com_id = 9999", "1"},
    // upgrade at today's version: whatever it would refuse is found before
    // it writes anything, the rows of no component, the schema's entries to
    // put back and the log's switch included.
    {"upgrade: orphans, another program's trigger writing its own table as they go", nullptr,
     TV_ELEVEN_ORPHANS "CREATE TABLE zl (x); CREATE TRIGGER n AFTER DELETE ON result_row BEGIN INSERT INTO zl "
                       "VALUES (OLD.com_id); END",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "the project has a trigger the engine did not make on a table of its own: \"n\" "
        "on result_row; it can change, drop or add rows while a calculation saves them, so no calculation is saved "
        "while it is there: drop it, then upgrade again"},
       {"removed", "calculate again"}}},
     true, "SELECT count(*) || ' ' || (SELECT count(*) FROM zl) FROM result_row WHERE com_id = 4242", "11 0"},
    {"upgrade: orphans, another program's trigger keeping them", nullptr,
     TV_ELEVEN_ORPHANS "CREATE TRIGGER n BEFORE DELETE ON result_row BEGIN SELECT RAISE(IGNORE); END",
     {{"upgrade", "", 1, {std::string(kLeftAtToday) + "the project has a trigger the engine did not make"}, {"removed"}}},
     true, kOrphansLeft, "11"},
    {"upgrade: orphans, the schema's trigger dropped, another program's index", nullptr,
     TV_ELEVEN_ORPHANS "DROP TRIGGER component_rows_go_with_it; CREATE INDEX mine ON result_row(ZZ)",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "the project has an index the engine did not make on a table of its own: \"mine\" "
        "on result_row", "drop it, then upgrade again"},
       {"put back", "removed"}}},
     true, kOrphansLeft, "11"},
    {"upgrade: orphans, the schema's trigger dropped and one of another program's under a name of its own", nullptr,
     TV_ELEVEN_ORPHANS "DROP TRIGGER component_rows_go_with_it; CREATE TRIGGER n AFTER INSERT ON component BEGIN "
                       "SELECT 1; END",
     {{"upgrade", "", 1, {std::string(kLeftAtToday) + "the project has a trigger the engine did not make"},
       {"put back", "removed"}}},
     true, kOrphansLeft, "11"},
    {"upgrade: orphans, component_calc with a column of its own", nullptr,
     TV_ELEVEN_ORPHANS "ALTER TABLE component_calc ADD COLUMN note TEXT",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "the project's table component_calc is not the engine's",
        "restore the project from a copy made before the change, then upgrade again"},
       {"removed"}}},
     true, kOrphansLeft, "11"},
    // A key refuses the rows' removal, or takes them along its way.
    {"upgrade: orphans, another program's foreign key to them", nullptr,
     TV_ELEVEN_ORPHANS "CREATE TABLE x (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no)); "
                       "INSERT INTO x VALUES (4242, 3)",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "another program's table has a foreign key to a table of the engine's: x (c, r) "
        "to result_row (com_id, row_no); the upgrade deletes", kKeyAdvice},
       {"11 removed"}}},
     true, kOrphansLeft, "11"},
    // Nothing upgrade writes sets off a key to component, nor the schema's
    // entries missing: the rows go, the entries are put back, and the
    // calculated demo bills as before.
    {"upgrade: orphans, another program's foreign key to component, the schema's trigger and index dropped", nullptr,
     TV_ELEVEN_ORPHANS "CREATE TABLE notes (com_id REFERENCES component(id)); INSERT INTO notes VALUES (1001); "
                       "DROP TRIGGER component_rows_go_with_it; DROP INDEX component_parm_com",
     {{"upgrade", "", 0,
       {"trigger component_rows_go_with_it put back\n", "index component_parm_com put back\n", kRemoved,
        "  result_row: 11\n"},
       {}},
      {"bill", "", 0, {kTotal}, {}}},
     false, "SELECT count(*) || ' ' || (SELECT count(*) FROM notes) FROM result_row WHERE com_id = 4242", "0 1"},
    // Step 8 makes component_calc again with its key to component, which the
    // row of 1004 would fail: the rows go first, in the same transaction,
    // by upgrade and by calc alike.
    {"version 7, a component deleted with its rows left", "demo-v7", kDeletedWithItsRows,
     {{"upgrade", "", 0,
       {"rows of components the project does not have: 29 removed\n", "  result_row: 11\n", "  component_calc: 1\n"},
       {"failed"}},
      {"calc", "", 0, {"20 components: 20 calculated, 0 failed"}, {}}},
     false, kVersionAnd1004, "11 0 0"},
    {"version 6, a component deleted with its rows left, upgraded by calc", "demo-v6", kDeletedWithItsRows,
     {{"calc", "", 0,
       {"rows of components the project does not have: 29 removed\n", "  component_calc: 1\n",
        "20 components: 20 calculated, 0 failed"},
       {"failed:"}}},
     false, kVersionAnd1004, "11 0 0"},
    {"version 4, a table of another program's under the name a step gives one of the engine's", "demo-v4",
     "CREATE TABLE component_calc (a, b); INSERT INTO component_calc VALUES (1, 2)",
     {{"upgrade", "", 1,
       {"\" is left at schema version 4, unchanged: the project has a table \"component_calc\" of another program's, "
        "and schema step 6 makes a table of the engine's under that name: rename it (ALTER TABLE \"component_calc\" "
        "RENAME TO a name of that program's) or drop it, then upgrade again"},
       {"failed"}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "4"},
    {"version 6, another program's foreign key to component", "demo-v6",
     "CREATE TABLE notes (com_id REFERENCES component(id)); INSERT INTO notes VALUES (1001)",
     {{"upgrade", "", 1,
       {"\" is left at schema version 6, unchanged: another program's table has a foreign key to a table of the "
        "engine's: notes (com_id) to component (id); a step that rebuilds", kKeyAdvice},
       {}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "6"},
    // Step 8 makes component_calc again: its rows go, which the key refuses.
    {"version 6, another program's foreign key to component_calc", "demo-v6",
     "CREATE TABLE f_own (a REFERENCES component_calc(com_id) ON DELETE RESTRICT); "
     "INSERT INTO f_own SELECT min(com_id) FROM component_calc",
     {{"upgrade", "", 1,
       {"\" is left at schema version 6, unchanged: another program's table has a foreign key to a table of the "
        "engine's: f_own (a) to component_calc (com_id) ON DELETE RESTRICT; a step that rebuilds, changes or deletes "
        "rows of that table sets off its action on that program's rows, or is refused by it, so no step runs while it "
        "is there: " + std::string(kKeyAdvice)},
       {"chema step", "schema version 11"}},
      {"calc", "", 1, {"\" is left at schema version 6, unchanged: another program's table has a foreign key"},
       {"calculated, "}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "6"},
    {"version 4, another program's index on result_row", "demo-v4", "CREATE INDEX mine ON result_row(ZZ)",
     {{"upgrade", "", 1,
       {"\" is left at schema version 4, unchanged: the project has an index the engine did not make on a table of "
        "its own: \"mine\" on result_row"},
       {"schema version 11", "put back"}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "4"},
    // A cascade that changes only that program's own table is nothing to
    // name: its note goes with 1004's row, and the save holds.
    {"a table of another program's going with a row, no trigger of its own",
     nullptr,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1)",
     {{"calc", "1004", 0, {"1 calculated, 0 failed"}, {kNotSaved}},
      {"bill", "", 0, {kTotal, "the bill holds 21 of the project's 21 components whole"}, {}}},
     false, "SELECT count(*) FROM notes", "0"},
    // A step of the upgrade makes component_calc again: the column and its
    // 21 values would go.
    {"version 6, component_calc made again with a column of its own", "demo-v6", TV_CALC_WITH_AUDIT_NOTE,
     {{"upgrade", "", 1,
       {" is left at schema version 6, unchanged: the project's table component_calc is not the engine's",
        "restore the project from a copy made before the change"},
       {"schema version 11", "put back"}},
      {"calc", "", 1, {" is left at schema version 6, unchanged: the project's table component_calc"}, {"calculated, "}}},
     true, "SELECT count(audit_note) FROM component_calc", "21"},
    {"version 7, result_row made again with a check of its own", "demo-v7",
     "PRAGMA legacy_alter_table = ON; BEGIN; CREATE TABLE tv_other (com_id INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE, row_no INTEGER "
     "NOT NULL CHECK (row_no >= 1), GJLB TEXT, GJJB TEXT, ZJ REAL CHECK (ZJ >= 0), GS REAL, JSGS TEXT, JTGS INTEGER, "
     "DJ TEXT, CD REAL, ZZ REAL, GSMS TEXT, TH INTEGER, JT INTEGER, JTParms TEXT, JTFormula TEXT, WG TEXT, GJLX TEXT, "
     "TQD TEXT, INDEX0 INTEGER, INDEX1 INTEGER, INDEX2 INTEGER, resulttype TEXT, DJXS INTEGER, errortype TEXT, "
     "cc INTEGER, ccAmount INTEGER, component_floor INTEGER, floor_name TEXT, PRIMARY KEY (com_id, row_no)); "
     "INSERT INTO tv_other SELECT * FROM result_row; DROP TABLE result_row; "
     "ALTER TABLE tv_other RENAME TO result_row; COMMIT",
     {{"upgrade", "", 1, {" is left at schema version 7, unchanged: the project's table result_row is not the engine's"},
       {}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "7"},
    // A step writes result_row's rows (version 6 records their floors),
    // which would set the trigger off.
    {"version 5, a trigger of another program's on result_row", "demo-v5",
     "CREATE TRIGGER t AFTER UPDATE ON result_row BEGIN UPDATE result_row SET ZZ = 0 WHERE com_id = 1002; END",
     {{"upgrade", "", 1,
       {" is left at schema version 5, unchanged: the project has a trigger the engine did not make on a table of "
        "its own: \"t\" on result_row"},
       {}}},
     true, "SELECT count(*) FROM result_row WHERE ZZ = 0", "0"},
    // A deferred key is checked at the end of the batch by SQLite's count of
    // what is unresolved: the save that leaves the note of 1001's row 99
    // pointing at no row, and writes again the row 1 another program's note
    // pointed at in vain, counts none. The save is refused, and only the
    // note that pointed at no row before points at none after.
    {"a deferred key: a row pointing at no row already, one the save would leave so", nullptr,
     "INSERT INTO result_row (com_id, row_no, GJLB) VALUES (1001, 99, 'noted'); "
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) DEFERRABLE INITIALLY "
     "DEFERRED); INSERT INTO notes VALUES (1001, 99), (1001, 1); "
     "DELETE FROM result_row WHERE com_id = 1001 AND row_no = 1",
     {{"calc", "", 1,
       {"component 1001: results not saved: a foreign key of another program refuses the save: the one of notes (c, "
        "r) to result_row, which the save would leave with 1 row pointing at no row; nothing was saved: " +
            std::string(kDropKey),
        "21 components: 20 calculated, 1 failed"},
       {"constraint failed"}}},
     false, "SELECT group_concat(rowid) FROM pragma_foreign_key_check('notes')", "2"},
    // Another program's constraint refuses what its key's action does to its
    // rows as the save deletes 1004's row 1: named with its table and key,
    // not with SQLite's words on the engine's statement.
    {"a key ON DELETE SET NULL into a NOT NULL column", nullptr,
     "CREATE TABLE u_n (a NOT NULL, b, FOREIGN KEY (a, b) REFERENCES result_row(com_id, row_no) ON DELETE SET NULL); "
     "INSERT INTO u_n VALUES (1004, 1)",
     {{"calc", "1004", 1,
       {"component 1004: results not saved: a foreign key of another program refuses the save: the one of u_n (a, b) "
        "to result_row (ON DELETE SET NULL), with 1 row pointing at a row the save removes, whose action u_n refuses "
        "by a NOT NULL column; nothing was saved: " + std::string(kDropKey)},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_n WHERE a = 1004 AND b = 1", "1"},
    {"a key ON DELETE SET NULL into a table with a CHECK", nullptr,
     "CREATE TABLE u_c (a, b, CHECK (b IS NOT NULL), FOREIGN KEY (a, b) REFERENCES result_row(com_id, row_no) ON "
     "DELETE SET NULL); INSERT INTO u_c VALUES (1004, 1)",
     {{"calc", "1004", 1,
       {"the one of u_c (a, b) to result_row (ON DELETE SET NULL), with 1 row pointing at a row the save removes, "
        "whose action u_c refuses by a CHECK constraint; nothing was saved: " + std::string(kDropKey)},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_c WHERE a = 1004 AND b = 1", "1"},
    {"a key ON DELETE CASCADE, a trigger of that program's raising as its row goes", nullptr,
     "CREATE TABLE u_t (a, b, FOREIGN KEY (a, b) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO u_t VALUES (1004, 1); "
     "CREATE TRIGGER u_keep BEFORE DELETE ON u_t BEGIN SELECT RAISE(ABORT, 'kept'); END",
     {{"calc", "1004", 1,
       {"the one of u_t (a, b) to result_row (ON DELETE CASCADE), with 1 row pointing at a row the save removes, "
        "whose action u_t refuses by a trigger on it (\"u_keep\"); nothing was saved: " + std::string(kDropKey)},
       {"kept", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_t", "1"},
    // SQLite refuses every write of a table another program's key points to
    // by columns that are no key of it: every component names it, and a key
    // so into a table no save writes refuses nothing.
    {"a key to columns of result_row that are no key of it", nullptr,
     "CREATE TABLE u_m (g REFERENCES result_row(GJLB)); INSERT INTO u_m VALUES ('x')",
     {{"calc", "", 1,
       {"component 1004: results not saved: a foreign key of another program refuses the save: the one of u_m (g) to "
        "result_row, whose columns are neither the primary key of that table nor a UNIQUE index of it, so SQLite "
        "refuses every write of it; nothing was saved: " + std::string(kDropKey),
        "21 components: 0 calculated, 21 failed"},
       {"mismatch", "DELETE FROM"}}},
     false, "SELECT count(*) FROM component_calc WHERE engine IS NULL", "0"},
    {"a key to columns of floor that are no key of it", nullptr,
     "CREATE TABLE u_f (n REFERENCES floor(lcmc)); INSERT INTO u_f SELECT lcmc FROM floor",
     {{"calc", "", 0, {"21 components: 21 calculated, 0 failed"}, {"u_f"}}, {"bill", "", 0, {kTotal}, {}}},
     false, "SELECT count(*) > 0 FROM u_f", "1"},
    // Step 8 makes a table under a name of its own and renames it: an entry
    // of another program's under that name is named before anything is
    // written, as one under a name the schema keeps is.
    {"version 7, a table of another program's under the name step 8 makes its table under", "demo-v7",
     "DROP TRIGGER component_rows_go_with_it; DELETE FROM component WHERE id = 1004; "
     "CREATE TABLE component_calc_v8 (x)",
     {{"upgrade", "", 1,
       {"\" is left at schema version 7, unchanged: the project has a table \"component_calc_v8\" of another "
        "program's, and schema step 8 makes a table of the engine's under that name: rename it (ALTER TABLE "
        "\"component_calc_v8\" RENAME TO a name of that program's) or drop it, then upgrade again"},
       {"failed", "removed"}}},
     true, kVersionAnd1004, "7 11 1"},
    {"version 7, a view of another program's under the name step 8 makes its table under", "demo-v7",
     "CREATE VIEW component_calc_v8 AS SELECT 1",
     {{"calc", "", 1,
       {"\" is left at schema version 7, unchanged: the project has a view \"component_calc_v8\" of another "
        "program's, and schema step 8 makes a table of the engine's under that name: drop it (SQLite renames no view; "
        "make it again under another name where that program needs it), then upgrade again"},
       {"failed", "calculated, "}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "7"},
    {"version 7, an index of another program's under the name step 8 makes its table under", "demo-v7",
     "CREATE TABLE mine (x); CREATE INDEX component_calc_v8 ON mine(x)",
     {{"upgrade", "", 1, {"the project has an index \"component_calc_v8\" of another program's, and schema step 8"},
       {"failed"}}},
     true, "SELECT value FROM tv_project WHERE name = 'schema_version'", "7"},
    // Step 8 makes component_calc again, which SQLite does only where every
    // view and trigger reads what is there: another program's, which read
    // the table as it is after the steps too, are made again after them.
    {"version 6, a view of another program's over component_calc", "demo-v6",
     "CREATE VIEW calc_states AS SELECT com_id FROM component_calc",
     {{"upgrade", "", 0, {}, {"failed", "left at"}}, {"calc", "", 0, {"21 calculated, 0 failed"}, {}}},
     false, "SELECT (SELECT value FROM tv_project WHERE name = 'schema_version') || ' ' || count(*) FROM calc_states",
     "11 21"},
    {"version 7, a trigger of another program's on its own table reading component_calc, upgraded by calc", "demo-v7",
     "CREATE TABLE mine (x); CREATE TABLE tally (n); "
     "CREATE TRIGGER mine_tally AFTER INSERT ON mine BEGIN INSERT INTO tally SELECT count(*) FROM component_calc; END",
     {{"calc", "", 0, {"21 calculated, 0 failed"}, {"failed:", "left at"}}},
     false,
     "SELECT (SELECT value FROM tv_project WHERE name = 'schema_version') || ' ' || sql FROM sqlite_schema WHERE name "
     "= 'mine_tally'",
     "11 CREATE TRIGGER mine_tally AFTER INSERT ON mine BEGIN INSERT INTO tally SELECT count(*) FROM component_calc; "
     "END"},
    // A view that reads a column step 8 drops would read nothing after it:
    // named before anything is written; one that read nothing before the
    // steps is made again as it was.
    {"version 6, a view of another program's reading a column a step drops", "demo-v6",
     "CREATE VIEW calc_flags AS SELECT com_id, changed FROM component_calc",
     {{"upgrade", "", 1,
       {"\" is left at schema version 6, unchanged: the view \"calc_flags\" of another program's would not work after "
        "the steps up to schema version 11: no such column: changed; make it again to read what the engine's tables "
        "hold at that version, or drop it, then upgrade again"},
       {"failed"}}},
     true, "SELECT count(*) FROM calc_flags", "21"},
    {"version 7, a view of another program's that read nothing before the steps", "demo-v7",
     "CREATE VIEW gone AS SELECT * FROM no_such_table",
     {{"upgrade", "", 0, {}, {"failed", "left at"}}},
     false,
     "SELECT (SELECT value FROM tv_project WHERE name = 'schema_version') || ' ' || sql FROM sqlite_schema WHERE name "
     "= 'gone'",
     "11 CREATE VIEW gone AS SELECT * FROM no_such_table"},
    // Deleting a component with foreign keys off would leave its rows.
    {"the schema's trigger dropped", nullptr, "DROP TRIGGER component_rows_go_with_it",
     {{"calc", "", 1, {kMissing}, {"calculated, "}},
      {"bill", "", 1, {kMissing}, {}},
      {"results", "1004", 1, {kMissing}, {}},
      {"upgrade", "", 0, {"trigger component_rows_go_with_it put back\n"}, {"missing"}},
      {"bill", "", 0, {kTotal}, {"missing"}}},
     false, "SELECT count(*) FROM sqlite_schema WHERE name = 'component_rows_go_with_it'", "1"},
    // An entry of another program's under the name of one of the schema's,
    // on a table of that program's, is that program's: named by every
    // command before it writes anything, never taken for the engine's, nor
    // dropped or made again.
    {"an index of another program's under the name of the schema's", nullptr, kIndexHeldEdit,
     {{"bill", "", 1, {std::string(kIndexHeld) + ", which makes the engine's again"}, {"missing or not"}},
      {"calc", "", 1, {std::string(kIndexHeld) + ", which makes the engine's again"}, {"calculated, "}},
      {"upgrade", "", 1, {std::string(kLeftAtToday) + kIndexHeld + " again"}, {"put back"}}},
     true, kIndexHeldBy, "mine"},
    {"version 6, an index of another program's under the name of the schema's", "demo-v6", kIndexHeldEdit,
     {{"upgrade", "", 1, {std::string("\" is left at schema version 6, unchanged: ") + kIndexHeld + " again"},
       {"put back"}}},
     true, kIndexHeldBy, "mine"},
    {"a trigger of another program's under the name of the schema's", nullptr, kTriggerHeldEdit,
     {{"calc", "", 1, {std::string(kTriggerHeld) + ", which makes the engine's again"}, {"calculated, "}},
      {"bill", "", 1, {std::string(kTriggerHeld) + ", which makes the engine's again"}, {}},
      {"upgrade", "", 1, {std::string(kLeftAtToday) + kTriggerHeld + " again"}, {"put back"}}},
     true, kTriggerHeldBy, "mine"},
    {"version 7, a trigger of another program's under the name of the schema's", "demo-v7", kTriggerHeldEdit,
     {{"upgrade", "", 1, {std::string("\" is left at schema version 7, unchanged: ") + kTriggerHeld + " again"},
       {"already exists"}}},
     true, kTriggerHeldBy, "mine"},
    {"version 6, a trigger of another program's under the name of the schema's, upgraded by calc", "demo-v6",
     kTriggerHeldEdit,
     {{"calc", "", 1, {std::string("\" is left at schema version 6, unchanged: ") + kTriggerHeld + " again"},
       {"already exists", "calculated, "}}},
     true, kTriggerHeldBy, "mine"},
    // A trigger's RAISE(ROLLBACK) ends the batch's transaction: the save
    // it refuses fails alone, and the batch's others are written again.
    {"a key ON DELETE CASCADE, a trigger of that program's rolling back as its row goes", nullptr,
     TV_KEY_OF("u_t", "a, b", "CASCADE") "INSERT INTO u_t VALUES (1004, 1); "
     "CREATE TRIGGER u_keep BEFORE DELETE ON u_t BEGIN SELECT RAISE(ROLLBACK, 'kept'); END",
     {{"calc", "", 1,
       {"component 1004: results not saved: a foreign key of another program refuses the save: the one of u_t (a, b) "
        "to result_row (ON DELETE CASCADE), with 1 row pointing at a row the save removes, whose action u_t refuses "
        "by a trigger on it (\"u_keep\"); nothing was saved: " + std::string(kDropKey),
        "21 components: 20 calculated, 1 failed"},
       {"kept", "DELETE FROM"},
       true},
      {"bill", "", 0, {kTotal, "the bill holds 21 of the project's 21 components whole"}, {}}},
     false, "SELECT count(*) FROM u_t", "1"},
    {"a key ON DELETE CASCADE, a trigger of that program's failing before its row goes", nullptr,
     TV_KEY_OF("u_t", "a, b", "CASCADE") "INSERT INTO u_t VALUES (1004, 1); "
     "CREATE TRIGGER u_keep BEFORE DELETE ON u_t BEGIN SELECT RAISE(FAIL, 'kept'); END",
     {{"calc", "1004", 1,
       {"the one of u_t (a, b) to result_row (ON DELETE CASCADE), with 1 row pointing at a row the save removes, "
        "whose action u_t refuses by a trigger on it (\"u_keep\"); nothing was saved: " + std::string(kDropKey)},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_t", "1"},
    // What a key's SET DEFAULT or SET NULL writes into 1004's notes refused
    // by their table, the rows of that program's table alone set off none
    // further on: two notes set to one key, a NULL or a default a CHECK
    // refuses.
    {"a key ON DELETE SET DEFAULT into a UNIQUE", nullptr,
     TV_KEY_OF("u_u", "a DEFAULT 1004, b DEFAULT 1, UNIQUE (a, b)", "SET DEFAULT")
     "INSERT INTO u_u VALUES (1004, 2), (1004, 3)",
     {{"calc", "1004", 1,
       {std::string("the one of u_u (a, b)") + kRefusedBy + "SET DEFAULT), with 2 rows pointing at a row the save "
        "removes, whose action u_u refuses by a UNIQUE or PRIMARY KEY constraint; nothing was saved: " + kDropKey},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_u WHERE b > 1", "2"},
    {"a key ON DELETE SET DEFAULT into a PRIMARY KEY", nullptr,
     TV_KEY_OF("u_p", "a DEFAULT 1004, b DEFAULT 1, PRIMARY KEY (a, b)", "SET DEFAULT")
     "INSERT INTO u_p VALUES (1004, 2), (1004, 3)",
     {{"calc", "1004", 1,
       {std::string("the one of u_p (a, b)") + kRefusedBy + "SET DEFAULT), with 2 rows pointing at a row the save "
        "removes, whose action u_p refuses by a UNIQUE or PRIMARY KEY constraint; nothing was saved: " + kDropKey},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_p WHERE b > 1", "2"},
    {"a key ON DELETE SET DEFAULT into a NOT NULL column", nullptr,
     TV_KEY_OF("u_d", "a NOT NULL DEFAULT NULL, b", "SET DEFAULT") "INSERT INTO u_d VALUES (1004, 1)",
     {{"calc", "1004", 1,
       {std::string("the one of u_d (a, b)") + kRefusedBy + "SET DEFAULT), with 1 row pointing at a row the save "
        "removes, whose action u_d refuses by a NOT NULL column; nothing was saved: " + kDropKey},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_d WHERE a = 1004", "1"},
    {"a key ON DELETE SET DEFAULT into a table with a CHECK", nullptr,
     TV_KEY_OF("u_k", "a, b DEFAULT 0 CHECK (b <> 0)", "SET DEFAULT") "INSERT INTO u_k VALUES (1004, 1)",
     {{"calc", "1004", 1,
       {std::string("the one of u_k (a, b)") + kRefusedBy + "SET DEFAULT), with 1 row pointing at a row the save "
        "removes, whose action u_k refuses by a CHECK constraint; nothing was saved: " + kDropKey},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT count(*) FROM u_k WHERE b = 1", "1"},
    // What refuses the save further down that program's keys and triggers
    // is named with each key on the way, in a batch too, where a RAISE
    // (ROLLBACK) of a table two down ends the batch's transaction: the
    // other saves are written again.
    {"a key ON DELETE CASCADE, a key ON DELETE SET NULL of a table below into a NOT NULL column", nullptr,
     TV_CHAIN_OF_1003 "CREATE TABLE f2 (id INTEGER PRIMARY KEY, p INTEGER NOT NULL REFERENCES f(id) ON DELETE SET "
                      "NULL); INSERT INTO f2 VALUES (1, 1)",
     {{"calc", "1003", 1,
       {"component 1003: results not saved: a foreign key of another program refuses the save: the one of f (c, r) "
        "to result_row (ON DELETE CASCADE), with 1 row pointing at a row the save removes, whose action sets off the "
        "one of f2 (p) to f (ON DELETE SET NULL), whose action f2 refuses by a NOT NULL column; nothing was saved: " +
        std::string(kDropKey)},
       {"constraint failed", "DELETE FROM"}}},
     false, "SELECT (SELECT count(*) FROM f) || ' ' || (SELECT count(*) FROM f2 WHERE p = 1)", "1 1"},
    {"a key ON DELETE CASCADE, a trigger of a table below setting off one of a third table that rolls back", nullptr,
     TV_CHAIN_OF_1003 "CREATE TABLE f2 (id INTEGER PRIMARY KEY, p REFERENCES f(id) ON DELETE CASCADE); "
                      "INSERT INTO f2 VALUES (1, 1); CREATE TABLE f3 (x); "
                      "CREATE TRIGGER t3 BEFORE INSERT ON f3 BEGIN SELECT RAISE(ROLLBACK, 'kept'); END; "
                      "CREATE TRIGGER t2 AFTER DELETE ON f2 BEGIN INSERT INTO f3 VALUES (OLD.id); END",
     {{"calc", "", 1,
       {"component 1003: results not saved: a foreign key of another program refuses the save: the one of f (c, r) "
        "to result_row (ON DELETE CASCADE), with 1 row pointing at a row the save removes, whose action sets off the "
        "one of f2 (p) to f (ON DELETE CASCADE), whose action f2 refuses by a trigger on it (\"t2\"), the last "
        "trigger to run being \"t3\" on f3; nothing was saved: " + std::string(kDropKey),
        "21 components: 20 calculated, 1 failed"},
       {"kept", "DELETE FROM"},
       true},
      {"bill", "", 0, {kTotal, "the bill holds 21 of the project's 21 components whole"}, {}}},
     false, "SELECT (SELECT count(*) FROM f2) || ' ' || (SELECT count(*) FROM f3)", "1 0"},
    // Upgrade names the key into the table it removes rows from before it
    // removes any, whatever that program's keys further down would make of it.
    {"upgrade: an orphan row, another program's key to it, a key of a table below into a NOT NULL column", nullptr,
     "INSERT INTO result_row (com_id, row_no, GJLB) VALUES (4242, 1, 'orphan'); "
     "CREATE TABLE f (id INTEGER PRIMARY KEY, c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE "
     "CASCADE); INSERT INTO f VALUES (1, 4242, 1); "
     "CREATE TABLE f2 (id INTEGER PRIMARY KEY, p NOT NULL REFERENCES f(id) ON DELETE SET NULL); INSERT INTO f2 VALUES (1, 1)",
     {{"upgrade", "", 1,
       {std::string(kLeftAtToday) + "another program's table has a foreign key to a table of the engine's: f (c, r) to "
        "result_row (com_id, row_no) ON DELETE CASCADE; the upgrade deletes the rows of components the project does "
        "not have from that table", kKeyAdvice},
       {"1 removed", "constraint failed", "DELETE FROM"}}},
     true, "SELECT count(*) FROM result_row WHERE com_id = 4242", "1"},
    // A WITHOUT ROWID table's rows are told apart by their primary key: the
    // note the save would leave pointing at no row is not offset by the one
    // that pointed at none before.
    {"a deferred key of a table without rowid: a row pointing at no row already, one the save would leave so",
     nullptr,
     "INSERT INTO result_row (com_id, row_no, GJLB) VALUES (1001, 99, 'noted'); "
     "CREATE TABLE notes (c, r, PRIMARY KEY (c, r), FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) "
     "DEFERRABLE INITIALLY DEFERRED) WITHOUT ROWID; INSERT INTO notes VALUES (1001, 99), (1001, 1); "
     "DELETE FROM result_row WHERE com_id = 1001 AND row_no = 1",
     {{"calc", "1001", 1,
       {"component 1001: results not saved: a foreign key of another program refuses the save: the one of notes (c, "
        "r) to result_row, which the save would leave with 1 row pointing at no row; nothing was saved: " +
        std::string(kDropKey)},
       {"constraint failed"}}},
     false, "SELECT group_concat(c || '/' || r) FROM notes WHERE r NOT IN (SELECT row_no FROM result_row WHERE com_id = 1001)",
     "1001/1"},
};

class HostSaveHeld : public OnCalculatedDemo<Case>
{
};

TEST_P(HostSaveHeld, NothingIsKeptOrChangedThatIsNotTheEngines)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-save-held");
    fs::path db = dir / "p.db";
    if (c.older) {
        hostapart::OlderCopy(c.older, db);
        hostapart::Exec(db, c.edit);
    } else {
        db = CopyOf(Calculated(), dir, c.edit);
    }
    const std::string edited = Bytes(db);

    for (const Step& s : c.steps) {
        HostRun run;
        if (s.oneBatch) {
            HostHooks oneBatch;
            oneBatch.saveBatchTime = std::chrono::hours(1);
            std::vector<std::string> args{s.command, db.string()};
            if (*s.args) args.push_back(s.args);
            run = hosttest::Tavrin(args, oneBatch);
        } else {
            run = Host(std::string(s.command) + " " + Q(db) + " " + s.args);
        }
        hostapart::ExpectRun(run, std::string(s.command) + " " + s.args, s.status, s.says, s.never);
    }
    if (c.unchanged) {
        EXPECT_TRUE(Bytes(db) == edited);
    }
    hosttest::Sql sql(db.string());
    EXPECT_EQ(std::vector<std::string>{c.answer}, sql.Rows(c.query));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostSaveHeld, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

} // namespace
