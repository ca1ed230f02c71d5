// A drawn or wizard component's values are judged by what they work out to,
// wherever the check, the engine or a run works them out: a size of its shape
// (a parameter, a shape parameter, an entry of a list of values kept inside a
// value, as a figure's dimensions), and a length or count formula of one of
// its tables, each written as a formula of the component's other values.
// One that works out at or below 0 where its field may not, or to no finite
// number, or that names what nothing has ("abc"), is named once at its place,
// as written, and the component keeps no rows; a length, cover or count that
// works out to 0 calculates as "0" does. The values are every such value of
// the demo's drawn and wizard components, found in the project's data.
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "WholeWalk.h"
#include "frame/CFieldCheck.h"
#include "platform/base/qvcommon.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

// One value of a component, where the project stores it.
struct Value
{
    int comId;
    std::string table, column;
    std::string rowid;
    std::string stored; // the stored text, whole
    size_t at, length;  // the value's place in it
    std::string name;   // the name its line ends its place with
    std::string place;  // how its line's place begins ("parameter qtgj", "shape parameter B")
    bool whole;         // the line quotes the stored text whole, the value as a piece of it after the problem
    enum Kind { kSize, kNotNegative, kTableFormula } kind;
    std::string other;  // another value of the component it is written of
};

// The formulas each value is written as, and what is said of it.
struct Written
{
    std::string formula;
    const char* size;     // the problem of a size; "" the rows of plain
    const char* bounded;  // of a length, cover or count
    std::string plain;    // the number it works out to, where it is one
};

std::vector<Written> Cases(const std::string& x)
{
    return {{x + "-" + x, "not above 0", "", "0"},
            {x + "-" + x + "-5", "not above 0", "below 0", "-5"},
            {x + "/(" + x + "-" + x + ")", "not a finite number", "not a finite number", ""},
            {"abc", "not a number", "not a number", ""}};
}

// XML as a value keeps it, raw or escaped once inside a cell.
const char kOpen[] = "(?:<|&lt;)", kClose[] = "(?:>|&gt;)", kQuote[] = "(?:\"|&quot;)";

std::string Cell(const std::string& column)
{
    return std::string(kOpen) + "Col name=" + kQuote + column + kQuote + kClose;
}

// A plain number above 0.
bool Positive(const std::string& text)
{
    return std::regex_match(text, std::regex("[1-9][0-9]*(\\.[0-9]+)?"));
}

class HostDrawnFormulas : public hosttest::DemoCases
{
protected:
    HostDrawnFormulas() : DemoCases("tavrin-drawn-formulas") {}

    struct Outcome
    {
        int status;
        std::vector<std::string> lines, rows;
    };

    Outcome With(const Value& v, const std::string& text)
    {
        std::string changed = v.stored;
        changed.replace(v.at, v.length, text);
        HostRun r{0, {}};
        std::vector<std::string> rows =
            RowsAfter(v.comId,
                      "UPDATE " + v.table + " SET " + v.column + " = " + hosttest::SqlText(changed) +
                          " WHERE rowid = " + v.rowid,
                      r);
        return {r.status, hosttest::LinesOf(r.err, v.comId), std::move(rows)};
    }

    // The components calculated by the graphic method (drawn) or the wizard:
    // a component of plane notation has input rows.
    std::vector<std::string> DrawnAndWizard(Sql& sql)
    {
        return sql.Rows("SELECT c.id || '|' || c.com_type || '|' || (c.id IN (SELECT com_id FROM component_drawing)) "
                        "FROM component c WHERE c.id IN (SELECT com_id FROM component_drawing) OR c.id NOT IN "
                        "(SELECT com_id FROM component_input) ORDER BY c.id");
    }

