// What goes wrong in a project, as the host reports it: a failed rule-script
// run (an endless loop, a throw, a missing script), input rows numbered with
// gaps, values the engine cannot read, bad bar texts and rows a calculation
// marks as errors. Each case is a copy of
// the demo project with one fault; the run names the component and the
// fault, exits 1, keeps the component's other rows (none when the component is
// refused) and calculates the other components whole. One table: add a row for
// a new fault.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"
#include "../../app/HostOutcome.h"

namespace {

namespace fs = std::filesystem;

using tavrintest::HostRun;

// Runs the host in folder: error_analyse.log lands there.
HostRun Host(const fs::path& folder, const std::string& args)
{
    return tavrintest::Host(args, folder.string());
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Result rows stored for a component; -1 when the project cannot be read.
int StoredRows(const fs::path& db, int comId)
{
    sqlite3* h = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT count(*) FROM result_row WHERE com_id = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(s, 1, comId);
            if (sqlite3_step(s) == SQLITE_ROW) rows = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
    return rows;
}

void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

// The demo copy to spoil.
struct Project {
    fs::path folder;
    fs::path File(const std::string& rel) const { return folder / fs::u8path(rel); }

    // Sets the field of component_input.csv's rows of a component (row 0: all
    // its rows); the row must be there.
    void SetInput(int comId, int row, const std::string& field, const std::string& value) const
    {
        const fs::path csv = File("tables/component_input.csv");
        std::istringstream in(ReadFile(csv));
        std::string out, line;
        int changed = 0;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::istringstream l(line);
            for (std::string cell; cells.size() < 3 && std::getline(l, cell, ',');) cells.push_back(cell);
            if (cells.size() == 3 && cells[0] == std::to_string(comId) &&
                (row == 0 || cells[1] == std::to_string(row)) && cells[2] == field) {
                line = cells[0] + "," + cells[1] + "," + field + "," + value;
                ++changed;
            }
            out += line + "\n";
        }
        ASSERT_GT(changed, 0) << comId << " " << field;
        WriteFile(csv, out);
    }
    // Renumbers one input row of a component.
    void MoveRow(int comId, int row, const std::string& to) const
    {
        const fs::path csv = File("tables/component_input.csv");
        const std::string from = "\n" + std::to_string(comId) + "," + std::to_string(row) + ",";
        std::string text = ReadFile(csv);
        int moved = 0;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1), ++moved)
            text.replace(at, from.size(), "\n" + std::to_string(comId) + "," + to + ",");
        ASSERT_GT(moved, 0);
        WriteFile(csv, text);
    }
};

const char kThroughBars[] = "scripts/构件法/平法宏/梁/框架梁/上部钢筋/通长筋.js";
const char kGroundColumn[] = "scripts/构件法/平法宏/柱/框架柱/底层柱.js";
const char kPileCapBars[] = "scripts/向导法宏/承台/矩形承台/X方向配筋.js";

// How a case ends for two of the calculated components of the demo, the beam KL1
// (1001) and the column KZ1 (1002).
enum Rows { kAll, kSome, kNone, kUnchecked };

struct Case {
    const char* name;
    std::function<void(const Project&)> spoil;  // the project folder, before create
    const char* sqlAfterCreate;                 // written into the project, or null
    std::vector<std::string> says;              // on standard error (create's, when it fails)
    Rows beam, column;
    const char* analyseLog;                     // in error_analyse.log, or null
    bool createFails;
};

// ctest lists a case by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kLimit = "rule script stopped after 1 s (time limit)";

