// Another program's trigger, set off through its foreign keys by the rows a
// save deletes, writes each table of the engine's schema in every way (an
// insert, an update, an update to the same value, a delete, a delete through
// a view): calc either ends with exactly the rows it ends with when no
// trigger is there, or names the trigger, keeping nothing of the save; none
// is silent; set off one table down or further, from each table of the
// engine's the save deletes rows of. A trigger that writes only that
// program's own tables is never refused. What refuses a save, however far
// down that program's keys and triggers it comes from (a constraint its
// key's action meets, a RESTRICT, a RAISE, a trigger whose write is refused,
// a table of the engine's among them), is named with that program's keys and
// triggers on the way; no line shows SQLite's own words or the engine's
// statement. Under the sanitizers a sample of the cases is tried, unless
// TAVRIN_WHOLE_FIELD_WALK=1 asks for all of them (WholeWalk).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include "HostApart.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "platform/steel/CProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Has;
using hostapart::HostRun;
using hostapart::Q;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A table of the engine's schema, as a project made in memory has it: its
// columns, its key's, and what each of them refers to.
struct Table {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::string> key;
    std::vector<bool> integer;                       // declared INTEGER, by column
    std::vector<std::pair<std::string, std::string>> refers;   // parent table and column, by column ("": none)
};

std::vector<Table> EngineTables()
{
    CProjectDatabase made;
    EXPECT_TRUE(made.OpenMemory()) << made.GetLastError().ToUtf8();
    std::vector<Table> tables;
    for (const std::string& name : CProjectDatabase::EngineTables()) {
        Table t{name, {}, {}, {}, {}};
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(made.Handle(),
                           "SELECT c.name, c.pk, upper(c.type) = 'INTEGER', coalesce(f.\"table\", ''), "
                           "coalesce(f.\"to\", (SELECT p.name FROM pragma_table_info(f.\"table\") p WHERE p.pk = 1), '') "
                           "FROM pragma_table_info(?1) c LEFT JOIN pragma_foreign_key_list(?1) f ON f.\"from\" = c.name "
                           "ORDER BY c.cid",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::pair<int, std::string>> key;
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
            t.columns.push_back(text(0));
            if (sqlite3_column_int(st, 1) > 0) key.emplace_back(sqlite3_column_int(st, 1), text(0));
            t.integer.push_back(sqlite3_column_int(st, 2) != 0);
            t.refers.emplace_back(text(3), text(4));
        }
        sqlite3_finalize(st);
        std::sort(key.begin(), key.end());
        for (const auto& k : key) t.key.push_back(k.second);
        tables.push_back(std::move(t));
    }
    return tables;
}

// The trigger's statement that writes the table one way; "" where the way
// needs what the table does not have. A view and its INSTEAD OF trigger go
// to made, which runs before the trigger is made.
struct Way {
    const char* name;
    std::string (*statement)(const Table& t, std::string& made);
};

std::string LastRow(const Table& t) { return "(SELECT max(rowid) FROM " + Quoted(t.name) + ")"; }

// A column of the row that is not its key's, the last one.
std::string Plain(const Table& t)
{
    for (size_t i = t.columns.size(); i-- > 0;)
        if (std::find(t.key.begin(), t.key.end(), t.columns[i]) == t.key.end()) return Quoted(t.columns[i]);
    return Quoted(t.columns.back());
}

