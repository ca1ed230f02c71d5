// A number parameter written as a formula of other parameters is worked out
// by the rule scripts from the values it names, wherever their rows stand:
// every number or formula field of every demo component (its parameters and
// a drawn component's shape parameters) written as a formula of a number
// parameter whose row comes after it, working out to the field's own value,
// gives exactly the rows of that value.
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "WholeWalk.h"
#include "frame/CFieldCheck.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

// A row of a component's parameters or shape parameters.
struct Row
{
    int comId, type, seq;
    bool drawn, text;
    std::string name, value;
};

// A field of a demo component, and a later parameter of the same table and
// component that holds a plain number.
struct Field
{
    bool shape;
    bool ruled; // a rule reads it as a number or a formula (else its declared type does)
    Row field, later;
};

// What a case gave: its status, its component's lines and rows.
struct Outcome
{
    int status;
    std::vector<std::string> lines, rows;
    bool operator==(const Outcome& o) const { return status == o.status && lines == o.lines && rows == o.rows; }
};

// The rule of a row's field, where it is read in the method its component is calculated by.
const CFieldCheck::Rule* RuleOf(const Row& r, bool& read)
{
    const CFieldCheck::Rule* rule = CFieldCheck::Find(r.type, CFieldCheck::kParameter, CString(r.name.c_str()));
    const CFieldCheck::Method method = r.drawn ? CFieldCheck::kGraphicMethod : CFieldCheck::kComponentMethod;
    read = !rule || rule->method == CFieldCheck::kEitherMethod || rule->method == method;
    return rule;
}

bool IsQuantity(CFieldCheck::Kind kind)
{
    return kind == CFieldCheck::kNumber || kind == CFieldCheck::kNotNegative || kind == CFieldCheck::kSize;
}

class HostFormulaOrder : public hosttest::DemoCases
{
protected:
    HostFormulaOrder() : DemoCases("tavrin-formula-order") {}

    // Every field whose value is a number or a formula to the rules of its
    // component's type (in the method it is calculated by), or, where no rule
    // names it, to its declared type; each with the first later row of its
    // table whose rule reads a quantity (a number, a length, a size: not a
    // code, which the engine may hand on otherwise) and that holds a plain
    // number, where there is one.
    std::vector<Field> Fields()
    {
        Sql sql(demo);
        std::vector<Field> fields;
        const char* const tables[] = {"component_parm", "component_vector"};
        for (int t = 0; t < 2; ++t) {
            std::vector<Row> rows;
            for (const std::string& line :
                 sql.Rows(std::string("SELECT v.com_id || '|' || c.com_type || '|' || v.seq || '|' || "
                                      "(v.com_id IN (SELECT com_id FROM component_drawing)) || '|' || "
                                      "(v.datatype = 1) || '|' || v.parmname || '|' || v.parmvalue FROM ") +
                          tables[t] + " v JOIN component c ON c.id = v.com_id ORDER BY v.com_id, v.seq, v.rowid")) {
                // The value comes last: it may hold "|".
                std::vector<std::string> cells;
                size_t at = 0;
                for (; cells.size() < 6; at = line.find('|', at) + 1)
                    cells.push_back(line.substr(at, line.find('|', at) - at));
                rows.push_back({std::stoi(cells[0]), std::stoi(cells[1]), std::stoi(cells[2]), cells[3] == "1",
                                cells[4] == "1", cells[5], line.substr(at)});
            }
            for (size_t i = 0; i < rows.size(); ++i) {
                const Row& f = rows[i];
                bool read = false;
                const CFieldCheck::Rule* rule = RuleOf(f, read);
                const bool number = rule ? IsQuantity(rule->kind) || rule->kind == CFieldCheck::kFormula : !f.text;
                if (!read || !number || f.value.find_first_not_of(" ") == std::string::npos) continue;
                for (size_t j = i + 1; j < rows.size() && rows[j].comId == f.comId; ++j) {
                    const Row& p = rows[j];
                    const CFieldCheck::Rule* its = RuleOf(p, read);
                    if (!read || !its || !IsQuantity(its->kind) || p.value.empty() ||
                        p.value.find_first_not_of("0123456789.") != std::string::npos || p.value[0] == '0')
                        continue;
                    fields.push_back({t == 1, rule != nullptr, f, p});
                    break;
                }
            }
        }
        return fields;
    }

