// The bill accounts for every component: it says how many of the project's
// components it holds whole, names each one it does not (refused, calculated
// with failures, not calculated or changed since, stale) and exits 1 for any
// of them, whoever prints it and whenever. A component's results say the same
// of it. Components whose type has no calculation are counted apart.
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../../app/TavrinHost.h"
#include "ProjectSql.h"
#include "platform/steel/CProjectDatabase.h"
#include "HostApart.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Exec;
using hostapart::OnDemo;
using hostapart::Host;
using hostapart::HostRun;
using hostapart::Q;
using hosttest::Number;

using hostapart::Has;

// Every line of a --csv bill is a row of its table.
void ExpectPureCsv(const std::string& out)
{
    std::istringstream in(out);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ("by,key,diameter_mm,rows,length_m,weight_kg", line);
    while (std::getline(in, line))
        EXPECT_TRUE(line.rfind("grade,", 0) == 0 || line.rfind("family,", 0) == 0) << line;
}

const char kNoStoreys[] = "floor 2 is named \"2～3\", which is neither a floor number nor a range a~b of floor numbers";

struct Case {
    const char* name;
    bool calculated;                  // starts from the calculated demo, else from a new one
    const char* edit;                 // SQL on it
    const char* calc;                 // ids calculated after the edit ("" all), or none
    std::string holds;                // what the bill's table says it holds
    std::vector<std::string> says;    // on the bill's standard error
    int component;                    // whose results...
    std::string results;              // ...say this ("": nothing)
    int resultsStatus = 1;
    const char* total = nullptr;      // the bill's total, where the case shows it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // The floor's 7 components, and the 2 columns with a storey on it: the
    // README's example, in its session and where it says what the bill holds.
    {"floor renamed to no storeys", true, "UPDATE floor SET lcmc = '2～3' WHERE id = 2", "",
     "the bill holds 12 of the project's 21 components whole",
     {"components the bill does not hold whole: 9 (9 refused)\n",
      std::string("  component 1021: refused: ") + kNoStoreys,
      std::string("  component 1001: refused: ") + kNoStoreys, std::string("  component 1087: refused: ") + kNoStoreys},
     1001, std::string("component 1001: refused: ") + kNoStoreys, 1, "3301.99"},
    // The reader keeps the column's other bars.
    {"bar text its reader fails", true,
     "UPDATE component_input SET value = '800000000C25' WHERE com_id = 1002 AND row_no = 2 AND field = 'jj'", "",
     "the bill holds 20 of the project's 21 components whole",
     {"components the bill does not hold whole: 1 (1 calculated with failures); ",
      "kg of their rows are in the bill\n",
      "  component 1002: its rows may be short: input row 2, jj = \"800000000C25\""},
     1002, "component 1002: its rows may be short: input row 2, jj = \"800000000C25\""},
    {"rule scripts gone", true, "DELETE FROM macro", "", "the bill holds 0 of the project's 21 components whole",
     {"components the bill does not hold whole: 21 (", "  component 1001: its rows may be short: ",
      "  ... and 1 more\n"},
     1003, "component 1003: its rows may be short: "},
    {"never calculated", false, "", nullptr, "the bill holds 0 of the project's 21 components whole",
     {"components the bill does not hold whole: 21 (21 not calculated)\n", "  component 1001: not calculated\n"}, 1001,
     "component 1001: not calculated\n"},
    // What a calculation killed part way leaves: the components it saved.
    {"calculated in part", false, "", "1001 1084", "the bill holds 2 of the project's 21 components whole",
     {"components the bill does not hold whole: 19 (19 not calculated)\n", "  component 1002: not calculated\n"}, 1084,
     "", 0},
    {"input changed after the calculation", true,
     "UPDATE component_input SET value = '300' WHERE com_id = 1003 AND row_no = 1 AND field = 'BH'", nullptr,
     "the bill holds 20 of the project's 21 components whole",
     {"components the bill does not hold whole: 1 (1 changed since they were calculated); ",
      "  component 1003: its input rows changed since it was calculated\n"},
     1003, "component 1003: its input rows changed since it was calculated\n"},
    {"parameter removed after the calculation", true, "DELETE FROM component_parm WHERE com_id = 1081", nullptr,
     "the bill holds 20 of the project's 21 components whole",
     {"  component 1081: its parameters changed since it was calculated\n"}, 1081,
     "component 1081: its parameters changed since it was calculated\n"},
    {"changed and calculated again", true,
     "UPDATE component_input SET value = value WHERE com_id = 1003; "
     "UPDATE component SET floor_id = floor_id WHERE id = 1003",
     "1003",
     "the bill holds 21 of the project's 21 components whole", {}, 1003, "", 0},
    // A stale component is named with the floor that changed; its account says so too.
    // Floor 3 ("4") moves up, so that the two share no storey.
    {"floor given more storeys", true, "UPDATE floor SET lcmc = '2~5' WHERE id = 2; UPDATE floor SET lcmc = '6' WHERE id = 3",
     nullptr,
     "the bill holds 0 of the project's 21 components whole",
     {"components the bill does not hold whole: 21 (12 changed since they were calculated, 9 stale); ",
      "  floors (floor) changed since 21 components were calculated\n",
      "  component 1004: calculated for floor 2~3, the floor is now 2~5: calculate it again\n"},
     1004, "component 1004: calculated for floor 2~3, the floor is now 2~5: calculate it again\n"},
    // Type 145 has no calculation: counted apart, whether calculated or not.
    {"types without a calculation", true,
     "INSERT INTO component (id, com_type, floor_id, name) VALUES (2001, 145, 1, 'a'), (2002, 145, 1, 'b')", "2001",
     "the bill holds 21 of the project's 23 components whole\n"
     "2 of them have no calculation for their type: nothing of them is billed",
     {}, 2002, "component 2002: no calculation for its type\n", 0},
};

