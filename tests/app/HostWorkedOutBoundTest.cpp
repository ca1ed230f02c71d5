// A field the rules hold above 0 (a size) or not below 0 (a length, a cover)
// is held to that bound by what its value works out to, wherever it is worked
// out: a formula of numbers alone by the check, one of other names by the run
// it is handed to, 0 up to rounding taken as 0. Such a value is named once as
// written, in the one form of a parameter's line, and its component keeps no
// rows; a formula that keeps the bound gives the rows of the number it works
// out to. The fields are every bounded parameter the rules give the demo's
// components (CFieldCheck::Find), their shape parameters included.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "WholeWalk.h"
#include "frame/CFieldCheck.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

// A bounded field of a demo component, and a plain number of the same
// component its formulas of names can read.
struct Bounded
{
    int comId;
    bool shape;
    std::string name;
    CFieldCheck::Kind kind;
    std::string other;
};

// A formula, and the plain number it works out to ("1-1" is "0").
struct Written
{
    std::string formula;
    std::string plain;
};

// What a case gave: its status, its component's lines and rows.
struct Outcome
{
    int status;
    std::vector<std::string> lines, rows;
};

class HostWorkedOutBounds : public hosttest::DemoCases
{
protected:
    HostWorkedOutBounds() : DemoCases("tavrin-worked-out-bounds") {}

    Outcome With(const Bounded& f, const std::string& value)
    {
        HostRun r{0, {}};
        const std::string set =
            f.shape ? hosttest::SetShape(f.comId, f.name, value) : hosttest::SetParm(f.comId, f.name, value);
        std::vector<std::string> rows = RowsAfter(f.comId, set, r);
        return {r.status, hosttest::LinesOf(r.err, f.comId), std::move(rows)};
    }

    // The bounded fields of the demo's components, by the rules of each
    // one's type in the method it is calculated by.
    std::vector<Bounded> Fields()
    {
        Sql sql(demo);
        std::vector<Bounded> fields;
        const char* const tables[] = {"component_parm", "component_vector"};
        for (int t = 0; t < 2; ++t) {
            for (const std::string& row :
                 sql.Rows(std::string("SELECT v.com_id || '|' || c.com_type || '|' || "
                                      "(v.com_id IN (SELECT com_id FROM component_drawing)) || '|' || v.parmname FROM ") +
                          tables[t] + " v JOIN component c ON c.id = v.com_id ORDER BY v.com_id, v.parmname")) {
                const size_t a = row.find('|'), b = row.find('|', a + 1), c = row.find('|', b + 1);
                const int comId = std::stoi(row.substr(0, a));
                const bool drawn = row.substr(b + 1, c - b - 1) == "1";
                const std::string name = row.substr(c + 1);
                const CFieldCheck::Rule* rule =
                    CFieldCheck::Find(std::stoi(row.substr(a + 1, b - a - 1)), CFieldCheck::kParameter, CString(name.c_str()));
                if (!rule || (rule->kind != CFieldCheck::kSize && rule->kind != CFieldCheck::kNotNegative)) continue;
                const CFieldCheck::Method method = drawn ? CFieldCheck::kGraphicMethod : CFieldCheck::kComponentMethod;
                if (rule->method != CFieldCheck::kEitherMethod && rule->method != method) continue;
                // Another parameter of the component that holds a number above
                // 0, which its runs are handed before it; a drawn component's
                // runs are handed its parameters in an order of their own.
                const std::vector<std::string> other =
                    drawn || t == 1
                        ? std::vector<std::string>()
                        : sql.Rows("SELECT o.parmname FROM component_parm o JOIN component_parm f ON f.com_id = o.com_id "
                                   "AND f.parmname = " + hosttest::SqlText(name) +
                                       " WHERE o.com_id = ?1 AND o.seq < f.seq AND o.datatype = 2 AND "
                                       "o.parmvalue GLOB '[1-9]*' AND o.parmvalue NOT GLOB '*[^0-9.]*' ORDER BY o.seq LIMIT 1",
                                   comId);
                fields.push_back({comId, t == 1, name, rule->kind, other.empty() ? std::string() : other.front()});
            }
        }
        return fields;
    }
};