    std::vector<Value> Values()
    {
        Sql sql(demo);
        std::vector<Value> values;
        for (const std::string& c : DrawnAndWizard(sql)) {
            const size_t a = c.find('|'), b = c.find('|', a + 1);
            const int comId = std::stoi(c.substr(0, a)), type = std::stoi(c.substr(a + 1, b - a - 1));
            const bool drawn = c.substr(b + 1) == "1";
            const CFieldCheck::Method method = drawn ? CFieldCheck::kGraphicMethod : CFieldCheck::kComponentMethod;
            // Its values of both tables: rowid, table, name, value, message.
            std::vector<std::vector<std::string>> rows;
            for (const char* table : {"component_parm", "component_vector"}) {
                const std::string message = std::string(table) == "component_parm" ? "invalid_msg" : "msginfo";
                for (const std::string& r : sql.Rows("SELECT rowid, parmname, parmvalue, " + message + " FROM " + table +
                                                         " WHERE com_id = ?1 ORDER BY seq",
                                                     comId)) {
                    std::vector<std::string> cells{table};
                    for (size_t from = 0, to;; from = to + 1) {
                        to = r.find('\x1f', from);
                        cells.push_back(r.substr(from, to == std::string::npos ? std::string::npos : to - from));
                        if (to == std::string::npos) break;
                    }
                    rows.push_back(cells);
                }
            }
            // A bounded size of the component, holding a number, that others may be written of.
            auto bounded = [&](const std::string& name, CFieldCheck::Kind* kind) {
                const CFieldCheck::Rule* rule = CFieldCheck::Find(type, CFieldCheck::kParameter, CString(name.c_str()));
                if (!rule || (rule->kind != CFieldCheck::kSize && rule->kind != CFieldCheck::kNotNegative)) return false;
                if (rule->method != CFieldCheck::kEitherMethod && rule->method != method) return false;
                if (kind) *kind = rule->kind;
                return true;
            };
            auto otherSize = [&](const std::string& not_) {
                for (const auto& r : rows)
                    if (r[2] != not_ && bounded(r[2], nullptr) && Positive(r[3])) return r[2];
                return std::string();
            };
            for (const auto& r : rows) {
                const std::string& table = r[0];
                const bool shape = table == "component_vector";
                CFieldCheck::Kind kind;
                // A size of the component's own.
                if (bounded(r[2], &kind)) {
                    const std::string other = otherSize(r[2]);
                    if (!other.empty())
                        values.push_back({comId, table, "parmvalue", r[1], r[3], 0, r[3].size(), r[2],
                                          (shape ? "shape parameter " : "parameter ") + r[2], false,
                                          kind == CFieldCheck::kSize ? Value::kSize : Value::kNotNegative, other});
                }
                // The values of the tables it keeps, in its value or its message.
                for (int col : {3, 4}) {
                    const std::string& text = r[col];
                    const std::string column = col == 3 ? "parmvalue" : (shape ? "msginfo" : "invalid_msg");
                    const std::string place = (shape ? "shape parameter " : "parameter ") + r[2];
                    // A list's entries: the dimensions of a figure, a section or a crossing.
                    const std::regex entry(Cell("parmName") + "([^<&]*)" + kOpen + "/Col" + kClose + Cell("ParmValue") +
                                               "([^<&]*)" + kOpen + "/Col" + kClose,
                                           std::regex::icase);
                    std::vector<std::smatch> entries;
                    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
                        entries.push_back(*it);
                    for (const std::smatch& e : entries) {
                        if (!Positive(e[2])) continue;
                        // Another entry of the list, else a size of the component.
                        std::string other;
                        for (const std::smatch& o : entries)
                            if (o[1] != e[1] && Positive(o[2]) && other.empty()) other = o[1];
                        if (other.empty()) other = otherSize("");
                        values.push_back({comId, table, column, r[1], text, static_cast<size_t>(e.position(2)),
                                          static_cast<size_t>(e.length(2)), e[1], place, false, Value::kSize, other});
                    }
                    // A table's length and count formulas.
                    const std::regex formula(Cell("(LenValue|SLValue|JTFormula)") + "([^<&]*)" + kOpen + "/Col" + kClose);
                    for (auto it = std::sregex_iterator(text.begin(), text.end(), formula); it != std::sregex_iterator();
                         ++it) {
                        const std::smatch& f = *it;
                        std::smatch name;
                        const std::string written = f[2];
                        if (!std::regex_search(written, name, std::regex("\\b[A-Za-z_][A-Za-z0-9_]*(?![A-Za-z0-9_(])")))
                            continue;
                        values.push_back({comId, table, column, r[1], text, static_cast<size_t>(f.position(2)),
                                          static_cast<size_t>(f.length(2)), f[1], place, false, Value::kTableFormula,
                                          name[0]});
                    }
                    // A shape row's "length|count" pieces.
                    if (col == 4 && shape && text.find('|') != std::string::npos && text.find('<') == std::string::npos) {
                        for (size_t from = 0, piece = 0; piece < 2; ++piece) {
                            const size_t bar = text.find('|', from);
                            const std::string written = text.substr(from, bar == std::string::npos ? bar : bar - from);
                            std::smatch name;
                            if (std::regex_search(written, name, std::regex("\\b[A-Za-z_][A-Za-z0-9_]*(?![A-Za-z0-9_(])")))
                                values.push_back({comId, table, column, r[1], text, from, written.size(), "msginfo",
                                                  place, true, Value::kTableFormula, name[0]});
                            if (bar == std::string::npos) break;
                            from = bar + 1;
                        }
                    }
                }
            }
        }
        return values;
    }
};

