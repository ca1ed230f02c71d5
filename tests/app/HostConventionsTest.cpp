// The host's conventions, each a case on a copy of the demo: an exit status
// that tells the truth when a result cannot be written or calc is
// interrupted, a rule script's message shown up to its cut, marked, with its
// line and script, "--", "--help" and "help COMMAND", the read-only and
// path-length messages that say what to do, and a failure line that names
// its reason. One table: add a row for a new convention. Then the path
// lengths create takes, the signals that stop a command as it starts or a
// create midway, run on the host as a program of its own, and the name
// lengths every command takes.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <regex>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sqlite3.h>
#include "DeepFolder.h"
#include "InProcessHost.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"
#include "../../app/HostOutcome.h"

namespace {

namespace fs = std::filesystem;

using tavrintest::HostRun;

long long Number(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
    return n;
}

void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A folder whose path, with "/p.db" after it, is length bytes long.
fs::path FolderOfLength(const fs::path& base, size_t length)
{
    return hosttest::FolderFor(base, length, "p.db");
}

// The project file marked read-only.
fs::path ReadOnly(const fs::path& db)
{
    fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return db;
}

struct Case {
    const char* name;
    bool calculated;   // the demo calculated, else as create made it
    const char* sql;   // written into the project, or null
    // Where the project lies for the case (null: p.db in the case's folder),
    // given that file; "{db}" in args and the texts stands for it.
    std::function<fs::path(const fs::path& db)> place;
    const char* args;
    // A shell redirection of the run (run as a command line, in the case's
    // folder), or null: run in this process, interrupted after the second
    // component.
    const char* redirect;
    int status;
    std::vector<std::string> err;   // each on standard error
    const char* out;                // at the start of standard output, or null
    std::function<void(const fs::path& db)> check;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char kFull[] = "tavrin: write error on standard output: No space left on device\n";
const char kPileCapBars[] = "向导法宏\\承台\\矩形承台\\X方向配筋.js";

const Case kCases[] = {
    // A result that does not reach its file is no success.
    {"bill to a full disk", true, nullptr, nullptr, "bill {db}", ">/dev/full", 1, {kFull}, nullptr, nullptr},
    {"bill as CSV to a full disk", true, nullptr, nullptr, "bill {db} --csv", ">/dev/full", 1, {kFull}, nullptr, nullptr},
    {"results to a full disk", true, nullptr, nullptr, "results {db} 1004", ">/dev/full", 1, {kFull}, nullptr, nullptr},
    // Its messages cannot be read where they failed: the status says it.
    {"messages to a full disk", true, nullptr, nullptr, "bill {db} --csv", ">/dev/null 2>/dev/full", 1, {}, nullptr,
     nullptr},
    {"NUL in a rule script's message", true,
     "UPDATE macro SET content = 'throw new Error(\"before\\u0000after\");' WHERE key = '向导法宏\\承台\\矩形承台\\X方向配筋.js'",
     nullptr, "calc {db} 1051", "", 1,
     {std::string("component 1051: 1 rule-script run failed: Error: before\\x00after, throw new "
                  "Error(\"before\\u0000after\");; in line 1 of ") +
      kPileCapBars + "\n"},
     nullptr, nullptr},
    {"-- ends the options", true, nullptr,
     [](const fs::path& db) {
         const fs::path dashed = db.parent_path() / "-x.db";
         fs::rename(db, dashed);
         return fs::path("-x.db");
     },
     "bill -- {db}", "", 0, {}, "Weight by grade and diameter\n", nullptr},
    // A text past 256 characters is cut there and marked; its line and script never are.
    {"a rule script's message past 256 characters", true,
     "UPDATE macro SET content = 'var a = 1;' || char(10) || 'throw new Error(\"' || printf('%.300c', 'y') || "
     "'END\");' WHERE key = '向导法宏\\承台\\矩形承台\\X方向配筋.js'",
     nullptr, "calc {db} 1051", "", 1,
     {std::string("component 1051: 1 rule-script run failed: Error: ") + std::string(249, 'y') + "\xE2\x80\xA6; in line 2 of " +
      kPileCapBars + "\n"},
     nullptr, nullptr},
    {"a rule script's source line past 256 characters", true,
     "UPDATE macro SET content = 'var a = 1;' || char(10) || 'var b = \"' || printf('%.300c', 'z') || "
     "'\" + nosuch;' WHERE key = '向导法宏\\承台\\矩形承台\\X方向配筋.js'",
     nullptr, "calc {db} 1051", "", 1,
     {std::string("component 1051: 1 rule-script run failed: Error: identifier 'nosuch' undefined, var b = \"") +
      std::string(256 - std::string("Error: identifier 'nosuch' undefined, var b = \"").size(), 'z') + "\xE2\x80\xA6; in line 2 of " + kPileCapBars + "\n"},
     nullptr, nullptr},
    {"a command's --help", false, nullptr, nullptr, "calc --help", "", 0, {},
     "usage: tavrin calc PROJECT.db [COMPONENT_ID...]\n", nullptr},
    {"help with a command", false, nullptr, nullptr, "help results", "", 0, {},
     "usage: tavrin results PROJECT.db COMPONENT_ID [--csv]\n", nullptr},
    {"--help after a command's arguments", false, nullptr, nullptr, "upgrade {db} --help", "", 0, {},
     "usage: tavrin upgrade PROJECT.db\n", nullptr},
    // Stopped between two components, the second's save written: the
    // components after it keep what they had, here nothing.
    {"Ctrl-C during calc", false, nullptr, nullptr, "calc {db}", nullptr, 130,
     {"interrupted: 2 of 21 components saved; the other 19 keep what they had before this calc\n"}, nullptr,
     [](const fs::path& db) {
         EXPECT_EQ(2, Number(db, "SELECT count(*) FROM component_calc"));
         EXPECT_EQ(0, Number(db, "SELECT count(*) FROM component_calc WHERE com_id > (SELECT id FROM component "
                                 "ORDER BY id LIMIT 1 OFFSET 1)"));
     }},
    {"slab with no bar", true, "UPDATE component_input SET value = '0' WHERE com_id = 1031 AND field = 'gjxx'",
     nullptr, "calc {db} 1031", "", 1,
     {"component 1031: none of its bar texts (gjxx) gives a bar to calculate\n", "1 component: 0 calculated, 1 failed"},
     nullptr, nullptr},
    {"calc of a read-only file", true, nullptr,
     ReadOnly,
     "calc {db}", "", 1,
     {"tavrin: The project file \"{db}\" is read-only; tavrin bill {db} reads it, and so does results given a component id; make the "
      "file and its folder writable to calculate or upgrade it.\n"},
     nullptr, nullptr},
    {"upgrade of a read-only file", true, nullptr,
     ReadOnly,
     "upgrade {db}", "", 1, {"tavrin: The project file \"{db}\" is read-only; tavrin bill {db} reads it, and so does results"},
     nullptr, nullptr},
    {"bill of a read-only file", true, nullptr,
     ReadOnly,
     "bill {db}", "", 0, {}, "Weight by grade and diameter\n", nullptr},
    {"a path longer than SQLite opens", true, nullptr,
     [](const fs::path& db) {
         const fs::path deep = FolderOfLength(db.parent_path(), 700) / "p.db";
         fs::rename(db, deep);
         return deep;
     },
     "calc {db}", "", 1, {"tavrin: Cannot open the project file \"{db}\": its full path is 700 bytes long, and SQLite "
                          "opens none longer than "},
     nullptr, nullptr},
};

class HostConventions : public ::testing::TestWithParam<Case>
{
protected:
    // The demo as create makes it, and calculated.
    static void SetUpTestSuite()
    {
        s_base = new tavrintest::SysDataFolder("tavrin-conventions-base");
        const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
        ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + (*s_base / "fresh.db").string() + "'").status);
        fs::copy_file(*s_base / "fresh.db", *s_base / "calculated.db");
        const HostRun calc = tavrintest::Host("calc '" + (*s_base / "calculated.db").string() + "'");
        ASSERT_EQ(0, calc.status) << calc.err;
    }
    static void TearDownTestSuite()
    {
        delete s_base;
        s_base = nullptr;
    }
    static tavrintest::SysDataFolder* s_base;
};

