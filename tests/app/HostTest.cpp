// The command-line host, run as a user runs it: exit codes, messages, CSV output.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <sqlite3.h>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

struct HostRun {
    int status;
    std::string out;
};

// Runs the host with the arguments (already quoted); standard error is merged into
// the output when errToOut is set.
HostRun Host(const std::string& args, bool errToOut = false)
{
    HostRun r{-1, {}};
    r.status = tavrintest::RunCommand(
        std::string(TAVRIN_HOST_EXE) + " " + args + (errToOut ? " 2>&1" : " 2>/dev/null"), r.out);
    return r;
}

class HostTest : public ::testing::Test
{
protected:
    std::string Demo() const { return std::string(TAVRIN_SOURCE_DIR) + "/demo"; }
    std::string Q(const std::string& s) const { return "'" + s + "'"; }

    // The host's logs land in the scratch folder, next to the project file.
    tavrintest::SysDataFolder dir{"tavrin-host"};
    std::string db = (dir / "p.db").string();
};

TEST_F(HostTest, UsageAndBadArgumentsExitTwo)
{
    struct { const char* args; int status; } cases[] = {
        {"", 2}, {"frobnicate", 2}, {"calc", 2}, {"results x.db", 2}, {"results x.db abc", 2},
        {"create onlyone", 2}, {"bill", 2}, {"--help", 0}, {"--version", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(Host(c.args).status, c.status) << c.args;
    EXPECT_NE(Host("--help").out.find("tavrin create FOLDER PROJECT.db"), std::string::npos);
}

// Argument errors read the same in every command: what is wrong, the usage, 2.
TEST_F(HostTest, ArgumentErrorsHaveOneWording)
{
    struct { const char* args; const char* says; } cases[] = {
        {"calc x.db 12x", "tavrin: not a component id: 12x\n"},
        {"results x.db abc", "tavrin: not a component id: abc\n"},
        {"results x.db 0 --csv", "tavrin: not a component id: 0\n"},
        {"bill x.db --frob", "tavrin: unknown option: --frob\n"},
        {"calc x.db --csv", "tavrin: unknown option: --csv\n"},
        {"create onlyone", "tavrin: wrong number of arguments for create\n"},
        {"upgrade", "tavrin: wrong number of arguments for upgrade\n"},
        {"frobnicate", "tavrin: unknown command: frobnicate\n"},
    };
    for (auto& c : cases) {
        HostRun r = Host(c.args, true);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out.rfind(c.says, 0), 0u) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find("usage: tavrin"), std::string::npos) << c.args;
    }

    HostRun file = Host("create " + Q(Demo() + "/README.md") + " " + Q(db), true);
    EXPECT_EQ(file.status, 1);
    EXPECT_NE(file.out.find("is not a folder"), std::string::npos) << file.out;
    EXPECT_FALSE(std::filesystem::exists(db));
}

TEST_F(HostTest, CreatesTheDemoProjectAndAccountsForEveryComponent)
{
    ASSERT_EQ(Host("create " + Q(Demo()) + " " + Q(db)).status, 0);
    // An existing project is never overwritten.
    EXPECT_EQ(Host("create " + Q(Demo()) + " " + Q(db)).status, 1);

    HostRun calc = Host("calc " + Q(db), true);
    EXPECT_EQ(calc.status, 0) << calc.out;
    EXPECT_NE(calc.out.find("21 components: 21 calculated, 0 failed, 0 skipped"), std::string::npos) << calc.out;
    // The demo holds every rule script its beam reaches.
    EXPECT_EQ(calc.out.find("rule scripts the project lacks"), std::string::npos) << calc.out;

    // An id given twice is calculated once.
    HostRun twice = Host("calc " + Q(db) + " 1002 1001 1002", true);
    EXPECT_EQ(twice.status, 0) << twice.out;
    EXPECT_NE(twice.out.find("2 components: "), std::string::npos) << twice.out;

    // The frame column runs through the column driver.
    HostRun column = Host("calc " + Q(db) + " 1002", true);
    EXPECT_EQ(column.status, 0) << column.out;
    EXPECT_NE(column.out.find("1 components: 1 calculated, 0 failed, 0 skipped"), std::string::npos) << column.out;

    HostRun one = Host("calc " + Q(db) + " 1001 424242", true);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.out.find("no component 424242"), std::string::npos) << one.out;
    EXPECT_EQ(Host("calc " + Q(db) + " 12x").status, 2);
}

TEST_F(HostTest, BadPathsAreReportedNotCrashedOn)
{
    HostRun r = Host("bill " + Q((dir / "missing.db").string()), true);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(Host("create " + Q((dir / "no-such-folder").string()) + " " + Q(db)).status, 1);
    EXPECT_FALSE(std::filesystem::exists(db));
    // A file that is not a project.
    FILE* f = fopen(db.c_str(), "w");
    fputs("not a database", f);
    fclose(f);
    EXPECT_EQ(Host("results " + Q(db) + " 1001").status, 1);
}

