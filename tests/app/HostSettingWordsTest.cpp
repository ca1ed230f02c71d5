// A rebar setting that does not read is named in one form of words, whichever
// reader finds it and whatever is wrong with it: by the row that holds it
// ("setting bhc (rebar_setting row 29) = ...: below 0"), so that a user mends
// the family's own row or every family's, once per row, with the components
// it stopped. A component stopped takes that row as it is; one that gives the
// name itself, or whose family's own row stands in, is not stopped by it and
// keeps its rows.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

class HostSettingWords : public hosttest::DemoCases
{
protected:
    HostSettingWords() : DemoCases("tavrin-setting-words") {}
};

// Each row of the setting (rowid) with the components that take it as it is:
// of its family (every one for family 0, where the family has no row of its
// own), that give no parameter of the name themselves.
std::map<std::string, std::set<int>> Takers(const Sql& sql, const std::string& setting)
{
    std::map<std::string, std::set<int>> takers;
    const std::string name = hosttest::SqlText(setting);
    for (const std::string& row : sql.Rows("SELECT rowid FROM rebar_setting WHERE parmname = " + name))
        takers[row] = hosttest::Ids(sql.Rows(
            "SELECT c.id FROM component c, rebar_setting r WHERE r.rowid = " + row +
            " AND (r.family = c.com_type / 100 OR (r.family = 0 AND NOT EXISTS (SELECT 1 FROM rebar_setting f "
            "WHERE f.family = c.com_type / 100 AND f.parmname = r.parmname))) AND NOT EXISTS (SELECT 1 FROM "
            "component_parm p WHERE p.com_id = c.id AND p.parmname = r.parmname)"));
    return takers;
}

// The lines of standard error that begin so.
std::vector<std::string> LinesStarting(const std::string& err, const std::string& head)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < err.size();) {
        size_t end = err.find('\n', at);
        if (end == std::string::npos) end = err.size();
        if (err.compare(at, head.size(), head) == 0) lines.push_back(err.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

TEST_F(HostSettingWords, ASettingIsNamedByItsRowOnceHoweverItFailsAndStopsWhatTakesThatRow)
{
    struct Case
    {
        const char* text;
        const char* bhc;        // what is wrong with it as a cover; null: nothing
        const char* dLength;    // as a stock length
        bool formula = false;   // declared a formula (data type 3), not a number as the demo does
    };
    // A setting the demo declares a number is read as one plain number, written
    // any other way it is none. One declared a formula reaches the runs as the
    // expression it is, and is judged by what it works out to: a stock length
    // of 0 joins no bar, and what the rounding leaves of 0 is 0.
    const Case cases[] = {
        {"-5", "below 0", "below 0"},
        {"0-5", "not a number", "not a number"},
        {"1/0", "not a number", "not a number"},
        {"abc", "not a number", "not a number"},
        {"0", nullptr, nullptr},
        {"0.3-0.1-0.2", "not a number", "not a number"},
        {"1e999", "not a number", "not a number"},
        {"0-5", "below 0", "below 0", true},
        {"1/0", "not a finite number", "not a finite number", true},
        {"1e999", "not a finite number", "not a finite number", true},
    };
    const Sql demoSql(demo);
    const std::vector<std::string> ids = demoSql.Rows("SELECT id FROM component ORDER BY id");
    bool ownGiven = false;
    for (const char* setting : {"bhc", "d_length"}) {
        const std::map<std::string, std::set<int>> takers = Takers(demoSql, setting);
        std::set<int> every;
        for (const auto& t : takers) every.insert(t.second.begin(), t.second.end());
        ASSERT_FALSE(every.empty()) << setting;
        ownGiven = ownGiven || !demoSql.Rows("SELECT 1 FROM component_parm WHERE parmname = " +
                                             hosttest::SqlText(setting)).empty();
        for (const Case& c : cases) {
            const char* problem = std::string(setting) == "bhc" ? c.bhc : c.dLength;
            SCOPED_TRACE(std::string(setting) + " = " + c.text + (c.formula ? ", a formula" : ""));
            std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
            Sql sql(copy);
            ASSERT_TRUE(sql.Exec("UPDATE rebar_setting SET parmvalue = " + hosttest::SqlText(c.text) +
                                 (c.formula ? ", datatype = 3" : "") +
                                 " WHERE parmname = " + hosttest::SqlText(setting)))
                << sql.Error();
            const HostRun r = hosttest::Calc(copy);
            const std::set<int> refused =
                hosttest::Ids(sql.Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
            const std::vector<std::string> named = LinesStarting(r.err, std::string("setting ") + setting + " ");
            if (!problem) {
                EXPECT_EQ(0, r.status) << r.err;
                EXPECT_EQ(std::vector<std::string>(), named);
                EXPECT_EQ(std::set<int>(), refused);
                continue;
            }
            EXPECT_EQ(1, r.status) << r.err;
            // One line for each row, in one form, with what took that row.
            size_t rows = 0;
            for (const auto& t : takers) {
                if (t.second.empty()) continue;
                ++rows;
                const std::string line = std::string("setting ") + setting + " (rebar_setting row " + t.first +
                                         ") = \"" + c.text + "\": " + problem + "\n";
                EXPECT_TRUE(hosttest::NamedOnceStopping(r.err, line, t.second.size()));
            }
            EXPECT_EQ(rows, named.size()) << r.err;
            EXPECT_EQ(every, refused) << r.err;
            for (const std::string& row : ids) {
                const int id = std::stoi(row);
                SCOPED_TRACE(id);
                EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, id)) << r.err;
                if (every.count(id))
                    EXPECT_EQ(std::vector<std::string>(), hosttest::StoredRows(sql, id));
                else
                    EXPECT_EQ(hosttest::StoredRows(demoSql, id), hosttest::StoredRows(sql, id));
            }
        }
    }
    // Not vacuous: a component of a setting's family gives the name itself.
    EXPECT_TRUE(ownGiven);
}

// A component's own number field written as a formula of numbers alone is
// judged by what the runs work it out to, as a setting declared a formula is.
TEST_F(HostSettingWords, AComponentsOwnFormulaOfNumbersIsJudgedByWhatItWorksOutTo)
{
    HostRun r{0, {}};
    const std::vector<std::string> zero = RowsAfter(1011, hosttest::SetParm(1011, "bhc", "0"), r);
    ASSERT_EQ(0, r.status) << r.err;
    ASSERT_FALSE(zero.empty());
    EXPECT_EQ(zero, RowsAfter(1011, hosttest::SetParm(1011, "bhc", "0.3-0.1-0.2"), r));
    EXPECT_EQ(0, r.status) << r.err;
    for (const auto& c : {std::pair<const char*, const char*>{"0-5", "below 0"}, {"1/0", "not a finite number"}}) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(std::vector<std::string>(), RowsAfter(1011, hosttest::SetParm(1011, "bhc", c.first), r));
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{std::string("parameter bhc = \"") + c.first + "\": " + c.second},
                  hosttest::LinesOf(r.err, 1011))
            << r.err;
    }
}

} // namespace
