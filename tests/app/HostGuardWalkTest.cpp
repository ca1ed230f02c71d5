// Another program's trigger, set off through its foreign keys by the rows a
// save deletes, writes each table of the engine's schema in every way (an
// insert, an update, an update to the same value, a delete, a delete through
// a view): calc either ends with exactly the rows it ends with when no
// trigger is there, or names the trigger, keeping nothing of the save; none
// is silent. A trigger that writes only that program's own tables is never
// refused. Under the sanitizers a sample of the cases is tried, unless
// TAVRIN_WHOLE_FIELD_WALK=1 asks for all of them (WholeWalk).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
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

// How the trigger "tw" of another program is set off by 1004's save: its
// table's rows go with the rows the save deletes, or change with them.
struct SetOff {
    const char* name;
    const char* tables;    // made, with their rows
    const char* trigger;   // "CREATE TRIGGER tw ... BEGIN", the statement after it
};

const SetOff kSetOffs[] = {
    {"a cascade from a result row, a trigger after it",
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER DELETE ON notes BEGIN "},
    {"a cascade from the calculation's state written again, a trigger before it",
     "CREATE TABLE notes (c REFERENCES component_calc(com_id) ON DELETE CASCADE); INSERT INTO notes VALUES (1004); ",
     "CREATE TRIGGER tw BEFORE DELETE ON notes BEGIN "},
    {"a cascade of a cascade",
     "CREATE TABLE notes (c, r, UNIQUE (c, r), FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE "
     "CASCADE); CREATE TABLE notes2 (c, r, FOREIGN KEY (c, r) REFERENCES notes(c, r) ON DELETE CASCADE); "
     "INSERT INTO notes VALUES (1004, 1); INSERT INTO notes2 VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER DELETE ON notes2 BEGIN "},
    {"a key set to NULL, a trigger on the change",
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE SET NULL); "
     "INSERT INTO notes VALUES (1004, 1); ",
     "CREATE TRIGGER tw AFTER UPDATE ON notes BEGIN "},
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

const char kNamed[] = "component 1004: results not saved: a trigger or foreign-key action of another program changed ";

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

    // What 1004's save leaves without a trigger, and what the project holds
    // before it.
    fresh(kOwnTables);
    const std::string before = EngineRows(db, tables);
    const HostRun plain = hosttest::Tavrin({"calc", db.string(), "1004"});
    ASSERT_EQ(0, plain.status) << plain.err;
    const std::string noTrigger = EngineRows(db, tables);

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
                const HostRun calc = hosttest::Tavrin({"calc", db.string(), "1004"});
                const std::string rows = EngineRows(db, tables);
                ++cases;
                if (calc.status == 1 && Has(calc.err, kNamed) && Has(calc.err, "the trigger \"tw\"")) {
                    ++named;
                    EXPECT_TRUE(rows == before);
                } else if (calc.status == 0 && rows == noTrigger) {
                    ++asWithout;
                } else if (calc.status == 1 && Has(calc.err, "component 1004: results not saved: ") &&
                           Has(calc.err, "constraint failed") && rows == before) {
                    // The table's own constraint refused the trigger's row.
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
            const HostRun calc = hosttest::Tavrin({"calc", db.string(), "1004"});
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_TRUE(EngineRows(db, tables) == noTrigger);
            EXPECT_EQ(std::vector<std::string>{way.answer}, hosttest::Sql(db.string()).Rows(way.query));
            ++own;
        }

    std::printf("guard walk (%s, %zu tables): %d cases: %d named, %d as without the trigger, %d refused by the "
                "schema, %d silent; %d writing only the program's own tables, none refused\n",
                whole ? "whole" : "sampled", tables.size(), cases, named, asWithout, refused, silent, own);
    EXPECT_GT(named, 0);
    EXPECT_EQ(0, silent);
}

} // namespace