// Every bounded field written as a formula working out to 0, to what rounding
// leaves of 0, and below 0, of numbers alone and of another parameter: named
// once as written, or (a bound it keeps) the rows of the number it works out
// to. Never calculated with other rows.
TEST_F(HostWorkedOutBounds, EveryBoundedFieldIsHeldToItsBoundByWhatItWorksOutTo)
{
    const std::vector<Bounded> fields = Fields();
    // Not vacuous: sizes and lengths of several families, a shape's among them.
    size_t sizes = 0, lengths = 0, shapes = 0;
    for (const Bounded& f : fields) {
        sizes += f.kind == CFieldCheck::kSize;
        lengths += f.kind == CFieldCheck::kNotNegative;
        shapes += f.shape;
    }
    EXPECT_GE(sizes, 20u);
    EXPECT_GE(lengths, 10u);
    EXPECT_GE(shapes, 1u);

    const bool whole = hosttest::WholeWalk();
    size_t walked = 0, named = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Bounded& f = fields[i];
        std::vector<Written> cases = {{"1-1", "0"}, {"0.3-0.1-0.2", "0"}, {"0-5", "-5"}};
        if (!f.other.empty()) {
            cases.push_back({f.other + "-" + f.other, "0"});
            cases.push_back({f.other + "-" + f.other + "-5", "-5"});
        }
        // Sampled: one case of each field, in turn.
        std::map<std::string, Outcome> plain;
        for (size_t k = 0; k < cases.size(); ++k) {
            if (!whole && k != i % cases.size()) continue;
            const Written& w = cases[k];
            SCOPED_TRACE(std::to_string(f.comId) + " " + f.name + " = " + w.formula);
            if (!plain.count(w.plain)) plain.emplace(w.plain, With(f, w.plain));
            const Outcome& number = plain.at(w.plain);
            const Outcome got = With(f, w.formula);
            ++walked;
            const bool keeps = w.plain == "0" ? f.kind == CFieldCheck::kNotNegative : false;
            const std::string place = (f.shape ? "shape parameter " : "parameter ") + f.name + " = \"" + w.formula + "\": ";
            if (got.lines.size() == 1 && got.lines[0].compare(0, place.size(), place) == 0) {
                // Named as written: the component keeps nothing.
                EXPECT_EQ(1, got.status);
                EXPECT_TRUE(got.rows.empty());
                ++named;
                continue;
            }
            // Otherwise it keeps its bound and calculates as its number does.
            EXPECT_TRUE(keeps) << "not named as written: " << ::testing::PrintToString(got.lines);
            EXPECT_EQ(number.status, got.status) << ::testing::PrintToString(got.lines);
            EXPECT_EQ(number.lines, got.lines);
            EXPECT_EQ(number.rows, got.rows);
        }
    }
    EXPECT_GT(walked, 0u);
    EXPECT_GT(named, 0u);
    std::printf("bound walk (%s): %zu fields, %zu cases, %zu named\n", whole ? "whole" : "sampled", fields.size(),
                walked, named);
}

// The cases the project's users met, and their words.
TEST_F(HostWorkedOutBounds, ASizeOrCoverWrittenAsAFormulaIsNamedByWhatItWorksOutTo)
{
    const struct
    {
        Bounded field;
        std::string value, says;
    } cases[] = {
        {{1003, false, "bw", CFieldCheck::kSize, ""}, "0-5", "parameter bw = \"0-5\": not above 0"},
        {{1003, false, "bw", CFieldCheck::kSize, ""}, "cg-cg", "parameter bw = \"cg-cg\": not above 0"},
        {{1011, false, "bhc", CFieldCheck::kNotNegative, ""}, "0-5", "parameter bhc = \"0-5\": below 0"},
        {{1006, false, "ln", CFieldCheck::kSize, ""}, "1-1", "parameter ln = \"1-1\": not above 0"},
        {{1006, false, "ln", CFieldCheck::kSize, ""}, "0.3-0.1-0.2", "parameter ln = \"0.3-0.1-0.2\": not above 0"},
        {{1006, false, "ln", CFieldCheck::kSize, ""}, "dkb-gkb", "parameter ln = \"dkb-gkb\": not above 0"},
        {{1006, false, "dkb", CFieldCheck::kNotNegative, ""}, "gkb-205", "parameter dkb = \"gkb-205\": below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field.comId) + " " + c.field.name + " = " + c.value);
        const Outcome got = With(c.field, c.value);
        EXPECT_EQ(1, got.status);
        EXPECT_EQ(std::vector<std::string>{c.says}, got.lines);
        EXPECT_TRUE(got.rows.empty());
    }
}

} // namespace