tavrintest::SysDataFolder* HostConventions::s_base = nullptr;

TEST_P(HostConventions, EndsAsItShould)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-conventions");
    fs::path db = dir / "p.db";
    fs::copy_file(*s_base / (c.calculated ? "calculated.db" : "fresh.db"), db);
    if (c.sql) Exec(db, c.sql);
    if (c.place) db = c.place(db);
    auto with = [&](const std::string& text) { return Replaced(text, "{db}", db.string()); };

    HostRun run;
    if (!c.redirect) {
        // Ctrl-C as the terminal sends it, once two components are calculated.
        HostHooks hooks;
        hooks.saveBatchTime = std::chrono::minutes(1);
        hooks.afterComponent = [](size_t calculated) {
            if (calculated == 2) std::raise(SIGINT);
        };
        std::vector<std::string> args;
        std::istringstream words(with(c.args));
        for (std::string w; words >> w;) args.push_back(w);
        run = hosttest::Tavrin(args, hooks);
    } else if (std::string(c.redirect).find("2>") != std::string::npos) {
        run.status = tavrintest::RunCommand("cd '" + dir.str() + "' && " + TAVRIN_HOST_EXE + " " + with(c.args) + " " +
                                                c.redirect,
                                            run.out);
    } else {
        run = tavrintest::Host(with(c.args) + " " + c.redirect, dir.str());
    }

    EXPECT_EQ(c.status, run.status) << run.err;
    for (const std::string& says : c.err) EXPECT_NE(std::string::npos, run.err.find(with(says))) << with(says) << "\n" << run.err;
    if (c.err.empty() && c.status == 0) {
        EXPECT_EQ("", run.err);
    }
    if (c.out) {
        EXPECT_EQ(0u, run.out.rfind(c.out, 0)) << run.out;
    }
    // A failure line without its reason is marked so: no case may show one.
    EXPECT_EQ(std::string::npos, run.err.find(CString(host::kNoReason).ToUtf8())) << run.err;
    if (c.check) c.check(db);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostConventions, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

