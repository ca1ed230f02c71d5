// The demo project's values walked one at a time: each set to another text,
// its component calculated by the host in this process, the value put back,
// and the run judged. Five walks share one driver:
//  - the field walk spoils every named value (parameters, input-row cells,
//    attributes, drawn shape parameters, each whole, a data set's XML too)
//    and every value of a named row inside XML (the entries of lists of
//    parameters at any depth) with a number that is none and a text nothing
//    can parse, a number inside XML also with 0 and a negative: reported
//    (exit 1, a line naming the component, the field and the value; one
//    named as no number is handed to no run) or the component's rows byte
//    for byte as before;
//  - the typing-slip walk gives every bar text, nested ones in XML at any
//    depth included, the usual typing slips: reported, unused, or, where the
//    slipped text is itself a text of the notation, left to the sensitivity
//    walk (lower case: the rows of the upper-case text);
//  - the sensitivity walk changes each part of every bar text to another
//    value its notation allows, and adds each part that its readers'
//    patterns leave optional and it lacks: the engine hands some rule
//    script another value derived from it, names it as a part its item
//    does not read (and then hands no run anything of it), or refuses the
//    text; a looser spacing gives no row more bars;
//  - the number walk stores every number parameter as a text: the rows
//    stay as they were;
//  - the blanks walk puts each blank of the one set (and U+200B, which is
//    none) at the ends of every value and inside it: every run is handed
//    what the value without them hands it, or the value is refused.
// A spoiled value that exit 0 lets through is a bar the surveyor cannot trust.
// Tables of cases follow: values at or below 0, empty ones, unknown codes,
// numbers at the ends of the int range.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../app/HostPrint.h"
#include "BarTextParts.h"
#include "LeafWalk.h"
#include "PatternParts.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"
#include "WholeWalk.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

using hosttest::Calc;
using hosttest::kNull;
using hosttest::Sql;
using hosttest::StoredRows;

// The length (CD) of the stored row of that name; 0 when there is none.
double RowLength(const std::vector<std::string>& rows, const std::string& name)
{
    for (const std::string& row : rows) {
        const std::vector<std::string> cells = leafwalk::Split(row);
        // com_id, row_no, GJLB, GJJB, ZJ, GS, JSGS, JTGS, DJ, CD, ...
        if (cells.size() > 9 && cells[2] == name) return std::stod(cells[9]);
    }
    return 0;
}

using leafwalk::Leaf;

// Where a component keeps the value of a field: its input-row cell, or its
// parameter or shape parameter (before an attribute of that name); null when
// it has none.
const Leaf* Stored(const std::vector<Leaf>& leaves, int comId, int row, const std::string& name)
{
    const Leaf* found = nullptr;
    for (const Leaf& f : leaves)
        if (f.top && f.comId == comId && f.row == row && f.names[0] == name) found = &f;
    return found;
}

// A run of one component that failed it, with the host's line on it.
void ExpectRefused(const hosttest::HostRun& r, int comId, const std::string& says)
{
    EXPECT_EQ(1, r.status);
    const std::string line = "component " + std::to_string(comId) + ": " + says;
    EXPECT_NE(std::string::npos, r.err.find(line)) << line << "\n" << r.err;
    EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
}

// The whole walks are thousands of calculations: under the sanitizers each
// takes one case per leaf (some every other leaf), unless
// TAVRIN_WHOLE_FIELD_WALK=1 asks for all of them (WholeWalk).
using hosttest::WholeWalk;

// Texts a user writes as they like, which reach the rows as written (a
// position put before the row name): any text reads as one, so a spoiled one
// must change nothing in the rows but itself.
bool IsFreeText(const std::string& field)
{
    return field == "wzsm";
}

// Whether a name stands in a line as a word of its own ("gj", not the end of "qtgj").
bool HasWord(const std::string& line, const std::string& word)
{
    auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1))
        if ((at == 0 || !part(line[at - 1])) && (at + word.size() == line.size() || !part(line[at + word.size()])))
            return true;
    return false;
}

// The lines of standard error on the component that name the value's field
// (or its row's name), and its row when it has one.
std::vector<std::string> LinesNaming(const std::string& err, const Leaf& f)
{
    std::vector<std::string> naming;
    std::istringstream in(err);
    const std::string head = "component " + std::to_string(f.comId) + ": ";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, head.size(), head) != 0) continue;
        if (f.row && line.find("row " + std::to_string(f.row)) == std::string::npos) continue;
        for (const std::string& name : f.names)
            if (!name.empty() && HasWord(line, name)) {
                naming.push_back(line);
                break;
            }
    }
    return naming;
}

// Whether standard error has a line on the component that names the value's
// field (or its row's name), its row when it has one, and the value.
bool Names(const std::string& err, const Leaf& f, const std::string& value)
{
    for (const std::string& line : LinesNaming(err, f))
        if (line.find(value) != std::string::npos) return true;
    return false;
}

// A value as a line quotes it: "= "C10@15O"", a long one cut after 40
// characters (not bytes) and "...".
std::string Quoted(const std::string& value)
{
    size_t end = 0;
    for (int chars = 0; end < value.size() && chars < 40; ++chars)
        for (++end; end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80;) ++end;
    return "= \"" + value.substr(0, end) + (end < value.size() ? "..." : "") + "\"";
}

// One fault, one line: the component has one line, which names the value
// and quotes it as written, whichever of its pieces or readers found the
// fault (a line that does not name the field, a storey's or a span's own,
// counts too).
bool NamesOnce(const std::string& err, const Leaf& f, const std::string& value)
{
    const std::vector<std::string> naming = LinesNaming(err, f);
    return naming.size() == 1 && hosttest::ValueLines(err, f.comId).size() == 1 && naming[0].find(Quoted(value)) != std::string::npos;
}

// Whether standard error names a bar text set in place of a leaf's: the
// whole text, or a "+" part of it that the leaf's own text lacks (a reader
// reports the part it cannot read), as written or upper-cased.
bool NamesText(const std::string& err, const Leaf& f, const std::string& text)
{
    std::vector<std::string> said = {text};
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, '+');)
        if (!piece.empty() && piece != text && ("+" + f.value + "+").find("+" + piece + "+") == std::string::npos)
            said.push_back(piece);
    for (const std::string& value : said)
        if (Names(err, f, value) || Names(err, f, leafwalk::Upper(value))) return true;
    return false;
}

// What a line says of a part of a bar text that its item does not read.
constexpr char kNotRead[] = "is not read by this item";

// Whether standard error names a part of a bar text set in place of a
// leaf's as one its item leaves unread: a line of the component, the field
// and the text, saying the part (where one is given, after the text) "is not
// read by this item".
bool NamesUnread(const std::string& err, const Leaf& f, const std::string& text, const std::string& part = std::string())
{
    std::string named;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        if (line.find(kNotRead) == std::string::npos) continue;
        if (!part.empty()) {
            const size_t quoted = line.find("\"" + text + "\"");
            if (quoted == std::string::npos || !HasWord(line.substr(quoted + text.size() + 2), part)) continue;
        }
        named += line + "\n";
    }
    return NamesText(named, f, text);
}

// The lines on the component that name a part of a text unread, the text's
// quotation set aside: a change of a read part leaves them as they were; a
// part named is said in them with its own value, added or dropped.
std::multiset<std::string> UnreadLines(const std::string& err, int comId, const std::string& text)
{
    std::multiset<std::string> lines;
    const std::string quoted = "\"" + text + "\"";
    for (std::string line : hosttest::LinesOf(err, comId)) {
        if (line.find(kNotRead) == std::string::npos) continue;
        for (size_t at = line.find(quoted); at != std::string::npos; at = line.find(quoted, at + 2))
            line.replace(at, quoted.size(), "\"\"");
        lines.insert(line);
    }
    return lines;
}

// Whether a value is a bar text, by its shape: a grade letter and its
// diameter, with the notation's counts, spacings, legs and separators (no
// data table, no word).
bool IsBarText(const std::string& value)
{
    static const std::regex bar("[NGng]?\\d*[A-Ga-g]\\d+(\\.\\d+)?([-@#*/+();\\s]|[NGng]?\\d*[A-Ga-g]\\d+|\\d)*");
    return std::regex_match(value, bar);
}

// ---------------------------------------------------------------- the driver

// How one case of a walk ended.
enum Verdict {
    kReported,  // exit 1, a line naming the component, the field and the value
    kSame,      // exit 0, the component's rows byte for byte as before
    kSameRuns,  // exit 0, every run handed and handing back byte for byte what it was
    kUnused,    // exit 0, rows as before, and the value emptied changes no row either
    kChanged,   // exit 0, the rows changed
    kMeant,     // exit 0 with the rows of the text it stands for (lower case read as upper case)
    kScripts,   // exit 1 calling for rule scripts the demo lacks: the part chose another configuration
    kNotation,  // exit 0 with other rows, the text being one of the notation's: the sensitivity walk's
    kRead,      // exit 0, a run handed something the engine derived from the part, the rows changed
    kReadNoRow, // the same, but the demo's scripts make the same rows of it
    kNamed,     // exit 0, a line naming the part as one its item does not read
    kHandedNothing, // exit 0, and the engine hands on nothing of the value, emptied or not
    kOwnReading, // other rows, the field read as a code, a pattern's text or a bar text (a bar left out named)
    kUnnamed,   // a fault: exit other than 0 without naming the value
    kSilent,    // a fault: taken with exit 0 where the walk says it may not be
    kNamedAgain, // a fault: named by more than one line, or not as written
    kMoreBars,  // a fault: a looser spacing gave a row more bars
    kNamedHandedOn, // a fault: named as unread, yet some run was handed another value derived from it
    kNamedRan,  // a fault: named as no number, yet a rule script ran for the component
    kVerdicts
};

// What the printed counts call a verdict.
const char* const kVerdictNames[kVerdicts] = {"reported",
                                              "rows as before",
                                              "runs as before",
                                              "unused",
                                              "rows changed",
                                              "the rows of the text meant",
                                              "calling for rule scripts the demo lacks",
                                              "texts of the notation",
                                              "read",
                                              "read changing no row",
                                              "named as unread",
                                              "values the engine hands on nothing of",
                                              "read as their field's code or bar text",
                                              "exit 1 without naming the value",
                                              "silent",
                                              "named more than once or not as written",
                                              "more bars for a looser spacing",
                                              "parts named but handed on",
                                              "named as no number but run"};

// A case: the text a leaf is set to, and what it is; for the parts of a bar
// text, the part as a line naming it unread quotes it, and whether it is a
// part added or a spacing made larger.
struct Case {
    Case(std::string t, std::string n, std::string p = std::string())
        : text(std::move(t)), name(std::move(n)), part(std::move(p)) {}
    std::string text;
    std::string name;
    std::string part;
    bool added = false;
    bool dropped = false; // the part is the unspoiled text's, which must name it
    bool looser = false;
};

// A calculation of the component with a leaf spoiled.
struct Outcome {
    int status;
    std::string err;
    std::vector<std::string> rows;
    std::vector<hosttest::ScriptRun> runs;
    std::map<std::string, double> bars; // the count of each row name
};

class Walks;

// One walk: which leaves, their cases, and the judge of each run.
struct WalkPlan {
    const char* name;       // "field walk"
    const char* sample;     // what a sampled walk takes, for its line
    size_t stride;          // a sampled walk takes every stride-th leaf
    std::function<bool(const Leaf&)> takes;
    std::function<std::vector<Case>(const Leaf&)> cases;
    std::function<Verdict(Walks&, const Leaf&, const Case&, const Outcome&)> judge;
    bool judgesNamed = false; // whether it judges parts named unread by what the runs are handed
};

// What a walk reached and how its cases ended.
struct Tally {
    int leaves = 0, nested = 0, cases = 0;
    int added = 0;        // cases that add a part
    int looserCases = 0;  // cases of a looser spacing
    int looser = 0;       // of them, those that calculated, their counts checked
    std::set<int> components;
    int counts[kVerdicts] = {};
    std::string faults;
    std::string readNoRow; // the parts read that change no row, one a line
    int Faults() const
    {
        return counts[kUnnamed] + counts[kSilent] + counts[kNamedAgain] + counts[kMoreBars] + counts[kNamedHandedOn] +
               counts[kNamedRan];
    }
};

// The driver: spoils a leaf, calculates its component alone, restores the
// leaf, and hands the run to the walk's judge.
class Walks
{
public:
    Walks(const Sql& sql, const std::string& db) : m_sql(sql), m_db(db) {}

    Outcome Spoil(const Leaf& f, const std::string& text)
    {
        EXPECT_TRUE(leafwalk::Put(m_sql, f, text)) << f.path;
        m_recorded.Take();
        const hosttest::HostRun r = Calc(m_db, std::to_string(f.comId));
        Outcome run{r.status, r.err, StoredRows(m_sql, f.comId), m_recorded.Take(), Bars(f.comId)};
        m_matched.Take();
        EXPECT_TRUE(leafwalk::Restore(m_sql, f)) << f.path;
        return run;
    }

