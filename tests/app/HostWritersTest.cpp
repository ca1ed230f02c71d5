// Another program writes the project while calc runs. With the write-ahead
// log it gets in while a component is being calculated, however long that
// takes, without waiting at all (the hook below writes in the middle of a
// component, on calc's own thread: a write that had to wait for calc would
// never get in); neither loses what the other wrote, and a write that
// changes no input of a calculation flags no component. With a rollback
// journal, which another program may choose, calc's read of the component
// keeps the same write out. How long writers wait: BM_WriterWait in bench/building_bench.cpp.
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "support/CopiedComponents.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"
#include "support/WriteAtTake.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

namespace fs = std::filesystem;

using hosttest::HostRun;
using hosttest::Number;
using hosttest::Tavrin;

// The project's journal mode, read as a program that may write reads it, so
// that it leaves nothing beside the file when it closes.
std::string JournalMode(const std::string& db)
{
    sqlite3* h = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string mode;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(h, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return mode;
}

// The component in the middle of whose calculation the other program writes.
const int kWrittenDuring = 1003;

std::string g_project;
std::string g_write;
std::string g_writeError;
int g_writes = 0;

// Another program, which waits for no lock at all, writes once: a note of
// its own and the case's write, in one transaction.
void WriteDuringCalculation(const std::vector<int>& comIds)
{
    if (comIds.empty() || comIds[0] != kWrittenDuring) return;
    ++g_writes;
    sqlite3* h = nullptr;
    const std::string sql = "BEGIN; UPDATE note SET value = value + 1; " + g_write + "; COMMIT";
    if (sqlite3_open_v2(g_project.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        g_writeError = sqlite3_errmsg(h);
    sqlite3_close(h);
}

struct WriterCase {
    const char* name;
    const char* journal;      // the project's journal mode when calc starts
    const char* write;        // another program's write in the middle of a component, beside its note
    bool getsIn;
    const char* billSays;     // what the bill after names ("": it holds every component whole)
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

const WriterCase kWriterCases[] = {
    {"a table of its own", "wal", "SELECT 1", true, ""},
    {"the project's own row", "wal", "INSERT OR REPLACE INTO tv_project (name, value) VALUES ('note', '1')", true, ""},
    {"a component's input rows written again as they were", "wal",
     "UPDATE component_input SET value = value WHERE com_id IN (1001, 1003)", true, ""},
    // The components of a batch are read as the project was when it began:
    // one the batch calculates after the write is calculated from before,
    // and its save says so.
    {"a later component's parameter", "wal",
     "UPDATE component_parm SET parmvalue = parmvalue || '0' WHERE com_id = 1004 AND rowid = "
     "(SELECT min(rowid) FROM component_parm WHERE com_id = 1004)",
     true, "  component 1004: its inputs changed while it was calculated\n"},
    {"a table of its own, rollback journal", "delete", "SELECT 1", false, ""},
};

class HostWriters : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(HostWriters, WriteWhileAComponentIsCalculated)
{
    const WriterCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-host-writers");
    g_project = (dir / "p.db").string();
    ASSERT_EQ(0, Tavrin({"create", TAVRIN_SOURCE_DIR "/demo", g_project}).status);
    std::string copyError;
    ASSERT_TRUE(tavrintest::CopyComponents(g_project, 3, copyError)) << copyError;
    {
        hosttest::Sql sql(g_project);
        ASSERT_TRUE(sql.Exec(std::string("CREATE TABLE note (id INTEGER PRIMARY KEY, value INTEGER); "
                                         "INSERT INTO note VALUES (1, 0); PRAGMA journal_mode = ") + c.journal))
            << sql.Error();
    }
    const long long components = Number(g_project, "SELECT count(*) FROM component");
    g_write = c.write;
    g_writeError.clear();
    g_writes = 0;

    // One batch, whatever the machine's load.
    HostHooks oneBatch;
    oneBatch.saveBatchTime = std::chrono::hours(1);
    HostRun calc;
    {
        tavrintest::WriteAtTake write(WriteDuringCalculation);
        calc = Tavrin({"calc", g_project}, oneBatch);
    }

    ASSERT_EQ(1, g_writes);
    EXPECT_EQ(c.getsIn ? "" : "database is locked", g_writeError);
    EXPECT_EQ(c.getsIn ? 1 : 0, Number(g_project, "SELECT value FROM note"));
    // A write that changes no input of a calculation flags nothing; one that
    // does flags the component it changed alone, named by calc as by the bill.
    const bool flags = *c.billSays != 0;
    EXPECT_EQ(flags ? 1 : 0, calc.status) << calc.err;
    const std::string all = std::to_string(components);
    const std::string counts = flags ? std::to_string(components - 1) + " calculated, 0 failed, 1 changed while calculated"
                                     : all + " calculated, 0 failed";
    EXPECT_NE(std::string::npos, calc.err.find(all + " components: " + counts)) << calc.err;
    if (flags) {
        EXPECT_NE(std::string::npos, calc.err.find(std::string(c.billSays).substr(2))) << calc.err;
    }
    const HostRun bill = Tavrin({"bill", g_project});
    EXPECT_EQ(*c.billSays ? 1 : 0, bill.status) << bill.err;
    if (*c.billSays) {
        EXPECT_NE(std::string::npos, bill.err.find("components the bill does not hold whole: 1 ")) << bill.err;
        EXPECT_NE(std::string::npos, bill.err.find(c.billSays)) << bill.err;
    }
    EXPECT_EQ(c.journal, JournalMode(g_project));
}

INSTANTIATE_TEST_SUITE_P(Writes, HostWriters, ::testing::ValuesIn(kWriterCases), tavrintest::ByCaseName());

// What each command does with the journal: create and upgrade keep a
// write-ahead log, calc keeps the journal it finds (another program may have
// chosen a rollback journal, for a file system a log does not work on); and
// once the command ends, nothing is left beside the file.
struct JournalCase {
    const char* name;
    const char* before;       // SQL on the calculated demo
    const char* command;
    const char* after;        // the journal mode then
};

void PrintTo(const JournalCase& c, std::ostream* os) { *os << c.name; }

const JournalCase kJournalCases[] = {
    {"create", "", "", "wal"},
    {"calc", "", "calc", "wal"},
    {"bill", "", "bill", "wal"},
    {"calc of a project with a rollback journal", "PRAGMA journal_mode = DELETE", "calc", "delete"},
    {"bill of a project with a rollback journal", "PRAGMA journal_mode = DELETE", "bill", "delete"},
    {"upgrade of a project with a rollback journal", "PRAGMA journal_mode = DELETE", "upgrade", "wal"},
};

class HostJournal : public ::testing::TestWithParam<JournalCase>
{
};

TEST_P(HostJournal, IsKeptOrSet)
{
    const JournalCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-host-journal");
    const std::string db = (dir / "p.db").string();
    ASSERT_EQ(0, Tavrin({"create", TAVRIN_SOURCE_DIR "/demo", db}).status);
    if (*c.command) {
        ASSERT_EQ(0, Tavrin({"calc", db}).status);
    }
    if (*c.before) {
        hosttest::Sql sql(db);
        ASSERT_TRUE(sql.Exec(c.before)) << sql.Error();
    }
    if (*c.command) {
        const HostRun run = Tavrin({c.command, db});
        EXPECT_EQ(0, run.status) << run.err;
    }
    for (const char* beside : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(db + beside)) << beside;
    EXPECT_EQ(c.after, JournalMode(db));
}

INSTANTIATE_TEST_SUITE_P(Commands, HostJournal, ::testing::ValuesIn(kJournalCases), tavrintest::ByCaseName());

} // namespace