const Way kWays[] = {
    // The last row copied, its key's last column made new: another row that
    // refers to no row but what the table's own rows refer to.
    {"insert",
     [](const Table& t, std::string&) {
         std::string names, values;
         for (size_t i = 0; i < t.columns.size(); ++i) {
             const std::string c = Quoted(t.columns[i]);
             std::string v = c;
             if (!t.key.empty() && t.columns[i] == t.key.back()) {
                 if (!t.refers[i].first.empty())
                     v = "(SELECT p." + Quoted(t.refers[i].second) + " FROM " + Quoted(t.refers[i].first) + " p WHERE p." +
                         Quoted(t.refers[i].second) + " NOT IN (SELECT " + c + " FROM " + Quoted(t.name) + " WHERE " +
                         c + " IS NOT NULL) LIMIT 1)";
                 else if (t.integer[i])
                     v = "(SELECT max(" + c + ") + 1 FROM " + Quoted(t.name) + ")";
                 else
                     v = c + " || '~'";
             }
             names += (i ? ", " : "") + c;
             values += (i ? ", " : "") + v;
         }
         return "INSERT INTO " + Quoted(t.name) + " (" + names + ") SELECT " + values + " FROM " + Quoted(t.name) +
                " WHERE rowid = " + LastRow(t);
     }},
    // The first row's value of a column made another row's.
    {"update",
     [](const Table& t, std::string&) {
         const std::string c = Plain(t), q = Quoted(t.name);
         return "UPDATE " + q + " SET " + c + " = (SELECT o." + c + " FROM " + q + " o WHERE o." + c + " IS NOT " + q +
                "." + c + " LIMIT 1) WHERE rowid = (SELECT min(rowid) FROM " + q + ") AND EXISTS (SELECT 1 FROM " + q +
                " o WHERE o." + c + " IS NOT " + q + "." + c + ")";
     }},
    {"update to the same value",
     [](const Table& t, std::string&) {
         const std::string c = Plain(t);
         return "UPDATE " + Quoted(t.name) + " SET " + c + " = " + c + " WHERE rowid = (SELECT min(rowid) FROM " +
                Quoted(t.name) + ")";
     }},
    {"delete", [](const Table& t, std::string&) { return "DELETE FROM " + Quoted(t.name) + " WHERE rowid = " + LastRow(t); }},
    {"delete through a view",
     [](const Table& t, std::string& made) {
         made += "CREATE VIEW tv_seen AS SELECT rowid AS tv_rid, * FROM " + Quoted(t.name) +
                 "; CREATE TRIGGER tv_seen_gone INSTEAD OF DELETE ON tv_seen BEGIN DELETE FROM " + Quoted(t.name) +
                 " WHERE rowid = OLD.tv_rid; END; ";
         return "DELETE FROM tv_seen WHERE tv_rid = " + LastRow(t);
     }},
};

// How the trigger "tw" of another program is set off by the save of a
// component: its table's rows go with the rows the save deletes, or change
// with them, one table down or further, from each table of the engine's the
// save deletes rows of (result_row, graphic_result_row, and component_calc,
// whose row the save writes again).
struct SetOff {
    const char* name;
    long long comId;
    const char* tables;    // made, with their rows
    const char* trigger;   // "CREATE TRIGGER tw ... BEGIN", the statement after it
};

#define TV_NOTES_OF_1004_ROW_1                                                                                   \
    "CREATE TABLE notes (id INTEGER PRIMARY KEY, c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) " \
    "ON DELETE CASCADE); INSERT INTO notes VALUES (1, 1004, 1); "