    Outcome With(const Field& f, const std::string& statements)
    {
        HostRun r{0, {}};
        std::vector<std::string> rows = RowsAfter(f.field.comId, statements, r);
        return {r.status, hosttest::LinesOf(r.err, f.field.comId), std::move(rows)};
    }
};

// Every such field written "P-v+(value)", where P is the later row holding
// v: the rows and exit status of its own value. Where the engine reads the
// field itself (a code or a figure number no rule names, or one it names as
// written, taking no formula of names there), it may do otherwise, but then
// alike with P's row put just before the field's: which row comes first
// changes nothing.
TEST_F(HostFormulaOrder, AFormulaOfALaterParameterGivesTheRowsOfWhatItWorksOutTo)
{
    const std::vector<Field> fields = Fields();
    // Not vacuous: fields of many components, a shape parameter among them.
    std::set<int> components;
    size_t shapes = 0;
    for (const Field& f : fields) {
        components.insert(f.field.comId);
        shapes += f.shape;
    }
    EXPECT_GE(fields.size(), 40u);
    EXPECT_GE(components.size(), 12u);
    EXPECT_GE(shapes, 1u);

    // Stride of the sample under the sanitizers.
    const size_t kStride = 3;
    const bool whole = hosttest::WholeWalk();
    std::map<int, Outcome> plain;
    size_t walked = 0, same = 0, own = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!whole && i % kStride) continue;
        const Field& f = fields[i];
        const int id = f.field.comId;
        const std::string formula = f.later.name + "-" + f.later.value + "+(" + f.field.value + ")";
        SCOPED_TRACE(std::to_string(id) + " " + f.field.name + " = " + formula);
        if (!plain.count(id)) plain.emplace(id, With(f, ""));
        const std::string set = f.shape ? hosttest::SetShape(id, f.field.name, formula)
                                        : hosttest::SetParm(id, f.field.name, formula);
        const Outcome got = With(f, set);
        ++walked;
        const Outcome& number = plain.at(id);
        if (got.status == number.status && got.rows == number.rows) {
            ++same;
            continue;
        }
        const std::string place =
            (f.shape ? "shape parameter " : "parameter ") + f.field.name + " = \"" + formula + "\": ";
        const bool named = got.status == 1 && !got.lines.empty() && got.lines[0].rfind(place, 0) == 0;
        EXPECT_TRUE(named || !f.ruled) << "not the rows of its value: " << ::testing::PrintToString(got.lines);
        const char* table = f.shape ? "component_vector" : "component_parm";
        const std::string before = set + "; UPDATE " + table + " SET seq = seq * 2 WHERE com_id = " +
                                   std::to_string(id) + "; UPDATE " + table + " SET seq = " +
                                   std::to_string(2 * f.field.seq - 1) + " WHERE com_id = " + std::to_string(id) +
                                   " AND parmname = " + hosttest::SqlText(f.later.name);
        EXPECT_EQ(got, With(f, before)) << ::testing::PrintToString(got.lines);
        ++own;
    }
    // Most of them are worked out by the rule scripts.
    EXPECT_GE(same, whole ? 40u : 10u);
    std::printf("formula-order walk (%s): %zu fields, %zu walked, %zu with the rows of their value, "
                "%zu read by the engine alike in either order\n",
                whole ? "whole" : "sampled", fields.size(), walked, same, own);
}

// The cases the project's users met: each formula, its rows before those of
// what it names, gives the rows and exit status of the number it works out to.
TEST_F(HostFormulaOrder, TheFormulasUsersWroteGiveTheRowsOfTheirNumbers)
{
    const struct
    {
        int comId;
        const char* name;
        const char* formula;
        const char* number;
    } cases[] = {
        {1004, "h", "Lx-5880", "120"},      {1003, "bw", "cg-3950", "250"},   {1002, "jchd", "jcbhc+560", "600"},
        {1005, "A", "h1+2100", "2400"},     {1051, "A", "B+800", "2400"},     {1061, "qh", "qc-5750", "250"},
        {1071, "jmk", "jmg+60", "240"},     {1086, "Ln", "bhc*120", "3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.comId) + " " + c.name + " = " + c.formula);
        HostRun plain{0, {}}, formula{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, hosttest::SetParm(c.comId, c.name, c.number), plain);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, RowsAfter(c.comId, hosttest::SetParm(c.comId, c.name, c.formula), formula)) << formula.err;
        EXPECT_EQ(plain.status, formula.status) << formula.err;
        EXPECT_EQ(0, formula.status) << formula.err;
    }
}

} // namespace