// The length the path-length message names as the most SQLite opens is the
// most it opens: a path of that length is read, one a byte longer is named.
TEST(HostPathLength, TheMostItNamesIsTheMostSqliteOpens)
{
    tavrintest::SysDataFolder dir("tavrin-path-length");
    const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
    const fs::path made = dir / "p.db";
    ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + made.string() + "'").status);

    const fs::path tooLong = FolderOfLength(dir.Path() / "a", 600) / "p.db";
    fs::copy_file(made, tooLong);
    const HostRun refused = tavrintest::Host("bill '" + tooLong.string() + "'");
    const std::string said = "and SQLite opens none longer than ";
    const size_t at = refused.err.find(said);
    ASSERT_NE(std::string::npos, at) << refused.err;
    const size_t most = std::stoul(refused.err.substr(at + said.size()));

    // create makes every project SQLite opens: the path it builds it by is no limit.
    const fs::path longest = FolderOfLength(dir.Path() / "b", most) / "p.db";
    ASSERT_EQ(most, longest.string().size());
    const HostRun created = tavrintest::Host("create '" + demo + "' '" + longest.string() + "'");
    EXPECT_EQ(0, created.status) << created.err;
    const HostRun read = tavrintest::Host("bill '" + longest.string() + "'");
    EXPECT_EQ(std::string::npos, read.err.find("tavrin: Cannot open")) << read.err;
    EXPECT_NE(std::string::npos, read.out.find("Weight by grade and diameter")) << read.err;

    const fs::path oneMore = FolderOfLength(dir.Path() / "c", most + 1) / "p.db";
    ASSERT_EQ(most + 1, oneMore.string().size());
    fs::copy_file(made, oneMore);
    const HostRun named = tavrintest::Host("bill '" + oneMore.string() + "'");
    EXPECT_EQ(1, named.status);
    EXPECT_NE(std::string::npos, named.err.find("its full path is " + std::to_string(most + 1) + " bytes long"))
        << named.err;
    // create names the length of the path it names, and makes nothing.
    const fs::path tooDeep = oneMore.parent_path() / "q.db";
    const HostRun notMade = tavrintest::Host("create '" + demo + "' '" + tooDeep.string() + "'");
    EXPECT_EQ(1, notMade.status);
    EXPECT_NE(std::string::npos, notMade.err.find("tavrin: Cannot create the project file \"" + tooDeep.string() +
                                                    "\": its full path is " + std::to_string(most + 1) + " bytes long"))
        << notMade.err;
    EXPECT_FALSE(fs::exists(tooDeep));

    // Through a symbolic link the path is short, the one SQLite opens is not:
    // create names the length it reaches and makes nothing, calc names the
    // length of a project there.
    const fs::path link = dir / "s";
    fs::create_directory_symlink(oneMore.parent_path(), link);
    const fs::path shortWay = link / "q.db";
    const HostRun throughLink = tavrintest::Host("create '" + demo + "' '" + shortWay.string() + "'");
    EXPECT_EQ(1, throughLink.status);
    EXPECT_NE(std::string::npos, throughLink.err.find("tavrin: Cannot create the project file \"" + shortWay.string() +
                                                        "\": its full path is " + std::to_string(most + 1) +
                                                        " bytes long"))
        << throughLink.err;
    EXPECT_FALSE(fs::exists(tooDeep));
    const HostRun calcThroughLink = tavrintest::Host("calc '" + (link / "p.db").string() + "'");
    EXPECT_EQ(1, calcThroughLink.status);
    EXPECT_NE(std::string::npos, calcThroughLink.err.find("its full path is " + std::to_string(most + 1) + " bytes long"))
        << calcThroughLink.err;
}