const SetOff kSetOffs[] = {
    {"a cascade from a result row, a trigger after it", 1004,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER DELETE ON notes BEGIN "},
    {"a cascade from the calculation's state written again, a trigger before it", 1004,
     "CREATE TABLE notes (c REFERENCES component_calc(com_id) ON DELETE CASCADE); INSERT INTO notes VALUES (1004); ",
     "CREATE TRIGGER tw BEFORE DELETE ON notes BEGIN "},
    {"a cascade of a cascade", 1004,
     "CREATE TABLE notes (c, r, UNIQUE (c, r), FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE "
     "CASCADE); CREATE TABLE notes2 (c, r, FOREIGN KEY (c, r) REFERENCES notes(c, r) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); INSERT INTO notes2 VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER DELETE ON notes2 BEGIN "},
    {"a key set to NULL, a trigger on the change", 1004,
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE SET NULL); "
     "INSERT INTO notes VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER UPDATE ON notes BEGIN "},
    {"a cascade of a cascade of a cascade", 1004,
     TV_NOTES_OF_1004_ROW_1 "CREATE TABLE notes2 (id INTEGER PRIMARY KEY, n REFERENCES notes(id) ON DELETE CASCADE); "
     "CREATE TABLE notes3 (n REFERENCES notes2(id) ON DELETE CASCADE); INSERT INTO notes2 VALUES (1, 1); "
     "INSERT INTO notes3 VALUES (1); ",
     "CREATE TRIGGER tw BEFORE DELETE ON notes3 BEGIN "},
    {"a cascade of a cascade, a key set to NULL at the third table, a trigger on the change", 1004,
     TV_NOTES_OF_1004_ROW_1 "CREATE TABLE notes2 (id INTEGER PRIMARY KEY, n REFERENCES notes(id) ON DELETE CASCADE); "
     "CREATE TABLE notes3 (n REFERENCES notes2(id) ON DELETE SET NULL); INSERT INTO notes2 VALUES (1, 1); "
     "INSERT INTO notes3 VALUES (1); ",
     "CREATE TRIGGER tw AFTER UPDATE ON notes3 BEGIN "},
    {"a cascade from a drawn row, a cascade of it", 1081,
     "CREATE TABLE notes (id INTEGER PRIMARY KEY, g REFERENCES graphic_result_row(id) ON DELETE CASCADE); "
     "CREATE TABLE notes2 (n REFERENCES notes(id) ON DELETE CASCADE); "
     "INSERT INTO notes SELECT 1, min(id) FROM graphic_result_row WHERE comid = 1081; INSERT INTO notes2 VALUES (1); ",
     "CREATE TRIGGER tw AFTER DELETE ON notes2 BEGIN "},
    {"a cascade from the calculation's state written again, a key set to NULL of it", 1004,
     "CREATE TABLE notes (id INTEGER PRIMARY KEY, c REFERENCES component_calc(com_id) ON DELETE CASCADE); "
     "CREATE TABLE notes2 (n REFERENCES notes(id) ON DELETE SET NULL); INSERT INTO notes VALUES (1, 1004); "
     "INSERT INTO notes2 VALUES (1); ",
     "CREATE TRIGGER tw AFTER UPDATE ON notes2 BEGIN "},
};

// The other program's own tables, and what its trigger does to them alone,
// with a query that tells it did.
const char kOwnTables[] =
    "CREATE TABLE audit (k INTEGER PRIMARY KEY, n) WITHOUT ROWID; CREATE TABLE scratch (x); "
    "INSERT INTO scratch VALUES (1), (2), (3); CREATE VIEW own_seen AS SELECT rowid AS rid, x FROM scratch; "
    "CREATE TRIGGER own_seen_gone INSTEAD OF DELETE ON own_seen BEGIN DELETE FROM scratch WHERE rowid = OLD.rid; END; ";
const struct {
    const char* name;
    const char* statement;
    const char* query;
    const char* answer;
} kOwnWays[] = {
    {"insert into a WITHOUT ROWID table", "INSERT INTO audit VALUES (7, 1)", "SELECT count(*) FROM audit", "1"},
    {"a table emptied whole", "DELETE FROM scratch", "SELECT count(*) FROM scratch", "0"},
    {"update", "UPDATE scratch SET x = x + 10", "SELECT sum(x) FROM scratch", "36"},
    {"update to the same value", "UPDATE audit SET n = n; UPDATE scratch SET x = x", "SELECT sum(x) FROM scratch", "6"},
    {"delete through a view", "DELETE FROM own_seen WHERE x = 2", "SELECT group_concat(x) FROM scratch", "1,3"},
};