    // The component's rows as the demo gives them; calculated alone, the
    // unspoiled component gives the rows of the whole run.
    const std::vector<std::string>& Before(int comId) { return Unspoiled(comId).rows; }

    // The unspoiled component calculated alone: its rows, its lines, its runs.
    const Outcome& Unspoiled(int comId)
    {
        auto known = m_before.find(comId);
        if (known != m_before.end()) return known->second;
        Outcome& before = m_before[comId];
        before.rows = StoredRows(m_sql, comId);
        m_recorded.Take();
        m_matched.Take();
        const hosttest::HostRun alone = Calc(m_db, std::to_string(comId));
        before.runs = m_recorded.Take();
        m_matches[comId] = m_matched.Take();
        before.status = alone.status;
        before.err = alone.err;
        before.bars = Bars(comId);
        EXPECT_EQ(0, alone.status) << alone.err;
        EXPECT_EQ(before.rows, StoredRows(m_sql, comId)) << comId;
        return before;
    }

    // The texts the readers' patterns matched whole while the unspoiled
    // component calculated, with their patterns.
    const std::set<std::pair<std::string, std::string>>& Matches(int comId)
    {
        Unspoiled(comId);
        return m_matches[comId];
    }

    // How the runs of a calculation with a leaf set to a text differ from the
    // unspoiled component's; what gets the first difference.
    hosttest::RunsDiffer Differ(const Leaf& f, const std::string& text, const Outcome& r, std::string& what)
    {
        auto own = [&f](const std::string& value) {
            const std::vector<std::string> holding = leafwalk::Holding(f, value);
            return std::set<std::string>(holding.begin(), holding.end());
        };
        return hosttest::CompareRuns(Unspoiled(f.comId).runs, own(f.value == kNull ? "" : f.value), r.runs, own(text),
                                     what);
    }

    // Whether the engine reads nothing of a leaf: emptied, its component
    // calculates and every run is handed what it was.
    bool HandedNothing(const Leaf& f)
    {
        const std::string key = f.table + "\x1f" + std::to_string(f.rowid) + "\x1f" + f.column + "\x1f" + f.path;
        auto known = m_handedNothing.find(key);
        if (known != m_handedNothing.end()) return known->second;
        const Outcome empty = Spoil(f, "");
        std::string what;
        return m_handedNothing[key] = empty.status == 0 && Differ(f, "", empty, what) != hosttest::RunsDiffer::kHanded;
    }

    // Whether the leaf's value changes no row: emptied, its component calculates with the rows as before.
    bool Unused(const Leaf& f)
    {
        const std::string key = f.table + "\x1f" + std::to_string(f.rowid) + "\x1f" + f.column + "\x1f" + f.path;
        auto known = m_unused.find(key);
        if (known != m_unused.end()) return known->second;
        const Outcome empty = Spoil(f, "");
        return m_unused[key] = empty.status == 0 && empty.rows == Before(f.comId);
    }

    // The bars of each row name of a component's stored rows, of either method.
    std::map<std::string, double> Bars(int comId) const
    {
        std::map<std::string, double> bars;
        for (const std::string& r : m_sql.Rows("SELECT GJLB, GS FROM result_row WHERE com_id = ?1 UNION ALL "
                                               "SELECT GJLB, GS FROM graphic_result_row WHERE comid = ?1",
                                               comId)) {
            const std::vector<std::string> c = leafwalk::Split(r);
            bars[c[0]] += std::atof(c[1].c_str());
        }
        return bars;
    }

    // What the judge of a case has to say of it beyond its verdict (the
    // driver adds it to a fault, and clears it).
    std::string note;

    // The demo's unit weights: each grade's diameters, ascending.
    std::map<char, std::vector<std::string>> Diameters() const
    {
        std::map<char, std::vector<std::string>> listed;
        for (const std::string& r : m_sql.Rows("SELECT jb, d FROM specific_gravity ORDER BY jb, CAST(d AS REAL)")) {
            const std::vector<std::string> c = leafwalk::Split(r);
            if (c[0].size() == 1) listed[c[0][0]].push_back(c[1]);
        }
        return listed;
    }

    // Walks the leaves: all cases of every leaf, or, sampled, every
    // stride-th leaf with one case of each kind (a part changed, a part
    // added) in turn. Prints its counts.
    Tally Walk(const WalkPlan& plan, const std::vector<Leaf>& leaves)
    {
        const auto start = std::chrono::steady_clock::now();
        const bool whole = WholeWalk();
        Tally t;
        for (const Leaf& f : leaves) {
            if (!plan.takes(f)) continue;
            const size_t index = static_cast<size_t>(t.leaves++);
            t.nested += !f.spans.empty();
            t.components.insert(f.comId);
            if (!whole && index % plan.stride) continue;
            const std::vector<Case> cases = plan.cases(f);
            if (cases.empty()) continue;
            std::map<bool, std::vector<size_t>> kinds;
            for (size_t k = 0; k < cases.size(); ++k) kinds[cases[k].added].push_back(k);
            std::set<size_t> sample;
            for (const auto& kind : kinds) sample.insert(kind.second[index / plan.stride % kind.second.size()]);
            Before(f.comId);
            for (size_t k = 0; k < cases.size(); ++k) {
                if (!whole && !sample.count(k)) continue;
                const Case& c = cases[k];
                ++t.cases;
                t.added += c.added;
                const Outcome run = Spoil(f, c.text);
                note.clear();
                const Verdict v = plan.judge(*this, f, c, run);
                ++t.counts[v];
                t.looserCases += c.looser;
                t.looser += c.looser && run.status == 0;
                const std::string which = "component " + std::to_string(f.comId) + ": " + f.path + " = \"" + c.text +
                                          "\" (" + c.name + ", was \"" + f.value + "\")";
                if (v == kReadNoRow) t.readNoRow += which + ": " + note + "\n";
                if (v == kUnnamed || v == kSilent || v == kNamedAgain || v == kMoreBars || v == kNamedHandedOn ||
                    v == kNamedRan)
                    t.faults += which + ": " +
                                (v == kUnnamed     ? "exit " + std::to_string(run.status) + " without naming it"
                                 : v == kNamedAgain ? "named more than once or not as written"
                                 : v == kMoreBars   ? "exit 0, more bars"
                                 : v == kNamedHandedOn ? "named as unread, yet handed on"
                                 : v == kNamedRan   ? "named as no number, yet " + std::to_string(run.runs.size()) +
                                                        " runs made"
                                 : run.rows == Before(f.comId) ? "exit 0, rows as before"
                                                               : "exit 0, rows changed") +
                                (note.empty() ? "" : " (" + note + ")") + "\n" + run.err;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string counts;
        for (int v = 0; v < kVerdicts; ++v)
            if (t.counts[v] || v == kSilent || v == kNamedAgain || (v == kNamedHandedOn && plan.judgesNamed)) counts += (counts.empty() ? "" : ", ") + std::to_string(t.counts[v]) + " " + kVerdictNames[v];
        const std::string parts = t.added ? " (" + std::to_string(t.cases - t.added) + " parts changed, " +
                                                std::to_string(t.added) + " parts added)"
                                          : "";
        std::printf("%s (%s): %d values (%d inside XML) of %zu components, %d cases%s: %s (%.1f s)\n", plan.name,
                    whole ? "whole" : plan.sample, t.leaves, t.nested, t.components.size(), t.cases, parts.c_str(),
                    counts.c_str(), seconds);
        return t;
    }

private:
    const Sql& m_sql;
    const std::string m_db;
    hosttest::RecordedRuns m_recorded;
    patternparts::RecordedMatches m_matched;
    std::map<int, Outcome> m_before;
    std::map<int, std::set<std::pair<std::string, std::string>>> m_matches;
    std::map<std::string, bool> m_unused, m_handedNothing;
};

// What a walk must reach, from the demo's tables: a walk that finds less has
// lost its way, and one that finds nothing fails.
void ExpectReach(const Tally& t, int leaves, int nested)
{
    EXPECT_GE(t.leaves, leaves);
    EXPECT_GE(t.nested, nested);
    // Every leaf is taken whole, or sampled with one case.
    EXPECT_GE(t.cases, WholeWalk() ? t.leaves : 1);
    EXPECT_TRUE(t.faults.empty()) << t.faults;
    EXPECT_EQ(0, t.Faults());
}

// The demo project, calculated whole, in a scratch folder that is the current
// one (the notation-error log lands there).
class HostFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(db), error))
            << error.ToUtf8();
        const auto fresh = leafwalk::Contents(Sql(db));
        const hosttest::HostRun first = Calc(db);
        ASSERT_EQ(0, first.status) << first.err;
        // What the calculation writes is its own, not a value it reads.
        written = leafwalk::Written(fresh, leafwalk::Contents(Sql(db)));
    }

    // Every value the demo's components hold, nested ones included.
    std::vector<Leaf> Leaves(const Sql& sql) const { return leafwalk::Leaves(sql, written); }

    // One number the demo project answers.
    int Count(const std::string& query) const { return static_cast<int>(hosttest::Number(db, query)); }

    tavrintest::SysDataFolder dir{"tavrin-fields"};
    tavrintest::WorkingFolder here{dir.str()};
    const std::string db = (dir / "p.db").string();
    std::set<std::string> written;
};

// A value of a named row inside XML: an entry of a list of parameters
// ("VectorParms", a figure's "JTParms", a hanger figure's, a crossing's), or
// a value of a row its name column names. The row's name says what it is.
bool IsNestedEntry(const Leaf& f)
{
    const std::string column = f.names.empty() ? "" : leafwalk::Lower(f.names[0]);
    return !f.top && !f.holdsXml && !f.naming && f.names.size() > 1 && column.size() >= 5 &&
           column.compare(column.size() - 5, 5, "value") == 0;
}

// The entries the demo keeps in lists inside XML: AZ1's section sizes, pieces
// and ties in each floor's VectorParms (16), KZ1's hanger figure (4), the
// figure parameters of KL1's, KZ1's, Q1's, XGJ1's and YD1's other bars (10),
// HJD1's crossing bars (their texts, length and count formulas) and section (8).
constexpr int kNestedEntries = 38;

// Whether a value is a plain number above 0: a size, length, cover, spacing or count.
bool IsPositiveNumber(const std::string& value)
{
    static const std::regex number("\\d+(\\.\\d+)?");
    return std::regex_match(value, number) && std::stod(value) > 0;
}

// Whether a line on the component names the text as no number, as the
// check before the runs and the number reader while they are made say it.
bool NamedNoNumber(const std::string& err, int comId, const std::string& text)
{
    const std::string said = "\"" + text + "\": not a number";
    for (const std::string& line : hosttest::LinesOf(err, comId))
        if (line.size() >= said.size() && line.compare(line.size() - said.size(), said.size(), said) == 0) return true;
    return false;
}

