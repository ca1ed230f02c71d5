// Values the calculation cannot read, set in the demo project and calculated
// by the host in this process. The walk spoils every named value of the
// tables that hold the demo's components (parameters, input-row cells,
// attributes, drawn shape parameters, each whole) one at a time, with a number that is none and with a text nothing can parse: the
// host either reports it (exit 1, a line naming the component, the field and
// the value) or the component's rows come out byte for byte as before. A
// spoiled value that changes rows with exit 0 is a bar the surveyor cannot
// trust. A table adds values at or below 0, empty ones and unknown codes.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LeafWalk.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "platform/mfc/CString.h"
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

// The whole walk is over a thousand calculations: its sample (WholeWalk)
// takes every other field with one of the two values in turn.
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

// Whether standard error has a line on the component that names the value's
// field (or its row's name), its row when it has one, and the value.
bool Names(const std::string& err, const Leaf& f, const std::string& value)
{
    std::istringstream in(err);
    const std::string head = "component " + std::to_string(f.comId) + ": ";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, head.size(), head) != 0 || line.find(value) == std::string::npos) continue;
        if (f.row && line.find("row " + std::to_string(f.row)) == std::string::npos) continue;
        for (const std::string& name : f.names)
            if (!name.empty() && HasWord(line, name)) return true;
    }
    return false;
}

constexpr char kLowerCase[] = "lower case";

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

    tavrintest::SysDataFolder dir{"tavrin-fields"};
    tavrintest::WorkingFolder here{dir.str()};
    const std::string db = (dir / "p.db").string();
    std::set<std::string> written;
};

