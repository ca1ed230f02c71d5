// A rebar setting whose formula a run evaluates (the lap formula of a bar's
// grade) and names what no run has is named once, as the setting, before a
// run evaluates it: every component whose runs would evaluate it stops with
// no line of its own and no script error, and every other keeps the rows it
// has with the setting as the demo writes it. A setting no run is handed is
// named nowhere.
#include <gtest/gtest.h>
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
        std::set<int> stopped; // the components whose runs evaluate it; none: calc exits 0
    };
    // Every component but KZ1, the drawn stair, GL1 and the drawn lintel is
    // handed the lap of a grade C bar of 25 mm or less (the shared scripts
    // evaluate DJ); a name one of its rule scripts writes ("D" in a stirrup
    // script) is one its runs may have. The demo has no grade B bar, nor a
    // grade C one above 25 mm.
    const std::set<int> gradeC = {1001, 1003, 1004, 1005, 1006, 1011, 1021, 1031, 1032,
                                  1041, 1061, 1082, 1083, 1084, 1085, 1086, 1087};
    const Case cases[] = {
        {"DJ3", "56*D", gradeC},
        {"DJ2", "46*D", {}},
        {"DJB3", "62*D", {}},
    };
    Sql demoSql(demo);
    std::vector<int> ids;
    for (const std::string& row : demoSql.Rows("SELECT id FROM component ORDER BY id")) ids.push_back(std::stoi(row));
    ASSERT_FALSE(ids.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " = " + c.text);
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        ASSERT_TRUE(sql.Exec("UPDATE rebar_setting SET parmvalue = " + hosttest::SqlText(c.text) +
                             " WHERE family = 0 AND parmname = " + hosttest::SqlText(c.setting)))
            << sql.Error();
        const HostRun r = hosttest::Calc(copy);
        EXPECT_EQ(c.stopped.empty() ? 0 : 1, r.status) << r.err;
        if (!c.stopped.empty()) {
            const std::string line =
                std::string("setting ") + c.setting + " (rebar_setting) = \"" + c.text + "\": not a number\n";
            EXPECT_TRUE(hosttest::NamedOnceStopping(r.err, line, c.stopped.size()));
        }
        EXPECT_EQ(std::string::npos, r.err.find("undefined")) << r.err;
        for (int id : ids) {
            SCOPED_TRACE(id);
            EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, id)) << r.err;
            if (c.stopped.count(id))
                EXPECT_EQ(std::vector<std::string>(), hosttest::StoredRows(sql, id));
            else
                EXPECT_EQ(hosttest::StoredRows(demoSql, id), hosttest::StoredRows(sql, id));
        }
    }
}

} // namespace