// Every row of the engine's tables, in an order of their own.
std::string EngineRows(const fs::path& db, const std::vector<Table>& tables)
{
    hosttest::Sql sql(db.string());
    std::string all;
    for (const Table& t : tables) {
        std::vector<std::string> rows = sql.Rows("SELECT * FROM " + Quoted(t.name));
        std::sort(rows.begin(), rows.end());
        all += t.name + "\n";
        for (const std::string& r : rows) all += r + "\n";
    }
    return all;
}

// What SQLite says itself, never shown: a statement of the engine's in
// brackets after its message, the message of a constraint, and the words
// of another program's RAISE.
bool ShowsSQLitesOwn(const std::string& said)
{
    for (const char* own : {"[DELETE", "[INSERT", "[UPDATE", "[SELECT", "[WITH", "[REPLACE", "constraint failed",
                            "tv-raised"})
        if (Has(said, own)) return true;
    return false;
}

// The lines of a component's save that a trigger or a key's action of
// another program changed the engine's tables in, or refused.
std::string Changed(long long comId)
{
    return "component " + std::to_string(comId) +
           ": results not saved: a trigger or foreign-key action of another program changed ";
}
std::string KeyRefuses(long long comId)
{
    return "component " + std::to_string(comId) +
           ": results not saved: a foreign key of another program refuses the save: the one of ";
}

class HostGuardWalk : public hostapart::OnDemo<::testing::Test>
{
};

TEST_F(HostGuardWalk, EveryTableWrittenByAnotherProgramsTriggerIsNamedOrLeftAsNoTriggerLeavesIt)
{
    const std::vector<Table> tables = EngineTables();
    ASSERT_FALSE(tables.empty());
    const bool whole = hosttest::WholeWalk();
    tavrintest::SysDataFolder dir("tavrin-guard-walk");
    const fs::path db = dir / "p.db";
    auto fresh = [&](const std::string& edit) {
        for (const char* beside : {"", "-wal", "-shm"}) fs::remove(db.string() + beside);
        fs::copy_file(Calculated(), db);
        hostapart::Exec(db, edit);
    };

    // What each component's save leaves without a trigger, and what the
    // project holds before it.
    fresh(kOwnTables);
    const std::string before = EngineRows(db, tables);
    std::map<long long, std::string> noTrigger;
    for (const SetOff& setOff : kSetOffs) {
        if (noTrigger.count(setOff.comId)) continue;
        fresh(kOwnTables);
        const HostRun plain = hosttest::Tavrin({"calc", db.string(), std::to_string(setOff.comId)});
        ASSERT_EQ(0, plain.status) << plain.err;
        noTrigger[setOff.comId] = EngineRows(db, tables);
    }

    int cases = 0, named = 0, asWithout = 0, refused = 0, silent = 0;
    size_t sample = 0;
    for (const SetOff& setOff : kSetOffs)
        for (const Way& way : kWays)
            for (const Table& t : tables) {
                // A sample takes each way and each set-off, a table in turn.
                if (!whole && ++sample % 23 != 0) continue;
                std::string made;
                const std::string statement = way.statement(t, made);
                SCOPED_TRACE(std::string(setOff.name) + ", " + way.name + " of " + t.name + ": " + statement);
                fresh(std::string(kOwnTables) + setOff.tables + made + setOff.trigger + statement + "; END");
                const HostRun calc = hosttest::Tavrin({"calc", db.string(), std::to_string(setOff.comId)});
                const std::string rows = EngineRows(db, tables);
                ++cases;
                EXPECT_FALSE(ShowsSQLitesOwn(calc.err + calc.out)) << calc.err;
                if (calc.status == 1 && Has(calc.err, Changed(setOff.comId)) && Has(calc.err, "the trigger \"tw\"")) {
                    ++named;
                    EXPECT_TRUE(rows == before);
                } else if (calc.status == 0 && rows == noTrigger[setOff.comId]) {
                    ++asWithout;
                } else if (calc.status == 1 && Has(calc.err, KeyRefuses(setOff.comId)) &&
                           Has(calc.err, "by a trigger on it (\"tw\") writing what ") && rows == before) {
                    // The table's own constraint refused the trigger's row:
                    // named with the keys that lead to the trigger.
                    ++refused;
                } else {
                    ++silent;
                    ADD_FAILURE() << calc.status << "\n" << calc.err;
                }
            }

    // That program's own tables alone: never refused.
    int own = 0;
    for (size_t s = 0; s < std::size(kSetOffs); ++s)
        for (size_t w = 0; w < std::size(kOwnWays); ++w) {
            // A sample takes each way once, the set-offs in turn.
            if (!whole && w % std::size(kSetOffs) != s) continue;
            const SetOff& setOff = kSetOffs[s];
            const auto& way = kOwnWays[w];
            SCOPED_TRACE(std::string(setOff.name) + ", " + way.name);
            fresh(std::string(kOwnTables) + setOff.tables + setOff.trigger + way.statement + "; END");
            const HostRun calc = hosttest::Tavrin({"calc", db.string(), std::to_string(setOff.comId)});
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_TRUE(EngineRows(db, tables) == noTrigger[setOff.comId]);
            EXPECT_EQ(std::vector<std::string>{way.answer}, hosttest::Sql(db.string()).Rows(way.query));
            ++own;
        }

    std::printf("guard walk (%s, %zu tables): %d cases: %d named, %d as without the trigger, %d refused by the "
                "schema and named, %d silent; %d writing only the program's own tables, none refused\n",
                whole ? "whole" : "sampled", tables.size(), cases, named, asWithout, refused, silent, own);
    EXPECT_GT(named, 0);
    EXPECT_EQ(0, silent);
}