TEST_F(HostFields, EveryUnreadableValueIsReportedOrChangesNoRow)
{
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "field walk";
    plan.sample = "every other value, one spoiled value each";
    plan.stride = 2;
    plan.takes = [](const Leaf& f) { return f.top || IsNestedEntry(f); };
    // A number inside a list is set at and below 0 too: the lists hold sizes.
    plan.cases = [](const Leaf& f) {
        std::vector<Case> cases;
        for (const char* bad : {"NaN", "(((("})
            if (f.value != bad) cases.push_back({bad, "spoiled"});
        if (!f.top && IsPositiveNumber(f.value)) {
            cases.push_back({"0", "at 0"});
            cases.push_back({"-" + f.value, "below 0"});
        }
        return cases;
    };
    plan.judge = [](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        // A value named as no number is handed to no run: the component stops before its first.
        if (r.status != 0 && !r.runs.empty() && NamedNoNumber(r.err, f.comId, c.text)) return kNamedRan;
        if (r.status != 0) return !Names(r.err, f, c.text) ? kUnnamed : NamesOnce(r.err, f, c.text) ? kReported : kNamedAgain;
        std::vector<std::string> rows = r.rows;
        if (IsFreeText(f.names[0])) {
            const std::string was = f.value == kNull ? "" : f.value;
            for (std::string& row : rows)
                for (size_t at = row.find(c.text); at != std::string::npos; at = row.find(c.text, at + was.size()))
                    row.replace(at, c.text.size(), was);
        }
        return rows == w.Before(f.comId) ? kSame : kSilent;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    // Every named value of the demo's tables, and every component.
    ExpectReach(t,
                Count("SELECT (SELECT count(*) FROM component_input) + (SELECT count(*) FROM component_parm) + "
                      "(SELECT count(*) FROM component_attr) + (SELECT count(*) FROM component_vector)") +
                    kNestedEntries,
                kNestedEntries);
    EXPECT_EQ(static_cast<size_t>(Count("SELECT count(*) FROM component")), t.components.size());
}

// What the check's table says a value of the leaf's field is read as (a
// kind of CFieldCheck); -1 where it names none.
int KindOf(const Sql& sql, const Leaf& f)
{
    if (!f.top) return -1;
    const CFieldCheck::Source source = f.table == "component_input"  ? CFieldCheck::kInput
                                       : f.table == "component_attr" ? CFieldCheck::kAttribute
                                       : f.table == "component_vector" ? CFieldCheck::kShape
                                                                       : CFieldCheck::kParameter;
    const int comType = std::stoi(sql.Rows("SELECT com_type FROM component WHERE id = ?1", f.comId).at(0));
    const CFieldCheck::Rule* rule = CFieldCheck::Find(comType, source, CString(f.names[0].c_str()));
    return rule ? rule->kind : -1;
}

// Whether the table reads the field as a text of its own notation, not a
// number: a code, a pattern's text or a bar text ("0/0" is "no bar" twice).
bool ReadAsText(int kind)
{
    return kind == CFieldCheck::kCode || kind == CFieldCheck::kPattern || kind == CFieldCheck::kBarText;
}

// A value that works out to no finite number, each way.
const char* const kNoFiniteValues[] = {"1/0", "0/0"};

// Every named value of the demo's components (parameters, input-row cells,
// attributes, drawn shape parameters) set to a text that works out to no
// finite number: named once, as written, its component refused with no rows
// (where the engine works it out itself too), or its rows as before (the
// value unread, or only shown as written). A field the table reads as a
// code, a pattern's text or a bar text, a bar text, or a code compared as
// written (it gives what "abc" gives), is
// read so, which may change the rows; the walk counts them. Under the
// sanitizers every other value takes one text in turn, unless
// TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, EveryValueOfNoFiniteNumberIsNamedAsWrittenOrUnread)
{
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "no-finite walk";
    plan.sample = "every other value, one text each";
    plan.stride = 2;
    plan.takes = [](const Leaf& f) { return f.top; };
    plan.cases = [](const Leaf& f) {
        std::vector<Case> cases;
        for (const char* text : kNoFiniteValues)
            if (f.value != text) cases.push_back({text, "no finite number"});
        return cases;
    };
    // Other rows are the field's own reading where the table reads it as a
    // text of its notation, or where it is a code compared as written: the
    // text then gives what a word that is no number gives.
    const auto ownReading = [&sql](Walks& w, const Leaf& f, const Outcome& r) {
        if (ReadAsText(KindOf(sql, f)) || IsBarText(f.value)) return kOwnReading;
        const Outcome word = w.Spoil(f, "abc");
        return word.status == r.status && word.rows == r.rows ? kOwnReading : kSilent;
    };
    plan.judge = [&ownReading](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        if (r.status != 0) {
            if (!NamesOnce(r.err, f, c.text)) return Names(r.err, f, c.text) ? kNamedAgain : kUnnamed;
            // A bar text no form reads leaves its bar out, named, and keeps the others.
            return r.rows.empty() ? kReported : ownReading(w, f, r);
        }
        if (r.rows == w.Before(f.comId)) return kSame;
        // Words a row shows as written (a position, a footing's formula in words).
        const std::string was = f.value == kNull ? "" : f.value;
        std::vector<std::string> rows = r.rows;
        for (std::string& row : rows)
            for (size_t at = row.find(c.text); at != std::string::npos; at = row.find(c.text, at + was.size()))
                row.replace(at, c.text.size(), was);
        return rows == w.Before(f.comId) ? kSame : ownReading(w, f, r);
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    ExpectReach(t,
                Count("SELECT (SELECT count(*) FROM component_input) + (SELECT count(*) FROM component_parm) + "
                      "(SELECT count(*) FROM component_attr) + (SELECT count(*) FROM component_vector)"),
                0);
    // Not vacuous: the engine's own formulas and the runs' name many.
    EXPECT_GT(t.counts[kReported], 0);
}

// Every setting of the project set to a text that works out to no finite
// number: named once as the setting, followed by the components it stopped,
// which keep no rows while every other keeps its rows; or unread, every row
// as before. Under the sanitizers each setting takes one text in turn.
TEST_F(HostFields, EverySettingOfNoFiniteNumberIsNamedOnceOrUnread)
{
    Sql sql(db);
    const std::vector<std::string> ids = sql.Rows("SELECT id FROM component ORDER BY id");
    const auto rowsOf = [&sql](const std::string& id) { return StoredRows(sql, std::stoi(id)); };
    std::map<std::string, std::vector<std::string>> before;
    for (const std::string& id : ids) before[id] = rowsOf(id);
    int settings = 0, named = 0, unread = 0;
    std::string faults;
    const std::vector<std::string> rows = sql.Rows("SELECT rowid, parmname, parmvalue FROM rebar_setting ORDER BY rowid");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> c = leafwalk::Split(rows[i]);
        ++settings;
        for (size_t k = 0; k < std::size(kNoFiniteValues); ++k) {
            if (!WholeWalk() && k != i % std::size(kNoFiniteValues)) continue;
            const std::string text = kNoFiniteValues[k];
            const long long rowid = std::stoll(c[0]);
            ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", rowid, text));
            const hosttest::HostRun run = Calc(db);
            std::set<std::string> stopped;
            for (const std::string& id : ids)
                if (rowsOf(id) != before[id]) stopped.insert(id);
            ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", rowid, c[2]));
            const std::string which = "setting " + c[1] + " (rebar_setting row " + c[0] + ") = \"" + text + "\"";
            if (run.status == 0 && stopped.empty()) {
                ++unread;
                continue;
            }
            bool whole = run.status == 1;
            for (const std::string& id : stopped) whole = whole && rowsOf(id).empty() && !before[id].empty();
            // "setting bhc (rebar_setting row 29) = "1/0": ...", its row where the check names it.
            std::vector<std::string> naming;
            std::istringstream lines(run.err);
            for (std::string line; std::getline(lines, line);)
                if (line.compare(0, 8 + c[1].size() + 15, "setting " + c[1] + " (rebar_setting") == 0 &&
                    line.find(") = \"" + text + "\": ") != std::string::npos)
                    naming.push_back(line);
            whole = whole && naming.size() == 1 &&
                    hosttest::NamedOnceStopping(run.err, naming[0] + "\n", stopped.size());
            if (whole) {
                ++named;
            } else {
                faults += which + ": exit " + std::to_string(run.status) + ", " + std::to_string(stopped.size()) +
                          " components with other rows\n" + run.err;
            }
        }
    }
    ASSERT_EQ(0, Calc(db).status);
    std::printf("no-finite walk, settings: %d settings: %d named, %d unread\n", settings, named, unread);
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_GT(named, 0);
}

constexpr char kLowerCase[] = "lower case";

// The typing slips of a bar text. A slip has no case where the text has no
// place for it (no zero to mistype, no separator to double).
std::vector<Case> Slips(const std::string& text)
{
    auto digit = [&text](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    std::vector<Case> slips;
    const size_t zero = text.rfind('0');
    if (zero != std::string::npos) slips.push_back({std::string(text).replace(zero, 1, "O"), "letter O"});
    const size_t last = text.find_last_of("0123456789");
    if (last != std::string::npos) slips.push_back({std::string(text).insert(last, ","), "comma"});
    // After the first digit of the last number of two digits or more: "C10@150" gives "C10@1e50".
    size_t run = std::string::npos;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (digit(i) && digit(i + 1) && (i == 0 || !digit(i - 1))) run = i;
    if (run != std::string::npos) slips.push_back({std::string(text).insert(run + 1, "e"), "exponent"});
    // A count of bars with decimals: "4C16" gives "4.5C16", "C10@150" "2.5C10@150".
    const bool prefixed = text.size() > 1 && std::strchr("NGng", text[0]) && digit(1);
    const size_t grade = text.find_first_of("ABCDEFGabcdefg", prefixed ? 1 : 0);
    const bool counted = grade != std::string::npos && grade > 0 && digit(grade - 1);
    if (grade != std::string::npos)
        slips.push_back({counted ? std::string(text).insert(grade, ".5") : std::string(text).insert(grade, "2.5"), "decimal count"});
    slips.push_back({text + " abc", "trailing word"});
    // Full-width forms an input method gives: "C10＠150", "C10@1，50", "Ｃ10@150".
    const size_t at = text.find('@');
    if (at != std::string::npos) slips.push_back({std::string(text).replace(at, 1, "\xEF\xBC\xA0"), "full-width @"});
    if (last != std::string::npos) slips.push_back({std::string(text).insert(last, "\xEF\xBC\x8C"), "full-width comma"});
    if (grade != std::string::npos) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[grade])));
        const std::string wide = {'\xEF', '\xBC', static_cast<char>(0xA1 + (upper - 'A'))};
        slips.push_back({std::string(text).replace(grade, 1, wide), "full-width letter"});
    }
    const size_t separator = text.find_first_of("@+/;*#-");
    if (separator != std::string::npos)
        slips.push_back({std::string(text).insert(separator, 1, text[separator]), "doubled separator"});
    if (grade != std::string::npos && digit(grade + 1)) {
        size_t end = grade + 1;
        while (digit(end) || text[end] == '.') ++end;
        slips.push_back({std::string(text).erase(grade + 1, end - grade - 1), "missing diameter"});
    }
    if (run != std::string::npos) slips.push_back({std::string(text).insert(run + 1, " "), "blank inside a number"});
    slips.push_back({text + "mm", "unit suffix"});
    const std::string lower = leafwalk::Lower(text);
    if (lower != text) slips.push_back({lower, kLowerCase});
    return slips;
}

// The bar texts of the demo's components: values of a bar text's shape, not the name of their row.
bool TakesBarText(const Leaf& f)
{
    return !f.holdsXml && !f.naming && IsBarText(f.value);
}

// The bar texts the demo holds inside XML: KL1's other stirrup, KZ1's other
// stirrup and hanger bars, Q1's strengthening bars, AZ1's pieces and ties,
// HJD1's strip bars, XGJ1's and YD1's other bars (17 today).
constexpr int kNestedBarTexts = 17;

// The bar texts the demo holds as named values, counted from its tables by the same shape.
int TopBarTexts(const Sql& sql)
{
    int n = 0;
    for (const std::string& v :
         sql.Rows("SELECT value FROM component_input UNION ALL SELECT parmvalue FROM component_parm "
                  "UNION ALL SELECT value FROM component_attr UNION ALL SELECT parmvalue FROM component_vector"))
        n += IsBarText(v);
    return n;
}

// A slip in typing a bar text is read as some other bar (LB1's "C10@15O" as
// spacing 15: ten times the bars). The walk takes every bar text the demo's
// components hold, nested ones in XML at any depth included, and every slip
// of each. Each case must end reported (exit 1, a line naming the component,
// the value's field and the slipped text or its "+" piece), unchanged with the
// value unused (emptied, it changes no row either), or, where the slipped text
// is read with exit 0: the rows of the text it stands for where that is the
// same text read lower case as upper case; any other slipped text read so
// must be a text of the notation (then the sensitivity walk answers for it:
// "2C2 2" is two bars of diameter 2 in a row of two, never "2C22"). "C8++C8"
// read as "C8+C8" is silent. Under the sanitizers each bar text takes one
// slip in turn, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, EveryTypingSlipInEveryBarTextIsReported)
{
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "typing-slip walk";
    plan.sample = "one slip per bar text";
    plan.stride = 1;
    plan.takes = TakesBarText;
    plan.cases = [](const Leaf& f) { return Slips(f.value); };
    plan.judge = [](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        if (r.status != 0 && !(r.status == 1 && NamesText(r.err, f, c.text))) return kUnnamed;
        if (r.status != 0) return NamesOnce(r.err, f, c.text) ? kReported : kNamedAgain;
        if (c.name == kLowerCase) {
            // The notation reads it as the upper-case text: it must give that text's rows.
            const std::string upper = leafwalk::Upper(c.text);
            return (upper == f.value ? w.Before(f.comId) : w.Spoil(f, upper).rows) == r.rows ? kMeant : kSilent;
        }
        if (r.rows == w.Before(f.comId)) return w.Unused(f) ? kUnused : NamesUnread(r.err, f, c.text) ? kNamed : kSilent;
        return bartext::IsBarText(c.text) ? kNotation : kSilent;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    ExpectReach(t, TopBarTexts(sql) + kNestedBarTexts, kNestedBarTexts);
}

// Whether a run that failed read the changed part all the same: it calls
// for rule scripts the demo lacks. Had the part been dropped, the run would
// have been the demo's own, whose scripts are all there ("4C25" doubled on
// KZ1's corners calls for the scripts of bars the storey above does not
// continue).
bool CallsForOtherScripts(const Outcome& r)
{
    return r.status == 1 && r.err.find("\nrule scripts the project lacks: ") != std::string::npos;
}

// Whether standard error has a line on the component that names the leaf's
// field ("... holds fewer of the bars that run through the beam (xbtcj)").
bool NamesField(const std::string& err, const Leaf& f)
{
    std::istringstream in(err);
    const std::string head = "component " + std::to_string(f.comId) + ": ";
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, head.size(), head) == 0)
            for (const std::string& name : f.names)
                if (!name.empty() && HasWord(line, name)) return true;
    return false;
}

