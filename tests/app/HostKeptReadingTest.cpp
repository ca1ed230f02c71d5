// A value the engine reads once and keeps (a family's rebar settings, the
// figures) keeps what of it does not read: every component handed it is
// stopped, whatever the order of the run, and a value of the project's is
// named once with the components it stopped. A table of cases on the demo with
// a copy of KL1 (1000), each run as "calc A B", "calc B A" and "calc A" then
// "calc B"; then the setting-order walk over every rebar setting and figure row.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../app/TavrinHost.h"
#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "platform/mfc/NumberText.h"

namespace {

using hosttest::Has;
using hosttest::HostRun;
using hosttest::Sql;
using hosttest::SqlText;
using hosttest::Tavrin;

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A copy of component `from` as `to`, with all its data.
std::string CopySql(int from, int to)
{
    const std::string f = std::to_string(from), t = std::to_string(to);
    const std::string where = " WHERE com_id = " + f + ";";
    return "INSERT INTO component (id, com_type, floor_id, name) SELECT " + t +
           ", com_type, floor_id, name FROM component WHERE id = " + f + ";" +
           "INSERT INTO component_input SELECT " + t + ", row_no, field, value FROM component_input" + where +
           "INSERT INTO component_parm SELECT " + t +
           ", seq, parmname, parmvalue, caption, datatype, parmtype, exp, invalid_msg, hide, sub_com_type "
           "FROM component_parm" + where + "INSERT INTO component_attr SELECT " + t +
           ", seq, name, value, caption FROM component_attr" + where + "INSERT INTO component_vector SELECT " + t +
           ", seq, parmname, parmvalue, datatype, msginfo FROM component_vector" + where;
}

class HostKeptReading : public hosttest::CalculatedDemo
{
protected:
    HostKeptReading() : CalculatedDemo("tavrin-kept-reading") {}

    // The calculated demo with copies (from, to) added and calculated whole.
    void MakeBase(const std::vector<std::pair<int, int>>& copies)
    {
        std::filesystem::copy_file(calculated, base, std::filesystem::copy_options::overwrite_existing);
        const Sql sql(base);
        for (const auto& c : copies) ASSERT_TRUE(sql.Exec(CopySql(c.first, c.second))) << sql.Error();
        const HostRun calc = hosttest::Calc(base);
        ASSERT_EQ(0, calc.status) << calc.err;
    }

    // db made afresh from the base, edit made on it.
    void Fresh(const std::string& edit) const
    {
        std::filesystem::remove(db);
        std::filesystem::copy_file(base, db);
        const Sql sql(db);
        ASSERT_TRUE(sql.Exec(edit)) << sql.Error() << "\n" << edit;
    }

    struct Run
    {
        int status = 0;
        std::string err;
        std::map<int, std::vector<std::string>> rows;   // of the components calculated
        std::map<int, std::string> states;
    };

    // The edit made on a fresh copy, then the components calculated: in one
    // run in their order, or one run each.
    Run Calculate(const std::string& edit, const std::vector<int>& ids, bool oneRunEach) const
    {
        Run run;
        Fresh(edit);
        std::vector<std::vector<std::string>> commands;
        std::vector<std::string> all = {"calc", db};
        for (int id : ids) {
            all.push_back(std::to_string(id));
            commands.push_back({"calc", db, std::to_string(id)});
        }
        if (!oneRunEach) commands = {all};
        for (const auto& c : commands) {
            const HostRun r = Tavrin(c);
            run.status = std::max(run.status, r.status);
            run.err += r.err;
        }
        const Sql sql(db);
        for (int id : ids) {
            run.rows[id] = hosttest::StoredRows(sql, id);
            const auto state = sql.Rows("SELECT state FROM component_calc WHERE com_id = ?1", id);
            run.states[id] = state.empty() ? std::string() : state.front();
        }
        return run;
    }

    std::vector<std::string> BaseRows(int id) const { return hosttest::StoredRows(Sql(base), id); }