// The table of another program's keyed to the rows a save deletes from each
// table of the engine's it deletes rows of ("c1": its key column k holds %C,
// its action is %A), with the component whose save it is: its rows point at
// one or two rows the save deletes, and row 3 at none, for a table further
// down.
struct Root {
    const char* table;
    long long comId;
    const char* columns;   // of the key
    const char* made;
    const char* spare;     // row 3
    bool writtenAgain;     // the save writes the row again under its key
};

const Root kRoots[] = {
    {"result_row", 1004, "c, k",
     "CREATE TABLE c1 (id INTEGER PRIMARY KEY, c, k %C, FOREIGN KEY (c, k) REFERENCES result_row(com_id, row_no) ON "
     "DELETE %A); INSERT INTO c1 VALUES (1, 1004, 1), (2, 1004, 2); ",
     "(3, NULL, NULL)", false},
    {"graphic_result_row", 1081, "k",
     "CREATE TABLE c1 (id INTEGER PRIMARY KEY, k %C REFERENCES graphic_result_row(id) ON DELETE %A); "
     "INSERT INTO c1 SELECT NULL, id FROM graphic_result_row WHERE comid = 1081 ORDER BY id LIMIT 2; ",
     "(3, NULL)", false},
    {"component_calc", 1004, "k",
     "CREATE TABLE c1 (id INTEGER PRIMARY KEY, k %C REFERENCES component_calc(com_id) ON DELETE %A); "
     "INSERT INTO c1 VALUES (1, 1004); ",
     "(3, NULL)", true},
};

// What refuses the action at the last table of the chain (%T in more): its
// key's column constraint and action (the tables above it cascade), a row 3
// of its own that the action's rows meet, what is made after the tables, and
// how the line names the refusal: after "whose action %T refuses by ", or,
// alone, with that table's key as the first key the line names.
struct Refusal {
    const char* name;
    const char* constraint;
    const char* action;
    bool spare;
    const char* more;
    const char* by;
    bool alone;
};