// A part as a line would name it: without the separators around it ("/200"
// is the second spacing 200, "(2)" the legs 2), or as written where it is
// a separator alone.
std::string Core(const std::string& part)
{
    auto inner = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto begin = std::find_if(part.begin(), part.end(), inner);
    const auto end = std::find_if(part.rbegin(), part.rend(), inner).base();
    return begin < end ? std::string(begin, end) : part;
}

// Whether a text with a part added gives one of its bars a second spacing
// larger than its first (as the walk's notation reads the two texts).
bool AddsLooserSpacing(const std::string& before, const std::string& after)
{
    const bartext::Parts was(before), is(after);
    if (!was.Read() || !is.Read() || was.Rows().size() != is.Rows().size()) return false;
    auto value = [](const std::string& t, const bartext::Range& r) { return std::stoll(t.substr(r.begin, r.end - r.begin)); };
    for (size_t row = 0; row < is.Rows().size(); ++row) {
        const std::vector<bartext::Bar>&a = was.Rows()[row].bars, &b = is.Rows()[row].bars;
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < b.size(); ++k)
            if (b[k].spacings.size() == a[k].spacings.size() + 1 && b[k].spacings.size() > 1 &&
                value(after, b[k].spacings.back()) > value(after, b[k].spacings.front()))
                return true;
    }
    return false;
}

// Whether a row name has more bars than before.
bool MoreBars(const std::map<std::string, double>& before, const std::map<std::string, double>& after, std::string& which)
{
    for (const auto& row : after) {
        const auto was = before.find(row.first);
        const double had = was == before.end() ? 0 : was->second;
        if (row.second > had + 1e-9) {
            which = "row \"" + row.first + "\": " + std::to_string(had) + " bars, then " + std::to_string(row.second);
            return true;
        }
    }
    return false;
}

// Every part of a bar text is read, named, or refused, judged by what the
// engine hands to the rule scripts. The walk takes every bar text of the
// demo's components, nested ones in XML at any depth included, and changes
// each of its parts in turn to another value its notation allows (Changes()
// in BarTextParts.h): the count, the diameter, each spacing, the legs, the
// row counts, each "+" part. Each case must end:
//  - read: some run of the calculation is handed a parameter the engine
//    derived from the text that differs (or other runs are made); the text
//    handed on as written, which a rule script may read itself, does not
//    count, or the engine could do nothing and pass;
//  - named: exit 0 and a line naming the part as one its item does not read
//    (a part dropped: the unspoiled text's line names it), and no run handed
//    anything derived from it: a part named reaches no run, which is handed
//    what stands in its place (a fault counted as "named but handed on");
//  - refused: exit 1, a line naming the component, the field and the text.
// Anything else is silent, unless the engine hands on nothing of the value
// at all (emptied, every run is handed what it was). A spacing made larger
// never gives a row of the component more bars. The parts read whose change
// the demo's scripts make no other row of are counted and listed. Under
// the sanitizers each bar text takes one change in turn, unless
// TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, EveryPartOfEveryBarTextIsReadOrRefused)
{
    Sql sql(db);
    Walks walks(sql, db);
    const std::map<char, std::vector<std::string>> diameters = walks.Diameters();
    ASSERT_FALSE(diameters.empty());
    std::string unread, nothingAdded;
    int spaced = 0; // bar texts with a spacing: each makes one larger at least
    WalkPlan plan;
    plan.name = "sensitivity walk";
    plan.sample = "one part changed and one added per bar text";
    plan.stride = 1;
    plan.judgesNamed = true;
    plan.takes = TakesBarText;
    plan.cases = [&](const Leaf& f) {
        std::vector<bartext::Change> changes = bartext::Changes(f.value, diameters);
        if (changes.empty()) unread += "component " + std::to_string(f.comId) + ": " + f.path + " = \"" + f.value + "\"\n";
        std::vector<Case> cases;
        bool looser = false;
        for (bartext::Change& c : changes) {
            looser = looser || c.looser;
            Case one{std::move(c.text), std::move(c.name), std::move(c.part)};
            one.dropped = c.dropped;
            one.looser = c.looser;
            cases.push_back(std::move(one));
        }
        spaced += looser;
        // A text a reader's pattern read takes some part, and so must be read
        // by one where it holds more than a grade and a diameter (a concrete
        // grade "C30" is read by no pattern of a bar).
        bool read = false;
        std::vector<patternparts::Added> added = patternparts::AddedParts(f.value, walks.Matches(f.comId), &read);
        const bartext::Parts parts(f.value);
        bool moreThanABar = parts.Rows().size() > 1;
        for (const bartext::Row& row : parts.Rows())
            for (const bartext::Bar& bar : row.bars)
                moreThanABar = moreThanABar || row.bars.size() > 1 || bar.count.end > bar.count.begin ||
                               !bar.spacings.empty() || !bar.legs.empty() || !bar.widths.empty();
        if (added.empty() && (read || moreThanABar))
            nothingAdded += "component " + std::to_string(f.comId) + ": " + f.path + " = \"" + f.value + "\"\n";
        for (patternparts::Added& a : added) {
            // A part added as a change adds it ("count added") is walked once.
            if (std::any_of(cases.begin(), cases.end(), [&a](const Case& c) { return c.text == a.text; })) continue;
            Case one{a.text, "\"" + a.part + "\" added", Core(a.part)};
            one.added = true;
            one.looser = AddsLooserSpacing(f.value, a.text);
            cases.push_back(std::move(one));
        }
        return cases;
    };
    plan.judge = [](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        if (r.status != 0) {
            // Refused: the text, or its field where another value's line says what it holds against it.
            if (r.status == 1 && (NamesText(r.err, f, c.text) || NamesField(r.err, f))) return kReported;
            return CallsForOtherScripts(r) ? kScripts : kUnnamed;
        }
        const Outcome& before = w.Unspoiled(f.comId);
        if (c.looser && MoreBars(before.bars, r.bars, w.note)) return kMoreBars;
        const hosttest::RunsDiffer d = w.Differ(f, c.text, r, w.note);
        // Named where the line names this part: its lines differ from the
        // unspoiled text's (a read part changed leaves them as they were,
        // whatever value it shares with a part named beside it).
        const bool named = (c.dropped ? NamesUnread(before.err, f, f.value, c.part) : NamesUnread(r.err, f, c.text, c.part)) &&
                           UnreadLines(before.err, f.comId, f.value) != UnreadLines(r.err, f.comId, c.text);
        // A part named unread reaches no run: each is handed what stands in its place.
        if (named && d == hosttest::RunsDiffer::kHanded) return kNamedHandedOn;
        if (d == hosttest::RunsDiffer::kHanded) return r.rows == before.rows ? kReadNoRow : kRead;
        if (named) return kNamed;
        if (w.HandedNothing(f)) return kHandedNothing;
        if (d == hosttest::RunsDiffer::kGivenBack) w.note = "a rule script read the text itself: " + w.note;
        return kSilent;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    ExpectReach(t, TopBarTexts(sql) + kNestedBarTexts, kNestedBarTexts);
    std::printf("looser-spacing walk (%s): %d spacings made larger or second spacings added larger than the first, "
                "%d calculated and their rows' bars counted: %d rows with more bars\n",
                WholeWalk() ? "whole" : plan.sample, t.looserCases, t.looser, t.counts[kMoreBars]);
    EXPECT_GE(t.looserCases, WholeWalk() ? spaced : 1);
    // A bar text the walk cannot take apart would be passed over, and so
    // would one that no pattern of its readers lets a part be added to.
    EXPECT_EQ("", unread);
    EXPECT_EQ("", nothingAdded);
    if (!t.readNoRow.empty()) std::printf("parts read that change no row:\n%s", t.readNoRow.c_str());
}

// The separators of the notations, around which a user may type blanks.
constexpr char kSeparators[] = "@+/;()#*-";

// The blanks of the one set (every code point the set holds, found from it),
// and after them one character outside it that looks like one: U+200B.
const std::vector<std::string>& BlanksAndOneOutside()
{
    static const std::vector<std::string> blanks = [] {
        std::vector<std::string> found;
        for (wchar_t c = 1; c <= 0x10FFFF; ++c)
            if (blanks::IsBlank(c)) found.push_back(CString(std::wstring(1, c)).ToUtf8());
        found.push_back("\u200B");
        return found;
    }();
    return blanks;
}

constexpr char kNoBlank[] = "no blank";
constexpr char kAtItsEnds[] = " at its ends";

// A value with each blank (and U+200B) at its ends and inside: around each
// separator of a bar text, else after its first character. The blanks come
// in turn, so that a sample of one case a value takes each of them.
std::vector<Case> Blanks(const Leaf& f)
{
    const std::string text = f.value == kNull ? std::string() : f.value;
    const bool barText = TakesBarText(f);
    size_t first = 0;
    if (!text.empty())
        for (++first; first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80;) ++first;
    std::vector<Case> cases;
    for (const std::string& b : BlanksAndOneOutside()) {
        char shown[24];
        std::snprintf(shown, sizeof shown, "%s U+%04X", b == "\u200B" ? kNoBlank : "blank",
                      static_cast<unsigned>(CString(b).str()[0]));
        cases.push_back({b + text + b, std::string(shown) + kAtItsEnds});
        std::string inside;
        if (barText) {
            for (const char c : text) inside += std::strchr(kSeparators, c) ? b + c + b : std::string(1, c);
        } else if (first < text.size()) {
            inside = text.substr(0, first) + b + text.substr(first);
        }
        if (!inside.empty() && inside != text)
            cases.push_back({inside, std::string(shown) + (barText ? " around each separator" : " inside")});
    }
    return cases;
}

// Whether standard error has a line on the component that quotes the text
// as lines quote a value (cut after 40 characters, shown escaped).
bool QuotesValue(const std::string& err, int comId, const std::string& text)
{
    const std::string quoted = host::Shown(CString(Quoted(text).substr(2))).ToUtf8();
    for (const std::string& line : hosttest::LinesOf(err, comId))
        if (line.find(quoted) != std::string::npos) return true;
    return false;
}

// Blanks are one set, the script engine's, and are read once: a reader
// that takes them drops them in one step, and every count, spacing, layer or
// number it takes from the text reads what that step leaves. The walk takes
// every value of the demo's components (parameters, input-row cells,
// attributes, drawn shape parameters, the entries of lists inside XML,
// handles) and every bar text, nested ones in XML at any depth included, and
// puts each blank of the set, and U+200B, which is none, at its ends and
// inside it (Blanks()). Judged by what the engine hands the rule scripts,
// each case must end:
//  - taken: exit 0, every run handed what the value without them hands it
//    (the text handed on as written aside) and the rows as before; a free
//    text (a position "wzsm") keeps U+200B, and any character inside it,
//    as written, in its rows and the row names its runs are handed;
//  - refused: exit 1, a line on the component quoting the text (plane
//    notation is read as drawings write it, without blanks; a number with a
//    blank inside is none, and so is one with U+200B).
// Anything else is silent ("1" and an ideographic space read as a text
// where the script reads 1; "2C10 @ 200" counted as one layer where
// "2C10@200" gives two). Under the sanitizers every other value takes one
// case, the blanks in turn, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, BlanksInEveryValueAreDroppedOrRefused)
{
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "blanks walk";
    plan.sample = "every other value, one blank each in turn";
    plan.stride = 2;
    plan.takes = [](const Leaf& f) {
        return !f.naming && (f.top || IsNestedEntry(f) || TakesBarText(f) || f.table == "component_drawing");
    };
    plan.cases = Blanks;
    plan.judge = [](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        if (r.status != 0)
            return r.status == 1 && (QuotesValue(r.err, f.comId, c.text) || NamesText(r.err, f, c.text)) ? kReported
                                                                                                           : kUnnamed;
        const hosttest::RunsDiffer d = w.Differ(f, c.text, r, w.note);
        // A free text keeps what is no blank at its ends, and any character
        // inside it, as written: it reaches the rows (and the row names the
        // runs are handed) as it stands.
        const bool asWritten = IsFreeText(f.names[0]) && (c.name.compare(0, std::strlen(kNoBlank), kNoBlank) == 0 ||
                                                          c.name.find(kAtItsEnds) == std::string::npos);
        std::vector<std::string> rows = r.rows;
        if (asWritten) {
            const std::string was = f.value == kNull ? "" : f.value;
            for (std::string& row : rows)
                for (size_t at = row.find(c.text); at != std::string::npos; at = row.find(c.text, at + was.size()))
                    row.replace(at, c.text.size(), was);
        }
        if (asWritten && d == hosttest::RunsDiffer::kHanded) return rows == w.Before(f.comId) ? kSame : kSilent;
        if (d == hosttest::RunsDiffer::kHanded) return kSilent;
        if (rows != w.Before(f.comId)) {
            w.note = "rows changed" + (d == hosttest::RunsDiffer::kGivenBack ? ": " + w.note : std::string());
            return kSilent;
        }
        return kSame;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    // Every named value and entry, every bar text, every drawn component's handles.
    ExpectReach(t,
                Count("SELECT (SELECT count(*) FROM component_input) + (SELECT count(*) FROM component_parm) + "
                      "(SELECT count(*) FROM component_attr) + (SELECT count(*) FROM component_vector) + "
                      "(SELECT count(*) FROM component_drawing)") +
                    kNestedEntries,
                kNestedEntries);
    EXPECT_EQ(static_cast<size_t>(Count("SELECT count(*) FROM component")), t.components.size());
}

// Parts the sensitivity walk found read and dropped, once reported, now read
// or named as their notation has them: a drawn lintel's "+" form of two
// stirrups runs the first and names the second, a column cap's runs both, a
// count written in a concealed column's stirrup piece reaches its scripts.
TEST_F(HostFields, PartsOnceDroppedAreReadOrNamed)
{
    struct Case {
        int comId;
        const char* path;  // the leaf's
        const char* value;
        std::string named; // the line naming the part left unread ("" none)
    };
    const Case cases[] = {
        {1081, "parm kj", "A6@150(2)+A8@100(4)",
         "component 1081: parameter kj = \"A6@150(2)+A8@100(4)\": the second stirrup text \"A8@100(4)\" is not read by "
         "this item"},
        {1085, "vector ytgj", "A8@100(2)+A8@100(2)", ""},
        {1021, "input row 1, VectorParms row 5 (kj3), ParmValue", "2C8@100(4)", ""},
    };
    Sql sql(db);
    Walks walks(sql, db);
    const std::vector<Leaf> leaves = Leaves(sql);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.path + " = \"" + c.value + "\"");
        const auto f = std::find_if(leaves.begin(), leaves.end(),
                                    [&c](const Leaf& l) { return l.comId == c.comId && l.path == c.path; });
        ASSERT_NE(leaves.end(), f);
        const Outcome r = walks.Spoil(*f, c.value);
        EXPECT_EQ(0, r.status) << r.err;
        if (!c.named.empty()) {
            EXPECT_NE(std::string::npos, r.err.find(c.named + "\n")) << r.err;
        }
        EXPECT_EQ(c.named.empty(), r.err.find("is not read by this item") == std::string::npos) << r.err;
    }
}