// The host run as a program of its own, its standard error kept in errFile;
// with stopBy, that signal is sent to it as it starts, held blocked until
// the command takes it; with ignored, it starts with that signal ignored, as
// nohup starts a program, and the signal waits for it all the same (a
// blocked signal is kept though ignored). Its wait status.
int Spawned(const std::vector<std::string>& args, const fs::path& errFile, int stopBy = 0, pid_t* started = nullptr,
            bool ignored = false)
{
    // All the child needs is made before the fork.
    std::vector<std::string> own = args;
    own.insert(own.begin(), TAVRIN_HOST_EXE);
    std::vector<char*> argv;
    for (std::string& a : own) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    sigset_t stop, before;
    sigemptyset(&stop);
    if (stopBy) sigaddset(&stop, stopBy);
    pthread_sigmask(SIG_BLOCK, &stop, &before);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err, 2);
        dup2(null, 1);
        if (ignored) {
            signal(stopBy, SIG_IGN);
            kill(getpid(), stopBy);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (stopBy && pid > 0 && !ignored) kill(pid, stopBy);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(err);
    close(null);
    if (started) {
        *started = pid;
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Whether the process has a handler of its own for the signal.
bool Catches(pid_t pid, int sig)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

std::string Text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A signal that comes before the command has read anything: calc takes
// SIGINT and says what it saved, nothing; create, signalled as it starts,
// ends by the signal with nothing at its target or beside it, its scratch
// made and removed.
TEST(HostSignals, TakenFromTheStartOfTheCommand)
{
    tavrintest::SysDataFolder dir("tavrin-signals");
    const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
    const fs::path work = dir / "work";
    fs::create_directory(work);
    const fs::path fresh = work / "p.db";
    ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + fresh.string() + "'").status);

    // calc waits for the project another program holds; Ctrl-C then, once
    // its handler stands (it stands from the start), is taken.
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(fresh.c_str(), &holder));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM floor",
                                      nullptr, nullptr, nullptr));
    pid_t pid = 0;
    Spawned({"calc", fresh.string()}, dir / "err", 0, &pid);
    bool caught = false;
    for (int i = 0; i < 60000 && !(caught = Catches(pid, SIGINT)); ++i) usleep(1000);
    kill(pid, SIGINT);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    int calc = 0;
    waitpid(pid, &calc, 0);
    EXPECT_TRUE(caught) << "calc does not take Ctrl-C while it waits for the project";
    ASSERT_TRUE(WIFEXITED(calc)) << calc;
    EXPECT_EQ(130, WEXITSTATUS(calc));
    EXPECT_NE(std::string::npos,
              Text(dir / "err").find("interrupted: 0 of 21 components saved; each keeps what it had before this calc\n"))
        << Text(dir / "err");
    EXPECT_EQ(0, Number(fresh, "SELECT count(*) FROM component_calc"));

    for (int sig : {SIGINT, SIGTERM}) {
        const int create = Spawned({"create", demo, (work / "n.db").string()}, dir / "err", sig);
        EXPECT_TRUE(WIFSIGNALED(create) && WTERMSIG(create) == sig) << sig << " " << create << Text(dir / "err");
        // SQLite's log beside the project stays until a command ends with it.
        std::vector<std::string> left = Entries(work);
        left.erase(std::remove_if(left.begin(), left.end(), [](const std::string& n) { return n.rfind("p.db", 0) == 0; }),
                   left.end());
        EXPECT_EQ(std::vector<std::string>(), left) << sig;
    }
}

