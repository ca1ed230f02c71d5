// The command-line host, run as a user runs it: exit codes, messages, CSV output.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <sqlite3.h>
#include "platform/steel/CEngineIdentity.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "ProjectSql.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

using tavrintest::HostRun;

// Runs the host with the arguments (already quoted); standard error is merged into
// the output, in the order written, when errToOut is set, else dropped (err
// stays empty).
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

    // The demo project, not calculated, with the rows the SQL stores, which
    // stand for a calculation: every component counts as calculated whole.
    void DemoWithRows(const char* sql)
    {
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(Demo()), CString(db), error)) << error.ToUtf8();
        CProjectDatabase* p = CProjectDatabase::Instance();
        ASSERT_TRUE(p->Open(CString(db)));
        ASSERT_TRUE(p->Exec(CString(sql))) << p->GetLastError().ToUtf8();
        ASSERT_TRUE(p->Exec(CString("INSERT INTO component_calc (com_id, state, inputs, engine) SELECT id, 'whole', "
                                    "tv_input_prints(id), '") + CString(CEngineIdentity::Get()) + L"' FROM component"));
        // With the print of the rows it left, as a calculation's save keeps it.
        std::vector<std::pair<long long, std::string>> rows;
        ASSERT_TRUE(CInputFingerprint::ComputeAllRows(*p, rows)) << p->GetLastError().ToUtf8();
        std::string prints;
        for (const auto& r : rows)
            prints += "UPDATE component_calc SET rows_print = '" + r.second + "' WHERE com_id = " +
                      std::to_string(r.first) + ";";
        ASSERT_TRUE(p->Exec(CString(prints.c_str()))) << p->GetLastError().ToUtf8();
        p->Close();
    }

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
        // The way to give a file whose name begins with "-" only where a file
        // stands, the whole command line with "--" (TheDashDashHintReadsTheFile).
        {"bill x.db --frob", "tavrin: unknown option: --frob\n"},
        // Only where following it works: "--" would make "--csv" the file
        // and "x.db" a component id, "abc" none.
        {"calc --csv x.db", "tavrin: unknown option: --csv\n"},
        {"calc -x.db 12x", "tavrin: unknown option: -x.db\n"},
        {"results -x.db abc", "tavrin: unknown option: -x.db\n"},
        {"calc x.db --csv", "tavrin: unknown option: --csv\n"},
        {"calc x.db 1004 -x", "tavrin: unknown option: -x\n"},
        {"help -x", "tavrin: unknown option: -x\n"},
        // An argument that begins with "-" is an option until "--"; the way
        // to give such a file only where it is there (TheDashDashHintReadsTheFile).
        {"bill -x.db", "tavrin: unknown option: -x.db\n"},
        {"bill --csv -x.db", "tavrin: unknown option: -x.db\n"},
        {"create demo -x.db", "tavrin: unknown option: -x.db\n"},
        {"calc -x.db 1004", "tavrin: unknown option: -x.db\n"},
        // In a component id's place "-" and a digit is an id, and none.
        {"calc x.db -5", "tavrin: not a component id: -5\n"},
        {"calc x.db 1004 -1", "tavrin: not a component id: -1\n"},
        {"results x.db -5 --csv", "tavrin: not a component id: -5\n"},
        // A wrong count names what is missing or left over.
        {"create onlyone", "tavrin: wrong number of arguments for create: PROJECT.db missing\n"},
        {"results", "tavrin: wrong number of arguments for results: PROJECT.db COMPONENT_ID missing\n"},
        {"upgrade", "tavrin: wrong number of arguments for upgrade: PROJECT.db missing\n"},
        {"bill x.db y.db --csv z.db", "tavrin: wrong number of arguments for bill: \"y.db\" \"z.db\" left over\n"},
        {"create a b -- -c", "tavrin: wrong number of arguments for create: \"-c\" left over\n"},
        {"help calc bill", "tavrin: wrong number of arguments for help: \"bill\" left over\n"},
        {"frobnicate", "tavrin: unknown command: frobnicate\n"},
        {"help frobnicate", "tavrin: unknown command: frobnicate\n"},
        // Before any command, too, an argument that begins with "-" is an option.
        {"--bogus", "tavrin: unknown option: --bogus\n"},
        {"-x calc", "tavrin: unknown option: -x\n"},
        {"--version extra", "tavrin: wrong number of arguments for --version: \"extra\" left over\n"},
        {"--help calc bill", "tavrin: wrong number of arguments for help: \"bill\" left over\n"},
        {"-h frobnicate", "tavrin: unknown command: frobnicate\n"},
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