// Parts the sensitivity walk found dropped when added to a demo text, each
// now named as a part its item does not read (exit 0, the rows as before) or
// refused; where the same part is read, no line names it. The demo's KL1 has
// no cantilever, its span 2 support bars run on from span 1's, KZ1's fourth
// floor is its top one.
TEST_F(HostFields, AddedPartsOnceDroppedAreNamedOrRefused)
{
    struct Case {
        int comId;
        const char* path; // the leaf's
        const char* value;
        std::string says; // after the field and value; empty: no line names the value unread
        bool refused = false;
    };
    const std::string notRead = " is not read by this item";
    const Case cases[] = {
        {1001, "input row 2, SBZZZGJ", "2C22+2C20/2C18 -2500/2000", "the explicit length 2500 of row 1" + notRead},
        {1001, "input row 1, SBYZZGJ", "2C22+2C20/2C18 -2500/2000", ""},
        {1001, "parm stcj", "2-2C22", "the shape number 2" + notRead},
        {1001, "parm stcj", "2C22+(2C12)", "the erection-bar item (2C12)" + notRead},
        {1011, "input row 1, XBGJ", "4C25(-2)", "the not-anchored count (-2)" + notRead},
        {1011, "input row 2, SBKZGJ", "2-4C25+2C18", "the shape number 2" + notRead},
        {1002, "input row 1, jj", "#4C25", "the outer-bar mark #" + notRead},
        {1002, "input row 4, jj", "#4C22", ""},
        // Read where it keeps the side's bars apart from the other side's equal ones.
        {1002, "input row 1, bbzbj", "#3C22", ""},
        {1002, "parm zdjqj, invalid_msg row 1 (hxjqj), ParmValue", "L2C18", "the spiral mark L" + notRead},
        {1086, "parm qtgj row 1, gj", "C8@", "not a bar text of its item's form", true},
    };
    Sql sql(db);
    Walks walks(sql, db);
    const std::vector<Leaf> leaves = Leaves(sql);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.path + " = \"" + c.value + "\"");
        const auto f = std::find_if(leaves.begin(), leaves.end(),
                                    [&c](const Leaf& l) { return l.comId == c.comId && l.path == c.path; });
        ASSERT_NE(leaves.end(), f);
        const Outcome r = walks.Spoil(*f, c.value);
        const std::string quoted = "\"" + std::string(c.value) + "\": ";
        if (c.refused) {
            EXPECT_EQ(1, r.status);
            EXPECT_NE(std::string::npos, r.err.find(quoted + c.says)) << r.err;
            continue;
        }
        EXPECT_EQ(0, r.status) << r.err;
        if (c.says.empty()) {
            EXPECT_EQ(std::string::npos, r.err.find(kNotRead)) << r.err;
            continue;
        }
        EXPECT_EQ(walks.Before(c.comId), r.rows);
        EXPECT_NE(std::string::npos, r.err.find(quoted + c.says)) << r.err;
    }
}

// The slips that once calculated: LB1's bottom bars at spacing 15 (300 bars
// for 30) and at spacing 1, the corbel's horizontal bars as 5 bars. Each is
// said, and its bar has no row.
TEST_F(HostFields, SlipsOnceReadAsOtherBars)
{
    const struct { int comId; const char* field; const char* value; } cases[] = {
        {1004, "hxbxbgj", "C10@15O"},
        {1004, "hxbxbgj", "C10@1e15"},
        {1041, "spj1", "4.5C16"},
    };
    Sql sql(db);
    std::map<int, size_t> rowsBefore;
    for (const auto& c : cases)
        if (!rowsBefore.count(c.comId)) rowsBefore[c.comId] = StoredRows(sql, c.comId).size();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.field + " = \"" + c.value + "\"");
        const std::vector<Leaf> fields = Leaves(sql);
        const Leaf* f = Stored(fields, c.comId, 0, c.field);
        ASSERT_NE(nullptr, f);
        ASSERT_TRUE(sql.Set(f->table, f->column, f->rowid, c.value));
        const hosttest::HostRun r = Calc(db, std::to_string(c.comId));
        const std::vector<std::string> rows = StoredRows(sql, c.comId);
        ASSERT_TRUE(leafwalk::Restore(sql, *f));
        ExpectRefused(r, c.comId,
                      std::string("parameter ") + c.field + " = \"" + c.value + "\": not a bar text of its item's form");
        EXPECT_LT(rows.size(), rowsBefore[c.comId]);
    }
}

// The project's schema gives a parameter the text type (datatype 1) unless
// told otherwise. A number stored so must still reach the rule scripts as a
// number: as a text, "+" would join its digits (a bar 6000 long and 250 more
// would be 6,000,250 long). Every number parameter and shape parameter of the
// demo (datatype 2 or 5), stored as a text in its turn, gives its component's
// rows byte for byte. The walk takes every other one under the sanitizers,
// unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, NumbersStoredAsTextCalculateAsNumbers)
{
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "number walk";
    plan.sample = "every other number";
    plan.stride = 2;
    // The values that say how their row's value reaches the scripts, where that is as a number.
    plan.takes = [](const Leaf& f) { return f.column == "datatype" && (f.value == "2" || f.value == "5"); };
    plan.cases = [](const Leaf&) { return std::vector<Case>{{"1", "stored as a text"}}; };
    plan.judge = [](Walks& w, const Leaf& f, const Case&, const Outcome& r) {
        if (r.status != 0) return kUnnamed;
        return r.rows == w.Before(f.comId) ? kSame : kSilent;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    ExpectReach(t, Count("SELECT (SELECT count(*) FROM component_parm WHERE datatype IN (2, 5)) + "
                         "(SELECT count(*) FROM component_vector WHERE datatype IN (2, 5))"),
                0);
}

// A value whose field holds a number is that number in whatever form it is
// written: "1" written "+1", "1.0" or "1e0", "200" written "+200", "200.0" or
// "2e2". The walk takes every value of the demo's components that is a plain
// number, nested ones in XML included, where its field holds a number: the
// project's own type says so (a parameter's or a shape parameter's datatype 2
// or 5), or the field's rule reads a number; a field its rule reads as
// another kind (a bar text's "0", a formula) is not a number's. Each form
// must give the component's rows as before (exit 0), or be named with its
// field and quoted as written; nothing else. The project-wide values (rebar
// settings of the number type, lap forms) are walked the same way, the whole
// project calculated. Under the sanitizers each value takes one form in turn,
// unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
// A handed text with each number that the script engine reads as we do in
// its one text ("5.6e1" and "56.0" are "56"); a number with a leading zero,
// which the engine reads as another ("056" is the octal 46), stays as it is.
std::string EngineAlike(const std::string& v)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto namePart = [&](char c) { return std::isalpha(static_cast<unsigned char>(c)) || digit(c) || c == '_' || c == '$' || c == '.'; };
    std::string out;
    for (size_t i = 0; i < v.size();) {
        const bool starts = (digit(v[i]) || (v[i] == '.' && i + 1 < v.size() && digit(v[i + 1]))) && (i == 0 || !namePart(v[i - 1]));
        if (!starts) {
            out += v[i++];
            continue;
        }
        size_t j = i;
        while (j < v.size() && (digit(v[j]) || v[j] == '.')) ++j;
        if (j < v.size() && (v[j] == 'e' || v[j] == 'E')) {
            size_t k = j + 1;
            if (k < v.size() && (v[k] == '+' || v[k] == '-')) ++k;
            if (k < v.size() && digit(v[k])) {
                while (k < v.size() && digit(v[k])) ++k;
                j = k;
            }
        }
        const std::string number = v.substr(i, j - i);
        std::wstring one;
        if ((number.size() > 1 && number[0] == '0' && digit(number[1])) ||
            !numbertext::Canonical(CString(number).GetString(), one))
            out += number;
        else
            out += CString(one).ToUtf8();
        i = j;
    }
    return out;
}

namespace numberforms {

bool IsPlainNumber(const std::string& value)
{
    static const std::regex number("-?\\d+(\\.\\d+)?");
    return std::regex_match(value, number);
}

// The other forms of a plain number's text: with "+", with a fraction of
// zeros, in exponent form.
std::vector<Case> Forms(const std::string& value)
{
    std::vector<Case> forms;
    const bool negative = value[0] == '-';
    const std::string digits = negative ? value.substr(1) : value;
    if (!negative) forms.push_back({"+" + value, "with +"});
    forms.push_back({value.find('.') == std::string::npos ? value + ".0" : value + "0", "with .0"});
    // Mantissa digits and a power of ten: "200" is 2e2, "0.5" 5e-1, "0" 0e0.
    const size_t point = digits.find('.');
    std::string mantissa = digits;
    int power = 0;
    if (point != std::string::npos) {
        mantissa.erase(point, 1);
        power = -static_cast<int>(digits.size() - point - 1);
    }
    while (mantissa.size() > 1 && mantissa[0] == '0') mantissa.erase(0, 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
        ++power;
    }
    forms.push_back({(negative ? "-" : "") + mantissa + "e" + std::to_string(power), "in exponent form"});
    return forms;
}

// Whether a field's rule, where it has one, reads something else than a number.
bool RuledOtherwise(int comType, CFieldCheck::Source source, const std::string& field)
{
    const CFieldCheck::Rule* rule = CFieldCheck::Find(comType, source, CString(field.c_str()));
    if (!rule) return false;
    switch (rule->kind) {
    case CFieldCheck::kNumber:
    case CFieldCheck::kNotNegative:
    case CFieldCheck::kSize:
    case CFieldCheck::kCode:
    case CFieldCheck::kPattern: return false;
    default: return true;
    }
}

// A run judged as the walk says: the rows as before, or the value named once, as written.
Verdict Judge(Walks& w, const Leaf& f, const Case& c, const Outcome& r)
{
    if (r.status != 0) return !Names(r.err, f, c.text) ? kUnnamed : NamesOnce(r.err, f, c.text) ? kReported : kNamedAgain;
    // A number inside a formula is handed on as written where the engine reads
    // it so ("150.0" stays "150.0"): the rows are the same when they differ in
    // nothing else.
    auto alike = [](std::vector<std::string> rows) {
        for (std::string& row : rows) row = EngineAlike(row);
        return rows;
    };
    return alike(r.rows) == alike(w.Before(f.comId)) ? kSame : kSilent;
}

} // namespace numberforms