// A value as a line quotes it: a long one cut after 40 characters.
std::string Shown(const std::string& value)
{
    const CString wide(value.c_str());
    return wide.GetLength() <= 40 ? value : CString(wide.Left(40) + L"...").ToUtf8();
}

// Whether a line names a value as the pattern says: exactly, or (inside a
// value) its place, a way down ending with its name where "*" stands, then
// the rest; a pattern that ends at ": " takes any problem.
bool NamedAt(const std::string& line, const std::string& pattern, bool own)
{
    const bool anyProblem = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ": ") == 0;
    if (own) return anyProblem ? line.rfind(pattern, 0) == 0 : line == pattern;
    const size_t star = pattern.find('*');
    const std::string head = pattern.substr(0, star), tail = " " + pattern.substr(star + 1);
    if (line.rfind(head, 0) != 0) return false;
    const size_t at = line.find(tail, head.size());
    return at != std::string::npos && (anyProblem || at + tail.size() == line.size());
}

// Rows alike but where a row of the plain "0" holds 0 and the formula's row
// holds the formula with its values put in, which works out to 0 ("700-700").
bool SameBut0(const std::vector<std::string>& plain, const std::vector<std::string>& got)
{
    if (plain.size() != got.size()) return false;
    auto cells = [](const std::string& row) {
        std::vector<std::string> out;
        for (size_t from = 0, to;; from = to + 1) {
            to = row.find('\x1f', from);
            out.push_back(row.substr(from, to == std::string::npos ? std::string::npos : to - from));
            if (to == std::string::npos) return out;
        }
    };
    for (size_t r = 0; r < plain.size(); ++r) {
        const std::vector<std::string> p = cells(plain[r]), g = cells(got[r]);
        if (p.size() != g.size()) return false;
        for (size_t c = 0; c < p.size(); ++c) {
            if (p[c] == g[c]) continue;
            double value = 1;
            if (p[c] != "0" || !std::regex_match(g[c], std::regex("[0-9.+*/() -]+")) ||
                !qvcommon::Evaluate(CString(g[c].c_str()).GetString(), value) || value != 0)
                return false;
        }
    }
    return true;
}

