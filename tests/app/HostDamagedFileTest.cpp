// Project files a crash or another program left damaged, as the host meets
// them: a write a killed writer left unfinished, which `results` and `bill`
// recover where they can and name where they cannot; a project that lost a
// table or a column, which every command refuses when it opens it.
#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>
#include "HostHeldToModes.h"
#include "ProjectSql.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using tavrintest::HostRun;

using hostmodes::DropOverrides;
using hostmodes::Host;
using hostmodes::kCouldNotDrop;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Plain SQL on the file, as another program runs it.
void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

// A writer killed inside its transaction, once it has written changed rows out
// of its cache (into the file, the old pages kept in the journal; or into the
// write-ahead log): what a crash in the middle of a save leaves.
void KillWriterInsideItsTransaction(const fs::path& db)
{
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sqlite3* h = nullptr;
        const char wrote = sqlite3_open(db.c_str(), &h) == SQLITE_OK &&
                                   sqlite3_exec(h,
                                                "PRAGMA cache_size = 1; BEGIN;"
                                                "UPDATE result_row SET ZZ = ZZ * 1000, GJLB = GJLB || ' changed';"
                                                "UPDATE graphic_result_row SET ZZ = ZZ * 1000;"
                                                "UPDATE macro SET content = content || ' ';",
                                                nullptr, nullptr, nullptr) == SQLITE_OK
                               ? 'y'
                               : 'n';
        if (write(ready[1], &wrote, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char wrote = 0;
    const bool told = read(ready[0], &wrote, 1) == 1;
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(told && wrote == 'y') << "the writer did not write";
    ASSERT_TRUE(WIFSIGNALED(status));
}

class HostDamagedFile : public ::testing::Test
{
protected:
    // The demo, once per program, calculated when a case needs its rows, and
    // what the host says of it.
    static void MakeBase(bool calculated)
    {
        s_base = new tavrintest::SysDataFolder("tavrin-damaged-base");
        const std::string db = (*s_base / "p.db").string();
        ASSERT_EQ(0, Host({"create", std::string(TAVRIN_SOURCE_DIR) + "/demo", db}).status);
        if (calculated) {
            const HostRun calc = Host({"calc", db});
            ASSERT_EQ(0, calc.status) << calc.err;
        }
        s_bill = Host({"bill", db, "--csv"}).out;
        s_results = Host({"results", db, "1001", "--csv"}).out;
    }
    static void TearDownTestSuite()
    {
        delete s_base;
        s_base = nullptr;
    }

    // A copy of the demo in the test's own folder.
    void SetUp() override
    {
        ASSERT_FALSE(s_bill.empty());
        fs::copy_file(*s_base / "p.db", db);
    }

    // What the command prints of an intact project.
    static const std::string& Intact(const std::string& command) { return command == "bill" ? s_bill : s_results; }
    static std::vector<std::string> Args(const std::string& command, const std::string& db)
    {
        if (command == "bill") return {"bill", db, "--csv"};
        if (command == "results") return {"results", db, "1001", "--csv"};
        return {command, db};
    }

    tavrintest::SysDataFolder dir{"tavrin-damaged"};
    fs::path db = dir / "p.db";
    static tavrintest::SysDataFolder* s_base;
    static std::string s_bill, s_results;
};

tavrintest::SysDataFolder* HostDamagedFile::s_base = nullptr;
std::string HostDamagedFile::s_bill, HostDamagedFile::s_results;

// What keeps the reader from writing the project after the crash.
enum Block { kWritable, kFileReadOnly, kFolderReadOnly };

struct UnfinishedCase {
    const char* name;
    bool wal;             // the project keeps a write-ahead log
    const char* command;  // bill, results (of the beam 1001), calc, upgrade
    Block block;
    // No crash: a committed write in PERSIST mode left its journal, the
    // header zeroed, which SQLite has nothing to roll back from.
    bool committed = false;
};

void PrintTo(const UnfinishedCase& c, std::ostream* os) { *os << c.name; }

class UnfinishedWrite : public HostDamagedFile, public ::testing::WithParamInterface<UnfinishedCase>
{
protected:
    static void SetUpTestSuite() { MakeBase(true); }
};

// The reader recovers the write as a writer would and reads the project as it
// was before the crash; where the file or its folder cannot be written, it says
// what was left and what recovers it, and leaves the file as it is. A journal
// with nothing to roll back is read past as SQLite reads past it.
TEST_P(UnfinishedWrite, IsRecoveredOrNamed)
{
    const UnfinishedCase& c = GetParam();
    // A project keeps a write-ahead log; another program may have switched it
    // to a rollback journal.
    if (!c.wal) Exec(db, "PRAGMA journal_mode = DELETE");
    const std::string before = ReadFile(db);
    const fs::path journal = db.string() + "-journal";
    if (c.committed) {
        Exec(db, "PRAGMA journal_mode = PERSIST; UPDATE macro SET content = content || ' ';"
                 "UPDATE macro SET content = substr(content, 1, length(content) - 1)");
        const std::string left = ReadFile(journal);
        ASSERT_FALSE(left.empty());
        ASSERT_EQ('\0', left[0]);
    } else {
        KillWriterInsideItsTransaction(db);
    }
    if (!c.wal && !c.committed) {
        ASSERT_TRUE(fs::exists(journal));
        ASSERT_NE(before, ReadFile(db)) << "the writer wrote nothing into the file";
    }

    bool byModeOnly = false;
    if (c.block == kFileReadOnly) fs::permissions(db, fs::perms::owner_write, fs::perm_options::remove);
    if (c.block == kFolderReadOnly && geteuid() == 0) {
        // Root writes any folder: the host runs without the rights that let it.
        byModeOnly = true;
    }
    if (c.block == kFolderReadOnly) fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::string crashed = ReadFile(db);

    const HostRun run = Host(Args(c.command, db.string()), byModeOnly);
    if (run.status == kCouldNotDrop) {
        GTEST_SKIP() << "the host cannot run without root's right to write any folder";
    }
    EXPECT_EQ(std::string::npos, run.err.find("attempt to write a readonly database")) << run.err;
    if (c.committed) {
        // As with no journal: the readers read, a writer is refused for what
        // keeps it from writing.
        const bool reader = c.command == std::string("bill") || c.command == std::string("results");
        const std::string refused =
            "tavrin: " +
            (c.block == kFileReadOnly ? "The project file \"" + db.string() + "\" is read-only; "
                                      : "The folder of the project file \"" + db.string() +
                                            "\" cannot be written, and every write keeps its journal there; ") +
            "tavrin bill " + db.string() + " reads it, and so does results given a component id; make the file and "
            "its folder writable to calculate or upgrade it.\n";
        EXPECT_EQ(reader ? 0 : 1, run.status) << run.err;
        EXPECT_EQ(reader ? Intact(c.command) : "", run.out);
        if (!reader) {
            EXPECT_EQ(refused, run.err);
        }
        EXPECT_TRUE(fs::exists(journal));
        EXPECT_EQ(crashed, ReadFile(db));
        return;
    }
    if (c.block == kWritable || c.wal) {
        EXPECT_EQ(0, run.status) << run.err;
        if (c.command != std::string("upgrade")) {
            EXPECT_EQ(Intact(c.command), run.out);
        }
        EXPECT_FALSE(fs::exists(journal));
        fs::permissions(db, fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(s_bill, Host(Args("bill", db.string())).out);
        return;
    }
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    const std::string why = c.block == kFileReadOnly ? "the file is read-only" : "its folder cannot be written";
    EXPECT_EQ("tavrin: The project file \"" + db.string() + "\" holds a write that a program left unfinished when it "
              "stopped, and it cannot be recovered here: " + why + "; tavrin calc " + db.string() + " or tavrin upgrade " +
              db.string() + " recovers it where the file and its folder can be written.\n",
              run.err);
    EXPECT_TRUE(fs::exists(journal));
    EXPECT_EQ(crashed, ReadFile(db));
}

const UnfinishedCase kUnfinished[] = {
    {"bill recovers a journal", false, "bill", kWritable},
    {"results recovers a journal", false, "results", kWritable},
    {"upgrade recovers a journal", false, "upgrade", kWritable},
    {"bill reads past a write-ahead log", true, "bill", kWritable},
    {"results reads past a write-ahead log", true, "results", kWritable},
    // A log's unfinished write is never read: nothing is written to pass it.
    {"bill reads past a write-ahead log of a read-only file", true, "bill", kFileReadOnly},
    {"bill of a read-only file", false, "bill", kFileReadOnly},
    {"results of a read-only file", false, "results", kFileReadOnly},
    {"bill in a read-only folder", false, "bill", kFolderReadOnly},
    {"results in a read-only folder", false, "results", kFolderReadOnly},
    {"bill reads past a write-ahead log in a read-only folder", true, "bill", kFolderReadOnly},
    {"results reads past a write-ahead log in a read-only folder", true, "results", kFolderReadOnly},
    // A writer could not roll it back either: said as the readers say it.
    {"calc in a read-only folder", false, "calc", kFolderReadOnly},
    {"upgrade in a read-only folder", false, "upgrade", kFolderReadOnly},
    // Nor of a read-only file: not sent to the readers, which cannot read it.
    {"calc of a read-only file", false, "calc", kFileReadOnly},
    {"upgrade of a read-only file", false, "upgrade", kFileReadOnly},
    // A journal with nothing to roll back is no unfinished write.
    {"calc of a read-only file beside a committed journal", false, "calc", kFileReadOnly, true},
    {"upgrade of a read-only file beside a committed journal", false, "upgrade", kFileReadOnly, true},
    {"bill of a read-only file beside a committed journal", false, "bill", kFileReadOnly, true},
    {"results of a read-only file beside a committed journal", false, "results", kFileReadOnly, true},
    {"calc in a read-only folder beside a committed journal", false, "calc", kFolderReadOnly, true},
    {"upgrade in a read-only folder beside a committed journal", false, "upgrade", kFolderReadOnly, true},
    {"bill in a read-only folder beside a committed journal", false, "bill", kFolderReadOnly, true},
    {"results in a read-only folder beside a committed journal", false, "results", kFolderReadOnly, true},
};

INSTANTIATE_TEST_SUITE_P(Crashes, UnfinishedWrite, ::testing::ValuesIn(kUnfinished), tavrintest::ByCaseName());

// In a folder that cannot be written (the file itself can), a writer is
// refused at once with what is wrong, and the readers read as usual.
class ReadOnlyFolder : public HostDamagedFile
{
protected:
    static void SetUpTestSuite() { MakeBase(false); }
    void TearDown() override { fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add); }
};

TEST_F(ReadOnlyFolder, RefusesWritersOnly)
{
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::string refused = "tavrin: The folder of the project file \"" + db.string() +
                                "\" cannot be written, and every write keeps its journal there; tavrin bill " +
                                db.string() + " reads it, and so does results given a component id; make the file "
                                "and its folder writable to calculate or upgrade it.\n";
    for (const char* command : {"calc", "upgrade", "bill"}) {
        const HostRun run = Host(Args(command, db.string()), geteuid() == 0);
        if (run.status == kCouldNotDrop) GTEST_SKIP() << "the host cannot run without root's right to write any folder";
        if (command == std::string("bill")) {
            // Read as in any folder: the project was never calculated, which
            // the account says, and only that.
            EXPECT_EQ(1, run.status) << run.err;
            EXPECT_EQ(s_bill, run.out);
            EXPECT_NE(std::string::npos, run.err.find("(21 not calculated)")) << run.err;
            EXPECT_EQ(std::string::npos, run.err.find("tavrin:")) << run.err;
            continue;
        }
        EXPECT_EQ(1, run.status) << command;
        EXPECT_EQ(refused, run.err) << command;
    }
}

// A project with a write-ahead log and no log beside it, in a folder the
// reader cannot write, is read as a file nobody writes; a program that may
// write the folder writes it meanwhile, and the read is not taken for today's.
TEST_F(ReadOnlyFolder, AWriteWhileItIsReadIsSaid)
{
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    int toParent[2], toChild[2];
    ASSERT_EQ(0, pipe(toParent));
    ASSERT_EQ(0, pipe(toChild));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && !DropOverrides()) _exit(kCouldNotDrop);
        CProjectDatabase* project = CProjectDatabase::Instance();
        std::vector<CProjectReport::Component> all;
        const char read = project->Open(CString(db.string()), 1) && project->BeginRead() &&
                                  CProjectReport::ListComponents(*project, all) && all.size() == 21
                              ? 'y'
                              : 'n';
        char go = 0;
        if (write(toParent[1], &read, 1) != 1 || read != 'y' || ::read(toChild[0], &go, 1) != 1) _exit(2);
        const bool said = !project->EndRead() &&
                          project->GetLastError().ToUtf8().find("was written by another program while it was read") !=
                              std::string::npos;
        _exit(said ? 0 : 3);
    }
    char read = 0;
    const bool told = ::read(toParent[0], &read, 1) == 1;
    if (told && read == 'y') {
        // The writer may write the folder: its log goes into the file when it closes.
        fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
        Exec(db, "UPDATE component SET name = name || ' (renamed)' WHERE id = 1001");
        fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    }
    const char go = 'y';
    EXPECT_EQ(1, write(toChild[1], &go, 1));
    int status = 0;
    waitpid(pid, &status, 0);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCouldNotDrop) GTEST_SKIP() << "cannot run without root's right to write any folder";
    ASSERT_TRUE(told && read == 'y') << "the reader could not read the project";
    EXPECT_EQ(0, WEXITSTATUS(status));
}

