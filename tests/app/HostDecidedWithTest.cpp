// The rule scripts are handed what the engine decided with. DJ2, the demo's
// drawn isolated footing, shortens its bars from a side of dsljfwsz on: the
// engine reads that range as a whole number to choose the shortened item,
// and its scripts read it again to keep bars full length. "2500.5" was
// decided with as 2500 (the shortened item run for side A, 2500 long) and
// handed to the scripts as 2500.5 (side A below the range: all 14 bars full
// length), so 26 transverse bars stood where 14 fit. A number with a fraction
// there is named; the other forms of 2500 are 2500 to the engine and the
// scripts alike.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::SetParm;

class HostDecidedWith : public hosttest::DemoCases
{
protected:
    HostDecidedWith() : DemoCases("tavrin-decided-with") {}
};

std::string SetAttribute(int comId, const std::string& name, const std::string& value)
{
    return "UPDATE component_attr SET value = '" + value + "' WHERE com_id = " + std::to_string(comId) +
           " AND name = '" + name + "'";
}

TEST_F(HostDecidedWith, TheFootingsRangeAndSidesReachTheScriptsAsTheEngineReadThem)
{
    const int dj2 = 1084;
    struct Case
    {
        const char* what;
        std::string set;
        const char* field;   // the parameter the engine reads as a whole number
        const char* handed;  // the value every run handed it must be handed; null: refused
        const char* says;    // the refusal's line after "component 1084: "
    };
    const Case cases[] = {
        {"the range with a fraction", SetParm(dj2, "dsljfwsz", "2500.5"), "dsljfwsz", nullptr,
         "parameter dsljfwsz = \"2500.5\": not a whole number: the calculation decides with 2500"},
        {"the range with a fraction below it", SetParm(dj2, "dsljfwsz", "2499.5"), "dsljfwsz", nullptr,
         "parameter dsljfwsz = \"2499.5\": not a whole number: the calculation decides with 2499"},
        {"the range with .0", SetParm(dj2, "dsljfwsz", "2500.0"), "dsljfwsz", "2500", nullptr},
        {"the range with +", SetParm(dj2, "dsljfwsz", "+2500"), "dsljfwsz", "2500", nullptr},
        {"the range in exponent form", SetParm(dj2, "dsljfwsz", "2.5e3"), "dsljfwsz", "2500", nullptr},
        {"the range after a blank", SetParm(dj2, "dsljfwsz", " 2500"), "dsljfwsz", "2500", nullptr},
        {"side A with a fraction", SetAttribute(dj2, "length", "2500.5"), "A", nullptr,
         "attribute length = \"2500.5\": not a whole number: the calculation decides with 2500"},
        {"side A with +", SetAttribute(dj2, "length", "+2500"), "A", "2500", nullptr},
        {"side B with a fraction", SetAttribute(dj2, "width", "2000.5"), "B", nullptr,
         "attribute width = \"2000.5\": not a whole number: the calculation decides with 2000"},
    };
    hosttest::HostRun plain{0, {}};
    const std::vector<std::string> demoRows = RowsAfter(dj2, "", plain);
    ASSERT_EQ(0, plain.status) << plain.err;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::RecordedRuns recorded;
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(dj2, c.set, r);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        if (!c.handed) {
            EXPECT_EQ(1, r.status) << r.err;
            EXPECT_EQ(std::vector<std::string>{c.says}, hosttest::LinesOf(r.err, dj2)) << r.err;
            EXPECT_TRUE(rows.empty());
            continue;
        }
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(demoRows, rows);
        int handed = 0;
        for (const hosttest::ScriptRun& run : runs)
            for (const auto& parm : run.in)
                if (parm.first == c.field) {
                    ++handed;
                    EXPECT_EQ(c.handed, parm.second) << run.key;
                }
        EXPECT_GT(handed, 0);
    }
}

} // namespace

// A rebar setting the engine decides with as a whole number is the project's
// value: a fraction there is named once, as a setting, with the components it stops.
TEST_F(HostDecidedWith, ASettingDecidedWithAsItsWholePartIsNamedAsASetting)
{
    std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(hosttest::Sql(copy).Exec("UPDATE rebar_setting SET parmvalue = '2.5' WHERE parmname = 'KZDJ'"));
    const hosttest::HostRun r = hosttest::Calc(copy);
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos,
              r.err.find("setting KZDJ (rebar_setting) = \"2.5\": not a whole number: the calculation decides with 2\n"))
        << r.err;
}