    const std::string base = (dir / "base.db").string();
};

std::string SettingRow(const Sql& sql, const std::string& family, const std::string& name)
{
    return sql.Rows("SELECT rowid FROM rebar_setting WHERE family = " + family + " AND parmname = '" + name + "'").front();
}

TEST_F(HostKeptReading, EveryComponentHandedAValueThatDoesNotReadIsStoppedInEveryOrder)
{
    MakeBase({{1001, 1000}});
    const Sql baseSql(base);
    const std::string bhc = SettingRow(baseSql, "1", "bhc"), kzdj = SettingRow(baseSql, "0", "KZDJ");
    // The row a setting added next takes.
    const std::string added = baseSql.Rows("SELECT max(rowid) + 1 FROM rebar_setting").front();
    const std::string h195 =
        baseSql.Rows("SELECT rowid FROM steel_diagram_parm WHERE diagram_id = 195 AND parmname = 'H'").front();
    struct Case
    {
        std::string name, edit, says;   // says: the line that names it, once
        std::vector<int> ids;           // two components it reaches
    };
    // Figure 195's row H with one column set to a text (a whole number's
    // text is stored as that number).
    auto figureRow = [&](const char* name, const std::string& column, const std::string& text, std::vector<int> ids,
                         const char* problem = "not a number") {
        return Case{name, "UPDATE steel_diagram_parm SET " + column + " = " + SqlText(text) + " WHERE rowid = " + h195,
                    "setting " + column + " (steel_diagram_parm row " + h195 + ") = \"" + text + "\": " + problem,
                    std::move(ids)};
    };
    const Case cases[] = {
        {"a family's setting whose data type does not read",
         "UPDATE rebar_setting SET datatype = '2abc' WHERE rowid = " + bhc,
         "setting datatype (rebar_setting row " + bhc + ") = \"2abc\": not a number", {1000, 1001}},
        {"a family's own setting of the rule read as a number, declared a text",
         "INSERT INTO rebar_setting (family, seq, parmname, parmvalue, caption, datatype, parmtype) "
         "VALUES (1, 2, 'GJJSGZ', '4abc', '钢筋计算规则', 1, 3)",
         "setting GJJSGZ (rebar_setting row " + added + ") = \"4abc\": not a number", {1000, 1001}},
        {"an every-family setting read as a number in two families, declared a text",
         "UPDATE rebar_setting SET datatype = 1, parmvalue = '2abc' WHERE rowid = " + kzdj,
         "setting KZDJ (rebar_setting row " + kzdj + ") = \"2abc\": not a number", {1001, 1002}},
        {"an every-family setting's data type in two families",
         "UPDATE rebar_setting SET datatype = '2abc' WHERE rowid = " + kzdj,
         "setting datatype (rebar_setting row " + kzdj + ") = \"2abc\": not a number", {1001, 1002}},
        figureRow("a figure row whose figure does not read", "diagram_id", "195abc", {1000, 1001}),
        figureRow("a figure row whose place does not read", "seq", "2abc", {1000, 1001}),
        // Whole numbers past the engine's, which the figures' cache cannot
        // hold: the stored check names them first, in every order.
        figureRow("a figure row whose place is a whole number past the engine's", "seq", "3000000002", {1000, 1001},
                  "out of range"),
        figureRow("a figure row whose figure is a whole number past the engine's, read by a beam and a column",
                  "diagram_id", "3000000195", {1001, 1002}, "out of range"),
    };
    for (const Case& c : cases) {
        const std::vector<int> reversed(c.ids.rbegin(), c.ids.rend());
        const struct
        {
            const char* how;
            std::vector<int> ids;
            bool oneRunEach;
        } orders[] = {{"in order", c.ids, false}, {"reversed", reversed, false}, {"one run each", c.ids, true}};
        for (const auto& o : orders) {
            SCOPED_TRACE(c.name + ", " + o.how);
            const Run run = Calculate(c.edit, o.ids, o.oneRunEach);
            EXPECT_EQ(1, run.status) << run.err;
            for (int id : c.ids) {
                EXPECT_EQ("refused", run.states.at(id)) << id << "\n" << run.err;
                EXPECT_TRUE(run.rows.at(id).empty()) << id << " kept rows\n" << run.err;
            }
            // Named once a run, with the components it stopped in that run.
            const size_t runs = o.oneRunEach ? c.ids.size() : 1;
            EXPECT_EQ(runs, Count(run.err, c.says + "\n")) << run.err;
            const std::string stopped = o.oneRunEach ? "  1 component stopped by it\n" : "  2 components stopped by it\n";
            EXPECT_EQ(runs, Count(run.err, c.says + "\n" + stopped)) << run.err;
            EXPECT_FALSE(Has(run.err, "component " + std::to_string(c.ids.front()) + ": " + c.says)) << run.err;

            // The bill holds each refused, for the value that stopped it.
            const HostRun bill = Tavrin({"bill", db});
            EXPECT_EQ(1, bill.status) << bill.err;
            for (int id : c.ids)
                EXPECT_TRUE(Has(bill.err, "component " + std::to_string(id) + ": refused: " + c.says)) << id << "\n"
                                                                                                      << bill.err;
        }
    }
}

// A value read as a number outside any component's calculation (between two
// components of calc, inside bill) that is none fails the command, naming it:
// it is never charged to the next component, nor dropped.
TEST_F(HostKeptReading, AReadingOutsideACalculationFailsItsCommand)
{
    MakeBase({});
    auto readBadly = [] { numbertext::Number(L"12abc", L"weight"); };
    HostHooks between, inBill;
    between.afterComponent = [&](size_t calculated) {
        if (calculated == 1) readBadly();
    };
    inBill.betweenBillReads = readBadly;
    const std::string says = "tavrin: a value read as a number is none: weight = \"12abc\"\n";
    Fresh("");
    const HostRun calc = Tavrin({"calc", db, "1001", "1002"}, between);
    EXPECT_EQ(1, calc.status) << calc.err;
    EXPECT_EQ(1u, Count(calc.err, says)) << calc.err;
    EXPECT_EQ(std::vector<std::string>{"whole"}, Sql(db).Rows("SELECT state FROM component_calc WHERE com_id = 1002"))
        << "charged to the component after it";
    const HostRun bill = Tavrin({"bill", base}, inBill);
    EXPECT_EQ(1, bill.status) << bill.err;
    EXPECT_EQ(1u, Count(bill.err, says)) << bill.err;
    EXPECT_EQ(0, Tavrin({"bill", base}).status) << "the next command starts clean";
}

// The setting-order walk: each rebar setting and each figure row, in a form
// that does not read (its number with letters after, its data or parameter
// type, its figure or place; a figure row's figure or place also as a whole
// number past the engine's, which the stored check passes), with two
// components of its family (a component and its copy; for every family's
// settings a beam and a column) calculated in both orders. Each ends as the
// plain value's rows (calc exit 0, both components' rows as before) or named:
// calc exits 1 quoting the text, and a component whose rows changed keeps
// none; both orders stop the same components. Anything else is silent. Under the sanitizers every third value
// is taken, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostKeptReading, SettingOrderWalk)
{
    // A copy (id + 10000) of each component of the component method.
    std::vector<std::pair<int, int>> copies;
    for (const std::string& id : Sql(calculated).Rows("SELECT id FROM component WHERE id NOT IN "
                                                       "(SELECT com_id FROM component_drawing) ORDER BY id"))
        copies.push_back({std::stoi(id), std::stoi(id) + 10000});
    MakeBase(copies);
    const Sql baseSql(base);
    // The first component of the component method of each family.
    std::map<int, int> first;
    for (const auto& c : copies) {
        const int family = std::stoi(baseSql.Rows("SELECT com_type / 100 FROM component WHERE id = ?1", c.first).front());
        first.emplace(family, c.first);
    }
    struct Value
    {
        std::string table, column, rowid, form;
        int a, b;
    };
    std::vector<Value> values;
    for (const std::string& row : baseSql.Rows("SELECT rowid || '|' || family || '|' || parmvalue FROM rebar_setting "
                                               "ORDER BY rowid")) {
        const size_t bar = row.find('|'), bar2 = row.find('|', bar + 1);
        const std::string rowid = row.substr(0, bar), value = row.substr(bar2 + 1);
        const int family = std::stoi(row.substr(bar + 1, bar2 - bar - 1));
        const int a = family == 0 ? first.at(1) : first.at(family), b = family == 0 ? first.at(2) : a + 10000;
        values.push_back({"rebar_setting", "datatype", rowid, "", a, b});
        values.push_back({"rebar_setting", "parmtype", rowid, "", a, b});
        double number = 0;
        size_t used = 0;
        try {
            number = std::stod(value, &used);
        } catch (...) {
            used = 0;
        }
        (void)number;
        if (used && used == value.size()) values.push_back({"rebar_setting", "parmvalue", rowid, "", a, b});
    }
    // A figure's two components: the first that draws it and its copy, or another that draws it.
    for (const std::string& row : baseSql.Rows("SELECT rowid || '|' || diagram_id FROM steel_diagram_parm ORDER BY rowid")) {
        const std::string rowid = row.substr(0, row.find('|')), figure = row.substr(row.find('|') + 1);
        const std::vector<std::string> users = baseSql.Rows(
            "SELECT com_id FROM result_row WHERE TH = " + figure + " AND com_id < 10000 UNION "
            "SELECT comid FROM graphic_result_row WHERE TH = " + figure + " ORDER BY 1");
        if (users.empty()) continue;
        const int a = std::stoi(users.front());
        const bool copied = !baseSql.Rows("SELECT 1 FROM component WHERE id = ?1", a + 10000).empty();
        const int b = copied ? a + 10000 : users.size() > 1 ? std::stoi(users[1]) : first.at(1);
        // Each column in the form that does not read, and as a whole number
        // past the engine's: a number to the stored check, which only the
        // cache's notes stop.
        for (const char* column : {"diagram_id", "seq"}) {
            values.push_back({"steel_diagram_parm", column, rowid, "", a, b});
            const long long stored =
                std::stoll(baseSql.Rows(std::string("SELECT ") + column + " FROM steel_diagram_parm WHERE rowid = " +
                                        rowid).front());
            values.push_back({"steel_diagram_parm", column, rowid, std::to_string(stored + 3000000000LL), a, b});
        }
    }

    int cases = 0, named = 0, same = 0, silent = 0, k = 0;
    std::string faults;
    for (Value& v : values) {
        if (!hosttest::WholeWalk() && k++ % 3 != 0) continue;
        ++cases;
        if (v.form.empty())
            v.form = baseSql.Rows("SELECT " + v.column + " FROM " + v.table + " WHERE rowid = " + v.rowid).front() + "abc";
        const std::string edit = "UPDATE " + v.table + " SET " + v.column + " = " + SqlText(v.form) +
                                 " WHERE rowid = " + v.rowid;
        const Run forward = Calculate(edit, {v.a, v.b}, false), backward = Calculate(edit, {v.b, v.a}, false);
        const std::vector<std::string> beforeA = BaseRows(v.a), beforeB = BaseRows(v.b);
        auto stopped = [&](const Run& r) {
            std::set<int> s;
            for (int id : {v.a, v.b})
                if (r.states.at(id) == "refused" || r.rows.at(id) != (id == v.a ? beforeA : beforeB)) s.insert(id);
            return s;
        };
        auto keptRows = [&](const Run& r) {
            for (int id : stopped(r))
                if (!r.rows.at(id).empty()) return true;
            return false;
        };
        const bool plain = forward.status == 0 && backward.status == 0 && stopped(forward).empty() &&
                           stopped(backward).empty();
        const bool namedBoth = forward.status == 1 && backward.status == 1 &&
                               Has(forward.err, "\"" + v.form + "\"") && Has(backward.err, "\"" + v.form + "\"") &&
                               !keptRows(forward) && !keptRows(backward) && stopped(forward) == stopped(backward);
        if (plain) {
            ++same;
        } else if (namedBoth) {
            ++named;
        } else {
            ++silent;
            faults += v.table + "." + v.column + " row " + v.rowid + " = \"" + v.form + "\", components " +
                      std::to_string(v.a) + " and " + std::to_string(v.b) + ": exit " +
                      std::to_string(forward.status) + " / " + std::to_string(backward.status) + ", stopped " +
                      std::to_string(stopped(forward).size()) + " / " + std::to_string(stopped(backward).size()) +
                      "\n" + forward.err + "---\n" + backward.err;
        }
    }
    std::printf("setting-order walk (%d cases): named %d, same %d, silent %d\n", cases, named, same, silent);
    EXPECT_EQ(0, silent) << faults;
    EXPECT_GT(named, 0);
}

} // namespace
