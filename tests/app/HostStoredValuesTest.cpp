// The stored project is held to its schema before any component reads it: a
// value stored where the engine reads a number (a column declared INTEGER or
// REAL, a lap form, a leg count, a setting of the number type) that is none
// is named once, with its table, row, column and text as written, and stops
// every component it can reach, whatever the order of the run; the others
// keep their rows, and calc and bill exit 1. A table of cases on the
// calculated demo, then the stored-column walk over every such column.
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"

namespace {

using hosttest::Has;
using hosttest::HostRun;
using hosttest::Ids;
using hosttest::Sql;
using hosttest::SqlText;
using hosttest::Tavrin;

// Whether a calculation's lines name a stored value: its text as written, its
// table's row, or (a component's own row) the component, which the host
// names where it cannot even be read for calculation.
bool Named(const std::string& err, const std::string& table, const std::string& rowid, const std::string& written)
{
    return Has(err, written) || Has(err, table + " row " + rowid) ||
           (table == "component" && Has(err, "component " + rowid + ":"));
}

class HostStoredValues : public hosttest::CalculatedDemo
{
protected:
    HostStoredValues() : CalculatedDemo("tavrin-stored-values") {}

    void SetUp() override
    {
        CalculatedDemo::SetUp();
        const Sql sql(calculated);
        calculating = Ids(sql.Rows("SELECT com_id FROM component_calc WHERE state <> 'skipped'"));
        for (int id : calculating) before[id] = hosttest::StoredRows(sql, id);
    }