// The way to give a file whose name begins with "-" is told only where the
// argument names a file (for create, the folder) that is there, and the
// hint's command line, followed, reads it: a mistyped option gets none.
TEST_F(HostTest, TheDashDashHintReadsTheFile)
{
    const std::filesystem::path folder = dir / "dashed";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(0, Host("create " + Q(Demo()) + " " + Q((folder / "-x.db").string())).status);
    std::filesystem::copy(Demo(), folder / "-d", std::filesystem::copy_options::recursive);
    const struct {
        const char* args;
        const char* option; // the one named unknown
        const char* hint;   // the command line told, or null: none
        const char* does;   // what the hint's command says, followed
    } cases[] = {
        {"bill -x.db", "-x.db", "tavrin bill -- -x.db", "Weight by grade and diameter"},
        {"bill --csv -x.db", "-x.db", "tavrin bill --csv -- -x.db", "by,key,diameter_mm"},
        {"calc -x.db 1004", "-x.db", "tavrin calc -- -x.db 1004", "1 component: 1 calculated"},
        {"upgrade -x.db", "-x.db", "tavrin upgrade -- -x.db", ""},
        {"create -d p.db", "-d", "tavrin create -- -d p.db", "created p.db from -d"},
        // Nothing of that name, or not what the place reads, or a file that
        // create would make: a mistyped option.
        {"bill --bogus", "--bogus", nullptr, nullptr},
        {"bill -d", "-d", nullptr, nullptr},
        {"calc -nosuch.db 1004", "-nosuch.db", nullptr, nullptr},
        {"create demo -x.db", "-x.db", nullptr, nullptr},
        {"create -x.db p.db", "-x.db", nullptr, nullptr},
        {"create --bogus p.db", "--bogus", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const HostRun r = tavrintest::Host(c.args, folder.string());
        EXPECT_EQ(2, r.status);
        const std::string unknown = "tavrin: unknown option: " + std::string(c.option);
        if (!c.hint) {
            EXPECT_EQ(0u, r.err.rfind(unknown + "\n", 0)) << r.err;
            continue;
        }
        EXPECT_EQ(0u, r.err.rfind(unknown + " (write -- before a file whose name begins with \"-\": " + c.hint + ")\n", 0))
            << r.err;
        const HostRun followed = tavrintest::Host(std::string(c.hint).substr(7), folder.string());
        EXPECT_NE(2, followed.status) << followed.err;
        EXPECT_NE(std::string::npos, (followed.out + followed.err).find(c.does)) << followed.out << followed.err;
    }
}

// "-h" is "--help" wherever that is taken: the command's usage, 0.
TEST_F(HostTest, DashHIsHelp)
{
    for (const char* command : {"create", "calc", "results", "bill", "upgrade", "help"}) {
        const HostRun help = Host(std::string(command) + " --help");
        ASSERT_EQ(0, help.status) << command;
        ASSERT_EQ(0u, help.out.rfind(std::string("usage: tavrin ") + command + " ", 0)) << help.out;
        for (const std::string& args : {std::string(command) + " -h", std::string(command) + " x.db -h"}) {
            const HostRun h = Host(args, true);
            EXPECT_EQ(0, h.status) << args << "\n" << h.out;
            EXPECT_EQ(help.out, h.out) << args;
        }
    }
    EXPECT_EQ(Host("--help").out, Host("-h").out);
    // Before the command's name they ask for its usage too.
    for (const char* asked : {"--help calc", "-h calc", "help calc"}) {
        const HostRun h = Host(asked, true);
        EXPECT_EQ(0, h.status) << asked;
        EXPECT_EQ(Host("calc --help").out, h.out) << asked;
    }
}

// One reading of a component id, in every command that takes one: blanks at
// either end alike, a sign and zeros before it as the number reader takes
// them; an id beyond the engine's range is no component of the project
// however large, and one another program stored is named as out of range.
TEST_F(HostTest, AComponentIdHasOneReading)
{
    DemoWithRows("INSERT INTO component (id, com_type, name) VALUES (5000000000, 111, 'far');");
    const struct {
        const char* id;
        int status;
        const char* says;   // in what it writes, standard output and error together
    } cases[] = {
        {"1004", 0, "row name"},
        {" 1004", 0, "row name"},
        {"1004 ", 0, "row name"},
        {"\t1004\u3000", 0, "row name"},
        {"+01004", 0, "row name"},
        {"2147483648", 1, "tavrin: no component 2147483648 in the project\n"},
        {"9223372036854775808", 1, "tavrin: no component 9223372036854775808 in the project\n"},
        {"99999999999999999999", 1, "tavrin: no component 99999999999999999999 in the project\n"},
        {" 5000000000 ", 1, "component 5000000000: its id or floor id is out of range\n"},
        {"1 004", 2, "tavrin: not a component id: 1 004\n"},
        {"1004.0", 2, "tavrin: not a component id: 1004.0\n"},
        {"0", 2, "tavrin: not a component id: 0\n"},
        {"", 2, "tavrin: not a component id: \n"},
    };
    for (const auto& c : cases) {
        // The shell writes the id as given, its blanks and escapes made real.
        const std::string id = "\"$(printf '" + std::string(c.id) + "')\"";
        const HostRun results = Host("results " + Q(db) + " " + id, true);
        EXPECT_EQ(c.status, results.status) << c.id << "\n" << results.out;
        EXPECT_NE(std::string::npos, results.out.find(c.says)) << c.id << "\n" << results.out;
    }
    // calc reads it as results does, 2147483648 and a 20-digit id alike.
    for (const char* id : {"1004 ", "2147483648", "99999999999999999999"}) {
        const HostRun calc = Host("calc " + Q(db) + " '" + id + "'", true);
        const bool known = std::string(id) == "1004 ";
        EXPECT_EQ(known ? 0 : 1, calc.status) << id << "\n" << calc.out;
        EXPECT_NE(std::string::npos, calc.out.find(known ? "1 component: 1 calculated" : "no component ")) << calc.out;
    }
}

// The README's list of the commands is the program's own: `tavrin help`'s.
TEST_F(HostTest, TheReadmeListsTheCommandsAsHelpDoes)
{
    std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/README.md", std::ios::binary);
    std::string line, listed;
    while (std::getline(in, line) && line != "## The host") {
    }
    while (std::getline(in, line) && line.rfind("    ", 0) != 0) {
    }
    do
        listed += line.substr(4) + "\n";
    while (std::getline(in, line) && line.rfind("    ", 0) == 0);
    ASSERT_NE("", listed) << "the README's list of the commands was not found";

    const HostRun help = Host("help");
    ASSERT_EQ(0, help.status);
    // Between the help's first line and the paragraph after the list.
    const size_t from = help.out.find("\n\n") + 2;
    EXPECT_EQ(help.out.substr(from, help.out.find("\n\n", from) + 1 - from), listed);
}

TEST_F(HostTest, CreatesTheDemoProjectAndAccountsForEveryComponent)
{
    const HostRun created = Host("create " + Q(Demo()) + " " + Q(db), true);
    ASSERT_EQ(created.status, 0) << created.out;
    EXPECT_EQ("created " + db + " from " + Demo() + "\n", created.out);
    // An existing project is never overwritten.
    EXPECT_EQ(Host("create " + Q(Demo()) + " " + Q(db)).status, 1);

    HostRun calc = Host("calc " + Q(db), true);
    EXPECT_EQ(calc.status, 0) << calc.out;
    EXPECT_NE(calc.out.find("21 components: 21 calculated, 0 failed, 0 skipped (no calculation for their type), "),
              std::string::npos)
        << calc.out;
    // The demo holds every rule script its beam reaches.
    EXPECT_EQ(calc.out.find("rule scripts the project lacks"), std::string::npos) << calc.out;

    // An id given twice is calculated once.
    HostRun twice = Host("calc " + Q(db) + " 1002 1001 1002", true);
    EXPECT_EQ(twice.status, 0) << twice.out;
    EXPECT_NE(twice.out.find("2 components: "), std::string::npos) << twice.out;

    // The frame column runs through the column driver.
    HostRun column = Host("calc " + Q(db) + " 1002", true);
    EXPECT_EQ(column.status, 0) << column.out;
    EXPECT_NE(column.out.find("1 component: 1 calculated, 0 failed, 0 skipped"), std::string::npos) << column.out;

    HostRun one = Host("calc " + Q(db) + " 1001 424242", true);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.out.find("no component 424242"), std::string::npos) << one.out;
    EXPECT_EQ(Host("calc " + Q(db) + " 12x").status, 2);
}

