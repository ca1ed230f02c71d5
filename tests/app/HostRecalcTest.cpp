// A surveyor edits a calculated project and calculates again: the bill and the
// stored rows must be those of a fresh calculation of the edited project, to
// the last digit, whatever changed (a component's method, floor or bars, a
// component deleted by another program) and whatever the edit spoilt (a handle
// listed twice, a NUL character in a text). Each case is one edit of the
// demo project, made as the sqlite3 shell makes it (foreign keys off).
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../../app/TavrinHost.h"
#include "platform/steel/CEngineIdentity.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectWatch.h"
#include "ProjectSql.h"
#include "HostApart.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Exec;
using hostapart::OlderCopy;
using hostapart::Host;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;
using hostapart::Q;

// The answers of a query, one line per row, every value exact (reals with all
// their digits); columns named "id" (the graphic rows' own numbering, which
// differs between two runs) left out.
std::string Dump(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "<cannot open>";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) out = sqlite3_errmsg(h);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (std::string(sqlite3_column_name(st, c)) == "id") continue;
            char real[40];
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_NULL: out += "NULL"; break;
            case SQLITE_FLOAT:
                std::snprintf(real, sizeof real, "%.17g", sqlite3_column_double(st, c));
                out += real;
                break;
            default: out += reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            }
            out += '|';
        }
        out += '\n';
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

// The one value a query answers.
std::string Answer(const fs::path& db, const std::string& sql)
{
    std::string out = Dump(db, sql);
    return out.size() > 2 && out.compare(out.size() - 2, 2, "|\n") == 0 ? out.substr(0, out.size() - 2) : out;
}

// Everything a bill is made of: both result tables, a component's rows in their order.
std::string StoredRows(const fs::path& db)
{
    return Dump(db, "SELECT * FROM result_row ORDER BY com_id, row_no") + "--\n" +
           Dump(db, "SELECT * FROM graphic_result_row ORDER BY comid, id");
}