TEST_F(HostFields, EveryUnreadableValueIsReportedOrChangesNoRow)
{
    Sql sql(db);
    std::map<int, std::vector<std::string>> before;
    // The named values, each whole (a data set's XML too).
    std::vector<Leaf> fields;
    for (const Leaf& f : Leaves(sql))
        if (f.top) fields.push_back(f);
    for (const Leaf& f : fields) {
        if (before.count(f.comId)) continue;
        before[f.comId] = StoredRows(sql, f.comId);
        // Alone, unspoiled, a component gives the rows of the whole run.
        const hosttest::HostRun alone = Calc(db, std::to_string(f.comId));
        ASSERT_EQ(0, alone.status) << alone.err;
        ASSERT_EQ(before[f.comId], StoredRows(sql, f.comId)) << f.comId;
    }

    const auto start = std::chrono::steady_clock::now();
    const bool whole = WholeWalk();
    int cases = 0, reported = 0, unnamed = 0, unchanged = 0, silent = 0;
    std::string faults;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Leaf& f = fields[i];
        if (!whole && i % 2) continue;
        for (const std::string bad : {"NaN", "(((("}) {
            if (f.value == bad || (!whole && (bad == "NaN") != (i / 2 % 2 == 0))) continue;
            ++cases;
            ASSERT_TRUE(sql.Set(f.table, f.column, f.rowid, bad));
            const hosttest::HostRun r = Calc(db, std::to_string(f.comId));
            ASSERT_TRUE(leafwalk::Restore(sql, f));
            std::ostringstream where;
            where << f.comId << " " << f.path << " = " << bad;
            if (r.status != 0) {
                if (Names(r.err, f, bad)) {
                    ++reported;
                    continue;
                }
                ++unnamed;
                faults += "exit " + std::to_string(r.status) + " without naming the field: " + where.str() + "\n" + r.err;
                continue;
            }
            std::vector<std::string> rows = StoredRows(sql, f.comId);
            if (IsFreeText(f.names[0])) {
                const std::string was = f.value == kNull ? "" : f.value;
                for (std::string& row : rows)
                    for (size_t at = row.find(bad); at != std::string::npos; at = row.find(bad, at + was.size()))
                        row.replace(at, bad.size(), was);
            }
            if (rows == before[f.comId]) {
                ++unchanged;
                continue;
            }
            ++silent;
            faults += "rows changed, exit 0: " + where.str() + "\n";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("field walk (%s): %zu fields, %d cases: %d reported, %d exit 1 without the field, %d unchanged, "
                "%d changed silently (%.1f s)\n",
                whole ? "whole" : "every other field, one value each", fields.size(), cases, reported, unnamed, unchanged, silent, seconds);
    EXPECT_EQ(0, silent + unnamed) << faults;
}

// Whether a value is a bar text, by its shape: a grade letter and its
// diameter, with the notation's counts, spacings, legs and separators (no
// data table, no word).
bool IsBarText(const std::string& value)
{
    static const std::regex bar("[NGng]?\\d*[A-Ga-g]\\d+(\\.\\d+)?([-@#*/+();\\s]|[NGng]?\\d*[A-Ga-g]\\d+|\\d)*");
    return std::regex_match(value, bar);
}

// A slip in typing a bar text: its name, and the text it gives.
struct Slip {
    const char* name;
    std::string text;
};

// The typing slips of a bar text. A slip has no case where the text has no
// place for it (no zero to mistype, no separator to double).
std::vector<Slip> Slips(const std::string& text)
{
    auto digit = [&text](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    std::vector<Slip> slips;
    const size_t zero = text.rfind('0');
    if (zero != std::string::npos) slips.push_back({"letter O", std::string(text).replace(zero, 1, "O")});
    const size_t last = text.find_last_of("0123456789");
    if (last != std::string::npos) slips.push_back({"comma", std::string(text).insert(last, ",")});
    // After the first digit of the last number of two digits or more: "C10@150" gives "C10@1e50".
    size_t run = std::string::npos;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (digit(i) && digit(i + 1) && (i == 0 || !digit(i - 1))) run = i;
    if (run != std::string::npos) slips.push_back({"exponent", std::string(text).insert(run + 1, "e")});
    // A count of bars with decimals: "4C16" gives "4.5C16", "C10@150" "2.5C10@150".
    const bool prefixed = text.size() > 1 && std::strchr("NGng", text[0]) && digit(1);
    const size_t grade = text.find_first_of("ABCDEFGabcdefg", prefixed ? 1 : 0);
    const bool counted = grade != std::string::npos && grade > 0 && digit(grade - 1);
    if (grade != std::string::npos)
        slips.push_back({"decimal count", counted ? std::string(text).insert(grade, ".5") : std::string(text).insert(grade, "2.5")});
    slips.push_back({"trailing word", text + " abc"});
    // Full-width forms an input method gives: "C10＠150", "C10@1，50", "Ｃ10@150".
    const size_t at = text.find('@');
    if (at != std::string::npos) slips.push_back({"full-width @", std::string(text).replace(at, 1, "\xEF\xBC\xA0")});
    if (last != std::string::npos) slips.push_back({"full-width comma", std::string(text).insert(last, "\xEF\xBC\x8C")});
    if (grade != std::string::npos) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[grade])));
        const std::string wide = {'\xEF', '\xBC', static_cast<char>(0xA1 + (upper - 'A'))};
        slips.push_back({"full-width letter", std::string(text).replace(grade, 1, wide)});
    }
    const size_t separator = text.find_first_of("@+/;*#-");
    if (separator != std::string::npos)
        slips.push_back({"doubled separator", std::string(text).insert(separator, 1, text[separator])});
    if (grade != std::string::npos && digit(grade + 1)) {
        size_t end = grade + 1;
        while (digit(end) || text[end] == '.') ++end;
        slips.push_back({"missing diameter", std::string(text).erase(grade + 1, end - grade - 1)});
    }
    if (run != std::string::npos) slips.push_back({"blank inside a number", std::string(text).insert(run + 1, " ")});
    slips.push_back({"unit suffix", text + "mm"});
    const std::string lower = leafwalk::Lower(text);
    if (lower != text) slips.push_back({kLowerCase, lower});
    return slips;
}