TEST_F(HostFields, ANumberInEveryFormGivesTheRowsOfItsPlainText)
{
    using namespace numberforms;
    Sql sql(db);
    // Each component's type code, and each parameter row's declared type.
    std::map<int, int> comTypes;
    for (const std::string& r : sql.Rows("SELECT id, com_type FROM component")) {
        const std::vector<std::string> c = leafwalk::Split(r);
        comTypes[std::stoi(c[0])] = std::stoi(c[1]);
    }
    std::map<std::pair<std::string, long long>, int> declared;
    for (const char* table : {"component_parm", "component_vector"})
        for (const std::string& r : sql.Rows(std::string("SELECT rowid, datatype FROM ") + table)) {
            const std::vector<std::string> c = leafwalk::Split(r);
            declared[{table, std::stoll(c[0])}] = std::stoi(c[1]);
        }
    auto holdsNumber = [&](const Leaf& f) {
        if (f.holdsXml || f.naming || !(f.top || IsNestedEntry(f)) || !IsPlainNumber(f.value)) return false;
        if (!f.top) return true;   // an entry of a list of sizes
        const auto type = declared.find({f.table, f.rowid});
        const bool numberType = type != declared.end() && (type->second == 2 || type->second == 5);
        const CFieldCheck::Source source = f.table == "component_input"  ? CFieldCheck::kInput
                                           : f.table == "component_attr" ? CFieldCheck::kAttribute
                                                                         : CFieldCheck::kParameter;
        if (RuledOtherwise(comTypes[f.comId], source, f.names[0])) return false;
        return numberType || CFieldCheck::Find(comTypes[f.comId], source, CString(f.names[0].c_str())) != nullptr;
    };
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "number-form walk";
    plan.sample = "every value, one form each";
    plan.stride = 1;
    plan.takes = holdsNumber;
    plan.cases = [](const Leaf& f) { return Forms(f.value); };
    plan.judge = Judge;
    const Tally t = walks.Walk(plan, Leaves(sql));
    ExpectReach(t, Count("SELECT count(*) FROM component_parm WHERE datatype IN (2, 5)"), 1);

    // The project-wide values: settings of the number type and lap forms,
    // each calculated with the whole project.
    struct Shared {
        std::string table, column;
        long long rowid;
        std::string value;
    };
    std::vector<Shared> shared;
    for (const std::string& r : sql.Rows("SELECT rowid, parmvalue FROM rebar_setting WHERE datatype IN (2, 5)"))
        shared.push_back({"rebar_setting", "parmvalue", std::stoll(leafwalk::Split(r)[0]), leafwalk::Split(r)[1]});
    for (const std::string& r : sql.Rows("SELECT rowid, value FROM lap_form"))
        shared.push_back({"lap_form", "value", std::stoll(leafwalk::Split(r)[0]), leafwalk::Split(r)[1]});
    const auto allRows = [&sql]() {
        std::vector<std::string> rows;
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            for (const std::string& row : StoredRows(sql, std::stoi(id))) rows.push_back(row);
        return rows;
    };
    // The components the walk above left with a spoiled value's rows, calculated again.
    ASSERT_EQ(0, Calc(db).status);
    const std::vector<std::string> before = allRows();
    int cases = 0, same = 0, silent = 0, taken = 0;
    std::string faults;
    for (const Shared& v : shared) {
        if (!IsPlainNumber(v.value)) continue;
        const std::vector<Case> forms = Forms(v.value);
        for (size_t k = 0; k < forms.size(); ++k) {
            if (!WholeWalk() && k != static_cast<size_t>(taken) % forms.size()) continue;
            ++cases;
            ASSERT_TRUE(sql.Set(v.table, v.column, v.rowid, forms[k].text));
            const hosttest::HostRun r = Calc(db);
            const std::vector<std::string> rows = allRows();
            ASSERT_TRUE(sql.Set(v.table, v.column, v.rowid, v.value));
            // Rows as before, or the value named as written, with its table.
            const bool named = r.status != 0 && r.err.find("\"" + forms[k].text + "\"") != std::string::npos &&
                               r.err.find(v.table) != std::string::npos;
            if (r.status == 0 && rows == before) {
                ++same;
            } else if (!named) {
                ++silent;
                faults += v.table + " row " + std::to_string(v.rowid) + " = \"" + forms[k].text + "\" (was \"" +
                          v.value + "\"): exit " + std::to_string(r.status) + "\n" + r.err;
            }
        }
        ++taken;
    }
    // Calculated back, for the rows as before.
    ASSERT_EQ(0, Calc(db).status);
    std::printf("number-form walk, project-wide values (%s): %d values, %d cases: %d rows as before, %d named, %d silent\n",
                WholeWalk() ? "whole" : "one form each", taken, cases, same, cases - same - silent, silent);
    EXPECT_GE(taken, Count("SELECT count(*) FROM lap_form"));
    EXPECT_EQ(0, silent) << faults;
}

// One reading of a value: where the engine decides with the integer of a
// value (a range, a side compared with it, a count), the rule scripts are
// handed that integer, and a fraction there is dropped by both. The walk sets
// every named value of every demo component (a parameter, an input-row cell,
// an attribute, a shape parameter) to its number N (1 where it holds none)
// written "N.5", "N.0", "+N", " N" and in exponent form, calculates its
// component and learns from the engine itself which integers it read of that
// value (numbertext::SetIntegerRead). Every run handed the value under the
// name the engine read it by must be handed the one text of that integer; a
// run handed the value's own number where the engine decided with another is
// a disagreement. Where the engine read "N.5" as N, the component must end as
// it does with N written (its exit and its rows): a refusal or other rows is
// a disagreement. A reading of an input-row cell that does not say the row it
// read is one too: a value is known by its row. Refused otherwise, the value must be named as written.
// Under the sanitizers each value takes "N.5" and one other form in turn,
// unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
namespace decided {

// The number a text reads as, whole and finite; false for any other text.
bool NumberOf(const std::string& text, double& number)
{
    return numbertext::ReadWhole(CString(text.c_str()).GetString(), number) && std::isfinite(number);
}

// The whole number N of a value's forms (1 where it holds no number).
std::string Digits(const std::string& value)
{
    double number = 0;
    const long long n = NumberOf(value, number) && std::fabs(number) < 1e15 ? static_cast<long long>(number) : 1;
    return std::to_string(n);
}

// The forms of a value's number N: "N.5" first, then "N.0", "+N", " N", N in exponent form.
std::vector<Case> Forms(const std::string& value)
{
    const std::string digits = Digits(value);
    std::vector<Case> forms = {{digits + ".5", "with a fraction"}, {digits + ".0", "with .0"}};
    if (digits[0] != '-') forms.push_back({"+" + digits, "with +"});
    forms.push_back({" " + digits, "after a blank"});
    for (const Case& c : numberforms::Forms(digits))
        if (c.name == "in exponent form") forms.push_back(c);
    return forms;
}

// The integers read of a number x, by the name the engine read it by; dropped
// gets whether one of them, read under one of the names (none: any name),
// dropped a fraction.
std::map<std::string, int> DecidedWith(const std::vector<hosttest::IntegerReading>& read, double x, bool& dropped,
                                       const std::vector<std::string>& names = {})
{
    std::map<std::string, int> decided;
    dropped = false;
    for (const hosttest::IntegerReading& reading : read) {
        double number = 0;
        if (!NumberOf(reading.text, number) || number != x) continue;
        decided[reading.what] = reading.value;
        bool named = names.empty();
        for (const std::string& name : names) named = named || leafwalk::Lower(name) == leafwalk::Lower(reading.what);
        dropped = dropped || (named && reading.value != x);
    }
    return decided;
}

// Whether the engine reads the value itself as an integer, told apart from
// other values of its name and number: with its neighbour N+1 written in its
// place (N-1 where the component takes no N+1), the engine reads that integer
// under the value's name more often than the unspoiled component (its
// readings: unspoiled) does. The neighbour read so; empty when it is not, or
// when the component takes neither.
std::string ReadAsInteger(Walks& walks, hosttest::RecordedIntegers& integers,
                          const std::vector<hosttest::IntegerReading>& unspoiled, const Leaf& f)
{
    const long long n = std::stoll(Digits(f.value));
    for (const long long m : {n + 1, n - 1}) {
        const std::string text = std::to_string(m);
        integers.Take();
        const int status = walks.Spoil(f, text).status;
        const std::vector<hosttest::IntegerReading> read = integers.Take();
        if (status != 0) continue;
        auto count = [&](const std::vector<hosttest::IntegerReading>& readings) {
            int c = 0;
            for (const hosttest::IntegerReading& reading : readings)
                for (const std::string& name : f.names)
                    c += reading.text == text && leafwalk::Lower(name) == leafwalk::Lower(reading.what);
            return c;
        };
        return count(read) > count(unspoiled) ? text : std::string();
    }
    return std::string();
}

} // namespace decided

TEST_F(HostFields, EveryValueTheEngineDecidesWithAsAnIntegerIsHandedSo)
{
    Sql sql(db);
    Walks walks(sql, db);
    hosttest::RecordedIntegers integers;
    std::vector<Leaf> values;
    for (const Leaf& f : Leaves(sql))
        if (f.top) values.push_back(f);
    const bool whole = WholeWalk();
    int cases = 0, handed = 0, named = 0, dropped = 0, refused = 0, unread = 0, disagreements = 0;
    std::set<int> components;
    std::string faults;
    // The integers each unspoiled component reads, as it reads them.
    std::map<int, std::vector<hosttest::IntegerReading>> baseline;
    for (size_t index = 0; index < values.size(); ++index) {
        const Leaf& f = values[index];
        components.insert(f.comId);
        const std::vector<Case> forms = decided::Forms(f.value);
        integers.Take();
        walks.Before(f.comId);
        if (!baseline.count(f.comId)) baseline[f.comId] = integers.Take();
        for (size_t k = 0; k < forms.size(); ++k) {
            if (!whole && k != 0 && k != 1 + index % (forms.size() - 1)) continue;
            const Case& c = forms[k];
            ++cases;
            integers.Take();
            const Outcome r = walks.Spoil(f, c.text);
            const std::vector<hosttest::IntegerReading> read = integers.Take();
            const std::string which = "component " + std::to_string(f.comId) + ": " + f.path + " = \"" + c.text +
                                      "\" (" + c.name + ", was \"" + f.value + "\")";
            // What the engine decided with, by the name it read the value by.
            double x = 0;
            decided::NumberOf(c.text, x);
            bool droppedHere = false;
            const std::map<std::string, int> decidedWith = decided::DecidedWith(read, x, droppedHere, f.names);
            // A field whose stored type holds whole numbers only names a
            // fraction as it is stored, before anything is calculated.
            if (droppedHere && r.status != 0 && Names(r.err, f, c.text + "\": not a whole number")) {
                ++named;
                continue;
            }
            // Calculated with it, a reader of an input row's cell says which
            // row it read (numbertext::IntegerAt): the value is known by its
            // row, never by another row that holds its number.
            if (f.table == "component_input")
                for (const hosttest::IntegerReading& reading : read)
                    if (reading.text == c.text && leafwalk::Lower(reading.what) == leafwalk::Lower(f.names[0]) &&
                        reading.row != f.row) {
                        ++disagreements;
                        faults += which + ": read as an integer as from input row " + std::to_string(reading.row) +
                                  " (0: none said)\n";
                    }
            if (droppedHere) {
                // As with the whole number written: the unspoiled rows where
                // the value is that number, else its own calculation.
                ++dropped;
                const std::string digits = decided::Digits(f.value);
                const Outcome& unspoiled = walks.Unspoiled(f.comId);
                const Outcome wholeNumber = f.value == digits ? unspoiled : walks.Spoil(f, digits);
                if (r.status != wholeNumber.status || r.rows != wholeNumber.rows) {
                    ++disagreements;
                    faults += which + ": exit " + std::to_string(r.status) + " with " + std::to_string(r.rows.size()) +
                              " rows, \"" + digits + "\" exit " + std::to_string(wholeNumber.status) + " with " +
                              std::to_string(wholeNumber.rows.size()) + " rows\n" + r.err;
                    continue;
                }
            }
            if (r.status != 0) {
                if (!Names(r.err, f, c.text)) {
                    ++refused;
                    continue;
                }
                // A fraction named as no code of its field, where the engine
                // reads this value as an integer, is dropped there, never
                // named.
                if (k == 0 && (Names(r.err, f, c.text + "\": not a code the rules know") ||
                               Names(r.err, f, c.text + "\": not in the field's form"))) {
                    const std::string read = decided::ReadAsInteger(walks, integers, baseline[f.comId], f);
                    if (!read.empty()) {
                        ++disagreements;
                        faults += which + ": named, where \"" + read + "\" is read as an integer\n" + r.err;
                        continue;
                    }
                }
                ++named;
                continue;
            }
            // Every run handed the value under the name the engine read it by
            // is handed the number the engine decided with.
            bool agreed = false;
            std::string disagreed;
            for (const hosttest::ScriptRun& run : r.runs)
                for (const auto& parm : run.in) {
                    const auto engine = decidedWith.find(parm.first);
                    double number = 0;
                    if (engine == decidedWith.end() || !decided::NumberOf(parm.second, number)) continue;
                    if (number == engine->second) agreed = true;
                    else if (number == x && disagreed.empty())
                        disagreed = run.key + " handed " + parm.first + " = \"" + parm.second + "\", the engine read " +
                                    std::to_string(engine->second);
                }
            if (!disagreed.empty()) {
                ++disagreements;
                faults += which + ": " + disagreed + "\n";
            } else {
                handed += agreed;
                unread += !agreed;
            }
        }
    }
    std::printf("integer-reading walk (%s): %zu values of %zu components, %d cases: %d handed what the engine decided "
                "with, %d with a fraction the engine dropped, %d named, %d refused for another fault, %d not read as "
                "an integer or handed to no run, %d disagreements\n",
                whole ? "whole" : "every value, a fraction and one other form", values.size(), components.size(), cases,
                handed, dropped, named, refused, unread, disagreements);
    EXPECT_GE(static_cast<int>(values.size()),
              Count("SELECT (SELECT count(*) FROM component_parm) + (SELECT count(*) FROM component_input) + "
                    "(SELECT count(*) FROM component_attr) + (SELECT count(*) FROM component_vector)"));
    // A walk that meets no value the engine decides with as an integer judges nothing.
    EXPECT_GE(handed, 1);
    EXPECT_GE(dropped, 1);
    EXPECT_EQ(0, disagreements) << faults;
}

