// upgrade leaves the project as it was or as the upgrade makes it, never
// between, wherever it is killed: each older project is upgraded in a child
// process killed (SIGKILL) before one of the changes SQLite makes to its files
// (StopAtWrite), and the project, as the next program that opens it finds
// it, is then at its old version with its old content or at today's with
// what a whole upgrade makes. Under the sanitizers a few points of the runs
// of two of the projects are tried (of every one, with rows of a component
// another program deleted), unless TAVRIN_WHOLE_FIELD_WALK=1 asks for every
// point of every project (WholeWalk).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "HostApart.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "StopAtWrite.h"
#include "WholeWalk.h"
#include "platform/steel/CProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

using hosttest::HostRun;

// Everything the project holds, as a program that opens it reads it (a write
// left unfinished rolled back): its schema and every table's rows.
std::string Content(const fs::path& db)
{
    hosttest::Sql sql(db.string());
    std::string all;
    for (const std::string& entry :
         sql.Rows("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name")) {
        all += entry + "\n";
        if (entry.compare(0, 6, "table\x1f") != 0) continue;
        const std::string table = entry.substr(6, entry.find('\x1f', 6) - 6);
        std::vector<std::string> rows = sql.Rows("SELECT * FROM \"" + table + "\"");
        std::sort(rows.begin(), rows.end());
        for (const std::string& row : rows) all += "  " + row + "\n";
    }
    return all;
}

std::string Version(const fs::path& db)
{
    const std::vector<std::string> v =
        hosttest::Sql(db.string()).Rows("SELECT value FROM tv_project WHERE name = 'schema_version'");
    return v.empty() ? "" : v[0];
}