// Ctrl-C as calc starts, its handler standing or not yet: calc ends by it,
// or says it saved nothing, and the project holds nothing calculated.
TEST(HostSignals, ACtrlCAsCalcStartsWritesNothing)
{
    tavrintest::SysDataFolder dir("tavrin-signals");
    const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
    const fs::path db = dir / "p.db";
    ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + db.string() + "'").status);
    pid_t pid = 0;
    Spawned({"calc", db.string()}, dir / "err", 0, &pid);
    kill(pid, SIGINT);
    int calc = 0;
    waitpid(pid, &calc, 0);
    EXPECT_TRUE((WIFSIGNALED(calc) && WTERMSIG(calc) == SIGINT) || (WIFEXITED(calc) && WEXITSTATUS(calc) == 130))
        << calc << Text(dir / "err");
    EXPECT_EQ(0, Number(db, "SELECT count(*) FROM component_calc"));
}

// A command started with SIGINT ignored (nohup, a script's background job)
// keeps ignoring it: one that comes is not taken, and the command does its
// work (create's handler would remove the project it is making).
TEST(HostSignals, AnIgnoredInterruptStaysIgnored)
{
    tavrintest::SysDataFolder dir("tavrin-signals");
    const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
    const fs::path db = dir / "p.db";
    ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + db.string() + "'").status);
    const fs::path made = dir / "n.db";
    const struct {
        std::vector<std::string> args;
        const char* says;
        fs::path project;
        const char* count;   // what the project holds after it
    } cases[] = {
        {{"calc", db.string(), "1004"}, "1 component: 1 calculated", db, "SELECT count(*) FROM component_calc"},
        {{"create", demo, made.string()}, "created ", made, "SELECT count(*) > 0 FROM component"},
    };
    for (const auto& c : cases) {
        const int status = Spawned(c.args, dir / "err", SIGINT, nullptr, true);
        ASSERT_TRUE(WIFEXITED(status)) << c.args[0] << " " << status << Text(dir / "err");
        EXPECT_EQ(0, WEXITSTATUS(status)) << c.args[0] << Text(dir / "err");
        EXPECT_NE(std::string::npos, Text(dir / "err").find(c.says)) << Text(dir / "err");
        ASSERT_TRUE(fs::exists(c.project)) << c.args[0];
        EXPECT_EQ(1, Number(c.project, c.count)) << c.args[0];
    }
}