// A value of the demo's tables that does not fit its column stops the create,
// named by file and line, table, column and value; no project is made.
TEST_F(HostTest, CreateNamesAValueThatDoesNotFitItsColumn)
{
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"tables/floor.csv", "2,2~3,2,4.15,", "2,2~3,2,abc,", "tables/floor.csv:3: table floor, column bg = \"abc\": not a number"},
        {"tables/lap_form.csv", ",111,1,6-22,1", ",111x,1,6-22,1",
         "tables/lap_form.csv:3: table lap_form, column com_type = \"111x\": not a whole number"},
        {"tables/component.csv", "1004,411,2,", "1004,41,2,",
         "tables/component.csv:5: table component, column com_type = \"41\": fails its check com_type BETWEEN 100 AND 999"},
        {"tables/component_parm.csv", "1001,4,xtl,3,悬挑端形式,2,3", "1001,4,xtl,3,悬挑端形式,2.5,3",
         "tables/component_parm.csv:5: table component_parm, column datatype = \"2.5\": not a whole number"},
        // A component's parameter given twice: the later row is named, as a
        // repeated key is.
        {"tables/component_parm.csv", "1001,2,stcj,2C22,上部通长筋,1,0", "1001,2,TQD,C35,砼强度等级,1,0",
         "tables/component_parm.csv:3: table component_parm, columns com_id = \"1001\", parmname = \"TQD\": another "
         "row has the same values (a component has each parameter once)"},
    };
    for (const auto& c : cases) {
        tavrintest::SysDataFolder copy("tavrin-host-create");
        std::filesystem::copy(Demo(), copy.Path(), std::filesystem::copy_options::recursive);
        std::string text = copy.Read(c.file);
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        copy.Write(c.file, text.replace(at, std::strlen(c.from), c.to));
        const HostRun r = Host("create " + Q(copy.str()) + " " + Q(db), true);
        EXPECT_EQ(r.status, 1) << c.says;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.says << "\n" << r.out;
        EXPECT_EQ(r.out.find("created"), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(db));
    }
}

