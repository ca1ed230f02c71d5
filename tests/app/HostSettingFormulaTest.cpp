// A rebar setting whose formula a run evaluates (the lap formula of a bar's
// grade) and names what no run has is named once, as the setting, before a
// run evaluates it: every component whose runs would evaluate it (in the rule
// script, or in a function of the shared scripts the rule names) stops with
// no line of its own and no script error, and every other keeps the rows it
// has with the setting as the demo writes it. A setting no run is handed is
// named nowhere.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

class HostSettingFormula : public hosttest::DemoCases
{
protected:
    HostSettingFormula() : DemoCases("tavrin-setting-formula") {}
};

TEST_F(HostSettingFormula, ANameNoRunHasIsTheSettingsOneLineAndStopsItsReadersAlone)
{
    struct Case
    {
        const char* setting;
        const char* text;
        bool named;   // whether some run evaluates the setting (none: calc exits 0)
    };
    // The demo's bars of grade C up to 25 mm are lapped by DJ3; it has no
    // grade B bar, nor a grade C one above 25 mm. A name one of the rule
    // scripts writes ("D" in a stirrup script) is one its runs may have.
    const Case cases[] = {
        {"DJ3", "56*D", true},
        {"DJ2", "46*D", false},
        {"DJB3", "62*D", false},
    };
    Sql demoSql(demo);
    std::vector<int> ids;
    for (const std::string& row : demoSql.Rows("SELECT id FROM component ORDER BY id")) ids.push_back(std::stoi(row));
    ASSERT_FALSE(ids.empty());
    auto withSetting = [&](const char* setting, const std::string& text) {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        EXPECT_TRUE(sql.Exec("UPDATE rebar_setting SET parmvalue = " + hosttest::SqlText(text) +
                             " WHERE family = 0 AND parmname = " + hosttest::SqlText(setting)))
            << sql.Error();
        return hosttest::Calc(copy);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " = " + c.text);
        // The components whose runs evaluate the setting, told by the runs
        // themselves: with the demo's formula over 0, each such run works
        // out a lap of no finite number, which stops its component.
        const std::string demoText =
            demoSql.Rows("SELECT parmvalue FROM rebar_setting WHERE family = 0 AND parmname = " +
                         hosttest::SqlText(c.setting)).at(0);
        const HostRun over0 = withSetting(c.setting, demoText + "/0");
        const std::set<int> evaluating =
            hosttest::Ids(Sql(copy).Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
        EXPECT_EQ(c.named, !evaluating.empty()) << over0.err;

        const HostRun r = withSetting(c.setting, c.text);
        Sql sql(copy);
        // A run that has the name (a drawn member's, which declares the lap
        // as its expression) works it out: only the others are stopped.
        const std::set<int> stopped =
            hosttest::Ids(sql.Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
        EXPECT_TRUE(std::includes(evaluating.begin(), evaluating.end(), stopped.begin(), stopped.end()));
        EXPECT_EQ(c.named, !stopped.empty());
        EXPECT_EQ(stopped.empty() ? 0 : 1, r.status) << r.err;
        if (!stopped.empty()) {
            const std::string row = demoSql.Rows("SELECT rowid FROM rebar_setting WHERE family = 0 AND parmname = " +
                                                 hosttest::SqlText(c.setting)).at(0);
            const std::string line = std::string("setting ") + c.setting + " (rebar_setting row " + row + ") = \"" +
                                     c.text + "\": not a number\n";
            EXPECT_TRUE(hosttest::NamedOnceStopping(r.err, line, stopped.size())) << r.err;
        }
        EXPECT_EQ(std::string::npos, r.err.find("undefined")) << r.err;
        for (int id : ids) {
            SCOPED_TRACE(id);
            EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, id)) << r.err;
            if (stopped.count(id))
                EXPECT_EQ(std::vector<std::string>(), hosttest::StoredRows(sql, id));
            else
                EXPECT_EQ(hosttest::StoredRows(demoSql, id), hosttest::StoredRows(sql, id));
        }
    }
}

} // namespace