// Every size, length formula and count formula of the demo's drawn and
// wizard components, written as a formula of another of the component's
// values that works out to 0, below 0 or to no finite number, and as "abc":
// named once at its place, as written, never calculated with other rows; a
// length, cover or count of 0 calculates as "0" does.
TEST_F(HostDrawnFormulas, EveryShapeSizeAndTableFormulaIsJudgedByWhatItWorksOutTo)
{
    const std::vector<Value> values = Values();
    // Not vacuous: shape parameters, parameters, entries of lists and table formulas.
    size_t shapes = 0, entries = 0, formulas = 0;
    for (const Value& v : values) {
        const bool own = v.at == 0 && v.length == v.stored.size();
        shapes += own && v.table == "component_vector";
        entries += !own && v.kind == Value::kSize;
        formulas += v.kind == Value::kTableFormula;
    }
    EXPECT_GE(shapes, 4u);
    EXPECT_GE(entries, 4u);
    EXPECT_GE(formulas, 6u);

    const bool whole = hosttest::WholeWalk();
    size_t walked = 0, named = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const std::vector<Written> cases = Cases(v.other);
        for (size_t k = 0; k < cases.size(); ++k) {
            // Sampled: one case of each value, in turn.
            if (!whole && k != i % cases.size()) continue;
            const Written& w = cases[k];
            const char* problem = v.kind == Value::kSize ? w.size : w.bounded;
            SCOPED_TRACE(std::to_string(v.comId) + " " + v.place + " " + v.name + " = " + w.formula);
            const Outcome got = With(v, w.formula);
            ++walked;
            // Its line's place, and what it ends with.
            std::string quoted = w.formula, after;
            if (v.whole) {
                quoted = v.stored;
                quoted.replace(v.at, v.length, w.formula);
                after = " (in \"" + w.formula + "\")";
            }
            const bool own = v.at == 0 && v.length == v.stored.size();
            const std::string as = (own ? v.place : v.place + "*" + v.name) + " = \"" + Shown(quoted) + "\": ";
            if (!*problem) {
                // 0 where 0 is a value: it calculates as "0" does; a reader
                // that takes the value only as a number written plainly names
                // it, at its place, as written.
                if (v.kind == Value::kNotNegative && got.lines.size() == 1 && NamedAt(got.lines[0], as, own)) {
                    EXPECT_EQ(1, got.status);
                    EXPECT_TRUE(got.rows.empty());
                    continue;
                }
                const Outcome plain = With(v, w.plain);
                EXPECT_EQ(plain.status, got.status);
                EXPECT_EQ(plain.lines, got.lines);
                EXPECT_TRUE(SameBut0(plain.rows, got.rows)) << ::testing::PrintToString(got.rows);
                continue;
            }
            // Named once, at its place, as written.
            ASSERT_EQ(1u, got.lines.size()) << ::testing::PrintToString(got.lines);
            EXPECT_TRUE(NamedAt(got.lines[0], as + problem + after, own)) << got.lines[0] << "\nwanted: " << as << problem;
            EXPECT_EQ(1, got.status);
            EXPECT_TRUE(got.rows.empty());
            ++named;
        }
    }
    EXPECT_GT(named, 0u);
    std::printf("drawn-formula walk (%s): %zu values, %zu cases, %zu named\n", whole ? "whole" : "sampled",
                values.size(), walked, named);
}

} // namespace