// A name the engine finds a row by (a parameter's, a field's, an attribute's,
// a setting's, a key) is read without the blanks at its ends, the blanks of
// the values' one set, whichever file of the folder writes it: stored as the
// name, and the component calculates as the demo's does. A name that so
// becomes another row's is named with its file and line as that row's
// repeated one, and a name of blanks alone as none.
TEST_F(HostTest, CreateReadsANameWithoutItsBlanks)
{
    const std::string ideographic = "\xe3\x80\x80", nbsp = "\xc2\xa0";
    const struct {
        const char* file;
        const char* from;   // null: the file is added, to holding it
        std::string to;
        const char* sql;    // answers the same on the demo as made
        std::string says;   // empty: created, component 1001 calculated as the demo's
    } cases[] = {
        {"tables/component_parm.csv", "1001,2,stcj,", "1001,2,stcj ,",
         "SELECT count(*) FROM component_parm WHERE com_id = 1001 AND parmname = 'stcj'", ""},
        {"tables/component_parm.csv", "1001,2,stcj,", "1001,2," + ideographic + "stcj\t,",
         "SELECT count(*) FROM component_parm WHERE com_id = 1001 AND parmname = 'stcj'", ""},
        {"tables/component_input.csv", "1001,1,KC,", "1001,1,\tKC ,",
         "SELECT count(*) FROM component_input WHERE com_id = 1001 AND field = 'KC' COLLATE BINARY", ""},
        {"tables/component_attr.csv", "1001,2,width,", "1001,2,width" + nbsp + ",",
         "SELECT count(*) FROM component_attr WHERE com_id = 1001 AND name = 'width'", ""},
        {"tables/rebar_setting.csv", "0,3,MG3,", "0,3, MG3 ,",
         "SELECT count(*) FROM rebar_setting WHERE family = 0 AND parmname = 'MG3'", ""},
        {"tables/steel_diagram_parm.csv", "3,1,L", "3,1,L ",
         "SELECT count(*) FROM steel_diagram_parm WHERE diagram_id = 3 AND parmname = 'L'", ""},
        {"tables/gj_setup.csv", "2,1*1", " 2,1*1", "SELECT count(*) FROM gj_setup WHERE combinedzs = '2'", ""},
        {"tables/zz.sql", nullptr,
         "UPDATE component_parm SET parmname = 'stcj ' WHERE com_id = 1001 AND parmname = 'stcj';\n"
         "INSERT INTO wp_mesh (parmtype, parmName) VALUES (' 1', 'L ');\n",
         "SELECT (SELECT count(*) FROM component_parm WHERE com_id = 1001 AND parmname = 'stcj') + 10 * "
         "(SELECT count(*) FROM wp_mesh WHERE parmtype = ' 1' OR parmName = 'L ')", ""},
        {"tables/component_parm.csv", "1001,2,stcj,2C22,", "1001,2,TQD ,C35,", nullptr,
         "tables/component_parm.csv:3: table component_parm, columns com_id = \"1001\", parmname = \"TQD\": another "
         "row has the same values (a component has each parameter once)"},
        {"tables/component_attr.csv", "1001,2,width,", "1001,2,componenttype ,", nullptr,
         "tables/component_attr.csv:3: table component_attr, columns com_id = \"1001\", name = \"componenttype \": "
         "another row has the same values (UNIQUE)"},
        {"tables/component_parm.csv", "1001,2,stcj,", "1001,2,\"" + ideographic + " \",", nullptr,
         "tables/component_parm.csv:3: table component_parm, column parmname = \"" + std::string("\xe3\x80\x80") +
             " \": an empty name"},
    };
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(0, Host("create " + Q(Demo()) + " " + Q(demo)).status);
    ASSERT_EQ(0, Host("calc " + Q(demo) + " 1001").status);
    const HostRun expected = Host("results " + Q(demo) + " 1001");
    ASSERT_EQ(0, expected.status);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        tavrintest::SysDataFolder copy("tavrin-host-create");
        std::filesystem::copy(Demo(), copy.Path(), std::filesystem::copy_options::recursive);
        if (c.from) {
            std::string text = copy.Read(c.file);
            const size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.from;
            copy.Write(c.file, text.replace(at, std::strlen(c.from), c.to));
        } else {
            copy.Write(c.file, c.to);
        }
        std::filesystem::remove(db);
        const HostRun made = Host("create " + Q(copy.str()) + " " + Q(db), true);
        if (!c.says.empty()) {
            EXPECT_EQ(1, made.status);
            EXPECT_EQ("tavrin: " + c.says + "\n", made.out);
            EXPECT_FALSE(std::filesystem::exists(db));
            continue;
        }
        ASSERT_EQ(0, made.status) << made.out;
        EXPECT_EQ(hosttest::Number(demo, c.sql), hosttest::Number(db, c.sql)) << c.sql;
        EXPECT_EQ(0, Host("calc " + Q(db) + " 1001").status);
        EXPECT_EQ(expected.out, Host("results " + Q(db) + " 1001").out);
    }
    // A parameter's or a setting's name that another program stored with
    // blanks at its ends is read as create would have stored it.
    for (const char* sql : {"UPDATE component_parm SET parmname = ' stcj\t' WHERE com_id = 1001 AND parmname = 'stcj'",
                            "UPDATE rebar_setting SET parmname = 'MG3 ' WHERE family = 0 AND parmname = 'MG3'"}) {
        SCOPED_TRACE(sql);
        std::filesystem::copy_file(demo, db, std::filesystem::copy_options::overwrite_existing);
        sqlite3* h = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &h));
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(h, sql, nullptr, nullptr, nullptr));
        sqlite3_close(h);
        EXPECT_EQ(0, Host("calc " + Q(db) + " 1001").status);
        EXPECT_EQ(expected.out, Host("results " + Q(db) + " 1001").out);
    }
}

// A parameter is given twice where the component would read one row's value
// for the other's: its own rows of one name, not a sub-component's (hide = 1
// with a sub_com_type), nor a name that differs in case.
TEST_F(HostTest, CreateNamesAParameterGivenTwice)
{
    const struct {
        const char* values;   // of (com_id, parmname, hide, sub_com_type)
        const char* says;     // null: created
    } cases[] = {
        {"(1001, 'TQD', 0, 0)", "tables/zz.sql:2: table component_parm, columns com_id = \"1001\", parmname = \"TQD\""},
        {"(1001, 'TQD', 1, 0)", "tables/zz.sql:2: table component_parm, columns com_id = \"1001\", parmname = \"TQD\""},
        {"(1001, 'TQD', 0, 411)", "tables/zz.sql:2: table component_parm, columns com_id = \"1001\", parmname = \"TQD\""},
        {"(1001, 'TQD', 1, 411)", nullptr},
        {"(1001, 'tqd', 0, 0)", nullptr},
        {"(1004, 'stcj', 0, 0)", nullptr},
    };
    for (const auto& c : cases) {
        tavrintest::SysDataFolder copy("tavrin-host-create");
        std::filesystem::copy(Demo(), copy.Path(), std::filesystem::copy_options::recursive);
        copy.Write("tables/zz.sql", std::string("-- one more row\nINSERT INTO component_parm (com_id, parmname, hide, "
                                                "sub_com_type) VALUES ") + c.values + ";\n");
        const HostRun r = Host("create " + Q(copy.str()) + " " + Q(db), true);
        EXPECT_EQ(c.says ? 1 : 0, r.status) << c.values << "\n" << r.out;
        EXPECT_EQ(c.says ? "tavrin: " + std::string(c.says) : "created ", r.out.substr(0, c.says ? 8 + std::strlen(c.says) : 8))
            << c.values << "\n" << r.out;
        EXPECT_EQ(c.says == nullptr, std::filesystem::exists(db)) << c.values;
        std::filesystem::remove(db);
    }
}