struct IncompleteCase {
    const char* name;
    std::string sql;                    // another program's change to the calculated demo
    std::vector<const char*> commands;  // run one after another
    int status;
    const char* says;                   // the whole message when refused, else a part of it
};

void PrintTo(const IncompleteCase& c, std::ostream* os) { *os << c.name; }

class IncompleteProject : public HostDamagedFile, public ::testing::WithParamInterface<IncompleteCase>
{
protected:
    static void SetUpTestSuite() { MakeBase(true); }
};

// Every command refuses a project missing a table or a column of its version,
// at once and in one line; an older project is asked for no more than its
// version has, and its upgrade adds the rest.
TEST_P(IncompleteProject, IsRefusedAtOnce)
{
    const IncompleteCase& c = GetParam();
    Exec(db, c.sql);
    for (const char* command : c.commands) {
        const HostRun run = Host(Args(command, db.string()));
        EXPECT_EQ(c.status, run.status) << command << "\n" << run.err;
        if (c.status == 0) {
            EXPECT_NE(std::string::npos, run.err.find(c.says)) << command << "\n" << run.err;
            continue;
        }
        EXPECT_EQ("tavrin: The project file \"" + db.string() + "\" " + c.says + "\n", run.err) << command;
        EXPECT_EQ("", run.out) << command;
    }
}

