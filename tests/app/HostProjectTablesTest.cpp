// The project's own tables are read whole: a unit weight, a lap-form range or
// form, the schema version that is not what its column holds is named with
// its table, its row and its text as written, once for all the components it
// stops; each of them keeps no rows, every other component keeps its own, and
// calc and bill exit 1. Never is a text read by its leading digits, a range
// dropped unsaid or a form taken as another. A table of cases on the
// calculated demo, then the stored-table walk over every such number.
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
using hosttest::Sql;
using hosttest::SqlText;
using hosttest::Tavrin;

class HostProjectTables : public hosttest::CalculatedDemo
{
protected:
    HostProjectTables() : CalculatedDemo("tavrin-project-tables") {}

    // Every component's stored rows, by id.
    static std::map<int, std::vector<std::string>> AllRows(const Sql& sql)
    {
        std::map<int, std::vector<std::string>> rows;
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            rows[std::stoi(id)] = hosttest::StoredRows(sql, std::stoi(id));
        return rows;
    }

    // The components whose rows are not those of the calculated demo; each
    // of them must have none left (a stopped component keeps no rows), else
    // its id goes to kept.
    static std::set<int> Changed(const std::map<int, std::vector<std::string>>& before,
                                 const std::map<int, std::vector<std::string>>& after, std::set<int>& kept)
    {
        std::set<int> changed;
        for (const auto& c : before) {
            const auto now = after.find(c.first);
            const std::vector<std::string> none;
            const std::vector<std::string>& rows = now == after.end() ? none : now->second;
            if (rows == c.second) continue;
            changed.insert(c.first);
            if (!rows.empty()) kept.insert(c.first);
        }
        return changed;
    }
};

// The rowid of the lap-form row of a floor ("NULL" for any) and type, its range "16-40" or "6-40".
std::string LapRow(const char* floor, const char* type, const char* range)
{
    return std::string("(SELECT rowid FROM lap_form WHERE floor_id IS ") + floor + " AND com_type IS " + type +
           " AND zjfw = '" + range + "')";
}