const Refusal kRefusals[] = {
    {"SET NULL into a NOT NULL column", "NOT NULL", "SET NULL", false, "", "a NOT NULL column", false},
    {"SET NULL into a CHECK", "CHECK (k IS NOT NULL)", "SET NULL", false, "", "a CHECK constraint", false},
    {"SET DEFAULT into a UNIQUE", "DEFAULT 3 UNIQUE", "SET DEFAULT", true, "", "a UNIQUE or PRIMARY KEY constraint",
     false},
    {"RESTRICT", "", "RESTRICT", false, "", " (ON DELETE RESTRICT), with ", true},
    {"no action", "", "NO ACTION", false, "", ", which the save would leave with ", true},
    {"a trigger raising before its row goes", "", "CASCADE", false,
     "CREATE TRIGGER tr BEFORE DELETE ON %T BEGIN SELECT RAISE(ABORT, 'tv-raised'); END; ", "a trigger on it (\"tr\")",
     false},
    {"a trigger failing after its row goes", "", "CASCADE", false,
     "CREATE TRIGGER tr AFTER DELETE ON %T BEGIN SELECT RAISE(FAIL, 'tv-raised'); END; ", "a trigger on it (\"tr\")",
     false},
    {"a trigger rolling back as its row goes", "", "CASCADE", false,
     "CREATE TRIGGER tr BEFORE DELETE ON %T BEGIN SELECT RAISE(ROLLBACK, 'tv-raised'); END; ",
     "a trigger on it (\"tr\")", false},
    {"a trigger writing a table of its own a CHECK refuses", "", "CASCADE", false,
     "CREATE TABLE own (x CHECK (x > 0)); CREATE TRIGGER tr AFTER DELETE ON %T BEGIN INSERT INTO own VALUES (0); END; ",
     "a trigger on it (\"tr\") writing what a CHECK constraint refuses", false},
    {"a trigger setting off a third table's trigger that raises", "", "CASCADE", false,
     "CREATE TABLE own (x); CREATE TRIGGER t3 BEFORE INSERT ON own BEGIN SELECT RAISE(ABORT, 'tv-raised'); END; "
     "CREATE TRIGGER tr AFTER DELETE ON %T BEGIN INSERT INTO own VALUES (1); END; ",
     "a trigger on it (\"tr\"), the last trigger to run being \"t3\" on own", false},
    {"a trigger adding a row the engine's table holds already", "", "CASCADE", false,
     "CREATE TRIGGER tr AFTER DELETE ON %T BEGIN INSERT INTO result_row (com_id, row_no) VALUES (1002, 1); END; ",
     "a trigger on it (\"tr\") writing what a UNIQUE or PRIMARY KEY constraint refuses", false},
    {"a trigger deleting rows the engine's keys hold", "", "CASCADE", false,
     "CREATE TRIGGER tr AFTER DELETE ON %T BEGIN DELETE FROM floor; END; ",
     "a trigger on it (\"tr\") writing what a foreign key refuses", false},
};

std::string Replaced(std::string text, const std::string& mark, const std::string& with)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

// The chain of depth tables c1 ... c<depth> from root, each below the first
// keyed to the one above it (ON DELETE CASCADE but the last), its rows
// pointing at those of the one above; refusal at the last. "" where the
// refusal cannot be made at that depth.
std::string Chain(const Root& root, size_t depth, const Refusal& refusal)
{
    auto table = [&](size_t i) { return "c" + std::to_string(i); };
    if (refusal.spare && depth == 1) return "";
    std::string sql;
    for (size_t i = 1; i <= depth; ++i) {
        const bool last = i == depth;
        const std::string made =
            i == 1 ? std::string(root.made)
                   : "CREATE TABLE " + table(i) + " (id INTEGER PRIMARY KEY, k %C REFERENCES " + table(i - 1) +
                         "(id) ON DELETE %A); INSERT INTO " + table(i) + " SELECT id, id FROM " + table(i - 1) +
                         " WHERE id < 3; ";
        sql += Replaced(Replaced(made, "%C", last ? refusal.constraint : ""), "%A", last ? refusal.action : "CASCADE");
        if (!last || refusal.spare)
            sql += "INSERT INTO " + table(i) + " VALUES " + (i == 1 ? root.spare : "(3, 3)") + "; ";
    }
    return sql + Replaced(refusal.more, "%T", table(depth));
}