// A slip in typing a bar text is read as some other bar (LB1's "C10@15O" as
// spacing 15: ten times the bars). The walk takes every bar text the demo's
// components hold, nested ones in XML at any depth included, and every slip
// of each. Each case must end reported (exit 1, a line naming the component,
// the value's field and the slipped text or its "+" piece), unchanged (rows
// byte for byte, and the value is unused: emptied, it changes no row either),
// or with the rows of the text the slip stands for (lower case read as upper
// case). Under the sanitizers each bar
// text takes one slip in turn, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostFields, EveryTypingSlipInEveryBarTextIsReported)
{
    Sql sql(db);
    const std::vector<Leaf> leaves = Leaves(sql);
    std::map<int, std::vector<std::string>> before;
    for (const Leaf& f : leaves)
        if (!before.count(f.comId)) before[f.comId] = StoredRows(sql, f.comId);
    const auto start = std::chrono::steady_clock::now();
    const bool whole = WholeWalk();
    int found = 0, barTexts = 0, cases = 0, reported = 0, unchanged = 0, intended = 0, silent = 0, unnamed = 0;
    std::string faults;
    for (const Leaf& f : leaves) {
        if (f.holdsXml) continue;
        ++found;
        if (f.naming || !IsBarText(f.value)) continue;
        const std::vector<Slip> slips = Slips(f.value);
        const size_t one = static_cast<size_t>(barTexts++) % slips.size();
        for (size_t k = 0; k < slips.size(); ++k) {
            if (!whole && k != one) continue;
            const Slip& slip = slips[k];
            ++cases;
            ASSERT_TRUE(leafwalk::Put(sql, f, slip.text));
            const hosttest::HostRun r = Calc(db, std::to_string(f.comId));
            const std::vector<std::string> rows = StoredRows(sql, f.comId);
            ASSERT_TRUE(leafwalk::Restore(sql, f));
            // The line may name the whole text, or the piece between "+" that holds the slip.
            std::vector<std::string> said = {slip.text};
            std::istringstream pieces(slip.text);
            for (std::string piece; std::getline(pieces, piece, '+');)
                if (piece != slip.text && ("+" + f.value + "+").find("+" + piece + "+") == std::string::npos) said.push_back(piece);
            bool named = false;
            for (const std::string& value : said)
                named = named || Names(r.err, f, value) || Names(r.err, f, leafwalk::Upper(value));
            // Rows as before show the value unused only where the value emptied leaves them so
            // too; a value read without the slip's text (a word dropped) is not unused.
            auto unused = [&] {
                EXPECT_TRUE(leafwalk::Put(sql, f, ""));
                const hosttest::HostRun empty = Calc(db, std::to_string(f.comId));
                const bool same = empty.status == 0 && StoredRows(sql, f.comId) == before[f.comId];
                EXPECT_TRUE(leafwalk::Restore(sql, f));
                return same;
            };
            if (r.status == 1 && named) {
                ++reported;
            } else if (r.status == 0 && rows == before[f.comId] && slip.name == kLowerCase) {
                ++intended;
            } else if (r.status == 0 && rows == before[f.comId] && unused()) {
                ++unchanged;
            } else if (r.status == 0 && slip.name == kLowerCase && [&] {
                           // The rows of the upper-case text.
                           EXPECT_TRUE(leafwalk::Put(sql, f, leafwalk::Upper(f.value)));
                           Calc(db, std::to_string(f.comId));
                           const std::vector<std::string> meant = StoredRows(sql, f.comId);
                           EXPECT_TRUE(leafwalk::Restore(sql, f));
                           return meant == rows;
                       }()) {
                ++intended;
            } else {
                ++silent;
                unnamed += r.status != 0;
                const std::string line = "component " + std::to_string(f.comId) + ": " + f.path + " = \"" + slip.text +
                                         "\" (" + slip.name + "): exit " + std::to_string(r.status) +
                                         (r.status != 0 ? " without naming it"
                                          : rows == before[f.comId] ? ", rows as before, the value read without it"
                                                                    : ", rows changed") + "\n";
                faults += line + r.err;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("typing-slip walk (%s): %d leaves found, %d bar texts, %d cases: %d reported, %d unchanged, "
                "%d same as intended, %d silent (%d exit 1 without naming the value) (%.1f s)\n",
                whole ? "whole" : "one slip per bar text", found, barTexts, cases, reported, unchanged, intended, silent,
                unnamed, seconds);
    ASSERT_GT(barTexts, 0);
    EXPECT_TRUE(faults.empty()) << faults;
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
    // The values that say how their row's value reaches the scripts, where that is as a number.
    std::vector<Leaf> numbers;
    for (const Leaf& f : Leaves(sql))
        if (f.column == "datatype" && (f.value == "2" || f.value == "5")) numbers.push_back(f);
    ASSERT_FALSE(numbers.empty());
    const bool whole = WholeWalk();
    std::map<int, std::vector<std::string>> before;
    std::string faults;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Leaf& n = numbers[i];
        if (!whole && i % 2) continue;
        if (!before.count(n.comId)) before[n.comId] = StoredRows(sql, n.comId);
        ASSERT_TRUE(leafwalk::Put(sql, n, "1"));
        const hosttest::HostRun r = Calc(db, std::to_string(n.comId));
        const std::vector<std::string> rows = StoredRows(sql, n.comId);
        ASSERT_TRUE(leafwalk::Restore(sql, n));
        const std::string where = std::to_string(n.comId) + " " + n.path;
        if (r.status != 0)
            faults += "exit " + std::to_string(r.status) + ": " + where + "\n" + r.err;
        else if (rows != before[n.comId])
            faults += "rows changed, exit 0: " + where + "\n";
    }
    EXPECT_EQ("", faults);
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
        {1001, 0, "srcd1", "Ln/3+5*d", "parameter srcd1 = \"Ln/3+5*d\": not in the field's form"},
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
        {1001, 0, "TQD", "C33", "parameter TQD = \"C33\": not a code the rules know"},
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
        // Offsets, elevations and level differences (the demo's foundation beam and
        // column stand at negative elevations already).
        {1001, 1, "A1", "-50", ""},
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