std::vector<Case> Cases()
{
    auto script = [](const char* rel, const char* text) {
        return [=](const Project& p) { WriteFile(p.File(rel), text); };
    };
    auto kc = [](const char* v) { return [=](const Project& p) { p.SetInput(1001, 1, "KC", v); }; };
    auto cg = [](const char* v) { return [=](const Project& p) { p.SetInput(1002, 1, "cg", v); }; };
    // A project setting of the first family (rebar_setting.csv) replaced by a CSV cell.
    auto setting = [](const char* name, const char* cell) {
        return [=](const Project& p) {
            const fs::path csv = p.File("tables/rebar_setting.csv");
            std::istringstream in(ReadFile(csv));
            std::string out, line;
            int changed = 0;
            while (std::getline(in, line)) {
                const std::string head = std::string(",") + name + ",";
                const size_t at = line.find(head);
                if (at != std::string::npos && line.compare(0, 2, "0,") == 0) {
                    const size_t value = at + head.size();
                    const size_t end = line.find(',', value);
                    line = line.substr(0, value) + cell + line.substr(end);
                    ++changed;
                }
                out += line + "\n";
            }
            ASSERT_EQ(1, changed) << name;
            WriteFile(csv, out);
        };
    };
    const std::string beamFailed = "calculated, 1 failed";
    const std::string lapStopped = "21 components: 14 calculated, 7 failed";
    return {
        {"endless loop", script(kThroughBars, "while (true) {}\n"), nullptr,
         {"component 1001: 1 rule-script run failed: ", kLimit, "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        {"throw", script(kThroughBars, "throw new Error('boom');\n"), nullptr,
         {"component 1001: 1 rule-script run failed: ", "boom", "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        {"endless loop in every run of a column script", script(kGroundColumn, "for (;;) { cd = cd + 1; }\n"), nullptr,
         {"component 1002: ", "rule-script runs failed: ", kLimit, "构件法\\平法宏\\柱\\框架柱\\底层柱.js",
          "calculated, 2 failed"},
         kAll, kSome, nullptr, false},
        {"backtracking expression",
         script(kThroughBars, "var s = new Array(300001).join('a') + '!';\n/^(a+)\\1*$/.test(s);\n"), nullptr,
         {"component 1001: 1 rule-script run failed: ", kLimit, "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        {"nested quantifier", script(kThroughBars, "/^(a+)+$/.test('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!');\n"),
         nullptr,
         {"component 1001: 1 rule-script run failed: ", kLimit, "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        {"recursing catch",
         script(kThroughBars, "function f(n) { try { return f(n + 1) + 1; } catch (e) { return f(n + 1); } }\nf(0);\n"),
         nullptr,
         {"component 1001: 1 rule-script run failed: ", kLimit, "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        // The loop is one instruction jumping to itself: the stop lies in it, not
        // in a line before it.
        {"self-jumping loop names the rule script's own line", script(kThroughBars, "// never ends\nfor(;;){}\n"),
         nullptr,
         {"component 1001: 1 rule-script run failed: Error: " + kLimit + ", for(;;){}; in line 2 of "
          "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js\n",
          beamFailed},
         kSome, kAll, nullptr, false},
        {"throw names the rule script's own line",
         script(kThroughBars, "// a rule that gives up\nvar n = 1;\nthrow new Error('boom');\n"), nullptr,
         {"component 1001: 1 rule-script run failed: Error: boom, throw new Error('boom');; in line 3 of "
          "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js",
          beamFailed},
         kSome, kAll, nullptr, false},
        // A lap setting that is code: each component whose runs would evaluate
        // it, or are handed it as their lap (the drawn line members), is
        // refused before any of it is calculated, the setting is named once,
        // and no run evaluates it: the column, whose runs are handed it
        // quoted, calculates whole.
        {"lap setting that is code", setting("DJ3", "\"GJSL=777,56*d\""), nullptr,
         {"setting DJ3 (rebar_setting row 12) = \"GJSL=777,56*d\": not an arithmetic formula\n  7 components stopped by it\n",
          lapStopped},
         kNone, kAll, "参数DJ3的值不可用：GJSL=777,56*d", false},
        {"lap setting that reaches a constructor", setting("DJ3", "\"[][\"\"constructor\"\"][\"\"constructor\"\"](\"\"GJSL=776\"\")()\""),
         nullptr,
         {"setting DJ3 (rebar_setting row 12) = \"[][\"constructor\"][\"constructor\"]", "  7 components stopped by it\n",
          lapStopped},
         kNone, kAll, "参数DJ3的值不可用：", false},
        {"figure formula that is code",
         [](const Project& p) {
             const fs::path csv = p.File("tables/component_input.csv");
             std::string text = ReadFile(csv);
             const std::string from = "JTFormula\"\">2*(B+H)+2*LW<", to = "JTFormula\"\">GJSL=999,2*(B+H)+2*LW<";
             const size_t at = text.find(from);
             ASSERT_NE(std::string::npos, at);
             WriteFile(csv, text.replace(at, from.size(), to));
         },
         // The other-stirrup table's formula: refused before the run that would evaluate it.
         nullptr,
         {"component 1001: input row 1, qtgjcontent = \"<DataSet>",
          "row 1, JTFormula \"GJSL=999,2*(B+H)+2*LW\": not an arithmetic formula", beamFailed},
         kNone, kAll, "第1行，qtgjcontent的值不可用：", false},
        {"missing script", [](const Project& p) { fs::remove(p.File(kGroundColumn)); }, nullptr,
         {"component 1002: ", "failed: rule script not found: 构件法\\平法宏\\柱\\框架柱\\底层柱.js",
          "rule scripts the project lacks: 1"},
         kAll, kSome, nullptr, false},
        {"sparse row number", nullptr, "UPDATE component_input SET row_no = 2147483647 WHERE com_id = 1001 AND row_no = 3",
         {"component 1001: input row 2147483647 of 3: row numbers must run from 1 without gaps", beamFailed},
         kNone, kAll, nullptr, false},
        {"beam without spans", nullptr, "DELETE FROM component_input WHERE com_id = 1001",
         {"component 1001: no input rows, and nothing stands in for them", beamFailed}, kNone, kAll, nullptr, false},
        {"sparse row number in a CSV", [](const Project& p) { p.MoveRow(1001, 3, "1000000"); }, nullptr,
         {"tables/component_input.csv:", ": component 1001: input row 1000000 of 3: row numbers must run from 1"},
         kUnchecked, kUnchecked, nullptr, true},
        {"sparse row number in SQL",
         [](const Project& p) {
             WriteFile(p.File("tables/zz.sql"), "\n-- one stray row\nINSERT INTO component_input VALUES (1002, 1000000, 'jj', '4C25');\n");
         },
         nullptr, {"tables/zz.sql:3: component 1002: input row 1000000 of "}, kUnchecked, kUnchecked, nullptr, true},
        {"NUL made in SQL",
         [](const Project& p) {
             WriteFile(p.File("tables/zz.sql"),
                       "UPDATE component_input SET value = 'C22' || char(0) || 'x' WHERE com_id = 1002 AND field = 'jj';\n");
         },
         nullptr, {"tables/zz.sql:1: the value of component_input.value holds a NUL character"}, kUnchecked, kUnchecked,
         nullptr, true},
        {"NUL in a CSV", [](const Project& p) { p.SetInput(1002, 2, "jj", std::string("C22\0x", 5)); }, nullptr,
         {"tables/component_input.csv:80:14: a NUL character, which no text may hold\n"}, kUnchecked, kUnchecked, nullptr,
         true},
        // Past 20 lines a component's values are counted, not listed.
        {"24 values unreadable", nullptr,
         "UPDATE component_input SET value = 'NaN' WHERE com_id = 1002 AND field IN ('cg', 'jdg', 'dbg', 'dibg', "
         "'bhc', 'jmcc')",
         {"component 1002: input row 4, dbg = \"NaN\": not a number\n",
          "component 1002: 4 more input errors, see error_analyse.log\n", "20 calculated, 1 failed"},
         kAll, kNone, "第4行，dibg的值不可用：NaN", false},
        // A number the calculation cannot use refuses its component before any of it is calculated.
        {"span length NaN", kc("NaN"), nullptr, {"component 1001: input row 1, KC = \"NaN\": not a number", beamFailed},
         kNone, kAll, "第1行，KC的值不可用：NaN", false},
        {"span length Infinity", kc("Infinity"), nullptr,
         {"component 1001: input row 1, KC = \"Infinity\": not a number", beamFailed}, kNone, kAll,
         "KC的值不可用：Infinity", false},
        {"span length out of range", kc("1e99999999"), nullptr,
         {"component 1001: input row 1, KC = \"1e99999999\": not a finite number", beamFailed}, kNone, kAll,
         "KC的值不可用：1e99999999", false},
        {"negative span length", kc("-1"), nullptr, {"component 1001: input row 1, KC = \"-1\": not above 0", beamFailed},
         kNone, kAll, "KC的值不可用：-1", false},
        {"zero span length", kc("0"), nullptr, {"component 1001: input row 1, KC = \"0\": not above 0", beamFailed},
         kNone, kAll, "KC的值不可用：0", false},
        {"negative storey height", cg("-1"), nullptr,
         {"component 1002: input row 1, cg = \"-1\": below 0", "calculated, 1 failed"}, kAll, kNone,
         "第1行，cg的值不可用：-1", false},
        {"storey height NaN", cg("NaN"), nullptr, {"component 1002: input row 1, cg = \"NaN\": not a number"}, kAll,
         kNone, "cg的值不可用：NaN", false},
        // The pile cap's rule gives a row no figure: the row is saved, marked as
        // an error, and the component is named with it.
        {"rows marked as errors",
         [](const Project& p) {
             const fs::path rule = p.File(kPileCapBars);
             WriteFile(rule, ReadFile(rule) + "gjth = 0;\n");
         },
         nullptr, {"component 1051: 1 error row: X方向配筋\n", "20 calculated, 1 with error rows, 0 failed"}, kAll, kAll,
         nullptr, false},
        // A negative count and weight, which the bill would leave out: the
        // script's answer fails its run, and the component keeps its other rows.
        {"rows the bill would leave out",
         [](const Project& p) {
             const fs::path rule = p.File(kPileCapBars);
             WriteFile(rule, ReadFile(rule) + "GJSL = -GJSL; GJ_weight = -GJ_weight;\n");
         },
         nullptr,
         {"component 1051: rule script 向导法宏\\承台\\矩形承台\\X方向配筋.js set GJSL = -12: below 0\n",
          "20 calculated, 1 failed"},
         kAll, kAll, nullptr, false},
        // Rows that cannot be removed (a table of another program's own
        // refers to them) would still be billed: the component fails,
        // skipped or refused, and says so.
        {"skipped component whose rows cannot be removed", nullptr,
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, ccAmount) "
         "VALUES (1051, 1, 'old', 'C', 16, 2, 2640, 8.342, 1);"
         "CREATE TABLE keep (com_id, row_no, FOREIGN KEY (com_id, row_no) REFERENCES result_row (com_id, row_no));"
         "INSERT INTO keep VALUES (1051, 1);"
         "UPDATE component SET com_type = 145 WHERE id = 1051;",
         {"component 1051: results not saved: a foreign key of another program refuses the save: the one of keep "
          "(com_id, row_no) to result_row, which the save would leave with 1 row pointing at no row; nothing was saved",
          "20 calculated, 1 failed, 0 skipped"},
         kAll, kAll, nullptr, false},
        {"refused component whose rows cannot be removed", nullptr,
         "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, ccAmount) "
         "VALUES (1001, 1, 'old', 'C', 16, 2, 2640, 8.342, 1);"
         "CREATE TABLE keep (com_id, row_no, FOREIGN KEY (com_id, row_no) REFERENCES result_row (com_id, row_no));"
         "INSERT INTO keep VALUES (1001, 1);"
         "UPDATE component_input SET row_no = 7 WHERE com_id = 1001 AND row_no = 3",
         {"component 1001: input row 7 of 3: row numbers must run from 1 without gaps",
          "component 1001: results not saved: a foreign key of another program refuses the save: the one of keep "
          "(com_id, row_no) to result_row, which the save would leave with 1 row pointing at no row; nothing was saved",
          beamFailed},
         kUnchecked, kAll, nullptr, false},
        {"column without floor rows", nullptr, "DELETE FROM component_input WHERE com_id = 1002",
         {"component 1002: no input rows, and nothing stands in for them", "20 calculated, 1 failed"}, kAll, kNone,
         nullptr, false},
        {"garbage in every longitudinal-bar text of a column",
         [](const Project& p) {
             for (const char* field : {"jj", "bbzbj", "hbzbj", "qbzj"}) p.SetInput(1002, 0, field, "garbage!!");
         },
         // Its bars are left out, as for any notation error; the column's other rows are calculated.
         nullptr,
         {"component 1002: input row 1, jj = \"garbage!!\": 第1行，B一侧中部钢筋格式不正确",
          "component 1002: input row 1, bbzbj = \"garbage!!\": 第1行，B一侧中部钢筋格式不正确", "20 calculated, 1 failed"},
         kAll, kSome, "格式不正确", false},
    };
}

class HostFailureTest : public ::testing::TestWithParam<Case>
{
protected:
    // The demo's own row counts, calculated once per program.
    static void SetUpTestSuite()
    {
        tavrintest::SysDataFolder dir("tavrin-host-failure-base");
        const fs::path db = dir / "p.db";
        const std::string demo = std::string(TAVRIN_SOURCE_DIR) + "/demo";
        ASSERT_EQ(0, Host(dir.Path(), "create '" + demo + "' '" + db.string() + "'").status);
        const HostRun calc = Host(dir.Path(), "calc '" + db.string() + "'");
        ASSERT_EQ(0, calc.status) << calc.err;
        s_beamRows = StoredRows(db, 1001);
        s_columnRows = StoredRows(db, 1002);
    }

    static void CheckRows(Rows expected, int stored, int whole, const char* which)
    {
        switch (expected) {
        case kAll: EXPECT_EQ(whole, stored) << which; break;
        case kSome:
            EXPECT_GT(stored, 0) << which;
            EXPECT_LT(stored, whole) << which;
            break;
        case kNone: EXPECT_EQ(0, stored) << which; break;
        case kUnchecked: break;
        }
    }

    static int s_beamRows, s_columnRows;
};

int HostFailureTest::s_beamRows = 0;
int HostFailureTest::s_columnRows = 0;

TEST_P(HostFailureTest, IsReportedWithItsComponentAndFailsTheRun)
{
    const Case& c = GetParam();
    ASSERT_GT(s_beamRows, 0);
    ASSERT_GT(s_columnRows, 0);
    tavrintest::SysDataFolder dir("tavrin-host-failure");
    // A small limit keeps the endless loops short.
    dir.Write("sysdata/QvConfig.ini", "[Script]\r\nTimeLimit=1\r\n");
    const Project project{dir / "project"};
    fs::copy(fs::path(TAVRIN_SOURCE_DIR) / "demo", project.folder, fs::copy_options::recursive);
    if (c.spoil) c.spoil(project);
    const fs::path db = dir / "p.db";

    const HostRun create = Host(dir.Path(), "create '" + project.folder.string() + "' '" + db.string() + "'");
    if (c.createFails) {
        EXPECT_EQ(1, create.status);
        EXPECT_FALSE(fs::exists(db));
        for (const std::string& says : c.says)
            EXPECT_NE(std::string::npos, create.err.find(says)) << says << "\n" << create.err;
        return;
    }
    ASSERT_EQ(0, create.status) << create.err;
    if (c.sqlAfterCreate) Exec(db, c.sqlAfterCreate);

    // Every run ends at the limit, and is counted among the runs its
    // component's line says failed (the control's tests hold each run to its
    // limit): a run that went on would leave calc unfinished.
    const HostRun calc = Host(dir.Path(), "calc '" + db.string() + "'");
    EXPECT_EQ(1, calc.status) << calc.err;
    for (const std::string& says : c.says)
        EXPECT_NE(std::string::npos, calc.err.find(says)) << says << "\n" << calc.err;
    // Every failure line names its reason: none is marked as without one.
    EXPECT_EQ(std::string::npos, calc.err.find(CString(host::kNoReason).ToUtf8())) << calc.err;
    CheckRows(c.beam, StoredRows(db, 1001), s_beamRows, "KL1");
    CheckRows(c.column, StoredRows(db, 1002), s_columnRows, "KZ1");
    const std::string analysed = ReadFile(dir / "error_analyse.log");
    if (c.analyseLog)
        EXPECT_NE(std::string::npos, analysed.find(c.analyseLog)) << analysed;
    else
        EXPECT_EQ("", analysed);
}

INSTANTIATE_TEST_SUITE_P(Faults, HostFailureTest, ::testing::ValuesIn(Cases()), tavrintest::ByCaseName());

} // namespace