TEST_F(HostTest, BadPathsAreReportedNotCrashedOn)
{
    HostRun r = Host("bill " + Q((dir / "missing.db").string()), true);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(Host("create " + Q((dir / "no-such-folder").string()) + " " + Q(db)).status, 1);
    EXPECT_FALSE(std::filesystem::exists(db));
    // A folder that is none of a project's is named as every path is: a
    // terminal escape, a line break or a bidirectional control in its name
    // shown escaped.
    const struct {
        const char* name;
        const char* shown;
    } folders[] = {
        {"plain", "plain"},
        {"a\x1b[31mRED", "a\\x1b[31mRED"},
        {"b\ntavrin: c", "b\\ntavrin: c"},
        {"d\u202ee", "d\\u202ee"},
    };
    for (const auto& f : folders) {
        std::filesystem::create_directory(dir / f.name);
        const HostRun plain = Host("create " + Q((dir / f.name).string()) + " " + Q(db), true);
        EXPECT_EQ(1, plain.status) << f.shown;
        EXPECT_EQ("tavrin: The folder \"" + dir.str() + "/" + f.shown +
                      "\" is not a project folder: it has neither tables/ nor scripts/.\n",
                  plain.out);
        EXPECT_FALSE(std::filesystem::exists(db)) << f.shown;
    }
    // A file that is not a project.
    FILE* f = fopen(db.c_str(), "w");
    fputs("not a database", f);
    fclose(f);
    EXPECT_EQ(Host("results " + Q(db) + " 1001").status, 1);
}