// upgrade of the project in a child process, killed before the change
// stopBefore SQLite makes to its files (0: never). How many changes it made
// when it ran to its end, -1 when it was killed, -2 when it failed.
long long UpgradeStoppedAt(const fs::path& db, long long stopBefore)
{
    int told[2];
    if (pipe(told) != 0) return -2;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(told[0]);
        hosttest::stopatwrite::Install(stopBefore);
        const HostRun run = hosttest::Tavrin({"upgrade", db.string()});
        const long long changes = run.status == 0 ? hosttest::stopatwrite::g_changes : -2;
        const ssize_t wrote = write(told[1], &changes, sizeof changes);
        _exit(wrote == static_cast<ssize_t>(sizeof changes) ? 0 : 1);
    }
    close(told[1]);
    long long changes = -2;
    if (read(told[0], &changes, sizeof changes) != static_cast<ssize_t>(sizeof changes)) changes = -2;
    close(told[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    return changes;
}

// Rows of components the project does not have, in every table that names
// a component.
std::string Orphans(const fs::path& db)
{
    hosttest::Sql sql(db.string());
    long long n = 0;
    for (const CProjectDatabase::ComponentTable& t : CProjectDatabase::ComponentTables()) {
        const std::vector<std::string> has =
            sql.Rows("SELECT count(*) FROM pragma_table_info('" + t.table + "') WHERE name = '" + t.column + "'");
        if (has.empty() || has[0] == "0") continue;
        n += std::stoll(sql.Rows("SELECT count(*) FROM \"" + t.table + "\" WHERE \"" + t.column +
                                 "\" NOT IN (SELECT id FROM component)")[0]);
    }
    return std::to_string(n);
}

struct Tally {
    size_t tried = 0, old = 0, upgraded = 0;
};

// Kills the upgrade of the older project, edited as another program edits it,
// at the points asked (every one, or a third of the way, two thirds and the
// last), and holds each project left to the old one or the new.
void KillWalk(const std::string& name, const std::string& edit, bool whole, Tally& tally)
{
    SCOPED_TRACE(name + (edit.empty() ? "" : ", " + edit));
    const std::string today = std::to_string(CProjectDatabase::GetCurrentSchemaVersion());
    tavrintest::SysDataFolder dir("tavrin-upgrade-killed");
    const fs::path original = dir / "original.db", upgradedOnce = dir / "upgraded.db";
    hostapart::OlderCopy(name, original);
    if (!edit.empty()) hostapart::Exec(original, edit);
    fs::copy_file(original, upgradedOnce);
    const std::string oldVersion = Version(original), oldContent = Content(original);
    const long long changes = UpgradeStoppedAt(upgradedOnce, 0);
    ASSERT_GT(changes, 0);
    ASSERT_EQ(today, Version(upgradedOnce));
    ASSERT_EQ("0", Orphans(upgradedOnce));
    const std::string newContent = Content(upgradedOnce);
    ASSERT_NE(oldContent, newContent);

    std::vector<long long> points;
    for (long long at = 1; at <= changes; ++at)
        if (whole || at == changes / 3 || at == 2 * changes / 3 || at == changes) points.push_back(at);
    for (long long at : points) {
        SCOPED_TRACE("killed before change " + std::to_string(at) + " of " + std::to_string(changes));
        const fs::path db = dir / "p.db";
        for (const char* beside : {"", "-wal", "-shm", "-journal"}) fs::remove(db.string() + beside);
        fs::copy_file(original, db);
        EXPECT_EQ(-1, UpgradeStoppedAt(db, at));
        ++tally.tried;
        const std::string version = Version(db), content = Content(db);
        if (version == oldVersion) {
            ++tally.old;
            EXPECT_TRUE(content == oldContent);
        } else {
            ++tally.upgraded;
            EXPECT_EQ(today, version);
            EXPECT_TRUE(content == newContent);
        }
    }
}

const char* const kOlder[] = {"demo-v4", "demo-v5", "demo-v6", "demo-v6-nested-slip", "demo-v7"};

TEST(HostUpgradeKilled, LeavesTheOldProjectOrTheNew)
{
    Tally tally;
    const bool whole = hosttest::WholeWalk();
    for (const char* name : kOlder) {
        // A sample: the project with every step, and the one with the fewest.
        if (!whole && std::string(name) != "demo-v4" && std::string(name) != "demo-v7") continue;
        KillWalk(name, "", whole, tally);
    }
    std::printf("upgrade-kill walk (%s): %zu kills: %zu left the old project, %zu the new one\n",
                whole ? "whole" : "sampled", tally.tried, tally.old, tally.upgraded);
    EXPECT_GT(tally.old, 0u);
    EXPECT_GT(tally.upgraded, 0u);
}

// With rows of a component another program deleted (foreign keys off, the
// schema's trigger dropped), which the upgrade removes in its transaction:
// a project killed at any point is the old one, rows and all, or the new
// one without them, never one of today's version that still has them.
TEST(HostUpgradeKilled, RemovesTheRowsOfNoComponentWithTheSteps)
{
    Tally tally;
    const bool whole = hosttest::WholeWalk();
    for (const char* name : kOlder)
        KillWalk(name, "DROP TRIGGER component_rows_go_with_it; DELETE FROM component WHERE id = 1004", whole, tally);
    std::printf("upgrade-kill walk with rows of no component (%s): %zu kills: %zu left the old project, %zu the new "
                "one\n",
                whole ? "whole" : "sampled", tally.tried, tally.old, tally.upgraded);
    EXPECT_GT(tally.old, 0u);
    EXPECT_GT(tally.upgraded, 0u);
}

// With another program's view over component_calc, and a trigger on a table
// of its own that reads it, which the steps drop and make again in their
// transaction: killed anywhere, the project is the old one or the new one,
// the view and the trigger as they were written in either.
TEST(HostUpgradeKilled, MakesAnotherProgramsViewsAgainWithTheSteps)
{
    Tally tally;
    const bool whole = hosttest::WholeWalk();
    for (const char* name : {"demo-v6", "demo-v7"})
        KillWalk(name,
                 "CREATE VIEW calc_states AS SELECT com_id FROM component_calc; CREATE TABLE mine (x); CREATE TABLE "
                 "tally (n); CREATE TRIGGER mine_tally AFTER INSERT ON mine BEGIN INSERT INTO tally SELECT count(*) "
                 "FROM component_calc; END",
                 whole, tally);
    EXPECT_GT(tally.old, 0u);
    EXPECT_GT(tally.upgraded, 0u);
}

} // namespace