// The same for the rebar settings: each of the number type that holds a whole
// number N, written "N.5", calculates the whole project. Where the engine
// read it as N, every component ends as before (exit 0, the same rows); no
// setting with a fraction is refused.
TEST_F(HostFields, EverySettingWithAFractionCalculatesAsItsWholeNumber)
{
    Sql sql(db);
    hosttest::RecordedIntegers integers;
    const auto allRows = [&sql]() {
        std::vector<std::string> rows;
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            for (const std::string& row : StoredRows(sql, std::stoi(id))) rows.push_back(id + ": " + row);
        return rows;
    };
    ASSERT_EQ(0, Calc(db).status);
    const std::vector<std::string> before = allRows();
    int settings = 0, readAsWhole = 0, refusals = 0, disagreements = 0;
    std::string faults;
    for (const std::string& r : sql.Rows("SELECT rowid, parmname, parmvalue FROM rebar_setting WHERE datatype IN (2, 5)")) {
        const std::vector<std::string> c = leafwalk::Split(r);
        double number = 0;
        if (!decided::NumberOf(c[2], number) || decided::Digits(c[2]) != c[2]) continue;
        ++settings;
        const std::string fraction = c[2] + ".5";
        const long long rowid = std::stoll(c[0]);
        ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", rowid, fraction));
        integers.Take();
        const hosttest::HostRun run = Calc(db);
        bool dropped = false;
        decided::DecidedWith(integers.Take(), number + 0.5, dropped, {c[1]});
        const std::vector<std::string> rows = allRows();
        ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", rowid, c[2]));
        const std::string which = "setting " + c[1] + " (rebar_setting row " + c[0] + ") = \"" + fraction + "\"";
        readAsWhole += dropped;
        if (run.status != 0) {
            ++refusals;
            faults += which + ": exit " + std::to_string(run.status) + "\n" + run.err;
        } else if (dropped && rows != before) {
            ++disagreements;
            faults += which + ": other rows than with \"" + c[2] + "\"\n";
        }
    }
    ASSERT_EQ(0, Calc(db).status);
    std::printf("integer-reading walk, settings: %d settings with a fraction, %d read as their whole number: "
                "%d refusals, %d disagreements\n",
                settings, readAsWhole, refusals, disagreements);
    EXPECT_GE(readAsWhole, 1);
    EXPECT_EQ(0, refusals) << faults;
    EXPECT_EQ(0, disagreements) << faults;
}

// A formula a rule script works out, or the engine does, is read by the
// engine's number reader, and the script is handed it in that reading: "070"
// is 70, never the octal 56 the script engine would read of it. The walk
// takes every formula value the demo holds (a formula of names and numbers,
// or a "code$formula;..." list of them, by its text): its components'
// parameters, cells and attributes, nested ones in XML (figure and length
// formulas) included, and the project's settings (lap and anchorage
// formulas). Each is written with its numbers given leading zeros, in
// exponent form and with a sign, and must give the runs of the plain formula
// (every run handed and handing back what it was, byte for byte) or be named
// with its field and quoted as written. A form that exit 0 runs otherwise is
// silent. Under the sanitizers each value takes one form in turn, and every
// other setting is walked, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
namespace formulaforms {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Where the numbers of a formula value lie: each run of digits (with a
// fraction and an exponent) that no name holds, inside the formulas of a list
// only (its codes before "$" are codes). False for a text that is no formula
// of names and numbers (a bar text, a section of figures, a word).
bool Numbers(const std::string& v, std::vector<std::pair<size_t, size_t>>& numbers)
{
    numbers.clear();
    const bool list = v.find('$') != std::string::npos;
    bool inFormula = !list, name = false, op = false;
    for (size_t i = 0; i < v.size();) {
        const char c = v[i];
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit || (c == '.' && i + 1 < v.size() && std::isdigit(static_cast<unsigned char>(v[i + 1])))) {
            const size_t begin = i;
            while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
            if (i < v.size() && v[i] == '.')
                for (++i; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]));) ++i;
            if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) return false;
            if (i < v.size() && (IsNamePart(v[i]) || v[i] == '.')) return false;
            if (inFormula) numbers.push_back({begin, i});
        } else if (IsNameStart(c)) {
            while (i < v.size() && IsNamePart(v[i])) ++i;
            name = name || inFormula;
        } else if (std::strchr("+-*/(),", c)) {
            op = op || inFormula;
            ++i;
        } else if (list && (c == '$' || c == ';')) {
            inFormula = c == '$';
            ++i;
        } else if (c == ' ') {
            ++i;
        } else {
            return false;
        }
    }
    return name && op && !numbers.empty();
}

// The formula with each number written otherwise: "56*d" as "056*d", "5.6e1*d" and "+56*d".
std::vector<Case> Forms(const std::string& v)
{
    std::vector<std::pair<size_t, size_t>> numbers;
    Numbers(v, numbers);
    std::string zeros = v, exponent = v, signed_ = v;
    for (size_t k = numbers.size(); k-- > 0;) {
        const size_t begin = numbers[k].first, length = numbers[k].second - begin;
        const std::string number = v.substr(begin, length);
        zeros.insert(begin, "0");
        exponent.replace(begin, length, numberforms::Forms(number).back().text);
        // A sign after a "+" or "-" of its own stands apart: "++" is an increment.
        size_t before = begin;
        while (before > 0 && v[before - 1] == ' ') --before;
        signed_.insert(begin, before > 0 && (v[before - 1] == '+' || v[before - 1] == '-') ? " +" : "+");
    }
    return {{zeros, "leading zeros"}, {exponent, "in exponent form"}, {signed_, "with a sign"}};
}

// The first difference between two calculations' runs, byte for byte but
// for the sequence numbers that number the runs of a calculation and for the
// spelling of a number the engine reads alike (no text counts as handed on
// as written); empty when none.
std::string RunsDiffer(std::vector<hosttest::ScriptRun> a, std::vector<hosttest::ScriptRun> b)
{
    for (std::vector<hosttest::ScriptRun>* runs : {&a, &b})
        for (hosttest::ScriptRun& run : *runs)
            for (hosttest::NamedValues* values : {&run.in, &run.out})
                for (auto& v : *values) v.second = EngineAlike(v.second);
    std::string what;
    return hosttest::CompareRuns(a, {}, b, {}, what) == hosttest::RunsDiffer::kNot ? std::string() : what;
}

} // namespace formulaforms

TEST_F(HostFields, AFormulaInEveryNumberFormGivesTheRunsOfItsPlainText)
{
    using namespace formulaforms;
    Sql sql(db);
    Walks walks(sql, db);
    WalkPlan plan;
    plan.name = "formula walk";
    plan.sample = "every value, one form each";
    plan.stride = 1;
    plan.takes = [](const Leaf& f) {
        std::vector<std::pair<size_t, size_t>> numbers;
        return !f.holdsXml && !f.naming && Numbers(f.value, numbers);
    };
    plan.cases = [](const Leaf& f) { return Forms(f.value); };
    plan.judge = [](Walks& w, const Leaf& f, const Case& c, const Outcome& r) {
        if (r.status != 0) return !Names(r.err, f, c.text) ? kUnnamed : NamesOnce(r.err, f, c.text) ? kReported : kNamedAgain;
        w.note = RunsDiffer(w.Unspoiled(f.comId).runs, r.runs);
        return w.note.empty() ? kSameRuns : kSilent;
    };
    const Tally t = walks.Walk(plan, Leaves(sql));
    // The demo's parameter formulas (KL1's, KZ1's lists, Q1's, JZL1's) and
    // its figure and length formulas inside XML (KL1's and KZ1's other bars,
    // XGJ1's, HJD1's crossing): a walk that finds fewer has lost its way.
    ExpectReach(t, 20, 5);

    // The project's settings, each calculated with the whole project: every run judged.
    std::vector<std::pair<long long, std::string>> settings;
    for (const std::string& r : sql.Rows("SELECT rowid, parmvalue FROM rebar_setting ORDER BY rowid")) {
        const std::vector<std::string> c = leafwalk::Split(r);
        std::vector<std::pair<size_t, size_t>> numbers;
        if (Numbers(c[1], numbers)) settings.push_back({std::stoll(c[0]), c[1]});
    }
    hosttest::RecordedRuns recorded;
    recorded.Take();
    ASSERT_EQ(0, Calc(db).status);
    const std::vector<hosttest::ScriptRun> before = recorded.Take();
    int cases = 0, same = 0, named = 0, silent = 0;
    std::string faults;
    for (size_t k = 0; k < settings.size(); ++k) {
        if (!WholeWalk() && k % 2) continue;
        const std::vector<Case> forms = Forms(settings[k].second);
        for (size_t i = 0; i < forms.size(); ++i) {
            if (!WholeWalk() && i != k / 2 % forms.size()) continue;
            ++cases;
            ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", settings[k].first, forms[i].text));
            const hosttest::HostRun r = Calc(db);
            const std::vector<hosttest::ScriptRun> runs = recorded.Take();
            ASSERT_TRUE(sql.Set("rebar_setting", "parmvalue", settings[k].first, settings[k].second));
            // The runs of the plain formula, or the setting named as written, with its row.
            const std::string differ = RunsDiffer(before, runs);
            if (r.status == 0 && differ.empty()) {
                ++same;
            } else if (r.status != 0 && r.err.find("\"" + forms[i].text + "\"") != std::string::npos &&
                       r.err.find("(rebar_setting row " + std::to_string(settings[k].first) + ")") !=
                           std::string::npos) {
                ++named;
            } else {
                ++silent;
                faults += "rebar_setting row " + std::to_string(settings[k].first) + " = \"" + forms[i].text + "\" (" +
                          forms[i].name + ", was \"" + settings[k].second + "\"): exit " + std::to_string(r.status) + ", " +
                          differ + "\n" + r.err;
            }
        }
    }
    ASSERT_EQ(0, Calc(db).status);
    std::printf("setting-formula walk (%s): %zu formulas, %d cases: %d runs as before, %d named, %d silent\n",
                WholeWalk() ? "whole" : "every other formula, one form each", settings.size(), cases, same, named, silent);
    // The lap and anchorage formulas of the settings (DJ1..., MG1...).
    EXPECT_GE(settings.size(), 18u);
    EXPECT_EQ(0, silent) << faults;
}

// A length, count or weight the bill would leave out (above 1e9, or below 0)
// refuses its component at calc, naming the row and the values it was worked
// out from where they are that large; so does one beyond the int range.
TEST_F(HostFields, RowsTheBillWouldLeaveOutRefuseTheComponent)
{
    struct Case {
        int comId;
        const char* set;   // statements that give the values
        const char* undo;
        std::string says;  // the component's line begins so
        std::string from;  // and holds this
    };
    const std::string worked = "a length or count worked out from its values is out of range: ";
    const Case cases[] = {
        {1006, "UPDATE component_parm SET parmvalue = '2000000000' WHERE com_id = 1006 AND parmname IN ('ln', 'tbkd')",
         "UPDATE component_parm SET parmvalue = CASE parmname WHEN 'ln' THEN '3080' ELSE '1600' END "
         "WHERE com_id = 1006 AND parmname IN ('ln', 'tbkd')",
         worked + "row \"", " (from parameter ln = \"2000000000\", parameter tbkd = \"2000000000\")"},
        {1001, "UPDATE component_input SET value = '2147483647' WHERE com_id = 1001 AND row_no = 1 AND field = 'KC'",
         "UPDATE component_input SET value = '7200' WHERE com_id = 1001 AND row_no = 1 AND field = 'KC'",
         worked, " (from input row 1, KC = \"2147483647\")"},
    };
    Sql sql(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(sql.Exec(c.set));
        const hosttest::HostRun r = Calc(db, std::to_string(c.comId));
        const std::vector<std::string> rows = StoredRows(sql, c.comId);
        ASSERT_TRUE(sql.Exec(c.undo));
        ExpectRefused(r, c.comId, c.says);
        const size_t line = r.err.find("component " + std::to_string(c.comId) + ": " + c.says);
        EXPECT_NE(std::string::npos, r.err.substr(0, r.err.find('\n', line)).find(c.from, line)) << r.err;
        EXPECT_TRUE(rows.empty());
    }
}