TEST_F(HostTest, ResultsAndBillFromStoredRows)
{
    // Two rows of a beam on floor 1 and one of a slab on the standard floor "2~3".
    DemoWithRows("UPDATE component SET floor_id = 1 WHERE id = 1001;"
                 "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, INDEX0, resulttype, cc, ccAmount) "
                 "VALUES (1001, 1, '上部通长筋', 'C', 25, 2, 20000, 154.24, 10101, '0', 1, 1),"
                 "(1001, 2, '下部钢筋, 第1跨', 'C', 25, 4, 6000, 92.544, 10201, '0', 1, 1),"
                 "(1004, 1, '底筋', 'C', 22, 4, 3600, 42.95, 30101, '0', 2, 2);");

    HostRun res = Host("results " + Q(db) + " 1001 --csv");
    ASSERT_EQ(res.status, 0);
    EXPECT_EQ(res.out.substr(0, res.out.find('\n')), "INDEX0,floor_name,ccAmount,GJLB,GJJB,ZJ,GS,CD,DJ,JTGS,ZZ,TH,JSGS,GSMS,resulttype,errortype");
    EXPECT_NE(res.out.find("\"下部钢筋, 第1跨\""), std::string::npos) << res.out;

    HostRun bill = Host("bill " + Q(db) + " --csv");
    ASSERT_EQ(bill.status, 0);
    EXPECT_NE(bill.out.find("grade,C,22,1,28.800,85.900"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("grade,C,25,2,64.000,246.784"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("family,beams,,2,64.000,246.784"), std::string::npos) << bill.out;
    EXPECT_NE(bill.out.find("family,slabs,,1,28.800,85.900"), std::string::npos) << bill.out;

    HostRun table = Host("bill " + Q(db));
    EXPECT_NE(table.out.find("total"), std::string::npos);
    EXPECT_NE(table.out.find("332.68"), std::string::npos) << table.out;

    HostRun aligned = Host("results " + Q(db) + " 1001");
    ASSERT_EQ(aligned.status, 0);
    const std::string heading = aligned.out.substr(0, aligned.out.find('\n'));
    for (const char* h : {"row name", "grade", "diameter (mm)", "count", "length (mm)", "laps", "weight (kg)"})
        EXPECT_NE(heading.find(h), std::string::npos) << h << ": " << heading;
}

// The bill adds the rows as they show (whole grams, whole millimetres) and rounds
// what it prints half up, in the table and the CSV alike. The sums end in an exact
// half of the table's last place; added as binary numbers they print 70.25,
// 1866.90, 1.00 and a total of 1937.26.
TEST_F(HostTest, BillSumsExactlyAndRoundsHalfUp)
{
    // C10: 70.25 + 0.005 kg over 1.005 m; C12: 1800 + 66.905 kg; A6: 0.035 kg
    // and 1 m of a beam on a floor that stands for three storeys.
    DemoWithRows("UPDATE component SET floor_id = 1 WHERE id = 1001;"
                 "INSERT INTO floor (id, lcmc, seq) VALUES (9, '5~7', 9); UPDATE component SET floor_id = 9 WHERE id = 1011;"
                 "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount) VALUES "
                 "(1001, 1, 'a', 'C', 10, 1, 1005, 70.25, 1, 1), (1001, 2, 'b', 'C', 10, 1, 0, 0.005, 1, 1),"
                 "(1001, 3, 'c', 'C', 12, 1, 1000, 1800, 1, 1), (1001, 4, 'd', 'C', 12, 1, 0, 66.905, 1, 1),"
                 "(1011, 1, 'e', 'A', 6, 1, 1000, 0.035, 9, 3);");

    HostRun csv = Host("bill " + Q(db) + " --csv");
    ASSERT_EQ(csv.status, 0);
    for (const char* line : {"grade,A,6,1,3.000,0.105\n", "grade,C,10,2,1.005,70.255\n", "grade,C,12,2,1.000,1866.905\n",
                             "family,beams,,5,5.005,1937.265\n"})
        EXPECT_NE(csv.out.find(line), std::string::npos) << line << csv.out;

    // The table's lines, their cells one space apart.
    HostRun table = Host("bill " + Q(db));
    ASSERT_EQ(table.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(table.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string cells, w;
        while (words >> w) cells += (cells.empty() ? "" : " ") + w;
        lines.push_back(cells);
    }
    for (const char* line : {"A 6 1 3.00 0.11", "C 10 2 1.01 70.26", "C 12 2 1.00 1866.91", "total 1937.27",
                             "beams 5 5.01 1937.27"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << table.out;
}

// Stored numbers out of range (a real column holding text, a diameter of 3e9,
// an id beyond int) are named and left out of the bill, never converted.
TEST_F(HostTest, BillNamesRowsWithNumbersOutOfRange)
{
    DemoWithRows("INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, ccAmount) VALUES "
                 "(1001, 1, 'good', 'C', 25, 2, 20000, 154.24, 1),"
                 "(1001, 2, 'huge', 'C', 3e9, 2, 20000, 1, 1),"
                 "(1001, 3, 'text', 'C', 25, 'two', 20000, 1, 1),"
                 "(1001, 4, 'endless', 'C', 25, 2, 20000, 9e999, 1);"
                 "INSERT INTO component (id, com_type, name) VALUES (5000000000, 111, 'far');");

    HostRun bill = Host("bill " + Q(db) + " --csv", true);
    EXPECT_EQ(bill.status, 1);
    for (const char* says : {"rows left out of the bill (values out of range): 4",
                             "component 5000000000: its id or floor id is out of range",
                             "component 1001, result row 2: ZJ = 3000000000.0 is out of range",
                             "component 1001, result row 3: GS = 'two' is not a number",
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

// The bill never subtracts: a row with a negative count, length or weight is
// named and left out, marked as an error by its calculation or not; the rows
// marked as errors are counted, left out or kept, and make the bill's status 1.
TEST_F(HostTest, BillLeavesOutNegativeRowsAndCountsErrorRows)
{
    DemoWithRows("INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, errortype, ccAmount) VALUES "
                 "(1051, 1, 'good', 'C', 16, 2, 2640, 8.342, '0', 1),"
                 "(1051, 2, 'negative count', 'C', 16, -12, 2640, -50.054, '1', 1),"
                 "(1051, 3, 'negative weight', 'C', 16, 2, 2640, -8.342, '0', 1),"
                 "(1051, 4, 'negative length', 'C', 16, 2, -2640, 8.342, NULL, 1),"
                 "(1051, 5, 'half a bar', 'C', 16, 0.5, 2640, 2.086, '1', 1);"
                 "INSERT INTO graphic_result_row (GJLB, GJJB, ZJ, GS, CD, ZZ, errortype, comid, floorid, cadhandle, "
                 "ccAmount) VALUES ('drawn', 'C', 16, -1, 2640, -4.171, '1', 1083, 1, 'A1', 1);");

    HostRun bill = Host("bill " + Q(db) + " --csv", true);
    EXPECT_EQ(bill.status, 1);
    for (const char* says : {"rows left out of the bill (values out of range): 4\n",
                             "component 1051, result row 2: GS = -12.0 is negative\n",
                             "component 1051, result row 3: ZZ = -8.342 is negative\n",
                             "component 1051, result row 4: CD = -2640.0 is negative\n",
                             "component 1083, graphic result row 1: GS = -1.0 is negative\n",
                             "rows their calculation marked as errors: 2 left out of the bill, 1 kept in it\n",
                             "grade,C,16,2,6.600,10.428\n", "family,foundations,,2,6.600,10.428\n"})
        EXPECT_NE(bill.out.find(says), std::string::npos) << says << "\n" << bill.out;

    // A component's results name the rows of it the bill leaves out, as the bill
    // does, and exit 1; a component without such rows is not held to them.
    const struct { const char* id; int status; std::vector<std::string> says; } results[] = {
        {"1051", 1, {"rows left out of the bill (values out of range): 3\n",
                     "component 1051, result row 2: GS = -12.0 is negative\n",
                     "component 1051, result row 4: CD = -2640.0 is negative\n"}},
        {"1083", 1, {"rows left out of the bill (values out of range): 1\n",
                     "component 1083, graphic result row 1: GS = -1.0 is negative\n"}},
        {"1001", 0, {}},
    };
    for (const auto& r : results) {
        HostRun listed = Host("results " + Q(db) + " " + r.id, true);
        EXPECT_EQ(listed.status, r.status) << r.id << "\n" << listed.out;
        for (const std::string& says : r.says)
            EXPECT_NE(listed.out.find(says), std::string::npos) << says << "\n" << listed.out;
        if (r.says.empty()) {
            EXPECT_EQ(listed.out.find("left out of the bill"), std::string::npos) << listed.out;
        }
    }
}

// A settings file put directly in the system data folder is read by nothing:
// calc says where it must go; in its place it is read, and nothing is said.
TEST_F(HostTest, CalcSaysWhereTheSettingsFileGoes)
{
    ASSERT_EQ(Host("create " + Q(Demo()) + " " + Q(db)).status, 0);
    dir.Write("QvConfig.ini", "[Calsript]\r\nsript=1\r\n");
    HostRun misplaced = Host("calc " + Q(db) + " 1004", true);
    EXPECT_EQ(misplaced.status, 0) << misplaced.out;
    EXPECT_NE(misplaced.out.find("Tavrin17: the settings file " + (dir / "QvConfig.ini").string() +
                                 " is not read: settings are read only from " + dir.str() + "/sysdata/QvConfig.ini\n"),
              std::string::npos)
        << misplaced.out;
    // The log switch it holds was not read: the component's header line is not logged.
    EXPECT_EQ(dir.Read("macrolist.log").find("ComID : 1004"), std::string::npos);

    std::filesystem::create_directory(dir / "sysdata");
    std::filesystem::rename(dir / "QvConfig.ini", dir / "sysdata/QvConfig.ini");
    HostRun placed = Host("calc " + Q(db) + " 1004", true);
    EXPECT_EQ(placed.status, 0) << placed.out;
    EXPECT_EQ(placed.out.find("settings file"), std::string::npos) << placed.out;
    EXPECT_NE(dir.Read("macrolist.log").find("ComID : 1004"), std::string::npos);
}

// A word as a POSIX shell takes it back, whatever its bytes.
std::string ShellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The schema version a project file holds; -1 when it does not read.
int VersionOf(const std::string& file)
{
    sqlite3* h = nullptr;
    int version = -1;
    if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT value FROM tv_project WHERE name = 'schema_version'", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            version = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
    return version;
}

// Every command line the host suggests runs as written in a POSIX shell
// (/bin/sh, dash here), whatever the project's name: taken from the line the
// host wrote, escaped as every line is (a tab shown as \t...), and run through
// sh -c in the project's folder, it acts on that very file. Where no command
// line can give the name (one that ends in a line feed), the host names the
// command in words and gives none.
TEST_F(HostTest, SuggestedCommandsRunAsWritten)
{
    ASSERT_EQ(0, Host("create " + Q(Demo()) + " " + Q(db)).status);
    std::string v1 = CProjectDatabase::GetSchemaText();
    v1 = v1.substr(0, v1.find("-- @version 2")) + "INSERT INTO tv_project VALUES ('schema_version', '1');";
    const int current = CProjectDatabase::GetCurrentSchemaVersion();
    enum Made { kOlder, kReadOnly, kOrphanRows };
    const struct {
        Made made;
        const char* args;        // before the project's name
        bool dashedOnly;         // only for a name that begins with "-"
        const char* after;       // what the host says before the command it suggests
        const char* until;       // and after it
        const char* does;        // what the suggested command says
        const char* words;       // what it says instead where the name cannot be written
    } cases[] = {
        {kOlder, "bill --", false, "upgrade it with: ", "\n", ": schema version ", "tavrin's upgrade command on this file"},
        {kReadOnly, "calc --", false, " is read-only; ", " reads it, ", "Weight by grade and diameter",
         "tavrin's bill command on this file"},
        {kOrphanRows, "bill --", false, "is not in the project; ", " removes them):", " 1 removed",
         "tavrin's upgrade command on this file"},
        {kReadOnly, "bill", true, "whose name begins with \"-\"", ")\n", "Weight by grade and diameter", ""},
    };
    // The names, each with whether a command line can give it. Those that
    // Shown escapes or whose backslash it doubles are written by printf.
    const struct {
        std::string name;
        bool written;
    } names[] = {
        {"-v4.db", true}, {"my v4.db", true}, {"it's \"$HOME\" `x` \\ ~.db", true}, {"\xff\xfe.db", true},
        {"a\tb.db", true}, {"a\nb.db", true}, {"a\n\nb.db", true}, {"a\x1b[31mb.db", true},
        {"a\xe2\x80\xae" "b.db", true}, {"a\\nb.db", true}, {"a\\x1bb.db", true}, {"a\\\\b.db", true},
        {"a\rb\xe2\x80\xa8.db", true}, {"-a\tb.db", true}, {"-a\\tb.db", true},
        {"a.db\n", false}, {"-a.db\n", false}, {"a\t.db\n\n", false},
    };
    const std::string path = "export PATH=" +
                             ShellQuoted(std::filesystem::path(TAVRIN_HOST_EXE).parent_path().string()) +
                             ":\"$PATH\"; ";
    for (const auto& c : cases)
        for (const auto& n : names) {
            const std::string& name = n.name;
            if (c.dashedOnly && name[0] != '-') continue;
            SCOPED_TRACE(std::string(c.args) + " " + name);
            const std::filesystem::path folder = dir / "named";
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
            const std::string file = (folder / name).string();
            if (c.made == kOlder) {
                sqlite3* h = nullptr;
                ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &h));
                ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, v1.c_str(), nullptr, nullptr, nullptr));
                sqlite3_close(h);
            } else {
                std::filesystem::copy_file(db, file);
            }
            if (c.made == kReadOnly) std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                                                  std::filesystem::perm_options::remove);
            if (c.made == kOrphanRows) {
                sqlite3* h = nullptr;
                ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &h));
                ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, "
                                                     "ccAmount) VALUES (424242, 1, 'x', 'C', 10, 1, 1000, 1, 1)",
                                                  nullptr, nullptr, nullptr));
                sqlite3_close(h);
            }
            const std::string in = "cd " + ShellQuoted(folder.string()) + " && ";
            std::string said;
            tavrintest::RunCommand(in + TAVRIN_HOST_EXE + " " + c.args + " " + ShellQuoted(name) + " 2>&1", said);
            const size_t from = said.find(c.after);
            ASSERT_NE(std::string::npos, from) << said;
            const size_t at = from + std::strlen(c.after);
            std::string suggested = said.substr(at, said.find(c.until, at) - at);
            if (suggested.rfind(": ", 0) == 0) suggested.erase(0, 2);
            if (!n.written) {
                EXPECT_EQ(c.words, suggested) << said;
                const std::string line = said.substr(0, said.find('\n', from));
                for (const char* command : {"calc", "bill", "results", "upgrade"})
                    EXPECT_EQ(std::string::npos, line.find(std::string("tavrin ") + command)) << said;
                continue;
            }
            ASSERT_EQ(0u, suggested.rfind("tavrin ", 0)) << said;
            if (c.made == kOlder && name == "a\tb.db") {
                EXPECT_EQ("tavrin upgrade 'a'\"$(printf '\\011')\"'b.db'", suggested);
            }
            std::string done;
            tavrintest::RunCommand(in + path + suggested + " 2>&1", done);
            EXPECT_NE(std::string::npos, done.find(c.does)) << suggested << "\n" << done;
            // On that very file: the upgrade brought it up to date, or took its rows.
            if (c.made == kOlder) {
                EXPECT_EQ(current, VersionOf(file)) << suggested << "\n" << done;
            }
            if (c.made == kOrphanRows) {
                std::string left;
                tavrintest::RunCommand(in + path + "tavrin bill -- " + ShellQuoted(name) + " 2>&1", left);
                EXPECT_EQ(std::string::npos, left.find("is not in the project")) << suggested << "\n" << left;
            }
        }
}