TEST_F(HostProjectTables, AValueThatDoesNotReadIsNamedAndStopsWhatItReaches)
{
    const Sql calculatedSql(calculated);
    const auto before = AllRows(calculatedSql);
    // The components that weigh a C 22 bar, and KZ1 alone on floor 1 among the columns.
    std::set<int> weighC22;
    for (const std::string& id :
         calculatedSql.Rows("SELECT com_id FROM result_row WHERE GJJB = 'C' AND ZJ = 22 UNION "
                            "SELECT comid FROM graphic_result_row WHERE GJJB = 'C' AND ZJ = 22"))
        weighC22.insert(std::stoi(id));
    ASSERT_FALSE(weighC22.empty());
    const std::string c22 = calculatedSql.Rows("SELECT rowid FROM specific_gravity WHERE jb = 'C' AND d = 22").front();
    const std::string kz1Range = calculatedSql.Rows("SELECT " + LapRow("1", "211", "16-40")).front();
    const std::string anyRange = calculatedSql.Rows("SELECT " + LapRow("NULL", "NULL", "6-40")).front();

    auto weight = [](const std::string& text) {
        return "UPDATE specific_gravity SET weight = " + SqlText(text) + " WHERE jb = 'C' AND d = 22";
    };
    auto kz1 = [](const char* column, const std::string& text) {
        return std::string("UPDATE lap_form SET ") + column + " = " + SqlText(text) + " WHERE rowid = " +
               LapRow("1", "211", "16-40");
    };
    const std::string rangeLine = "\": not a diameter range (two whole numbers joined by \"-\", low ≤ high)\n";
    struct Case
    {
        std::string name, edit, says; // says: the line that names it
        std::set<int> stops;          // the components it stops; empty: those that the line's count says
    };
    const Case cases[] = {
        {"a unit weight with a blank inside", weight("2 .98"),
         "setting weight (specific_gravity row " + c22 + ") = \"2 .98\": not a number\n", weighC22},
        {"a unit weight with a decimal comma", weight("2,98"),
         "setting weight (specific_gravity row " + c22 + ") = \"2,98\": not a number\n", weighC22},
        {"a unit weight with letters after", weight("2abc"),
         "setting weight (specific_gravity row " + c22 + ") = \"2abc\": not a number\n", weighC22},
        {"a unit weight's diameter with letters after",
         "UPDATE specific_gravity SET d = '22abc' WHERE jb = 'C' AND d = 22",
         "setting d (specific_gravity row " + c22 + ") = \"22abc\": not a number\n", weighC22},
        {"a lap-form range with a tilde", kz1("zjfw", "16~40"),
         "setting ZJFW (lap_form row " + kz1Range + ") = \"16~40" + rangeLine, {1002}},
        {"a lap-form range with a full-width dash", kz1("zjfw", "16－40"),
         "setting ZJFW (lap_form row " + kz1Range + ") = \"16－40" + rangeLine, {1002}},
        {"a lap-form range high before low", kz1("zjfw", "40-16"),
         "setting ZJFW (lap_form row " + kz1Range + ") = \"40-16" + rangeLine, {1002}},
        {"a lap-form range with letters", kz1("zjfw", "16abc-40"),
         "setting ZJFW (lap_form row " + kz1Range + ") = \"16abc-40" + rangeLine, {1002}},
        {"a lap-form range with a fraction", kz1("zjfw", "25.5-40"),
         "setting ZJFW (lap_form row " + kz1Range + ") = \"25.5-40" + rangeLine, {1002}},
        {"a lap form with a fraction", kz1("value", "4.5"),
         "setting DJXS (lap_form row " + kz1Range + ") = \"4.5\": a lap form is a whole number\n", {1002}},
        {"a lap form in hexadecimal",
         "UPDATE lap_form SET value = '0x10' WHERE rowid = " + LapRow("NULL", "NULL", "6-40"),
         "setting DJXS (lap_form row " + anyRange + ") = \"0x10\": not a number\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCopy();
        const Sql sql(db);
        ASSERT_TRUE(sql.Exec(c.edit)) << sql.Error();
        const HostRun calc = hosttest::Calc(db);
        EXPECT_EQ(1, calc.status) << calc.err;
        std::set<int> kept;
        const std::set<int> changed = Changed(before, AllRows(sql), kept);
        EXPECT_TRUE(kept.empty()) << "a stopped component kept rows: " << *kept.begin() << "\n" << calc.err;
        if (!c.stops.empty()) {
            EXPECT_EQ(c.stops, changed) << calc.err;
        }
        // Named once, with the components it stopped.
        EXPECT_TRUE(hosttest::NamedOnceStopping(calc.err, c.says, changed.size()));

        const HostRun bill = Tavrin({"bill", db});
        EXPECT_EQ(1, bill.status);
        // Each named, but past the first of a long list, which the bill counts.
        for (int id : changed)
            EXPECT_TRUE(Has(bill.err, "  component " + std::to_string(id) + ": refused: " +
                                          c.says.substr(0, c.says.size() - 1)) ||
                        Has(bill.err, "\n  ... and "))
                << id << "\n" << bill.err;
    }

    // The schema version is read whole: one that is no whole number is damage.
    for (const char* version : {"11abc", "11.5", "1 1"}) {
        SCOPED_TRACE(version);
        FreshCopy();
        ASSERT_TRUE(Sql(db).Exec(std::string("UPDATE tv_project SET value = ") + SqlText(version) +
                                 " WHERE name = 'schema_version'"));
        for (const char* command : {"calc", "bill", "upgrade"}) {
            const HostRun run = Tavrin({command, db});
            EXPECT_EQ(1, run.status) << command;
            EXPECT_EQ("tavrin: The project file \"" + db + "\" is damaged: its schema version \"" + version +
                          "\" is not a whole number.\n",
                      run.err)
                << command;
        }
        EXPECT_EQ(before, AllRows(Sql(db)));
    }
}

// The stored-table walk: each number of the project's own tables (the unit
// weights of a few bars, their diameters, every lap-form range and form, the
// schema version) written otherwise: with blanks inside, letters after, a
// comma, a range reversed, a fraction where a whole number belongs, and in
// forms that are the same number (blanks at the ends, a sign, trailing
// zeros). Each case ends as the plain value's rows (calc exit 0, every
// component's rows as calculated) or named: calc exits 1 quoting the text as
// written with its table, and each component whose rows changed keeps none.
// Anything else is silent. Under the sanitizers each value takes one form in
// turn, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all.
TEST_F(HostProjectTables, StoredTableWalk)
{
    const Sql calculatedSql(calculated);
    const auto before = AllRows(calculatedSql);
    struct Value
    {
        std::string table, column, rowid, text, names; // names: what a line naming it says besides the text
        std::vector<std::string> forms;
    };
    std::vector<Value> values;
    auto text = [&calculatedSql](const std::string& table, const std::string& column, const std::string& rowid) {
        return calculatedSql.Rows("SELECT " + column + " FROM " + table + " WHERE rowid = " + rowid).front();
    };
    // Weights and diameters of bars the demo weighs, and of one it does not.
    for (const char* bar : {"jb = 'C' AND d = 22", "jb = 'A' AND d = 8", "jb = 'C' AND d = 12", "jb = 'E' AND d = 40"}) {
        const std::string rowid = calculatedSql.Rows(std::string("SELECT rowid FROM specific_gravity WHERE ") + bar).front();
        const std::string kg = text("specific_gravity", "weight", rowid), d = text("specific_gravity", "d", rowid);
        const std::string whole = d.substr(0, d.find('.'));
        values.push_back({"specific_gravity", "weight", rowid, kg, "specific_gravity",
                          {kg.substr(0, 1) + " " + kg.substr(1), kg + "abc", kg.substr(0, kg.find('.')) + "," +
                           kg.substr(kg.find('.') + 1), " " + kg + " ", kg + "0", "+" + kg}});
        values.push_back({"specific_gravity", "d", rowid, d, "specific_gravity",
                          {whole.substr(0, 1) + " " + whole.substr(1), whole + "abc", whole + ",0", " " + whole + " ",
                           whole + ".00"}});
    }
    for (const std::string& rowid : calculatedSql.Rows("SELECT rowid FROM lap_form ORDER BY rowid")) {
        const std::string range = text("lap_form", "zjfw", rowid), form = text("lap_form", "value", rowid);
        const std::string lo = range.substr(0, range.find('-')), hi = range.substr(range.find('-') + 1);
        values.push_back({"lap_form", "zjfw", rowid, range, "lap_form",
                          {lo + " -" + hi, range + "abc", lo + "," + hi, hi + "-" + lo, lo + ".5-" + hi,
                           lo + "-" + hi + ".0", " " + range + " "}});
        values.push_back({"lap_form", "value", rowid, form, "lap_form",
                          {form + " 0", form + "abc", form + ",0", form + ".5", " " + form + " ", form + ".0",
                           "+" + form, form + "e0"}});
    }
    const std::string version = calculatedSql.Rows("SELECT value FROM tv_project WHERE name = 'schema_version'").front();
    values.push_back({"tv_project", "value", calculatedSql.Rows("SELECT rowid FROM tv_project WHERE name = "
                                                                "'schema_version'").front(),
                      version, "schema version",
                      {version.substr(0, 1) + " " + version.substr(1), version + "abc", version + ",0", version + ".5",
                       " " + version + " "}});

    int cases = 0, named = 0, same = 0, silent = 0, taken = 0;
    std::string faults;
    for (const Value& v : values) {
        for (size_t k = 0; k < v.forms.size(); ++k) {
            if (!hosttest::WholeWalk() && k != static_cast<size_t>(taken) % v.forms.size()) continue;
            ++cases;
            FreshCopy();
            const Sql sql(db);
            ASSERT_TRUE(sql.Set(v.table, v.column, std::stoll(v.rowid), v.forms[k])) << sql.Error();
            const HostRun calc = hosttest::Calc(db);
            std::set<int> kept;
            const std::set<int> changed = Changed(before, AllRows(sql), kept);
            if (calc.status == 0 && changed.empty()) {
                ++same;
            } else if (calc.status == 1 && Has(calc.err, "\"" + v.forms[k] + "\"") && Has(calc.err, v.names) &&
                       kept.empty()) {
                ++named;
            } else {
                ++silent;
                faults += v.table + "." + v.column + " row " + v.rowid + " = \"" + v.forms[k] + "\" (was \"" + v.text +
                          "\"): exit " + std::to_string(calc.status) + ", " + std::to_string(changed.size()) +
                          " components changed, " + std::to_string(kept.size()) + " of them kept rows\n" + calc.err;
            }
        }
        ++taken;
    }
    std::printf("stored-table walk (%d cases): named %d, as before %d, silent %d\n", cases, named, same, silent);
    EXPECT_EQ(0, silent) << faults;
    EXPECT_GT(named, 0);
    EXPECT_GT(same, 0);
}

} // namespace
