// A switch takes the code its rules name; every other value takes what they
// give any other, without a word, and a selector with codes of its own names
// a value that is none of them, as the README says per field. The fields are
// those its paragraph on switches quotes, so a field the README adds without
// a case here, or a case of a field it does not list, fails.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "InProcessHost.h"
#include "ScriptRuns.h"

namespace {

using hosttest::HostRun;

// The names the README's paragraph on switches quotes, from its first line
// up to the next point of its list.
std::set<std::string> ReadmeSwitches()
{
    std::ifstream in(TAVRIN_SOURCE_DIR "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t from = all.find("\n  - Switches:");
    const size_t to = from == std::string::npos ? from : all.find("\n  - ", from + 1);
    std::set<std::string> names;
    if (to == std::string::npos) return names;
    const std::string paragraph = all.substr(from, to - from);
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), quoted); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Where a case sets its field: a component parameter (added where the
// component has none), or the field of every input row.
enum class Where { Parm, Input };

std::string Set(int comId, Where where, const std::string& field, const std::string& value)
{
    const std::string id = std::to_string(comId);
    if (where == Where::Input)
        return "UPDATE component_input SET value = '" + value + "' WHERE com_id = " + id + " AND field = '" + field + "'";
    return "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) SELECT " + id + ", 90, '" + field +
           "', '', 1 WHERE NOT EXISTS (SELECT 1 FROM component_parm WHERE com_id = " + id + " AND parmname = '" +
           field + "');" + hosttest::SetParm(comId, field, value);
}

struct Case
{
    const char* field;
    int comId;
    Where where;
    const char* fixture; // statements that bring the component to where the field is read
    const char* value;   // the value tried
    const char* as;      // a value whose outcome it gives
    const char* code;    // a value whose outcome it does not give; null: none in the demo
};

// What a calculation gives: the component's rows, its lines, and its rule
// scripts' runs (key, what each is handed and gives back), the tried text
// itself left out where a run is handed it as it stands.
struct Outcome
{
    int status = 0;
    std::vector<std::string> rows, lines, runs;
    bool operator==(const Outcome& o) const
    {
        return status == o.status && rows == o.rows && lines == o.lines && runs == o.runs;
    }
    bool operator!=(const Outcome& o) const { return !(*this == o); }
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "exit " << o.status << ", " << o.rows.size() << " rows, " << o.runs.size() << " runs, lines "
        << testing::PrintToString(o.lines);
}

class HostSwitches : public hosttest::DemoCases
{
protected:
    HostSwitches() : DemoCases("tavrin-switches") {}

    Outcome With(const Case& c, const std::string& value)
    {
        hosttest::RecordedRuns recorded;
        HostRun run{0, {}};
        Outcome o;
        o.rows = RowsAfter(c.comId, std::string(c.fixture) + Set(c.comId, c.where, c.field, value), run);
        o.status = run.status;
        o.lines = hosttest::LinesOf(run.err, c.comId);
        for (const hosttest::ScriptRun& r : recorded.Take()) {
            std::string text = r.key + "|" + std::to_string(r.result);
            for (const auto& in : r.in)
                if (in.first != c.field || in.second != value) text += "|" + in.first + "=" + in.second;
            for (const auto& out : r.out) text += "|" + out.first + "=" + out.second;
            o.runs.push_back(text);
        }
        return o;
    }
};

// KL1 with every span's bottom bars alike and a stock length that takes two
// spans: its bottom bars can join.
#define ALIKE_BOTTOM                                                                                                  \
    "UPDATE component_input SET value = '4C25' WHERE com_id = 1001 AND field = 'XBGJ';"                                \
    "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) VALUES (1001, 91, 'd_length', '50', 2);"
// A secondary beam that ends on arcs.
#define ARC                                                                                                           \
    "UPDATE component SET com_type = 121 WHERE id = 1001;"                                                           \
    "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) VALUES (1001, 92, 'clmg', '100', 1), "  \
    "(1001, 93, 'hclmg', '200', 1);"
// KZ1 as one storey on a foundation layer.
#define ON_FOUNDATION                                                                                                 \
    "DELETE FROM component_input WHERE com_id = 1002 AND row_no > 2;"                                                \
    "UPDATE component_input SET value = '0' WHERE com_id = 1002 AND row_no = 1 AND field = 'xh';"
// KZ1 whose top floor is shorter than its bars' laps.
#define SHORT_TOP                                                                                                     \
    "UPDATE component_input SET value = '14.450' WHERE com_id = 1002 AND row_no = 4 AND field = 'dibg';"             \
    "UPDATE component_input SET value = '500' WHERE com_id = 1002 AND row_no = 4 AND field = 'cg';"
// DJ2 as a stepped footing, each step's own size other than its section's.
#define STEPPED                                                                                                       \
    "UPDATE component_parm SET parmvalue = '50305' WHERE com_id = 1084 AND parmname = 'VectorID_Gj';"                \
    "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) VALUES (1084, 92, 'B1', '600', 2), "    \
    "(1084, 93, 'B2', '800', 2), (1084, 94, 'B3', '600', 2), (1084, 95, 'A1', '700', 2), (1084, 96, 'A2', '1100', 2), " \
    "(1084, 97, 'A3', '700', 2), (1084, 98, 'Heigjt', '400', 2), (1084, 99, 'Width', '500', 2), "                      \
    "(1084, 100, 'fdsljfwsz', '1000', 2);"
// AZ1 whose rows say whether they ask for drawn stirrup pieces.
#define PIECES_ASKED                                                                                                  \
    "INSERT INTO component_input SELECT com_id, row_no, 'bFillGjxx', '0' FROM component_input WHERE com_id = 1021 "  \
    "AND field = 'xh';"
// Q1 with a span of support bars.
#define SUPPORT_SPAN                                                                                                  \
    "INSERT INTO component_input SELECT com_id, 6, field, value FROM component_input WHERE com_id = 1003 AND row_no = " \
    "5; UPDATE component_input SET value = '6' WHERE com_id = 1003 AND row_no = 6 AND field = 'GJLB';"
// Q2 in a section type without horizontal bars of its own.
#define PLAIN_SECTION "UPDATE component_parm SET parmvalue = '31111' WHERE com_id = 1061 AND parmname = 'PMLX';"

const Case kCases[] = {
    // Beams.
    {"yjpjxz", 1001, Where::Parm, "", "9", "0", "1"},
    {"yjpjxz", 1001, Where::Parm, "", "-1", "0", "1"},
    {"HBGJ", 1001, Where::Parm, "", "2.5", "0", "1"},
    {"xbpjfs", 1001, Where::Parm, ALIKE_BOTTOM, "3.5", "0", "3"},
    {"xbpjfs", 1001, Where::Parm, ALIKE_BOTTOM, "", "0", "2"},
    {"ArcLiang", 1001, Where::Parm, ARC, "2.5", "0", "1"},
    // Columns: KZ1's hanger bars, "2" none; any other reads the stored figure.
    {"zdjqj", 1002, Where::Parm, "", "3", "1", "2"},
    {"IsExistJc_G", 1002, Where::Parm, "", "2.5", "9", "0"},
    {"IsExistJc_G", 1002, Where::Parm, "", "2.5", "9", "1"},
    {"jtsz", 1002, Where::Parm, ON_FOUNDATION, "2.5", "1", "2"},
    {"ISDC", 1002, Where::Parm, SHORT_TOP, "2.5", "0", "1"},
    // The component method draws no stirrup pieces: no code gives AZ1 other rows.
    {"bFillGjxx", 1021, Where::Input, PIECES_ASKED, "2", "0", nullptr},
    // Walls, and a wall's layout settings (their codes' integers).
    {"S_dcqjs", 1003, Where::Parm, "", "2.5", "0", "2"},
    {"S_dcqjs", 1003, Where::Parm, "", "3", "0", "2"},
    {"SJDJSZ", 1003, Where::Parm, "", "2.5", "0", "1"},
    {"CJGFJS", 1003, Where::Parm, SUPPORT_SPAN, "2.5", "1", "2"},
    {"spps", 1061, Where::Parm, PLAIN_SECTION, "0.5", "1", "0"},
    {"pjlx", 1003, Where::Parm, "", "2.5", "9", "30201"},
    {"pjlx", 1003, Where::Parm, "", "30201.5", "30201", "9"},
    {"sjdbmg", 1003, Where::Parm, "", "2.5", "9", "30207"},
    {"spjdbsz", 1003, Where::Parm, "", "2.5", "9", "30213"},
    {"wcspj", 1003, Where::Parm, "", "2.5", "9", "30219"},
    {"sxjydsz", 1003, Where::Parm, "", "2.5", "9", "30226"},
    {"spjydsz", 1003, Where::Parm, "", "2.5", "9", "30235"},
    // Foundations and stairs.
    {"fdsljcdsz", 1084, Where::Parm, STEPPED, "2.5", "1", "2"},
    {"jdszk", 1084, Where::Parm, STEPPED, "2.5", "1", "2"},
    {"sftc", 1006, Where::Parm, "", "2.5", "0", "1"},
};

// Selectors with codes of their own: a value that is none of them is named
// (the line on the component), and the component keeps no rows and tells no
// run made with it. A fraction whose whole part is a code is one of them
// only where the engine reads the selector as a whole number: a lintel's
// PMLX is compared as written.
struct NamedCase
{
    const char* field;
    int comId;
    Where where;
    const char* value;
    const char* line;
};
const NamedCase kNamed[] = {
    {"tblx", 1006, Where::Parm, "9", "parameter tblx = \"9\": not in the field's form"},
    {"BZWZ", 1031, Where::Parm, "2.5", "parameter BZWZ = \"2.5\": not a code the rules know"},
    {"PMLX", 1071, Where::Parm, "1.5", "parameter PMLX = \"1.5\": not a code the rules know"},
    {"dzzlx", 1004, Where::Parm, "2.5", "parameter dzzlx = \"2.5\": not a code the rules know"},
    {"fjbz", 1004, Where::Parm, "9", "parameter fjbz = \"9\": not a code the rules know"},
    {"ntms", 1041, Where::Parm, "9", "parameter ntms = \"9\": not a code the rules know"},
    {"JMLX", 1021, Where::Input, "9", "input row 1, JMLX = \"9\": not a code the rules know"},
};

// Fields the README lists whose rules the demo's members never reach: no
// component of the demo is of their kind, or none gets to where they are read.
const char* const kNotReached[] = {
    "QTJJType", "zdtype", "ydtype", // masonry reinforcement: a drawn member the demo lacks
    "QCJGFJS",                      // a lift pit's foundation
    "sbgzz", "xbgzz", "ldgz",       // a drawn tie beam
};

TEST_F(HostSwitches, EveryFieldTheReadmeListsHasItsCase)
{
    std::set<std::string> cased;
    for (const Case& c : kCases) cased.insert(c.field);
    for (const NamedCase& c : kNamed) cased.insert(c.field);
    for (const char* f : kNotReached) cased.insert(f);
    EXPECT_EQ(ReadmeSwitches(), cased);
}

TEST_F(HostSwitches, ValuesOfNoCodeAreNamed)
{
    for (const NamedCase& c : kNamed) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.value + "\"");
        hosttest::RecordedRuns recorded;
        HostRun run{0, {}};
        const std::vector<std::string> rows =
            RowsAfter(c.comId, Set(c.comId, c.where, c.field, c.value), run);
        EXPECT_EQ(1, run.status);
        // The line, and no other but the same of another row.
        const std::vector<std::string> lines = hosttest::LinesOf(run.err, c.comId);
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), c.line)) << run.err;
        const std::string named = std::string(c.field) + " = \"" + c.value + "\"";
        for (const std::string& line : lines) EXPECT_NE(std::string::npos, line.find(named)) << line;
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(recorded.Take().empty());
    }
}

TEST_F(HostSwitches, OtherValuesTakeTheOtherwise)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.value + "\"");
        const Outcome tried = With(c, c.value);
        if (c.code) {
            EXPECT_NE(With(c, c.code), tried);
        }
        EXPECT_EQ(With(c, c.as), tried);
    }
}

} // namespace