TEST_F(HostGuardWalk, WhatRefusesASaveAtAnyDepthIsNamedWithThatProgramsKeysAndTriggers)
{
    const std::vector<Table> tables = EngineTables();
    tavrintest::SysDataFolder dir("tavrin-refusal-walk");
    const fs::path db = dir / "p.db";
    auto fresh = [&](const std::string& edit) {
        for (const char* beside : {"", "-wal", "-shm"}) fs::remove(db.string() + beside);
        fs::copy_file(Calculated(), db);
        hostapart::Exec(db, edit);
    };
    fresh("");
    const std::string before = EngineRows(db, tables);

    int cases = 0;
    for (size_t r = 0; r < std::size(kRefusals); ++r)
        for (size_t depth = 1; depth <= 3; ++depth)
            for (size_t o = 0; o < std::size(kRoots); ++o) {
                const Refusal& refusal = kRefusals[r];
                const Root& root = kRoots[o];
                const std::string chain = Chain(root, depth, refusal);
                if (chain.empty()) continue;
                SCOPED_TRACE(std::string(refusal.name) + " at depth " + std::to_string(depth) + " from " + root.table +
                             ": " + chain);
                fresh(chain);
                const std::string last = "c" + std::to_string(depth);
                const std::string lastRows = "SELECT group_concat(id || ':' || ifnull(k, '-')) FROM " + last;
                const std::vector<std::string> held = hosttest::Sql(db.string()).Rows(lastRows);
                const HostRun calc = hosttest::Tavrin({"calc", db.string(), std::to_string(root.comId)});
                ++cases;
                EXPECT_FALSE(ShowsSQLitesOwn(calc.err + calc.out)) << calc.err;
                // A key with no action to a row the save writes again under
                // the same key still holds.
                if (depth == 1 && root.writtenAgain && std::string(refusal.action) == "NO ACTION") {
                    EXPECT_EQ(0, calc.status) << calc.err;
                    continue;
                }
                EXPECT_EQ(1, calc.status);
                EXPECT_TRUE(Has(calc.err + calc.out, "0 calculated, 1 failed")) << calc.err;
                const std::string first = KeyRefuses(root.comId) + (refusal.alone ? last : "c1") + " (";
                EXPECT_TRUE(Has(calc.err, first)) << calc.err;
                if (refusal.alone) {
                    const std::string above = depth == 1 ? root.table : "c" + std::to_string(depth - 1);
                    EXPECT_TRUE(Has(calc.err, first + (depth == 1 ? root.columns : "k") + ") to " + above + refusal.by))
                        << calc.err;
                } else {
                    if (depth > 1) {
                        EXPECT_TRUE(Has(calc.err, ", whose action sets off the one of " + last + " (k) to c" +
                                                      std::to_string(depth - 1) + " (ON DELETE " + refusal.action +
                                                      ")"))
                            << calc.err;
                    }
                    EXPECT_TRUE(Has(calc.err, "whose action " + last + " refuses by " + refusal.by + "; nothing was "
                                                                                                     "saved: drop "))
                        << calc.err;
                }
                // Nothing saved, nothing of that program's changed.
                EXPECT_TRUE(EngineRows(db, tables) == before);
                EXPECT_EQ(held, hosttest::Sql(db.string()).Rows(lastRows));
            }
    std::printf("refusal walk (%zu depths, %zu tables of the engine's): %d cases, each named with the keys and "
                "triggers that lead to it\n",
                size_t{3}, std::size(kRoots), cases);
}

} // namespace