class HostAccount : public OnDemo<::testing::TestWithParam<Case>>
{
};

TEST_P(HostAccount, NamesWhatTheBillDoesNotHoldWhole)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-account");
    const fs::path db = CopyOf(c.calculated ? Calculated() : Made(), dir, c.edit);
    if (c.calc) Host("calc " + Q(db) + " " + c.calc);

    const HostRun bill = Host("bill " + Q(db));
    const bool whole = c.says.empty();
    EXPECT_EQ(whole ? 0 : 1, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "\n\n" + c.holds + "\n")) << bill.out;
    if (c.total) {
        const size_t line = bill.out.find("\ntotal ");
        ASSERT_NE(std::string::npos, line) << bill.out;
        const std::string total = bill.out.substr(line, bill.out.find('\n', line + 1) - line);
        EXPECT_EQ(std::string(" ") + c.total, total.substr(total.rfind(' '))) << bill.out;
    }
    for (const std::string& says : c.says) EXPECT_TRUE(Has(bill.err, says)) << says << "\n" << bill.err;
    if (whole) {
        EXPECT_EQ("", bill.err);
    }

    // CSV: the table alone on standard output, the whole account on standard
    // error, in the order of the table's: how many it holds, then the rest.
    const HostRun csv = Host("bill " + Q(db) + " --csv");
    EXPECT_EQ(bill.status, csv.status);
    ExpectPureCsv(csv.out);
    EXPECT_EQ(c.holds + "\n" + bill.err, csv.err);

    const HostRun results = Host("results " + Q(db) + " " + std::to_string(c.component));
    EXPECT_EQ(c.resultsStatus, results.status) << results.err;
    EXPECT_TRUE(Has(results.err, c.results)) << c.results << "\n" << results.err;
    if (c.results.empty()) {
        EXPECT_EQ("", results.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, HostAccount, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

// A project of the version before kept no states: the upgrade counts a
// component with rows as calculated, by another version of the engine, so
// that the project bills its rows as before and holds none whole until calc;
// one without rows counts as not calculated. Upgraded by calc, it bills
// exactly as before.
struct UpgradeCase {
    const char* name;
    const char* edit;       // on the project of version 5
    const char* command;
    std::string says;       // on the bill's standard error ("": exit 0, the bill as before)
                            // (else exit 1, the bill's tables as before)
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

const UpgradeCase kUpgradeCases[] = {
    // Each named, as every other kind is: the first 20, then how many more.
    {"upgraded", "", "upgrade",
     "  component 1001: calculated by another version of the engine: calculate it again\n"
     "  component 1002: calculated by another version of the engine: calculate it again\n"},
    {"upgraded by calc", "", "calc", ""},
    {"component without rows", "DELETE FROM result_row WHERE com_id = 1001", "upgrade",
     "  component 1001: not calculated\n"
     "  component 1002: calculated by another version of the engine: calculate it again\n"},
    // Rows kept over every calculation are no calculation.
    {"component with kept rows only", "UPDATE graphic_result_row SET resulttype = '2' WHERE comid = 1084", "upgrade",
     "  component 1084: not calculated\n"},
};

class HostAccountUpgrade : public OnDemo<::testing::TestWithParam<UpgradeCase>>
{
};

TEST_P(HostAccountUpgrade, BillsAsBefore)
{
    const UpgradeCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-account-upgrade");
    const fs::path db = CopyOf(Calculated(), dir, std::string(hosttest::kBackToVersion5) + c.edit);
    const HostRun before = Host("bill " + Q(Calculated()));

    const HostRun up = Host(std::string(c.command) + " " + Q(db));
    EXPECT_EQ(0, up.status) << up.err;
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(c.says.empty() ? 0 : 1, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.err, c.says)) << bill.err;
    if (c.says.empty()) {
        EXPECT_EQ(before.out, bill.out);
        EXPECT_TRUE(Has(bill.out, "total                                       8110.44\n")) << bill.out;
    } else if (*c.edit == '\0') {
        const std::string held = "\nthe bill holds ";
        EXPECT_EQ(before.out.substr(0, before.out.find(held)), bill.out.substr(0, bill.out.find(held)));
    }
}

INSTANTIATE_TEST_SUITE_P(Version5, HostAccountUpgrade, ::testing::ValuesIn(kUpgradeCases), tavrintest::ByCaseName());

// A bill read while another program saves is of one moment: the save that
// comes between its reads of the two tables is not in either.
std::string g_writtenTo;
int g_write = -1;

void SaveBetweenReads()
{
    sqlite3* h = nullptr;
    if (sqlite3_open(g_writtenTo.c_str(), &h) == SQLITE_OK)
        g_write = sqlite3_exec(h, "UPDATE result_row SET ZZ = ZZ * 2", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

class HostAccountMoment : public OnDemo<::testing::Test>
{
};

TEST_F(HostAccountMoment, BillIsOfOneMoment)
{
    tavrintest::SysDataFolder dir("tavrin-account-moment");
    const fs::path db = CopyOf(Calculated(), dir);
    g_writtenTo = db.string();

    auto bill = [&](const HostHooks& hooks) {
        const hosttest::HostRun run = hosttest::Tavrin({"bill", db.string(), "--csv"}, hooks);
        return std::make_pair(run.status, run.out);
    };
    const auto before = bill(HostHooks());
    HostHooks writing;
    writing.betweenBillReads = SaveBetweenReads;
    const auto during = bill(writing);
    EXPECT_NE(-1, g_write);
    EXPECT_EQ(0, during.first);
    EXPECT_EQ(before.second, during.second);
}

// The rows of a component that its calculation decides, whatever its id.
std::string RowsOf(const fs::path& db, int comId)
{
    sqlite3* h = nullptr;
    std::string rows;
    sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount FROM result_row WHERE com_id = ?1 ORDER BY row_no",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, comId);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* text = sqlite3_column_text(st, c);
            rows += text ? reinterpret_cast<const char*>(text) : "NULL";
            rows += '|';
        }
        rows += '\n';
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

class HostAccountKilled : public OnDemo<::testing::Test>
{
};

// A calculation killed part way leaves every component as its last save left
// it: the bill holds whole only components whose rows are those of a whole
// calculation, and names the others.
TEST_F(HostAccountKilled, LeavesNoStateItsRowsDoNotBear)
{
    tavrintest::SysDataFolder dir("tavrin-account-killed");
    const fs::path db = CopyOf(Made(), dir, hosttest::CopiesSql());
    const long long components = Number(db, "SELECT count(*) FROM component");
    ASSERT_GT(components, 100);

    // Killed once a few batches are saved, with the next component's save
    // pending: one component a batch, so that the kill lands there whatever
    // this machine's speed.
    const pid_t pid = fork();
    ASSERT_NE(-1, pid);
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        HostHooks killed;
        killed.saveBatchTime = std::chrono::milliseconds(0);
        killed.afterComponent = [](size_t calculated) {
            if (calculated == 40) raise(SIGKILL);
        };
        std::string args[] = {"tavrin", "calc", db.string()};
        char* argv[] = {&args[0][0], &args[1][0], &args[2][0], nullptr};
        RunTavrin(3, argv, killed);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    const long long held = Number(db, "SELECT count(*) FROM component_calc WHERE state = 'whole'");
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_LT(held, components);
    EXPECT_EQ(1, bill.status);
    EXPECT_TRUE(Has(bill.err, " not calculated)\n")) << bill.err;
    EXPECT_TRUE(Has(bill.out, "the bill holds " + std::to_string(held) + " of the project's " +
                                  std::to_string(components) + " components whole\n"))
        << bill.out;
    // Each component held whole has the rows of the demo's own.
    const std::string next = "SELECT COALESCE(min(com_id), 0) FROM component_calc WHERE state = 'whole' AND com_id > ";
    for (long long id = Number(db, next + "10000"); id > 0; id = Number(db, next + std::to_string(id)))
        EXPECT_EQ(RowsOf(Calculated(), static_cast<int>(id % 10000)), RowsOf(db, static_cast<int>(id))) << id;
}

// Whether a run says the bill is whole: "the bill holds N of the project's
// M components whole" with every one of them held whole or with nothing to
// bill.
bool SaysWhole(const std::string& text)
{
    static const std::regex held("the bill holds (\\d+) of the project's (\\d+) components whole\n"
                                 "(?:(\\d+) of them (?:has|have) no calculation)?");
    for (std::sregex_iterator m(text.begin(), text.end(), held), end; m != end; ++m)
        if (std::stoi((*m)[1]) + ((*m)[3].matched ? std::stoi((*m)[3]) : 0) == std::stoi((*m)[2])) return true;
    return false;
}

// Every way bill and results exit 1, as their code has them: the project
// cannot be opened or read, rows out of range, rows of components the
// project does not have, rows calculated for a floor that has changed, rows
// marked as errors, a component not held whole, a component the project does
// not list, another program's trigger on the engine's tables. None of their
// lines says the bill is whole, though every component be held whole.
struct ShortCase {
    const char* name;
    const char* edit;       // SQL on the calculated demo
    const char* command;    // on it
    const char* says;       // why it exits 1
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

const char kTrigger[] = "CREATE TRIGGER t AFTER INSERT ON result_row BEGIN SELECT 1; END";
const char kOrphan[] = "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount) "
                       "VALUES (5000, 1, 'x', 'C', 10, 1, 1000, 0.617, 1, 1)";

const ShortCase kShortCases[] = {
    {"not a project", "DROP TABLE tv_project", "bill", "tavrin: "},
    {"table unreadable", "DROP TABLE component_calc", "bill", "tavrin: "},
    {"row out of range", "UPDATE result_row SET GS = -12 WHERE com_id = 1051 AND row_no = 1", "bill",
     "GS = -12.0 is negative"},
    {"rows of no component", kOrphan, "bill", "their component is not in the project"},
    {"rows of no component csv", kOrphan, "bill --csv", "their component is not in the project"},
    {"floor changed", "UPDATE floor SET lcmc = '2~5' WHERE id = 2", "bill", "calculated for floor 2~3"},
    {"error row", "UPDATE result_row SET errortype = '1' WHERE com_id = 1004 AND row_no = 1", "bill",
     "marked as errors"},
    {"not calculated", "DELETE FROM component_calc WHERE com_id = 1004", "bill", "component 1004: not calculated"},
    {"foreign trigger", kTrigger, "bill", "\"t\" on result_row"},
    {"foreign trigger csv", kTrigger, "bill --csv", "\"t\" on result_row"},
    {"results of no component", "", "results {db} 9999", "no component 9999"},
    {"results unreadable", "DROP TABLE component_calc", "results {db} 1004", "tavrin: "},
    {"results, row out of range", "UPDATE result_row SET GS = -12 WHERE com_id = 1051 AND row_no = 1",
     "results {db} 1051", "GS = -12.0 is negative"},
    {"results, floor changed", "UPDATE floor SET lcmc = '2~5' WHERE id = 2", "results {db} 1004",
     "calculated for floor 2~3"},
    {"results, not calculated", "DELETE FROM component_calc WHERE com_id = 1004", "results {db} 1004",
     "component 1004: not calculated"},
    {"results, foreign trigger", kTrigger, "results {db} 1004", "\"t\" on result_row"},
};

class HostAccountShort : public OnDemo<::testing::TestWithParam<ShortCase>>
{
};

TEST_P(HostAccountShort, NeverSaysTheBillIsWhole)
{
    const ShortCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-account-short");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    std::string command = c.command;
    const size_t at = command.find("{db}");
    command = at == std::string::npos ? command + " " + Q(db) : command.replace(at, 4, Q(db));
    const HostRun run = Host(command);
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_TRUE(Has(run.err, c.says)) << c.says << "\n" << run.err;
    EXPECT_FALSE(SaysWhole(run.out + run.err)) << run.out << run.err;
    // A bill that got to its tables says how it holds the components.
    if (Has(run.out, "\ntotal ") || Has(run.out, "by,key,")) {
        EXPECT_TRUE(Has(run.out + run.err, "the bill of the project's 21 components is not whole: see what follows\n") ||
                    Has(run.out + run.err, " of the project's 21 components whole\n"))
            << run.out << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, HostAccountShort, ::testing::ValuesIn(kShortCases), tavrintest::ByCaseName());

class HostAccountWhole : public OnDemo<::testing::Test>
{
};

// The check above knows a whole bill when it sees one.
TEST_F(HostAccountWhole, IsSaidOfABillThatExits0)
{
    tavrintest::SysDataFolder dir("tavrin-account-short");
    const fs::path db = CopyOf(Calculated(), dir, "INSERT INTO component (id, com_type, floor_id, name) VALUES (2001, 145, 1, 'a')");
    for (const fs::path& project : {Calculated(), db}) {
        const HostRun bill = Host("bill " + Q(project));
        EXPECT_EQ(0, bill.status) << bill.err;
        EXPECT_TRUE(SaysWhole(bill.out)) << bill.out;
    }
    EXPECT_FALSE(SaysWhole("the bill holds 12 of the project's 21 components whole\n"));
}

// A project without components has nothing to leave out.
TEST(HostAccountEmpty, ProjectWithoutComponentsBillsNothing)
{
    tavrintest::SysDataFolder dir("tavrin-account-empty");
    const fs::path db = dir / "p.db";
    ASSERT_TRUE(CProjectDatabase::Instance()->Create(CString(db.string())));
    CProjectDatabase::Release();
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "\nthe project has no components\n")) << bill.out;
    EXPECT_EQ("", bill.err);
}

} // namespace