// A scratch a SIGKILL left beside a target goes with the next create or calc
// in that folder; one whose process lives, or which a create elsewhere still
// locks, stays, and so does every other file.
TEST(HostSignals, TheNextCommandRemovesWhatAKilledCreateLeft)
{
    const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
    for (const char* next : {"create", "calc"}) {
        tavrintest::SysDataFolder dir("tavrin-leftover");
        const fs::path work = dir / "work";
        fs::create_directory(work);
        ASSERT_EQ(0, tavrintest::Host("create '" + demo + "' '" + (work / "p.db").string() + "'").status);
        const std::vector<std::string> before = Entries(work);

        pid_t pid = 0;
        Spawned({"create", demo, (work / "k.db").string()}, dir / "err", 0, &pid);
        const std::string scratch = ".tavrin-create-" + std::to_string(pid) + "-";
        bool seen = false;
        for (int i = 0; i < 60000 && !seen; ++i) {
            for (const std::string& name : Entries(work)) seen = seen || name.rfind(scratch, 0) == 0;
            if (!seen) usleep(1000);
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(seen) << "the create ended before it was killed";
        ASSERT_FALSE(fs::exists(work / "k.db"));

        const std::string dead = ".tavrin-create-" + std::to_string(pid) + "-locked";
        const std::string live = ".tavrin-create-" + std::to_string(getpid()) + "-alive1";
        const std::vector<std::string> kept = {dead, live, ".tavrin-create-x", ".tavrin-create-1-ab"};
        for (const std::string& name : kept) std::ofstream(work / name) << "x";
        const int locked = open((work / dead).c_str(), O_RDONLY);
        ASSERT_EQ(0, flock(locked, LOCK_EX));

        const HostRun run = std::string(next) == "create"
                                ? tavrintest::Host("create '" + demo + "' '" + (work / "n.db").string() + "'")
                                : tavrintest::Host("calc '" + (work / "p.db").string() + "'");
        close(locked);
        EXPECT_EQ(0, run.status) << next << run.err;
        std::vector<std::string> want = before;
        want.insert(want.end(), kept.begin(), kept.end());
        if (std::string(next) == "create") want.push_back("n.db");
        std::sort(want.begin(), want.end());
        std::vector<std::string> got = Entries(work);
        got.erase(std::remove_if(got.begin(), got.end(),
                                 [](const std::string& n) { return n == "p.db-wal" || n == "p.db-shm"; }),
                  got.end());
        want.erase(std::remove_if(want.begin(), want.end(),
                                  [](const std::string& n) { return n == "p.db-wal" || n == "p.db-shm"; }),
                   want.end());
        EXPECT_EQ(want, got) << next;
    }
}

// A project's name is held to its folder's longest name (pathconf's
// NAME_MAX) with room for the longest file SQLite keeps beside it
// ("-journal"): a name with that room works as any other, a longer one is
// named so by every command, which writes nothing and suggests no command
// that could not work on it either.
struct NameCase {
    const char* name;
    long shortOfLimit;   // the name's bytes short of its folder's longest name
    bool older;          // the demo as a release of schema version 4 made it, else today's, calculated
    bool fits;           // the name leaves room for every file beside it
};

const NameCase kNames[] = {
    {"a name the journal fits beside", 8, false, true},
    {"a name the journal does not fit beside", 7, false, false},
    {"a name the log does not fit beside", 3, false, false},
    {"the longest name the folder takes", 0, false, false},
    // Names no file has there: stat says only that the name is too long.
    {"a name one byte past the folder's longest", -1, false, false},
    {"a name far past the folder's longest", -45, false, false},
    // Its upgrade writes with a rollback journal.
    {"an older project's name the journal fits beside", 8, true, true},
    {"an older project's name the journal does not fit beside", 7, true, false},
};

const char* const kCommands[] = {"create", "calc", "bill", "results", "upgrade"};

struct NameRow {
    std::string name;
    std::string command;
    NameCase names;
};

void PrintTo(const NameRow& r, std::ostream* os) { *os << r.name; }

std::vector<NameRow> NameRows()
{
    std::vector<NameRow> rows;
    for (const char* command : kCommands)
        for (const NameCase& n : kNames)
            // create makes today's project: an older one is no case of it.
            if (!(n.older && command == std::string("create")))
                rows.push_back({command + std::string(" of ") + n.name, command, n});
    return rows;
}

class HostNameLength : public ::testing::TestWithParam<NameRow>
{
protected:
    static void SetUpTestSuite()
    {
        s_base = new tavrintest::SysDataFolder("tavrin-name-length-base");
        const std::string calculated = (*s_base / "calculated.db").string();
        ASSERT_EQ(0, tavrintest::Host("create '" + kDemo + "' '" + calculated + "'").status);
        const HostRun calc = tavrintest::Host("calc '" + calculated + "'");
        ASSERT_EQ(0, calc.status) << calc.err;
    }
    static void TearDownTestSuite()
    {
        delete s_base;
        s_base = nullptr;
    }

    // The command on the project at db (for create, the project it makes).
    static HostRun Run(const std::string& command, const fs::path& db)
    {
        if (command == "create") return hosttest::Tavrin({"create", kDemo, db.string()});
        if (command == "results") return hosttest::Tavrin({"results", db.string(), "1001", "--csv"});
        if (command == "calc") return hosttest::Tavrin({"calc", db.string(), "1001"});
        return hosttest::Tavrin({command, db.string()});
    }

    // The project of the case at db, but for create and a name no file can have.
    static void Place(const NameRow& r, const fs::path& db)
    {
        if (r.command == "create" || r.names.shortOfLimit < 0) return;
        fs::copy_file(r.names.older ? fs::path(TAVRIN_SOURCE_DIR) / "tests/fixtures/older/demo-v4.db"
                                    : *s_base / "calculated.db",
                      db);
    }

    static const std::string kDemo;
    static tavrintest::SysDataFolder* s_base;
};

const std::string HostNameLength::kDemo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
tavrintest::SysDataFolder* HostNameLength::s_base = nullptr;

TEST_P(HostNameLength, WorksOrIsNamed)
{
    const NameRow& r = GetParam();
    tavrintest::SysDataFolder dir("tavrin-name-length");
    const long limit = ::pathconf(dir.str().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16) << "the folder's file system names no name's length";
    const size_t length = static_cast<size_t>(limit - r.names.shortOfLimit);
    const fs::path db = dir / (std::string(length - 3, 'n') + ".db");
    Place(r, db);

    if (r.names.fits) {
        // As the command does with a short name, word for word but for the
        // time calc took.
        const fs::path shortName = dir / "p.db";
        Place(r, shortName);
        const HostRun asShort = Run(r.command, shortName);
        const HostRun run = Run(r.command, db);
        const std::regex took(", [0-9.]+ s\n");
        EXPECT_EQ(asShort.status, run.status) << run.err;
        EXPECT_EQ(std::regex_replace(Replaced(asShort.err, shortName.string(), db.string()), took, ", s\n"),
                  std::regex_replace(run.err, took, ", s\n"));
        EXPECT_EQ(asShort.out, run.out);
        return;
    }

    const std::vector<std::string> before = Entries(dir.Path());
    const std::string bytes = r.command == "create" ? std::string() : Text(db);
    const HostRun run = Run(r.command, db);
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_EQ("", run.out);
    const std::string why = "its name is " + std::to_string(length) + " bytes long, and a project's name can be no "
                            "longer than " + std::to_string(limit - 8) + " bytes there: the file system names none "
                            "longer than " + std::to_string(limit) + " bytes, and the journal SQLite keeps beside "
                            "the file is named with 8 more (\"-journal\"); ";
    const std::string said = r.command == "create"
                                 ? "tavrin: Cannot create the project file \"" + db.string() + "\": " + why +
                                       "give a shorter name\n"
                                 : "tavrin: Cannot open the project file \"" + db.string() + "\": " + why +
                                       "give it a shorter name\n";
    EXPECT_EQ(said, run.err);
    // Nothing made, nothing written.
    EXPECT_EQ(before, Entries(dir.Path()));
    if (r.command != "create") {
        EXPECT_EQ(bytes, Text(db));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, HostNameLength, ::testing::ValuesIn(NameRows()),
                         [](const ::testing::TestParamInfo<NameRow>& info) {
                             return tavrintest::CaseName(info.param.name.c_str());
                         });

// create refuses a name the folder cannot hold at all in the same words,
// before it writes anything.
TEST(HostNameLengthPastTheFolder, IsRefusedByCreate)
{
    tavrintest::SysDataFolder dir("tavrin-name-length");
    const long limit = ::pathconf(dir.str().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    const fs::path db = dir / (std::string(static_cast<size_t>(limit) + 40, 'n') + ".db");
    const HostRun run = hosttest::Tavrin({"create", std::string(TAVRIN_SOURCE_DIR) + "/demo", db.string()});
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(0u, run.err.find("tavrin: Cannot create the project file \"" + db.string() + "\": its name is " +
                               std::to_string(limit + 43) + " bytes long"))
        << run.err;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

} // namespace