// Values at or below 0, empty ones and unknown codes: a size, count or cover
// must be above 0, a code one its rules know, and an empty value needs
// something to stand in for it; offsets, elevations and level differences may
// be negative. A row sets one value (after its statement, with its undo after
// the run); "says" is the host's line on the component, or empty where the
// component must calculate whole.
TEST_F(HostFields, NegativeEmptyAndUnknownValues)
{
    struct Case {
        int comId;
        int row;           // input row, 0 for a parameter
        const char* field;
        const char* value;
        const char* says;
        const char* before = nullptr;   // a statement to run first
        const char* undo = nullptr;
    };
    const Case cases[] = {
        {1051, 0, "A", "-1000", "parameter A = \"-1000\": not above 0"},
        {1051, 0, "A", "", "parameter A = \"\": empty, and nothing stands in for it"},
        // A section the span would read as another ("5*650"), a cantilever length it
        // would not find, an extension the beam would evaluate to 0.
        {1001, 1, "JM", "300.5*650", "input row 1, JM = \"300.5*650\": not in the field's form"},
        {1001, 1, "A1", "( 1200 )", "input row 1, A1 = \"( 1200 )\": not in the field's form"},
        {1001, 0, "srcd1", "Ln/3+5*d", "parameter srcd1 = \"Ln/3+5*d\": not an arithmetic formula"},
        {1031, 2, "gs", "-1", "input row 2, gs = \"-1\": below 0"},
        {1003, 1, "GJLB", "2.5", "input row 1, GJLB = \"2.5\": not a whole number"},
        {1001, 1, "KC", "", "input row 1, KC = \"\": empty, and nothing stands in for it"},
        {1006, 0, "tblx", "ZZ", "parameter tblx = \"ZZ\": not in the field's form"},
        {1006, 0, "tblx", "", "parameter tblx = \"\": empty"},
        {1071, 0, "PMLX", "-1000", "parameter PMLX = \"-1000\": not a code the rules know"},
        // A stirrup notation of the drawn lintel no form reads: its reader says so.
        {1081, 0, "kj", "A6@15O(2)", "parameter kj = \"A6@15O(2)\": not a bar text of its item's form"},
        // The strip matches its crossing kinds as written; its width is a size.
        {1082, 1, "comtype", " 2", "input row 1, comtype = \" 2\": not in the field's form"},
        {1082, 2, "hjdk", "0", "input row 2, hjdk = \"0\": not above 0"},
        {1087, 2, "Ln", "", "input row 2, Ln = \"\": empty, and nothing stands in for it"},
        // A bend that is no length.
        {1086, 0, "X_wzcd", "0$x;0$200", "parameter X_wzcd = \"0$x;0$200\": not in the field's form"},
        {1031, 0, "BZWZ", "9", "parameter BZWZ = \"9\": not a code the rules know"},
        // Single-cantilever bars measured from nowhere (the slab's row 3 has them).
        {1031, 0, "BZWZ", "", "parameter BZWZ = \"\": empty, and nothing stands in for it"},
        {1003, 0, "QIANGCD", "3000|x", "parameter QIANGCD = \"3000|x\": not in the field's form"},
        // A span's bars of no category.
        {1003, 6, "GJLB", "0", "input row 6, GJLB = \"0\": not in the field's form",
         "INSERT INTO component_input VALUES (1003, 6, 'GJXX', 'C12@200'), (1003, 6, 'GJLB', '1')",
         "DELETE FROM component_input WHERE com_id = 1003 AND row_no = 6"},
        // A concrete grade is one of the rules' list, with its "C" or its digits alone.
        {1001, 0, "TQD", "C33", "parameter TQD = \"C33\": not a code the rules know"},
        {1001, 0, "TQD", "33", "parameter TQD = \"33\": not a code the rules know"},
        {1001, 0, "TQD", "30", ""},
        // Support widths are lengths: a negative one is below 0, as any negative
        // length (KL1's and JZL1's supports).
        {1001, 1, "A1", "-300", "input row 1, A1 = \"-300\": below 0"},
        {1001, 3, "A4", "-300(1500)", "input row 3, A4 = \"-300(1500)\": below 0"},
        {1011, 1, "A2", "-300", "input row 1, A2 = \"-300\": below 0"},
        {1021, 1, "JMLX", "99999", "input row 1, JMLX = \"99999\": not a code the rules know"},
        {1021, 1, "JMLX", "", "input row 1, JMLX = \"\": empty, and nothing stands in for it"},
        // A storey above the first needs its height; every floor its section, as the floors read it.
        {1002, 2, "cg", "0", "input row 2, cg = \"0\": not above 0"},
        // The first floor is the lowest: stored first, the top floor needs its height.
        {1002, 1, "cg", "0", "input row 1, cg = \"0\": not above 0",
         "UPDATE component_input SET row_no = row_no + 10 WHERE com_id = 1002; "
         "UPDATE component_input SET row_no = 15 - row_no WHERE com_id = 1002",
         "UPDATE component_input SET row_no = row_no + 10 WHERE com_id = 1002; "
         "UPDATE component_input SET row_no = 15 - row_no WHERE com_id = 1002"},
        {1002, 3, "cg", "", "input row 3, cg = \"\": empty, and nothing stands in for it"},
        {1002, 1, "jmcc", "", "input row 1, jmcc = \"\": empty, and nothing stands in for it"},
        {1002, 2, "jmcc", "600 * 500", "input row 2, jmcc = \"600 * 500\": not in the field's form"},
        // A frame column's non-connection lengths vary by floor; the lap forms are a table.
        {1002, 0, "xlccd", "max(Hn/6,Hc,500)",
         "parameter xlccd = \"max(Hn/6,Hc,500)\": not a list of code$formula entries"},
        {1002, 0, "DJXS", "2", "parameter DJXS = \"2\": not a data table"},
        // The drawn cap's punching-shear stirrups: a text no form reads gives no
        // stirrup, and is said to.
        {1085, 0, "ytgj", "A8@1OO(2)", "shape parameter ytgj = \"A8@1OO(2)\": not a bar text of its item's form"},
        // Elevations and level differences (the demo's foundation beam and
        // column stand at negative elevations already).
        {1002, 1, "dibg", "-3", ""},
        {1032, 1, "gc1", "-300", "", "INSERT INTO component_input VALUES (1032, 1, 'gc1', '')",
         "DELETE FROM component_input WHERE com_id = 1032 AND field = 'gc1'"},
        // An empty span length takes the span's "hc"; an empty grade is the rules' own.
        {1001, 3, "KC", "", "", "INSERT INTO component_input VALUES (1001, 3, 'hc', '7000')",
         "DELETE FROM component_input WHERE com_id = 1001 AND field = 'hc'"},
        {1001, 0, "TQD", "", ""},
    };
    Sql sql(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.field + " = \"" + c.value + "\"");
        if (c.before) {
            ASSERT_TRUE(sql.Exec(c.before));
        }
        const std::vector<Leaf> fields = Leaves(sql);
        const Leaf* f = Stored(fields, c.comId, c.row, c.field);
        ASSERT_NE(nullptr, f);
        ASSERT_TRUE(sql.Set(f->table, f->column, f->rowid, c.value));
        const hosttest::HostRun r = Calc(db, std::to_string(c.comId));
        ASSERT_TRUE(leafwalk::Restore(sql, *f));
        if (c.undo) {
            ASSERT_TRUE(sql.Exec(c.undo));
        }
        if (!*c.says) {
            EXPECT_EQ(0, r.status) << r.err;
            continue;
        }
        ExpectRefused(r, c.comId, c.says);
    }
}

// Numbers at the ends of the int range, in which sizes, lengths and counts are
// held, and just beyond them. A value the int cannot hold is refused, naming
// its field; the largest ones it holds calculate whole (each row as long as
// the values make it, none lost) or refuse the component when a length or
// count worked out from them leaves the range, or a row leaves what the bill
// counts (1e9). Never rows lost or held at the
// end of the range with exit 0 (the sanitizer build stops at any overflow).
TEST_F(HostFields, NumbersAtAndBeyondTheIntRange)
{
    struct Case {
        int comId;
        int row;           // input row, 0 for a parameter
        const char* field;
        const char* value;
        const char* says;  // the host's line on the component; empty: it calculates whole
        const char* bar = nullptr;   // a row that must be at least
        double length = 0;           // this long (mm)
    };
    const char kWorkedOut[] = "a length or count worked out from its values is out of range: ";
    const std::string beyond = "out of range";
    const Case cases[] = {
        // The span length of the demo's beam: 800000000 adds up with the other
        // spans inside the range; the largest span does not.
        {1001, 1, "KC", "800000000", "", "1.上通长筋 1", 800000000 + 6000 + 7200},
        {1001, 1, "KC", "2147483647", kWorkedOut},
        {1001, 1, "KC", "2147483648", "input row 1, KC = \"2147483648\": out of range"},
        {1001, 1, "KC", "3000000000", "input row 1, KC = \"3000000000\": out of range"},
        {1001, 1, "KC", "3e9", "input row 1, KC = \"3e9\": out of range"},
        {1001, 1, "JM", "300*99999999999", "input row 1, JM = \"300*99999999999\": out of range"},
        {1001, 1, "JM", "2147483648*650", "input row 1, JM = \"2147483648*650\": out of range"},
        {1001, 1, "A1", "-2147483649", "input row 1, A1 = \"-2147483649\": out of range"},
        {1001, 1, "A1", "2147483647", kWorkedOut},
        {1001, 0, "srcd1", "Ln/3+2147483648", "parameter srcd1 = \"Ln/3+2147483648\": out of range"},
        // A column's floor heights add up to its total height.
        {1002, 2, "cg", "1073741823", ""},
        {1002, 2, "cg", "2147483647", kWorkedOut},
        {1002, 2, "cg", "2147483648", "input row 2, cg = \"2147483648\": out of range"},
        // A wall's storey height: its vertical bars are as long as it says.
        {1061, 0, "cg", "800000000", "", "外侧竖向钢筋", 800000000.0},
        {1061, 0, "cg", "2147483647", kWorkedOut},
        {1061, 0, "cg", "2147483648", "parameter cg = \"2147483648\": out of range"},
        // A bar text's counts and spacings, a slab's range, a drawn shape.
        {1002, 1, "jdygj", "C10@2147483648", "input row 1, jdygj = \"C10@2147483648\": out of range"},
        {1031, 1, "gjxx", "C10@2147483648", "input row 1, gjxx = \"C10@2147483648\": out of range"},
        {1001, 1, "XBGJ", "4c2147483648", "input row 1, XBGJ = \"4c2147483648\": out of range"},
        {1071, 0, "szj", "2147483647C12", kWorkedOut},
        {1071, 0, "szj", "2147483648C12", "parameter szj = \"2147483648C12\": out of range"},
        {1031, 1, "fbfw", "2147483647", ""},
        {1085, 0, "B", "2147483648", "shape parameter B = \"2147483648\": out of range"},
    };
    Sql sql(db);
    std::map<int, size_t> rowsBefore;
    for (const Case& c : cases)
        if (!rowsBefore.count(c.comId)) rowsBefore[c.comId] = StoredRows(sql, c.comId).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.field + " = \"" + c.value + "\"");
        const std::vector<Leaf> fields = Leaves(sql);
        const Leaf* f = Stored(fields, c.comId, c.row, c.field);
        ASSERT_NE(nullptr, f);
        ASSERT_TRUE(sql.Set(f->table, f->column, f->rowid, c.value));
        const hosttest::HostRun r = Calc(db, std::to_string(c.comId));
        const std::vector<std::string> rows = StoredRows(sql, c.comId);
        ASSERT_TRUE(leafwalk::Restore(sql, *f));
        if (!*c.says) {
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_EQ(rowsBefore[c.comId], rows.size());
            if (c.bar) {
                EXPECT_GE(RowLength(rows, c.bar), c.length);
            }
            continue;
        }
        ExpectRefused(r, c.comId, c.says);
        EXPECT_TRUE(rows.empty());
    }
}

} // namespace