// A time limit in the settings file that is no count of seconds is said, with
// what is used instead; one that is, is used without a word.
TEST_F(HostTest, CalcWarnsOfATimeLimitItCannotRead)
{
    ASSERT_EQ(Host("create " + Q(Demo()) + " " + Q(db)).status, 0);
    // A value, or the folder the settings file is in, with a terminal escape,
    // a line break or a bidirectional control is shown escaped.
    const char* const unusual = "s\x1b[31m\ntavrin: \u202e";
    const struct {
        const char* value;
        bool warned;
        const char* folder = nullptr; // the settings file's, below the scratch folder (none: that)
        const char* shown = nullptr;  // the value, then the folder, as the warning shows them (none: as they are)
        const char* shownFolder = nullptr;
    } cases[] = {
        {"abc", true}, {"1s", true}, {"\uff11", true}, {"-1", true}, {"1e999", true},
        {"1\x1b[2J\u202e", true, nullptr, "1\\x1b[2J\\u202e"},
        {"abc", true, unusual, nullptr, "s\\x1b[31m\\ntavrin: \\u202e"},
        {"2.5", false}, {" 30 ", false}, {"1E2", false}, {"", false},
    };
    for (const auto& c : cases) {
        const std::string folder = c.folder ? (dir / c.folder).string() : dir.str();
        std::filesystem::create_directories(folder + "/sysdata");
        std::ofstream(folder + "/sysdata/QvConfig.ini", std::ios::binary)
            << std::string("[Script]\r\nTimeLimit=") + c.value + "\r\n";
        ::setenv("TAVRIN_SYSDATA", folder.c_str(), 1);
        const HostRun calc = Host("calc " + Q(db) + " 1004", true);
        ::setenv("TAVRIN_SYSDATA", dir.str().c_str(), 1);
        EXPECT_EQ(0, calc.status) << c.value << "\n" << calc.out;
        const std::string warning = "Tavrin17: the settings file " + dir.str() + "/" +
                                    (c.folder ? std::string(c.shownFolder) + "/" : std::string()) +
                                    "sysdata/QvConfig.ini gives TimeLimit \"" + (c.shown ? c.shown : c.value) +
                                    "\" under [Script], which is no count of seconds: 10 s is used instead\n";
        EXPECT_EQ(c.warned, calc.out.find(warning) != std::string::npos) << c.value << "\n" << calc.out;
        EXPECT_EQ(c.warned, calc.out.find("settings file") != std::string::npos) << c.value << "\n" << calc.out;
    }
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

// An older project that cannot be written gets one message from every
// command that meets it, saying both: it is older, and read-only; made
// writable, the upgrade it names brings it up to date. Nothing is written
// before (as root, the mode alone marks the file read-only).
TEST_F(HostTest, OlderReadOnlyProjectSaysBoth)
{
    const int current = CProjectDatabase::GetCurrentSchemaVersion();
    const struct {
        const char* fixture;
        int version;
    } olds[] = {{"demo-v4.db", 4}, {"demo-v5.db", 5}, {"demo-v6.db", 6}, {"demo-v7.db", 7}};
    const char* commands[] = {"calc", "bill", "results", "upgrade"};
    for (const auto& o : olds) {
        const std::filesystem::path file = dir / ("old " + std::string(o.fixture));
        std::filesystem::copy_file(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/older/" + o.fixture, file,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        const std::string says = "tavrin: The project file \"" + file.string() + "\" has the older schema version " +
                                 std::to_string(o.version) + " and must be upgraded to " + std::to_string(current) +
                                 ", but the file is read-only: make it writable, then upgrade it with: tavrin upgrade '" +
                                 file.string() + "'\n";
        for (const char* command : commands) {
            SCOPED_TRACE(std::string(command) + " " + o.fixture);
            const HostRun run = Host(std::string(command) + " " + Q(file.string()) +
                                         (std::strcmp(command, "results") == 0 ? " 1004" : ""),
                                     true);
            EXPECT_EQ(1, run.status) << run.out;
            EXPECT_EQ(says, run.out);
            EXPECT_EQ(o.version, VersionOf(file.string()));
        }
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        const HostRun up = Host("upgrade " + Q(file.string()), true);
        EXPECT_EQ(0, up.status) << up.out;
        EXPECT_EQ(current, VersionOf(file.string())) << o.fixture;
    }
}

} // namespace