TEST_F(HostTest, ResultsAndBillFromStoredRows)
{
    CString error;
    ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(Demo()), CString(db), error)) << error.ToUtf8();
    CProjectDatabase* p = CProjectDatabase::Instance();
    ASSERT_TRUE(p->Open(CString(db)));
    // Two rows of one beam and one of a column on a standard floor of two storeys.
    ASSERT_TRUE(p->Exec(CString(
        "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, INDEX0, resulttype, ccAmount) VALUES "
        "(1001, 1, '上部通长筋', 'C', 25, 2, 20000, 154.24, 10101, '0', 1),"
        "(1001, 2, '下部钢筋, 第1跨', 'C', 25, 4, 6000, 92.544, 10201, '0', 1),"
        "(1002, 1, '角筋', 'C', 22, 4, 3600, 42.95, 30101, '0', 2);")))
        << p->GetLastError().ToUtf8();
    p->Close();

    HostRun res = Host("results " + Q(db) + " 1001 --csv");
    ASSERT_EQ(res.status, 0);
    EXPECT_EQ(res.out.substr(0, res.out.find('\n')), "INDEX0,GJLB,GJJB,ZJ,GS,CD,DJ,JTGS,ZZ,TH,JSGS,resulttype,errortype");
    EXPECT_NE(res.out.find("\"下部钢筋, 第1跨\""), std::string::npos) << res.out;

    HostRun bill = Host("bill " + Q(db) + " --csv");
    ASSERT_EQ(bill.status, 0);
    EXPECT_NE(bill.out.find("grade,C,22,1,28.800,85.900"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("grade,C,25,2,64.000,246.784"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("family,beams,,2,64.000,246.784"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("family,columns,,1,28.800,85.900"), std::string::npos) << bill.out;

    HostRun table = Host("bill " + Q(db));
    EXPECT_NE(table.out.find("total"), std::string::npos);
    EXPECT_NE(table.out.find("332.68"), std::string::npos) << table.out;

    HostRun aligned = Host("results " + Q(db) + " 1001");
    ASSERT_EQ(aligned.status, 0);
    const std::string heading = aligned.out.substr(0, aligned.out.find('\n'));
    for (const char* h : {"row name", "grade", "diameter (mm)", "count", "length (mm)", "laps", "weight (kg)"})
        EXPECT_NE(heading.find(h), std::string::npos) << h << ": " << heading;
}

// Stored numbers out of range (a real column holding text, a diameter of 3e9,
// an id beyond int) are named and left out of the bill, never converted.
TEST_F(HostTest, BillNamesRowsWithNumbersOutOfRange)
{
    CString error;
    ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(Demo()), CString(db), error)) << error.ToUtf8();
    CProjectDatabase* p = CProjectDatabase::Instance();
    ASSERT_TRUE(p->Open(CString(db)));
    ASSERT_TRUE(p->Exec(CString(
        "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, ccAmount) VALUES "
        "(1001, 1, 'good', 'C', 25, 2, 20000, 154.24, 1),"
        "(1001, 2, 'huge', 'C', 3e9, 2, 20000, 1, 1),"
        "(1001, 3, 'text', 'C', 25, 'two', 20000, 1, 1),"
        "(1001, 4, 'endless', 'C', 25, 2, 20000, 9e999, 1);"
        "INSERT INTO component (id, com_type, name) VALUES (5000000000, 111, 'far');")))
        << p->GetLastError().ToUtf8();
    p->Close();

    HostRun bill = Host("bill " + Q(db) + " --csv", true);
    EXPECT_EQ(bill.status, 1);
    for (const char* says : {"rows left out of the bill (values out of range): 4",
                             "component 5000000000: its id or floor id is out of range",
                             "component 1001, result row 2: ZJ = 3000000000.0 is out of range",
                             "component 1001, result row 3: GS = 'two' is out of range",
                             "component 1001, result row 4: ZZ = Inf is out of range",
                             "grade,C,25,1,40.000,154.240"})
        EXPECT_NE(bill.out.find(says), std::string::npos) << says << "\n" << bill.out;

    HostRun calc = Host("calc " + Q(db), true);
    EXPECT_EQ(calc.status, 1);
    EXPECT_NE(calc.out.find("component 5000000000: its id"), std::string::npos) << calc.out;
    EXPECT_NE(calc.out.find("21 components: 21 calculated, 0 failed, 0 skipped"), std::string::npos) << calc.out;
    // The demo holds every rule script its beam reaches.
    EXPECT_EQ(calc.out.find("rule scripts the project lacks"), std::string::npos) << calc.out;
}

// A project of an older schema read-only says how to upgrade it; upgrade does.
TEST_F(HostTest, OldProjectNamesTheUpgradeCommand)
{
    std::string schema = CProjectDatabase::GetSchemaText();
    schema = schema.substr(0, schema.find("-- @version 2"));
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, (schema + "INSERT INTO tv_project VALUES ('schema_version', '1');").c_str(),
                           nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);

    HostRun old = Host("bill " + Q(db), true);
    EXPECT_EQ(old.status, 1);
    EXPECT_NE(old.out.find("upgrade it with: tavrin upgrade " + db), std::string::npos) << old.out;
    HostRun up = Host("upgrade " + Q(db), true);
    EXPECT_EQ(up.status, 0) << up.out;
    EXPECT_EQ(Host("bill " + Q(db)).status, 0);
}

} // namespace