const IncompleteCase kIncomplete[] = {
    {"table dropped", "DROP TABLE result_row", {"results", "bill", "calc", "upgrade"}, 1,
     "is not a complete project: table result_row is missing."},
    {"tables dropped", "DROP TABLE macro; DROP TABLE graphic_result_row", {"bill", "calc"}, 1,
     "is not a complete project: table macro, table graphic_result_row are missing."},
    {"column dropped", "ALTER TABLE result_row DROP COLUMN ccAmount", {"results", "bill", "calc", "upgrade"}, 1,
     "is not a complete project: column result_row.ccAmount is missing."},
    {"table of its version dropped from an older project",
     "DROP TRIGGER component_rows_go_with_it; DROP TABLE floor; UPDATE tv_project SET value = '3' WHERE name = "
     "'schema_version'",
     {"upgrade", "bill"}, 1, "is not a complete project: table floor is missing."},
    // Version 2 had neither the drawing table nor the trigger. Its drawn
    // components are drawn no longer after the upgrade, so the bill names
    // their rows until they are calculated again (as "no longer drawn" of the
    // recalculation tests shows).
    {"older project without what its upgrade adds",
     std::string(hosttest::kBackToVersion5) + "DROP TRIGGER component_rows_go_with_it; DROP TABLE component_drawing; "
     "ALTER TABLE result_row DROP COLUMN component_floor; ALTER TABLE result_row DROP COLUMN floor_name; "
     "ALTER TABLE graphic_result_row DROP COLUMN component_floor; "
     "ALTER TABLE graphic_result_row DROP COLUMN floor_name; "
     "UPDATE tv_project SET value = '2' WHERE name = 'schema_version'",
     {"upgrade"}, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Damage, IncompleteProject, ::testing::ValuesIn(kIncomplete), tavrintest::ByCaseName());

} // namespace