    // The components refused by the last calculation; each must have no rows,
    // and every other one its rows of the calculated demo (else it goes to wrong).
    std::set<int> Refused(const Sql& sql, std::set<int>& wrong) const
    {
        const std::set<int> refused = Ids(sql.Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
        for (const auto& c : before) {
            const std::vector<std::string> rows = hosttest::StoredRows(sql, c.first);
            if (refused.count(c.first) ? !rows.empty() : rows != c.second) wrong.insert(c.first);
        }
        return refused;
    }

    std::set<int> calculating;                       // the demo's components that calculate
    std::map<int, std::vector<std::string>> before;  // their rows, calculated
};

TEST_F(HostStoredValues, AValueThatDoesNotReadStopsEveryComponentItReaches)
{
    const Sql calculatedSql(calculated);
    auto among = [this](const std::set<int>& ids) {
        std::set<int> in;
        for (int id : ids)
            if (calculating.count(id)) in.insert(id);
        return in;
    };
    const std::set<int> every = calculating;
    const std::set<int> floor1 = among(Ids(calculatedSql.Rows("SELECT id FROM component WHERE floor_id = 1")));
    const std::set<int> family1 = among(Ids(calculatedSql.Rows("SELECT id FROM component WHERE com_type / 100 = 1")));
    const std::set<int> type211 = among(Ids(calculatedSql.Rows("SELECT id FROM component WHERE com_type = 211")));
    const std::set<int> weighC8 = among(Ids(calculatedSql.Rows(
        "SELECT com_id FROM result_row WHERE GJJB = 'C' AND ZJ = 8 UNION "
        "SELECT comid FROM graphic_result_row WHERE GJJB = 'C' AND ZJ = 8")));
    ASSERT_FALSE(weighC8.empty());
    ASSERT_LT(floor1.size(), every.size());
    ASSERT_LT(family1.size(), floor1.size());

    auto rowid = [&calculatedSql](const std::string& table, const std::string& where) {
        const std::vector<std::string> r = calculatedSql.Rows("SELECT min(rowid) FROM " + table + " WHERE " + where);
        return r.empty() ? std::string("?") : r.front();
    };
    const std::string kz1Lap = rowid("lap_form", "floor_id = 1 AND com_type = 211 AND zjfw = '16-40'");
    const std::string yxb1Input = rowid("component_input", "com_id = 1031");
    const std::string bhc1 = rowid("rebar_setting", "family = 1 AND parmname = 'bhc'");
    const std::string gjjsgz = rowid("rebar_setting", "family = 0 AND parmname = 'GJJSGZ'");
    const std::string kzdj = rowid("rebar_setting", "family = 0 AND parmname = 'KZDJ'");
    const std::string h195 = rowid("steel_diagram_parm", "diagram_id = 195 AND seq = 2");
    const std::string c8 = rowid("specific_gravity", "jb = 'C' AND d = 8");
    const std::string legs4 = rowid("gj_setup", "combinedzs = '4'");
    const std::string kl1Parm = rowid("component_parm", "com_id = 1001");
    auto set = [](const std::string& table, const std::string& column, const std::string& value, const std::string& at) {
        return "UPDATE " + table + " SET " + column + " = " + value + " WHERE rowid = " + at;
    };
    auto line = [](const std::string& column, const std::string& where, const std::string& text,
                   const std::string& problem = "not a number") {
        return "setting " + column + " (" + where + ") = \"" + text + "\": " + problem + "\n";
    };
    struct Case
    {
        std::string name, edit, says;   // says: the line that names it, once
        std::set<int> stops;
    };
    const Case cases[] = {
        // A lap form's type that does not read serves any type of its floor.
        {"a lap form's type with letters after", set("lap_form", "com_type", "'211abc'", kz1Lap),
         line("com_type", "lap_form row " + kz1Lap, "211abc"), floor1},
        {"a lap form's type in full-width digits", set("lap_form", "com_type", "'２１１'", kz1Lap),
         line("com_type", "lap_form row " + kz1Lap, "２１１"), floor1},
        {"a lap form's type after an ideographic space", set("lap_form", "com_type", "'\u3000" "211'", kz1Lap),
         line("com_type", "lap_form row " + kz1Lap, "\u3000" "211"), floor1},
        // Its floor that does not read: any floor's of its type.
        {"a lap form's floor with letters after", set("lap_form", "floor_id", "'1abc'", kz1Lap),
         line("floor_id", "lap_form row " + kz1Lap, "1abc"), type211},
        // Its component's id does not read: it could be any component's row.
        {"an input row's component id with letters after", set("component_input", "com_id", "'1031abc'", yxb1Input),
         line("com_id", "component_input row " + yxb1Input, "1031abc"), every},
        // A component's own row whose id reads stops that component alone.
        {"a component's parameter type stored as a blob", set("component_parm", "datatype", "x'32'", kl1Parm),
         line("datatype", "component_parm row " + kl1Parm, "X'32'", "not a number (a blob)"), {1001}},
        // A family compared as a whole number that is none narrows nothing.
        {"a setting's family with a fraction", set("rebar_setting", "family", "1.5", bhc1),
         line("family", "rebar_setting row " + bhc1, "1.5", "not a whole number"), every},
        {"a family's setting type with letters after", set("rebar_setting", "datatype", "'2abc'", bhc1),
         line("datatype", "rebar_setting row " + bhc1, "2abc"), family1},
        {"a setting of every family with its type with letters after",
         set("rebar_setting", "datatype", "'2abc'", gjjsgz), line("datatype", "rebar_setting row " + gjjsgz, "2abc"),
         every},
        // A seismic grade is a number: a word read as 0 would be a plainly wrong result.
        {"a number setting written as a word", set("rebar_setting", "parmvalue", "'二级'", kzdj),
         line("KZDJ", "rebar_setting row " + kzdj, "二级"), every},
        {"a figure's parameter with its figure's id with letters after",
         set("steel_diagram_parm", "diagram_id", "'195abc'", h195),
         line("diagram_id", "steel_diagram_parm row " + h195, "195abc"), every},
        {"a unit weight stored as infinity", set("specific_gravity", "weight", "9e999", c8),
         line("weight", "specific_gravity row " + c8, "Inf"), weighC8},
        {"a stirrup set-up's leg count with letters after", set("gj_setup", "combinedzs", "'4abc'", legs4),
         line("combinedzs", "gj_setup row " + legs4, "4abc"), every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCopy();
        const Sql sql(db);
        ASSERT_TRUE(sql.Exec(c.edit)) << sql.Error();
        const HostRun calc = hosttest::Calc(db);
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_TRUE(hosttest::NamedOnceStopping(calc.err, c.says, c.stops.size()));
        std::set<int> wrong;
        EXPECT_EQ(c.stops, Refused(sql, wrong)) << calc.err;
        EXPECT_TRUE(wrong.empty()) << "rows not as they should be: " << *wrong.begin();

        // The bill names each, the first of a long list.
        const HostRun bill = Tavrin({"bill", db});
        EXPECT_EQ(1, bill.status);
        const std::string refused = std::to_string(c.stops.size());
        EXPECT_TRUE(Has(bill.err, "components the bill does not hold whole: " + refused + " (" + refused + " refused)"))
            << bill.err;
        EXPECT_TRUE(Has(bill.err, "  component " + std::to_string(*c.stops.begin()) + ": refused: " +
                                      c.says.substr(0, c.says.size() - 1)))
            << bill.err;
    }
}

// The order of a run never changes a verdict: a setting that does not read,
// of one family or of all, stops both components it reaches, calculated
// together in either order or each alone.
TEST_F(HostStoredValues, AVerdictDoesNotHangOnTheOrderOfTheRun)
{
    for (const char* parm : {"family = 1 AND parmname = 'bhc'", "family = 0 AND parmname = 'GJJSGZ'"}) {
        for (const std::vector<std::vector<std::string>>& runs :
             {std::vector<std::vector<std::string>>{{"1001", "1011"}}, {{"1011", "1001"}}, {{"1001"}, {"1011"}},
              {{"1011"}, {"1001"}}}) {
            std::string order;
            for (const auto& run : runs) order += "calc " + run.front() + (run.size() > 1 ? " " + run.back() : "") + "; ";
            SCOPED_TRACE(std::string(parm) + ": " + order);
            FreshCopy();
            const Sql sql(db);
            ASSERT_TRUE(sql.Exec(std::string("UPDATE rebar_setting SET datatype = '2abc' WHERE ") + parm));
            for (const auto& run : runs) {
                std::vector<std::string> args = {"calc", db};
                args.insert(args.end(), run.begin(), run.end());
                const HostRun calc = Tavrin(args);
                EXPECT_EQ(1, calc.status) << calc.err;
                EXPECT_TRUE(Has(calc.err, "datatype (rebar_setting row ")) << calc.err;
            }
            EXPECT_EQ(std::set<int>({1001, 1011}),
                      Ids(sql.Rows("SELECT com_id FROM component_calc WHERE state = 'refused'")));
            EXPECT_TRUE(hosttest::StoredRows(sql, 1001).empty());
            EXPECT_TRUE(hosttest::StoredRows(sql, 1011).empty());
            EXPECT_EQ(1, Tavrin({"bill", db}).status);
        }
    }
}

// The stored-column walk: every column of the tables a calculation reads
// that the schema declares INTEGER or REAL, and each text the engine reads as
// a number (a lap form's range and form, a leg count, a number setting's
// value), in a row of it, written otherwise: with letters after, a blank
// inside, a decimal comma, in full-width digits, after an ideographic space,
// with a zero-width space after, as a blob, as an infinite real, and in forms
// of the same number (a sign, a trailing ".0", a leading zero). calc runs on
// the whole demo; each case ends as the plain value's rows (exit 0, every
// component's rows as calculated), or named: calc exits 1 quoting the text as
// written and its table, and every component whose rows changed keeps none
// and is refused. Anything else is silent. A value the schema refuses to
// store is counted apart. Under the sanitizers each column takes one form in
// turn, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostStoredValues, StoredColumnWalk)
{
    const Sql calculatedSql(calculated);
    // The tables a calculation writes have their walk (the stored-rows walk).
    const std::vector<std::string> columns = calculatedSql.Rows(
        "SELECT m.name, c.name FROM sqlite_schema m, pragma_table_info(m.name) c WHERE m.type = 'table' AND "
        "upper(c.type) IN ('INTEGER', 'REAL') AND m.name NOT IN ('result_row', 'graphic_result_row', "
        "'component_calc') ORDER BY m.rowid, c.cid");
    ASSERT_GT(columns.size(), 30u);
    struct Column
    {
        std::string table, column, where;   // where: of the row it is spoiled in
    };
    std::vector<Column> walked;
    for (const std::string& tc : columns) {
        const std::string table = tc.substr(0, tc.find('\x1f')), column = tc.substr(tc.find('\x1f') + 1);
        walked.push_back({table, column, "\"" + column + "\" IS NOT NULL"});
    }
    walked.push_back({"lap_form", "zjfw", "zjfw <> ''"});
    walked.push_back({"lap_form", "value", "value <> ''"});
    walked.push_back({"gj_setup", "combinedzs", "1"});
    walked.push_back({"rebar_setting", "parmvalue", "datatype = 2"});

    const std::vector<std::pair<std::string, std::string>> forms = {
        // SQL of the spoiled value from the plain one, $; what a line quotes of it (empty: the text stored).
        {"$ || 'abc'", ""}, {"substr($, 1, 1) || ' ' || substr($, 2)", ""}, {"$ || ',5'", ""},
        {"replace(replace(replace(replace(replace(replace(replace(replace(replace(replace($, '0', '０'), '1', '１'), "
         "'2', '２'), '3', '３'), '4', '４'), '5', '５'), '6', '６'), '7', '７'), '8', '８'), '9', '９')",
         ""},
        {"char(12288) || $", ""}, {"$ || char(8203)", ""}, {"CAST($ AS BLOB)", "X'"}, {"9e999", "Inf"},
        {"'+' || $", ""}, {"$ || '.0'", ""}, {"'0' || $", ""}};
    int cases = 0, named = 0, same = 0, refused = 0, silent = 0, step = 0;
    std::string faults;
    for (const Column& col : walked) {
        const std::vector<std::string> row = calculatedSql.Rows("SELECT min(rowid) FROM \"" + col.table + "\" WHERE " +
                                                                col.where);
        if (row.empty() || row.front() == hosttest::kNull) continue;   // the demo has no row of it
        const std::string at = row.front();
        for (size_t k = 0; k < forms.size(); ++k) {
            const int taken = step++;
            if (!hosttest::WholeWalk() && static_cast<size_t>(taken) % forms.size() != (taken / forms.size()) % forms.size())
                continue;
            ++cases;
            FreshCopy();
            const Sql sql(db);
            const std::string q = "\"" + col.column + "\"";
            std::string form = forms[k].first;
            const std::string plain = "CAST(" + q + " AS TEXT)";
            for (size_t v = form.find('$'); v != std::string::npos; v = form.find('$', v + plain.size()))
                form.replace(v, 1, plain);
            const std::string what = col.table + "." + col.column + " row " + at + " = " + forms[k].first;
            SCOPED_TRACE(what);
            if (!sql.Exec("UPDATE \"" + col.table + "\" SET " + q + " = " + form + " WHERE rowid = " + at)) {
                ++refused;   // a CHECK, a key or the row's id keeps it out
                continue;
            }
            const std::string written = forms[k].second.empty()
                                            ? sql.Rows("SELECT " + q + " FROM \"" + col.table + "\" WHERE rowid = " + at)
                                                  .front()
                                            : forms[k].second;
            const HostRun calc = hosttest::Calc(db);
            std::set<int> wrong;
            const std::set<int> stopped = Refused(sql, wrong);
            if (calc.status == 0 && stopped.empty() && wrong.empty()) {
                ++same;
            } else if (calc.status == 1 && Named(calc.err, col.table, at, written) &&
                       wrong.empty()) {
                ++named;
            } else {
                ++silent;
                faults += what + ": exit " + std::to_string(calc.status) + ", " + std::to_string(stopped.size()) +
                          " refused, " + std::to_string(wrong.size()) + " with rows not as they should be\n" + calc.err;
            }
        }
    }
    std::printf("stored-column walk (%d cases): named %d, same %d, refused by the schema %d, silent %d\n", cases,
                named, same, refused, silent);
    EXPECT_EQ(0, silent) << faults;
    EXPECT_GT(named, 0);
}

} // namespace