namespace {

// The cases the project's users met, each in its words: a size, length or
// count of a drawn component's table or figure, named at its place as
// written, never under the run's variable it was handed as (cd, gjgs,
// Length) nor with the values put in; a loop of formulas named once.
TEST_F(HostDrawnFormulas, TheUsersCasesAreNamedAtTheirPlacesAsWritten)
{
    using hosttest::SetParm;
    using hosttest::SetShape;
    using hosttest::Swap;
    const std::string bhjd = "com_id = 1082 AND parmname = 'bhjd'", qtgj = "com_id = 1086 AND parmname = 'qtgj'";
    const struct
    {
        int comId;
        std::string set, says;
    } cases[] = {
        {1085, SetShape(1085, "B", "H-H"), "shape parameter B = \"H-H\": not above 0"},
        {1085, SetShape(1085, "B", "T-T"), "shape parameter B = \"T-T\": not above 0"},
        {1085, SetShape(1085, "B", "B/0"), "shape parameter B = \"B/0\": its formula names itself"},
        {1085, SetShape(1085, "H", "B-B-1"), "shape parameter H = \"B-B-1\": not above 0"},
        {1083, SetShape(1083, "H", "H-H"), "shape parameter H = \"H-H\": its formula names itself"},
        {1005, SetParm(1005, "A", "B+1") + ";" + SetParm(1005, "B", "A-1"),
         "parameter A = \"B+1\": its formula names itself through B"},
        {1082, Swap("component_parm", "invalid_msg", bhjd, "ceilCount(Ln/jj)+1", "-1"),
         "parameter bhjd row 1, SLValue = \"-1\": below 0"},
        {1082, Swap("component_parm", "invalid_msg", bhjd, "ceilCount(Ln/jj)+1", "0-1"),
         "parameter bhjd row 1, SLValue = \"0-1\": below 0"},
        {1082, Swap("component_parm", "invalid_msg", bhjd, "ceilCount(Ln/jj)+1", "1/0"),
         "parameter bhjd row 1, SLValue = \"1/0\": not a finite number"},
        {1082, Swap("component_parm", "invalid_msg", bhjd, "ceilCount(Ln/jj)+1", "abc"),
         "parameter bhjd row 1, SLValue = \"abc\": not a number"},
        {1082, Swap("component_parm", "invalid_msg", bhjd, ">HJDK+2*MGZ<", ">abc+HJDK+2*MGZ<"),
         "parameter bhjd row 1, LenValue = \"abc+HJDK+2*MGZ\": not a number"},
        {1085, Swap("component_vector", "msginfo", "com_id = 1085 AND parmname = 'kxfbj'", "|ceilCount((H-2*BHC)/S)+1", "|-1"),
         "shape parameter kxfbj msginfo = \"B-2*BHC+2*(T-2*BHC)|-1\": below 0 (in \"-1\")"},
        {1086, Swap("component_parm", "parmvalue", qtgj, "&gt;150&lt;", "&gt;abc&lt;"),
         "parameter qtgj row 1, JTParms H = \"abc\": not a number"},
        {1086, Swap("component_parm", "parmvalue", qtgj, "&gt;150&lt;", "&gt;L-L&lt;"),
         "parameter qtgj row 1, JTParms H = \"L-L\": not above 0"},
        {1084, SetParm(1084, "dsljcdsz", "floor(0.9*Ln)"),
         "parameter dsljcdsz = \"floor(0.9*Ln)\": not an arithmetic formula"},
        {1001, Swap("component_input", "value", "com_id = 1001 AND row_no = 1 AND field = 'qtgjcontent'", "&gt;260&lt;",
                    "&gt;abc&lt;"),
         "input row 1, qtgjcontent row 1, JTParms B = \"abc\": not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{c.says}, hosttest::LinesOf(r.err, c.comId)) << r.err;
        EXPECT_TRUE(rows.empty());
    }
}

// A count of 0 leaves its bar out, as a length of 0 does: the component
// keeps its other rows.
TEST_F(HostDrawnFormulas, ACountOf0LeavesItsBarOut)
{
    hosttest::Sql sql(demo);
    const size_t all = hosttest::StoredRows(sql, 1082).size();
    for (const char* zero : {"0", "HJDK-HJDK"}) {
        SCOPED_TRACE(zero);
        HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(
            1082, hosttest::Swap("component_parm", "invalid_msg", "com_id = 1082 AND parmname = 'bhjd'",
                                 "ceilCount(Ln/jj)+1", zero),
            r);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_TRUE(hosttest::LinesOf(r.err, 1082).empty()) << r.err;
        EXPECT_EQ(all - 1, rows.size());
    }
}

} // namespace