struct Case {
    const char* name;
    const char* edit;             // SQL on the calculated project
    const char* ids;              // calculated again ("": all)
    int status;                   // of that calculation
    std::vector<std::string> says;
    const char* stored;           // a query on the edited project, after the calculation
    const char* answers;          // what it answers, whichever way the project was made
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char kBeamThroughBars[] = "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js";

// The components of floor 2 ("2~3"): four of the component method, three drawn.
#define TV_FLOOR2_ROWS(what)                                                                                     \
    "SELECT " what " FROM (SELECT ccAmount, floor_name FROM result_row WHERE com_id IN (1001, 1004, 1031, 1071) " \
    "UNION ALL SELECT ccAmount, floor_name FROM graphic_result_row WHERE comid IN (1082, 1085, 1087))"
const char kRowsOnFloor2[] = TV_FLOOR2_ROWS("count(*)");
// Every multiplier and floor name of their rows.
const char kFloor2Multipliers[] = TV_FLOOR2_ROWS("group_concat(DISTINCT ccAmount || ' ' || floor_name)");

const Case kCases[] = {
    // 1003 is a plane-notation wall; drawn, the graphic method stores its rows.
    {"made drawn", "INSERT INTO component_drawing VALUES (1003, 'CCCC')", "1003", 0, {"1 calculated"},
     "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1003) || '/' || "
     "(SELECT count(*) FROM graphic_result_row WHERE comid = 1003)",
     "0/7"},
    // The demo's lintel lacks what the component method's stirrup rule needs.
    // The wizard's lintel reads its stirrups with one spacing and no legs: the drawn text is refused there.
    {"no longer drawn", "DELETE FROM component_drawing WHERE com_id = 1081", "1081", 1,
     {"component 1081: parameter kj = \"A6@150(2)\": not a bar text of its item's form: its item reads no legs"},
     "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1081) || '/' || "
     "(SELECT count(*) FROM graphic_result_row WHERE comid = 1081)",
     "0/0"},
    {"no longer drawn, of a type only the graphic method calculates", "DELETE FROM component_drawing WHERE com_id = 1084",
     "1084", 0, {"0 calculated, 0 failed, 1 skipped"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1084", "0"},
    {"drawn component moved to another floor", "UPDATE component SET floor_id = 2 WHERE id = 1081", "1081", 0,
     {"1 calculated"}, "SELECT group_concat(DISTINCT floorid) FROM graphic_result_row WHERE comid = 1081", "2"},
    {"drawn component left without bars",
     "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1081 AND parmname IN ('stcj', 'xbtcj', 'kj')", "1081",
     0, {"1 calculated"}, "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    // The beam's analyses never ask for a result set: the save gets none.
    {"beam left without bars",
     "UPDATE component_input SET value = '' WHERE com_id = 1001 AND field IN ('SBZZZGJ', 'SBKZGJ', 'SBYZZGJ', "
     "'XBGJ', 'KJ', 'CMYJ', 'CMLJ', 'DJ', 'cljj', 'qtgjcontent'); "
     "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1001 AND parmname = 'stcj'",
     "1001", 0, {"1 calculated"}, "SELECT count(*) FROM result_row WHERE com_id = 1001", "0"},
    {"components deleted by another program", "DELETE FROM component WHERE id IN (1001, 1084)", "1002", 0,
     {"1 calculated"},
     "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1001) + "
     "(SELECT count(*) FROM graphic_result_row WHERE comid = 1084) + "
     "(SELECT count(*) FROM component_input WHERE com_id = 1001) + "
     "(SELECT count(*) FROM component_parm WHERE com_id IN (1001, 1084)) + "
     "(SELECT count(*) FROM component_attr WHERE com_id = 1001) + "
     "(SELECT count(*) FROM component_drawing WHERE com_id = 1084)",
     "0"},
    {"handle listed three times", "UPDATE component_drawing SET handles = '3A0C;3A0C;3A0C' WHERE com_id = 1081", "1081",
     1, {"component 1081: the CAD handle 3A0C is listed more than once", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    // Handles are compared as they are used: without the blanks at their
    // ends, hex digits the same in either case.
    {"handle listed twice, a blank between", "UPDATE component_drawing SET handles = '2F1A; 2F1A' WHERE com_id = 1081",
     "1081", 1, {"component 1081: the CAD handle 2F1A is listed more than once", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"handle listed twice in either case", "UPDATE component_drawing SET handles = '2f1a;2F1A' WHERE com_id = 1081",
     "1081", 1, {"component 1081: the CAD handle 2F1A is listed more than once", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"handle listed twice, a tab and an ideographic space about it",
     "UPDATE component_drawing SET handles = '2F1A;' || char(9) || '2F1A' || char(12288) WHERE com_id = 1081", "1081",
     1, {"component 1081: the CAD handle 2F1A is listed more than once", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"handle between blanks", "UPDATE component_drawing SET handles = char(9) || '2F1A' || char(12288) WHERE com_id = 1081",
     "1081", 0, {"1 calculated"},
     "SELECT group_concat(DISTINCT cadhandle) FROM graphic_result_row WHERE comid = 1081", "2F1A"},
    // Handles that are only blanks name no entity, as an empty one does not.
    {"handles a lone separator", "UPDATE component_drawing SET handles = ';' WHERE com_id = 1081", "1081", 1,
     {"component 1081: no CAD handle\n", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"handles only blanks", "UPDATE component_drawing SET handles = '  ' WHERE com_id = 1081", "1081", 1,
     {"component 1081: no CAD handle\n", "0 calculated, 1 failed"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"blank handles beside a handle", "UPDATE component_drawing SET handles = ' ;3A0C; ' WHERE com_id = 1081", "1081",
     0, {"1 calculated"}, "SELECT group_concat(cadhandle, '|') FROM (SELECT DISTINCT cadhandle FROM graphic_result_row "
     "WHERE comid = 1081)", "3A0C"},
    // A handle names an entity of one drawing; floors are often drawings of their own.
    {"one handle on two components", "UPDATE component_drawing SET handles = '2F1A' WHERE com_id = 1082", "1082", 0,
     {"1 calculated"}, "SELECT group_concat(DISTINCT cadhandle) FROM graphic_result_row WHERE comid = 1082", "2F1A"},
    {"NUL in a parameter",
     "UPDATE component_parm SET parmvalue = '2C12' || char(0) || '+2C22' WHERE com_id = 1071 AND parmname = 'szj'",
     "1071", 1,
     {"component 1071: the value of component_parm.parmvalue (parameter szj) holds a NUL character",
      "0 calculated, 1 failed"},
     "SELECT count(*) FROM result_row WHERE com_id = 1071", "0"},
    {"NUL in a handle", "UPDATE component_drawing SET handles = '3A' || char(0) || 'C0' WHERE com_id = 1081", "1081", 1,
     {"component 1081: the value of component_drawing.handles (handles 3A\\x00C0) holds a NUL character"},
     "SELECT count(*) FROM graphic_result_row WHERE comid = 1081", "0"},
    {"NUL in an input row's field name",
     "UPDATE component_input SET field = 'j' || char(0) || 'j' WHERE com_id = 1002 AND row_no = 2 AND field = 'jj'",
     "1002", 1, {"component 1002: the value of component_input.field (input row 2, field j\\x00j) holds a NUL character"},
     "SELECT count(*) FROM result_row WHERE com_id = 1002", "0"},
    {"NUL in an attribute",
     "UPDATE component_attr SET value = '300' || char(0) || '0' WHERE com_id = 1001 AND name = 'width'", "1001", 1,
     {"component 1001: the value of component_attr.value (attribute width) holds a NUL character"},
     "SELECT count(*) FROM result_row WHERE com_id = 1001", "0"},
    {"NUL in a setting of the beams",
     "UPDATE rebar_setting SET parmvalue = '20' || char(0) || '5' WHERE family = 1 AND parmname = 'bhc'", "", 1,
     {"the value of rebar_setting.parmvalue (setting bhc) holds a NUL character\n  4 components stopped by it\n"},
     "SELECT count(*) FROM result_row WHERE com_id = 1001", "0"},
    // Every project-wide input is read whole: a lap form cut at its NUL
    // would be handed to the rule scripts short.
    {"NUL in a lap form", "UPDATE lap_form SET value = value || char(0) || 'x' WHERE rowid = 1", "", 1,
     {"the value of lap_form.value (row 1) holds a NUL character\n  21 components stopped by it\n"},
     "SELECT count(*) FROM result_row", "0"},
    // A value the calculation cannot read refuses the component: like a fresh
    // run of the edited project, it keeps no rows of either method.
    {"span length made NaN", "UPDATE component_input SET value = 'NaN' WHERE com_id = 1001 AND field = 'KC'", "1001", 1,
     {"component 1001: input row 1, KC = \"NaN\": not a number", "0 calculated, 1 failed"},
     "SELECT count(*) FROM result_row WHERE com_id = 1001", "0"},
    {"drawn lintel's width made unreadable", "UPDATE component_parm SET parmvalue = '((((' WHERE com_id = 1081 AND parmname = 'b'",
     "1081", 1, {"component 1081: ", "0 calculated, 1 failed"},
     "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1081) || '/' || "
     "(SELECT count(*) FROM graphic_result_row WHERE comid = 1081)",
     "0/0"},
    // A floor the project lacks, or whose name does not say its storeys,
    // refuses every component on it, and the columns with a storey on it: no
    // multiplier or floor is guessed, no row is kept.
    // The floors are the project's: a fault of one is said once, with how many
    // components it stopped (the columns with a storey on it among them).
    {"floor deleted", "DELETE FROM floor WHERE id = 2", "", 1,
     {"floor id 2 is not in the project\n  9 components stopped by it\n", "12 calculated, 9 failed"},
     kRowsOnFloor2, "0"},
    {"floor named with a full-width tilde", "UPDATE floor SET lcmc = '2～3' WHERE id = 2", "", 1,
     {"floor 2 is named \"2～3\", which is neither a floor number nor a range a~b of floor numbers "
      "with a ≤ b\n  9 components stopped by it\n",
      "21 components: 12 calculated, 9 failed, 0 skipped (no calculation for their type), "},
     kRowsOnFloor2, "0"},
    // A column's own floor passes the same rule; its storeys' floors are its rows'.
    {"column's floor without a name", "UPDATE floor SET lcmc = '' WHERE id = 1", "", 1,
     {"floor id 1 has an empty name, which is neither a floor number nor a range a~b of floor numbers "
      "with a ≤ b\n  14 components stopped by it\n",
      "7 calculated, 14 failed"},
     "SELECT count(*) FROM result_row WHERE com_id IN (1002, 1021)", "0"},
    // Basement storeys count as any others; the rows record the name they were calculated for.
    {"floor given basement storeys", "UPDATE floor SET lcmc = '-3~0' WHERE id = 2", "", 0, {"21 calculated"},
     kFloor2Multipliers, "4 -3~0"},
    // The beam's other bars are still calculated; the run of this script fails.
    {"NUL in a rule script",
     "UPDATE macro SET content = content || char(0) || 'cd = 1;' WHERE key = '构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js'",
     "", 1,
     {std::string("component 1001: 1 rule-script run failed: rule script holds a NUL character: ") + kBeamThroughBars},
     "SELECT count(*) > 0 FROM result_row WHERE com_id = 1001", "1"},
};

class HostRecalc : public OnCalculatedDemo<Case>
{
};

TEST_P(HostRecalc, GivesTheRowsAndBillOfAFreshCalculation)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-recalc");
    const fs::path again = dir / "again.db", fresh = dir / "fresh.db";

    fs::copy_file(Calculated(), again);
    Exec(again, c.edit);
    const HostRun calc = Host("calc " + Q(again) + " " + c.ids);
    EXPECT_EQ(c.status, calc.status) << calc.err;
    for (const std::string& says : c.says) EXPECT_NE(std::string::npos, calc.err.find(says)) << says << "\n" << calc.err;
    // A component is named once in its line: the engine's texts come without the host's prefix.
    static const std::regex kTwice("component (\\d+): [^\n]*component \\1\\b");
    EXPECT_FALSE(std::regex_search(calc.err, kTwice)) << calc.err;

    ASSERT_EQ(0, Host("create " + Q(Demo()) + " " + Q(fresh)).status);
    Exec(fresh, c.edit);
    const HostRun first = Host("calc " + Q(fresh));
    EXPECT_EQ(c.status, first.status) << first.err;

    EXPECT_EQ(StoredRows(fresh), StoredRows(again));
    // A component the calculation failed leaves the bill short, and it says so.
    const HostRun bill = Host("bill " + Q(again) + " --csv"), freshBill = Host("bill " + Q(fresh) + " --csv");
    EXPECT_EQ(c.status, bill.status) << bill.err;
    EXPECT_EQ(freshBill.err, bill.err);
    EXPECT_EQ(freshBill.out, bill.out);
    EXPECT_EQ(c.answers, Answer(again, c.stored)) << c.stored;
    EXPECT_EQ(c.answers, Answer(fresh, c.stored)) << c.stored;
}

INSTANTIATE_TEST_SUITE_P(Edits, HostRecalc, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

// A row keeps the floor and multiplier it was calculated with. Edited floors
// or a moved component leave rows no calculation of today gives: the bill and
// the component's results name them and exit 1 until it is calculated again.
struct StaleCase {
    const char* name;
    const char* edit;
    const char* ids;                 // calculated after the edit, or nothing
    std::vector<std::string> says;   // lines of the bill; none: nothing is stale
    int listed;                      // a component whose results say says[0]
    const char* inputs = nullptr;    // the bill's line of a project-wide input that changed
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

const char kSaysNoStoreys[] = ", which is neither a floor number nor a range a~b of floor numbers with a ≤ b";

const StaleCase kStaleCases[] = {
    {"floor given more storeys, one component calculated again",
     "UPDATE floor SET lcmc = '2~5' WHERE id = 2; UPDATE floor SET lcmc = '6' WHERE id = 3", "1001",
     {"component 1004: calculated for floor 2~3, the floor is now 2~5: calculate it again",
      "component 1082: calculated for floor 2~3, the floor is now 2~5: calculate it again",
      // The column's storeys 2 and 3 lie on that floor.
      "component 1002: calculated for floor 2~3, the floor is now 2~5: calculate it again"},
     1004},
    {"components moved", "UPDATE component SET floor_id = 3 WHERE id IN (1004, 1085, 1002)", nullptr,
     {"component 1085: calculated for floor 2~3, the component is now on floor 4: calculate it again",
      "component 1004: calculated for floor 2~3, the component is now on floor 4: calculate it again",
      "component 1002: moved to floor 4 since it was calculated: calculate it again"},
     1085},
    {"floor deleted", "DELETE FROM floor WHERE id = 2", nullptr,
     {"component 1001: calculated for floor 2~3, floor id 2 is not in the project",
      "component 1087: calculated for floor 2~3, floor id 2 is not in the project",
      "component 1021: calculated for floor 2~3, floor id 2 is not in the project"},
     1001},
    {"floor renumbered", "UPDATE floor SET id = 7 WHERE id = 2", nullptr,
     {"component 1071: calculated for floor 2~3, floor id 2 is not in the project"}, 1071},
    {"column's floor without a name", "UPDATE floor SET lcmc = '' WHERE id = 1", nullptr,
     {std::string("component 1002: floor id 1 has an empty name") + kSaysNoStoreys,
      std::string("component 1003: calculated for floor 1, floor id 1 has an empty name") + kSaysNoStoreys},
     1002},
    // Rows of a version that kept no floor names say what they counted.
    {"floor renamed under rows without floor names",
     "UPDATE result_row SET floor_name = NULL, component_floor = NULL; UPDATE floor SET lcmc = '5~7' WHERE id = 2",
     nullptr,
     {"component 1001: calculated for floor id 2 as 2 storeys, the floor is now 5~7: calculate it again"}, 1001},
    // Storey 4 on two floors: what stands on either counts it twice.
    {"floors come to overlap", "UPDATE floor SET lcmc = '2~4' WHERE id = 2", nullptr,
     {"component 1001: calculated for floor 2~3, floors 2 (2~4) and 3 (4) both hold storey 4",
      "component 1002: calculated for floor 2~3, floors 2 (2~4) and 3 (4) both hold storey 4"},
     1001},
    {"column's storeys' floor named with a full-width tilde", "UPDATE floor SET lcmc = '2～3' WHERE id = 2", nullptr,
     {std::string("component 1002: calculated for floor 2~3, floor 2 is named \"2～3\"") + kSaysNoStoreys}, 1002},
    // The same storeys written otherwise: no row counts otherwise, but the floor
    // table the calculations read is not what it was, and the bill says so.
    {"floors renamed to the same storeys", "UPDATE floor SET lcmc = ' 2 ~ 3 ' WHERE id = 2; "
     "UPDATE floor SET lcmc = '4~4' WHERE id = 3", nullptr, {}, 1001, "  floors (floor) changed since 21 components were calculated\n"},
};

class HostStaleRows : public OnCalculatedDemo<StaleCase>
{
};

TEST_P(HostStaleRows, AreNamedUntilCalculatedAgain)
{
    const StaleCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-stale");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    if (c.ids) {
        const HostRun calc = Host("calc " + Q(db) + " " + c.ids);
        EXPECT_EQ(0, calc.status) << calc.err;
    }

    const HostRun bill = Host("bill " + Q(db) + " --csv");
    const HostRun results = Host("results " + Q(db) + " " + std::to_string(c.listed));
    const char kSaid[] = "components calculated for a floor that has changed since";
    if (c.inputs) {
        EXPECT_EQ(1, bill.status) << bill.err;
        EXPECT_NE(std::string::npos, bill.err.find(c.inputs)) << bill.err;
        EXPECT_EQ(std::string::npos, bill.err.find(kSaid)) << bill.err;
        EXPECT_EQ(1, results.status) << results.err;
    } else if (c.says.empty()) {
        EXPECT_EQ(0, bill.status) << bill.err;
        EXPECT_EQ(0, results.status) << results.err;
    } else {
        EXPECT_EQ(1, bill.status) << bill.err;
        EXPECT_NE(std::string::npos, bill.err.find(kSaid)) << bill.err;
        for (const std::string& says : c.says)
            EXPECT_NE(std::string::npos, bill.err.find("  " + says + "\n")) << says << "\n" << bill.err;
        EXPECT_EQ(1, results.status) << results.err;
        EXPECT_NE(std::string::npos, results.err.find(c.says[0] + "\n")) << results.err;
        EXPECT_EQ(std::string::npos, results.err.find(kSaid)) << results.err;
        EXPECT_FALSE(results.out.empty());
    }
    if (c.ids) {
        EXPECT_EQ(std::string::npos, bill.err.find("component " + std::string(c.ids) + ":")) << bill.err;
    }

    // A fresh calculation never leaves a row the bill calls stale; the
    // components it refused keep the bill short.
    const HostRun again = Host("calc " + Q(db));
    const HostRun after = Host("bill " + Q(db) + " --csv");
    EXPECT_EQ(again.status, after.status) << after.err;
    EXPECT_EQ(std::string::npos, after.err.find(kSaid)) << after.err;
}

INSTANTIATE_TEST_SUITE_P(Floors, HostStaleRows, ::testing::ValuesIn(kStaleCases), tavrintest::ByCaseName());

// The query demo/README.md gives for the bill's total, as it stands there,
// answers what bill totals: on the calculated demo and on rows the bill
// scales, leaves out or never counts.
struct QueryCase {
    const char* name;
    const char* edit;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

const QueryCase kQueryCases[] = {
    {"as calculated", ""},
    {"a row without a multiplier", "UPDATE result_row SET ccAmount = NULL WHERE com_id = 1004"},
    {"a negative count", "UPDATE result_row SET GS = -12 WHERE rowid = (SELECT min(rowid) FROM result_row)"},
    {"a drawn row's text diameter", "UPDATE graphic_result_row SET ZJ = 'twelve' WHERE id = (SELECT min(id) FROM "
                                    "graphic_result_row)"},
    {"a weight out of range", "UPDATE result_row SET ZZ = 2e9 WHERE rowid = (SELECT max(rowid) FROM result_row)"},
    {"rows of a component the project does not have",
     "INSERT INTO result_row (com_id, row_no, GJJB, ZJ, GS, CD, ZZ, ccAmount) VALUES (4242, 1, 'C', 25, 2, 20000, "
     "154.24, 1); INSERT INTO graphic_result_row (comid, GJJB, ZJ, GS, CD, ZZ, ccAmount) VALUES (4243, 'C', 25, 2, "
     "20000, 154.24, 1)"},
};

// The SQL of the README's "sqlite3 demo.db "..."" command.
std::string ReadmeQuery()
{
    std::ifstream in(fs::path(TAVRIN_SOURCE_DIR) / "demo" / "README.md", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string command = "sqlite3 demo.db \"";
    const size_t from = text.find(command);
    if (from == std::string::npos) return "";
    const size_t begin = from + command.size();
    return text.substr(begin, text.find('"', begin) - begin);
}

std::string BillTotal(const std::string& bill)
{
    const size_t line = bill.find("\ntotal ");
    if (line == std::string::npos) return "";
    const size_t end = bill.find('\n', line + 1);
    std::string total = bill.substr(line + 1, end - line - 1);
    return total.substr(total.find_last_of(' ') + 1);
}

class HostReadmeQuery : public OnCalculatedDemo<QueryCase>
{
};

TEST_P(HostReadmeQuery, AnswersTheBillsTotal)
{
    const std::string query = ReadmeQuery();
    ASSERT_NE("", query);
    tavrintest::SysDataFolder dir("tavrin-readme-query");
    const fs::path db = CopyOf(Calculated(), dir, GetParam().edit);
    const std::string total = BillTotal(Host("bill " + Q(db)).out);
    ASSERT_NE("", total);
    if (!*GetParam().edit) {
        EXPECT_EQ("8110.44", total);
    }
    EXPECT_EQ(total, Answer(db, query)) << query;
}

INSTANTIATE_TEST_SUITE_P(Rows, HostReadmeQuery, ::testing::ValuesIn(kQueryCases), tavrintest::ByCaseName());

// Two floors that hold one storey would count it twice: every component on
// either, and every column with a storey on either, is refused with both
// floors named and keeps no rows. A column places no storey on a floor whose
// name does not read either. Floors that meet without sharing a storey are
// sound.
struct FloorCase {
    const char* name;
    const char* edit;
    int status;
    std::vector<std::string> says;   // whole lines of calc
    const char* refused;             // components left without rows, or nothing
    const char* billSays = nullptr;  // a whole line of the bill after it, or nothing
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }

#define TV_BOTH(a, b, storey) "floors " a " and " b " both hold storey " storey "\n"

// A floor's fault is the project's: said once, with how many components it
// stopped; the stored rows show which.
const FloorCase kFloorCases[] = {
    {"range over a floor of its own", "UPDATE floor SET lcmc = '2~4' WHERE id = 2", 1,
     {TV_BOTH("2 (2~4)", "3 (4)", "4") "  9 components stopped by it\n"}, "1001, 1082, 1002",
     "\n  component 1001: refused: " TV_BOTH("2 (2~4)", "3 (4)", "4")},
    {"two floors named 1", "UPDATE floor SET lcmc = '1' WHERE id = 3", 1,
     {TV_BOTH("1 (1)", "3 (1)", "1") "  14 components stopped by it\n"}, "1003, 1081, 1002, 1021"},
    {"basement storeys", "UPDATE floor SET lcmc = '-2~-1' WHERE id = 1; UPDATE floor SET lcmc = '-1' WHERE id = 3", 1,
     {TV_BOTH("1 (-2~-1)", "3 (-1)", "-1") "  14 components stopped by it\n"}, "1005, 1002"},
    {"ranges that meet", "UPDATE floor SET lcmc = '2~4' WHERE id = 2; UPDATE floor SET lcmc = '5' WHERE id = 3", 0,
     {"21 calculated"}, nullptr},
    // The column stands on floor 1; its storeys 2 and 3 would lie on floor 2.
    {"column's storeys on a floor whose name does not read", "UPDATE floor SET lcmc = '2～3' WHERE id = 2", 1,
     {"floor 2 is named \"2～3\", which is neither a floor number nor a range a~b of floor numbers "
      "with a ≤ b\n  9 components stopped by it\n"},
     "1002, 1021"},
};

class HostFloors : public OnCalculatedDemo<FloorCase>
{
};

TEST_P(HostFloors, RefuseWhatWouldCountAStoreyTwiceOrGuessed)
{
    const FloorCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-floors");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    const HostRun calc = Host("calc " + Q(db));
    EXPECT_EQ(c.status, calc.status) << calc.err;
    for (const std::string& says : c.says) EXPECT_NE(std::string::npos, calc.err.find(says)) << says << "\n" << calc.err;
    if (c.billSays) {
        const HostRun bill = Host("bill " + Q(db));
        EXPECT_NE(std::string::npos, bill.err.find(c.billSays)) << c.billSays << "\n" << bill.err;
    }
    if (c.refused) {
        const std::string ids(c.refused);
        EXPECT_EQ("0", Answer(db, "SELECT (SELECT count(*) FROM result_row WHERE com_id IN (" + ids + ")) + "
                                  "(SELECT count(*) FROM graphic_result_row WHERE comid IN (" + ids + "))"));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, HostFloors, ::testing::ValuesIn(kFloorCases), tavrintest::ByCaseName());

// The bill's tables, without the line that says how many components it holds whole.
std::string BillTables(const std::string& out)
{
    return out.substr(0, out.find("\nthe bill holds "));
}

// The projects an earlier release made of the demo and calculated, as it
// left them (OlderCopy): "demo-v4" to "demo-v7" by their schema version, and
// "demo-v6-nested-slip", whose KZ1 holds the other-stirrup slip "C8@2,00".

// The older project, the statements run on it as another program runs them,
// upgraded: what upgrade says.
HostRun UpgradeOlder(const std::string& name, const fs::path& db, const std::string& before)
{
    OlderCopy(name, db);
    Exec(db, before);
    return Host("upgrade " + Q(db));
}

// Rows an older version saved without their floors' names: the upgrade records
// the names of that moment, so the demo bills as before, and a floor renamed
// afterwards is named for every component, columns included. A row tied to no
// floor asks for its component to be calculated again.
struct OlderCase {
    const char* name;
    const char* project;            // the older project (OlderCopy)
    const char* before;             // SQL on the old project
    const char* after;              // SQL once upgraded
    std::vector<std::string> says;  // lines of the bill then
};

void PrintTo(const OlderCase& c, std::ostream* os) { *os << c.name; }

#define TV_RENAMED "UPDATE floor SET lcmc = '5' WHERE id = 3; UPDATE floor SET lcmc = '3~4' WHERE id = 2; " \
                   "UPDATE floor SET lcmc = '2' WHERE id = 1"
const std::vector<std::string> kSaysRenamed = {
    "component 1002: calculated for floor 2~3, the floor is now 3~4: calculate it again",
    "component 1021: calculated for floor 1, the floor is now 2: calculate it again",
};

const OlderCase kOlderCases[] = {
    {"version 4, floors renamed", "demo-v4", "", TV_RENAMED, kSaysRenamed},
    {"version 5, floors renamed", "demo-v5", "", TV_RENAMED, kSaysRenamed},
    {"column's rows on no floor", "demo-v4", "UPDATE result_row SET cc = NULL WHERE com_id = 1002", "",
     {"component 1002: its rows are tied to no floor: calculate it again"}},
    // At the upgrade floor 9 was not there to give its name.
    {"column's rows on a floor made after the upgrade", "demo-v4", "UPDATE result_row SET cc = 9 WHERE com_id = 1002 AND cc = 3",
     "INSERT INTO floor (id, lcmc, seq) VALUES (9, '4', 9); UPDATE floor SET lcmc = '7' WHERE id = 3",
     {"component 1002: calculated for floor id 9, the name it had then was not kept: calculate it again"}},
};

class HostUpgradeFloors : public OnCalculatedDemo<OlderCase>
{
};

TEST_P(HostUpgradeFloors, KeepsTheFloorsOfTheRowsItCarries)
{
    const OlderCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-older");
    const fs::path db = dir / "p.db";
    const HostRun up = UpgradeOlder(c.project, db, c.before);
    EXPECT_EQ(0, up.status) << up.err;
    if (!*c.before) {
        // The rows are carried whole, each with its floor: the tables are the
        // demo's (no calculation of before is held whole; HostUpgradeEngine).
        const HostRun bill = Host("bill " + Q(db)), demo = Host("bill " + Q(Calculated()));
        EXPECT_EQ(BillTables(demo.out), BillTables(bill.out));
        EXPECT_NE(std::string::npos, bill.out.find("8110.44")) << bill.out;
    }
    Exec(db, c.after);
    const HostRun bill = Host("bill " + Q(db) + " --csv");
    EXPECT_EQ(1, bill.status) << bill.err;
    for (const std::string& says : c.says)
        EXPECT_NE(std::string::npos, bill.err.find("  " + says + "\n")) << says << "\n" << bill.err;
}

INSTANTIATE_TEST_SUITE_P(Versions, HostUpgradeFloors, ::testing::ValuesIn(kOlderCases), tavrintest::ByCaseName());

// Only today's engine vouches for a calculation: the upgrade of a project
// an older release calculated keeps its rows, and the bill holds none of them
// whole until calc, whatever that release read or missed (a bar text it took
// that today's engine refuses, unit weights changed where its change flags
// did not look). Calculated, the demo of every earlier release bills as
// today's demo does, its rows the same: the texts its releases wrote (KL1's
// other stirrup "C8@200(2)", CT2's bar rows "C16@150" and "C14@150") are read.
struct EngineCase {
    const char* name;
    const char* project;    // the older project (OlderCopy)
    const char* before;     // SQL on it, not calculated since
    int calcStatus;         // calc after the upgrade, and the bill after it
    const char* total;      // the bill's then; null: the calculated demo's tables, row for row
    const char* says = "";  // a line of calc's
};

void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }

const EngineCase kEngineCases[] = {
    {"version 4", "demo-v4", "", 0, nullptr},
    {"version 5", "demo-v5", "", 0, nullptr},
    {"version 6", "demo-v6", "", 0, nullptr},
    {"version 7", "demo-v7", "", 0, nullptr},
    {"version 6, a component its triggers marked changed", "demo-v6",
     "UPDATE component_calc SET changed = 1 WHERE com_id = 1003", 0, nullptr},
    // Its release read the slip as a spacing of 2 (9,463.83 kg in all).
    {"version 6, a slip in KZ1's other stirrups", "demo-v6-nested-slip", "", 1, "8095.09",
     "component 1002: input row 4, qtgj row 1, gj = \"C8@2,00\": "},
    {"version 6, unit weights of C25 changed", "demo-v6",
     "UPDATE specific_gravity SET weight = weight * 1.1 WHERE jb = 'C' AND d = 25", 0, "8235.93"},
};

class HostUpgradeEngine : public OnCalculatedDemo<EngineCase>
{
};

TEST_P(HostUpgradeEngine, HoldsNothingWholeUntilCalculated)
{
    const EngineCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-upgrade-engine");
    const fs::path db = dir / "p.db";
    const HostRun up = UpgradeOlder(c.project, db, c.before);
    ASSERT_EQ(0, up.status) << up.err;

    const HostRun bill = Host("bill " + Q(db)), results = Host("results " + Q(db) + " 1001");
    EXPECT_EQ(1, bill.status) << bill.err;
    EXPECT_NE(std::string::npos,
              bill.err.find("  component 1001: calculated by another version of the engine: calculate it again\n  component 1002: calculated by another version of the engine: calculate it again\n"))
        << bill.err;
    EXPECT_NE(std::string::npos, bill.err.find("components the bill does not hold whole: 21 (21 calculated by another "
                                               "version of the engine)"))
        << bill.err;
    // Each is named, as every other kind is: the first 20, then how many more.
    EXPECT_NE(std::string::npos, bill.err.find("  ... and 1 more\n")) << bill.err;
    EXPECT_NE(std::string::npos, bill.out.find("the bill holds 0 of the project's 21 components whole")) << bill.out;
    EXPECT_EQ(1, results.status) << results.err;
    EXPECT_NE(std::string::npos,
              results.err.find("component 1001: calculated by another version of the engine: calculate it again\n"))
        << results.err;

    const HostRun calc = Host("calc " + Q(db));
    EXPECT_EQ(c.calcStatus, calc.status) << calc.err;
    EXPECT_NE(std::string::npos, calc.err.find(c.says)) << c.says << "\n" << calc.err;
    const HostRun after = Host("bill " + Q(db));
    EXPECT_EQ(c.calcStatus, after.status) << after.err;
    if (c.total) {
        EXPECT_NE(std::string::npos, after.out.find("total                                       " + std::string(c.total) + "\n"))
            << after.out;
    } else {
        EXPECT_EQ(BillTables(Host("bill " + Q(Calculated())).out), BillTables(after.out));
    }
    EXPECT_EQ(std::string::npos, after.err.find("another version of the engine")) << after.err;
}

INSTANTIATE_TEST_SUITE_P(Versions, HostUpgradeEngine, ::testing::ValuesIn(kEngineCases), tavrintest::ByCaseName());

// The engine's identity is the build's: the hash its step makes of the
// sources today, not a number someone raises. A calculation stores it, and
// one stored by another engine is named, by bill in one line with the count,
// until calc calculates the component again.
class HostEngine : public OnCalculatedDemo<int>
{
};

TEST_F(HostEngine, IsTheHashOfTodaysSources)
{
    tavrintest::SysDataFolder dir("tavrin-engine-identity");
    const fs::path made = dir / "identity.cpp";
    std::string out;
    ASSERT_EQ(0, tavrintest::RunCommand(std::string(TAVRIN_ENGINE_IDENTITY_STEP) + " -DOUT=" + Q(made) + " -P " +
                                            Q(fs::path(TAVRIN_SOURCE_DIR) / "cmake" / "EngineIdentity.cmake"),
                                        out))
        << out;
    std::ifstream in(made);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string identity = CEngineIdentity::Get();
    EXPECT_EQ(64u, identity.size());
    EXPECT_NE(std::string::npos, text.find("\"" + identity + "\"")) << text;
    EXPECT_EQ(identity, Answer(Calculated(), "SELECT DISTINCT engine FROM component_calc"));
}

// The identity made by the build's step with the given arguments after its
// own (a later -D wins), "" when the step fails.
std::string IdentityWith(const tavrintest::SysDataFolder& dir, const std::string& args)
{
    const fs::path made = dir / "identity.cpp";
    fs::remove(made);
    std::string out;
    if (tavrintest::RunCommand(std::string(TAVRIN_ENGINE_IDENTITY_STEP) + " " + args + " -DOUT=" + Q(made) + " -P " +
                                   Q(fs::path(TAVRIN_SOURCE_DIR) / "cmake" / "EngineIdentity.cmake") + " 2>&1",
                               out) != 0)
        return "";
    std::ifstream in(made);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t quote = text.find("return \"");
    return quote == std::string::npos ? "" : text.substr(quote + 8, 64);
}

// An engine built against another version of a library that computes with it
// is another engine: each library's header, copied with the first digit of
// its version changed, gives another identity; copied as it is, the same.
TEST_F(HostEngine, CoversTheVersionsOfTheLibrariesItComputesWith)
{
    static const struct {
        const char* variable;   // the step's folder of the library's headers
        const char* header;     // below it
        const char* says;       // the version follows
    } kLibraries[] = {
        {"BOOST_REGEX_INCLUDE_DIR", "boost/version.hpp", "#define BOOST_VERSION "},
        {"MUPARSER_INCLUDE_DIR", "muParserDef.h", "ParserVersion = "},
        {"PUGIXML_INCLUDE_DIR", "pugixml.hpp", "define PUGIXML_VERSION "},
        {"SQLITE_INCLUDE_DIR", "sqlite3.h", "#define SQLITE_VERSION "},
    };
    tavrintest::SysDataFolder dir("tavrin-engine-libraries");
    const std::string today = IdentityWith(dir, "");
    ASSERT_EQ(CEngineIdentity::Get(), today);
    const std::string step = TAVRIN_ENGINE_IDENTITY_STEP;
    for (const auto& library : kLibraries) {
        const std::string variable = std::string("-D") + library.variable + "=";
        const size_t at = step.find(variable);
        ASSERT_NE(std::string::npos, at) << library.variable;
        const fs::path built = step.substr(at + variable.size(), step.find(' ', at) - at - variable.size());
        std::ifstream in(built / library.header, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const bool changed : {false, true}) {
            const fs::path copy = dir / (std::string(library.variable) + (changed ? "-other" : "-same"));
            std::string header = text;
            if (changed) {
                const size_t version = header.find(library.says);
                ASSERT_NE(std::string::npos, version) << library.header;
                const size_t digit = header.find_first_of("0123456789", version + std::strlen(library.says));
                header[digit] = static_cast<char>('0' + (header[digit] - '0' + 1) % 10);
            }
            fs::create_directories((copy / library.header).parent_path());
            std::ofstream(copy / library.header, std::ios::binary) << header;
            const std::string identity = IdentityWith(dir, variable + Q(copy));
            EXPECT_EQ(64u, identity.size()) << library.header;
            if (changed)
                EXPECT_NE(today, identity) << library.header;
            else
                EXPECT_EQ(today, identity) << library.header;
        }
    }
    // A header that says no version stops the build.
    EXPECT_EQ("", IdentityWith(dir, "-DSQLITE_INCLUDE_DIR=" + Q(dir / "no headers")));
}

TEST_F(HostEngine, CalculationsOfAnotherAreNamedUntilCalculatedAgain)
{
    tavrintest::SysDataFolder dir("tavrin-engine-other");
    const fs::path db = CopyOf(Calculated(), dir, "UPDATE component_calc SET engine = 'an engine of before' WHERE "
                                                  "com_id IN (1001, 1004); UPDATE component_calc SET engine = NULL "
                                                  "WHERE com_id = 1002");
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(1, bill.status);
    EXPECT_NE(std::string::npos,
              bill.err.find("  component 1001: calculated by another version of the engine: calculate it again\n  component 1002: calculated by another version of the engine: calculate it again\n  component 1004: calculated by another version of the engine: calculate it again\n"))
        << bill.err;
    EXPECT_EQ(BillTables(Host("bill " + Q(Calculated())).out), BillTables(bill.out));
    EXPECT_EQ(0, Host("results " + Q(db) + " 1003").status);
    EXPECT_EQ(1, Host("results " + Q(db) + " 1004").status);

    EXPECT_EQ(0, Host("calc " + Q(db) + " 1001 1002 1004").status);
    EXPECT_EQ(0, Host("bill " + Q(db)).status);
}

// Runs the host in a child of this process once go says so, its standard
// error to errFile; every step it takes with the project's write lock goes
// to events as two bytes, the child's number and the step ("a" asks, "h"
// holds, "d" finds a schema step done by the other).
int g_events = -1;
char g_child = '0';

class CTellSteps : public CProjectWatch
{
public:
    void WriteLock(CProjectDatabase::WriteLockStep step) override
    {
        const char event[2] = {g_child, "ahd"[step]};
        if (write(g_events, event, sizeof event) != static_cast<ssize_t>(sizeof event)) _exit(125);
    }
};

pid_t RunChild(int child, const int events[2], const int go[2], std::vector<std::string> args, const fs::path& errFile)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    close(events[0]);
    close(go[1]);
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(126);
    g_events = events[1];
    g_child = static_cast<char>('0' + child);
    static CTellSteps tell;
    CProjectWatch::Install(&tell);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = open("/dev/null", O_WRONLY);
    if (err < 0 || out < 0 || dup2(err, 2) < 0 || dup2(out, 1) < 0) _exit(127);
    args.insert(args.begin(), "tavrin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const int status = RunTavrin(static_cast<int>(args.size()), argv.data());
    std::fflush(nullptr);
    _exit(status);
}

// Reads events until each child has taken the step (every event, to the
// end of the pipe, when step is 0).
void ReadEvents(int from, std::string& events, char step)
{
    auto took = [&](char child) {
        for (size_t i = 0; i + 1 < events.size(); i += 2)
            if (events[i] == child && events[i + 1] == step) return true;
        return false;
    };
    char buf[64];
    while (!step || !took('0') || !took('1')) {
        const ssize_t n = read(from, buf, sizeof buf);
        if (n <= 0) return;
        events.append(buf, static_cast<size_t>(n));
    }
}

// Two programs that open one older project at once: the one that gets the
// write lock second finds the upgrade done. The test holds the lock until
// both have read the old version and asked for it, so that both wait, and
// fails unless both did and one found the other's step done.
TEST(HostUpgrade, TwoProgramsAtOnceUpgradeOnce)
{
    tavrintest::SysDataFolder dir("tavrin-upgrade-race");
    const fs::path db = dir / "p.db";
    OlderCopy("demo-v4", db);

    int events[2], go[2];
    ASSERT_EQ(0, pipe(events));
    ASSERT_EQ(0, pipe(go));
    const std::vector<std::string> commands[] = {{"upgrade", db.string()}, {"calc", db.string(), "1001"}};
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) pids[i] = RunChild(i, events, go, commands[i], dir / ("err" + std::to_string(i)));
    close(events[1]);
    close(go[0]);

    sqlite3* lock = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &lock));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    EXPECT_EQ(2, write(go[1], "gg", 2));
    close(go[1]);
    std::string seen;
    ReadEvents(events[0], seen, 'a');
    // Both asked while the test held the lock, and neither could take it.
    EXPECT_NE(std::string::npos, seen.find("0a")) << seen;
    EXPECT_NE(std::string::npos, seen.find("1a")) << seen;
    EXPECT_EQ(std::string::npos, seen.find('h')) << seen;
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    ReadEvents(events[0], seen, 0);
    close(events[0]);

    for (int i = 0; i < 2; ++i) {
        int status = -1;
        ASSERT_EQ(pids[i], waitpid(pids[i], &status, 0));
        std::ifstream in(dir / ("err" + std::to_string(i)), std::ios::binary);
        const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << commands[i][0] << "\n" << err;
        EXPECT_EQ(std::string::npos, err.find("Schema step")) << err;
    }
    // Each held the lock in turn, and the second found steps the first had run.
    EXPECT_NE(std::string::npos, seen.find("0h")) << seen;
    EXPECT_NE(std::string::npos, seen.find("1h")) << seen;
    EXPECT_NE(std::string::npos, seen.find('d')) << seen;
    EXPECT_EQ(std::to_string(CProjectDatabase::GetCurrentSchemaVersion()),
              Answer(db, "SELECT value FROM tv_project WHERE name = 'schema_version'"));
}

// A trigger another program dropped is made again by the upgrade, which says
// so; from then on a deleted component takes its rows along again.
TEST(HostUpgrade, PutsBackADroppedTrigger)
{
    tavrintest::SysDataFolder dir("tavrin-upgrade-trigger");
    const fs::path db = dir / "p.db";
    ASSERT_EQ(0, Host("create " + Q(fs::path(TAVRIN_SOURCE_DIR) / "demo") + " " + Q(db)).status);
    ASSERT_EQ(0, Host("calc " + Q(db) + " 1001").status);
    Exec(db, "DROP TRIGGER component_rows_go_with_it");

    const HostRun up = Host("upgrade " + Q(db));
    EXPECT_EQ(0, up.status) << up.err;
    EXPECT_NE(std::string::npos, up.err.find("trigger component_rows_go_with_it put back\n")) << up.err;
    Exec(db, "DELETE FROM component WHERE id = 1001");
    EXPECT_EQ("0", Answer(db, "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1001) + "
                              "(SELECT count(*) FROM component_input WHERE com_id = 1001)"));
    const HostRun again = Host("upgrade " + Q(db));
    EXPECT_EQ(0, again.status) << again.err;
    EXPECT_EQ(std::string::npos, again.err.find("put back")) << again.err;
}

// A project of the version before the schema took a component's rows along,
// with rows of components another program deleted: the upgrade removes them,
// saying how many; from then on a deleted component takes its rows along, and
// rows another program writes for no component are left out of the bill,
// which says so, until an upgrade removes them.
TEST(HostUpgrade, RemovesTheRowsOfMissingComponents)
{
    tavrintest::SysDataFolder dir("tavrin-recalc-upgrade");
    const fs::path db = dir / "p.db";
    ASSERT_EQ(0, Host("create " + Q(fs::path(TAVRIN_SOURCE_DIR) / "demo") + " " + Q(db)).status);
    ASSERT_EQ(0, Host("calc " + Q(db)).status);
    Exec(db, std::string(hosttest::kBackToVersion5) + "DROP TRIGGER component_rows_go_with_it; "
             "UPDATE tv_project SET value = '3' WHERE name = 'schema_version'; "
             "ALTER TABLE result_row DROP COLUMN component_floor; ALTER TABLE result_row DROP COLUMN floor_name; "
             "ALTER TABLE graphic_result_row DROP COLUMN component_floor; "
             "ALTER TABLE graphic_result_row DROP COLUMN floor_name; "
             "DELETE FROM component WHERE id IN (1001, 1084)");
    const std::string left = Answer(db, "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1001) || ',' || "
                                        "(SELECT count(*) FROM graphic_result_row WHERE comid = 1084)");
    ASSERT_NE("0,0", left);

    const HostRun old = Host("bill " + Q(db));
    EXPECT_EQ(1, old.status);
    EXPECT_NE(std::string::npos, old.err.find("older schema version 3")) << old.err;

    const HostRun up = Host("upgrade " + Q(db));
    EXPECT_EQ(0, up.status) << up.err;
    const std::string version = "schema version " + std::to_string(CProjectDatabase::GetCurrentSchemaVersion());
    for (const std::string& says : {version, std::string("rows of components the project does not have: "),
                                    "  result_row: " + left.substr(0, left.find(',')) + "\n",
                                    "  graphic_result_row: " + left.substr(left.find(',') + 1) + "\n",
                                    std::string("  component_input: "), std::string("  component_drawing: 1\n")})
        EXPECT_NE(std::string::npos, up.err.find(says)) << says << "\n" << up.err;
    for (const char* table : {"result_row", "component_input", "component_parm", "component_attr"})
        EXPECT_EQ("0", Answer(db, std::string("SELECT count(*) FROM ") + table + " WHERE com_id IN (1001, 1084)")) << table;
    EXPECT_EQ("0", Answer(db, "SELECT count(*) FROM graphic_result_row WHERE comid = 1084"));
    // Nothing is left out of the bill; the calculations of before are held
    // whole once calculated again.
    const HostRun bill = Host("bill " + Q(db) + " --csv");
    EXPECT_EQ(0u, bill.err.find("the bill holds 0 of the project's 19 components whole\n"
                                "components the bill does not hold whole: 19 (19 calculated by another version of "
                                "the engine); ")) << bill.err;
    EXPECT_EQ(0, Host("calc " + Q(db)).status);
    EXPECT_EQ(0, Host("bill " + Q(db) + " --csv").status);

    // Upgraded, a component deleted with foreign keys off takes its rows along.
    Exec(db, "DELETE FROM component WHERE id IN (1002, 1081)");
    EXPECT_EQ("0", Answer(db, "SELECT (SELECT count(*) FROM result_row WHERE com_id = 1002) + "
                              "(SELECT count(*) FROM graphic_result_row WHERE comid = 1081) + "
                              "(SELECT count(*) FROM component_input WHERE com_id = 1002)"));

    // Rows another program wrote for no component: left out and named, exit 1.
    const HostRun before = Host("bill " + Q(db) + " --csv");
    Exec(db, "INSERT INTO result_row (com_id, row_no, GJJB, ZJ, GS, CD, ZZ) VALUES (4242, 1, 'C', 25, 2, 6000, 46.2); "
             "INSERT INTO graphic_result_row (comid, GJJB, ZJ, GS, CD, ZZ) VALUES (4243, 'C', 25, 2, 6000, 46.2)");
    const HostRun orphans = Host("bill " + Q(db) + " --csv");
    EXPECT_EQ(1, orphans.status);
    EXPECT_EQ(before.out, orphans.out);
    for (const char* says : {"component 4242 (not in the project): 1 result row\n",
                             "component 4243 (not in the project): 1 graphic result row\n", "tavrin upgrade"})
        EXPECT_NE(std::string::npos, orphans.err.find(says)) << says << "\n" << orphans.err;
    // calc leaves them to the upgrade; a calc of the whole project names them as the bill does.
    EXPECT_EQ(0, Host("calc " + Q(db) + " 1004").status);
    const std::string n = Answer(db, "SELECT count(*) FROM component");
    const HostRun whole = Host("calc " + Q(db));
    EXPECT_EQ(1, whole.status);
    for (const std::string& says : {std::string("rows left out of the bill (their component is not in the project; "
                                                "tavrin upgrade "),
                                    std::string("component 4242 (not in the project): 1 result row\n"),
                                    n + " components: " + n + " calculated, 0 failed"})
        EXPECT_NE(std::string::npos, whole.err.find(says)) << says << "\n" << whole.err;
    EXPECT_EQ("2", Answer(db, "SELECT (SELECT count(*) FROM result_row WHERE com_id = 4242) + "
                              "(SELECT count(*) FROM graphic_result_row WHERE comid = 4243)"));
    const HostRun again = Host("upgrade " + Q(db));
    EXPECT_NE(std::string::npos, again.err.find("does not have: 2 removed")) << again.err;
    EXPECT_EQ(0, Host("bill " + Q(db)).status);
}

} // namespace
