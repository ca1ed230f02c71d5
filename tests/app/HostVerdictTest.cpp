// A component's verdict is made from what its calculation lost, and calc says
// what the bill says: a component that lost a rule-script run, wherever the
// missing script stood, is named by calc (exit 1) and by the bill and its
// results; a project-wide value that stops every component is named once, as
// what it is; what the account leaves out, the total does not hold; a fault is
// named once. Each case is a copy of the calculated demo with one edit.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include "HostApart.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Host;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;
using hostapart::Q;

struct Case {
    const char* name;
    const char* edit;                     // SQL on the calculated demo, as another program runs it
    const char* calc;                     // what calc is given after the project ("" all), or null: no calc
    std::vector<std::string> calcSays;    // on calc's standard error (it exits 1)
    std::vector<std::string> calcNever;   // nowhere on it
    std::vector<std::string> billSays;    // on the bill's standard error or output (it exits 1)
    std::vector<std::string> billNever;
    int component;                        // whose results say...
    std::string results;                  // ...this, exit 1
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char kAccount[] = "components the bill does not hold whole: ";

const Case kCases[] = {
    // A second spacing makes AZ1's storey-1 ties take a two-spacing count
    // script that the project lacks beside the tie script it has: the ties'
    // runs go on without it and give no rows.
    {"tie text that takes a script the project lacks", 
     "UPDATE component_input SET value = replace(value, '>A6@200<', '>A6@200/200<') "
     "WHERE com_id = 1021 AND row_no = 1 AND field = 'VectorParms'",
     "1021",
     {"component 1021: 1 rule script the project lacks: 构件法\\平法宏\\柱\\暗柱\\两个间距根数.js\n",
      "1 component: 0 calculated, 1 failed, 0 skipped", "rule scripts the project lacks: 1\n"},
     {},
     {std::string(kAccount) + "1 (1 calculated with failures)",
      "  component 1021: its rows may be short: 1 rule script the project lacks: "},
     {},
     1021, "component 1021: its rows may be short: 1 rule script the project lacks: "},
    {"tie script deleted", "DELETE FROM macro WHERE key LIKE '%暗柱\\拉筋.js'", "",
     {"component 1021: 1 rule script the project lacks: 构件法\\平法宏\\柱\\暗柱\\拉筋.js\n",
      "21 components: 20 calculated, 1 failed, 0 skipped"},
     {},
     {std::string(kAccount) + "1 (1 calculated with failures)", "  component 1021: its rows may be short: "},
     {},
     1021, "component 1021: its rows may be short: 1 rule script the project lacks: "},
    // LB1's rows leave the total with the component the account leaves out.
    {"floor id out of range", "UPDATE component SET floor_id = 3000000002 WHERE id = 1004", nullptr,
     {},
     {},
     {"rows left out of the bill (values out of range): 1\n  component 1004: its id or floor id is out of range\n",
      std::string(kAccount) + "1 (1 with rows out of range)\n",
      "total                                       7464.44\n",
      "the bill holds 20 of the project's 21 components whole\n"},
     {"8110.44"},
     1004, "component 1004: its id or floor id is out of range\n"},
    // A setting of the project: one line, with its row, then how many it
    // stopped (those whose runs evaluate it; the others calculate).
    {"setting that is no formula",
     "UPDATE rebar_setting SET parmvalue = '56*d+alert(1)' WHERE family = 0 AND parmname = 'DJ3'", "",
     {"setting DJ3 (rebar_setting row 12) = \"56*d+alert(1)\": not an arithmetic formula\n  7 components stopped by it\n",
      "21 components: 14 calculated, 7 failed, 0 skipped"},
     {"component 1", "parameter DJ3"},
     {std::string(kAccount) + "7 (7 refused)",
      "  component 1001: refused: setting DJ3 (rebar_setting row 12) = \"56*d+alert(1)\": not an arithmetic formula\n"},
     {},
     1087, "component 1087: refused: setting DJ3 (rebar_setting row 12) = \"56*d+alert(1)\": not an arithmetic formula\n"},
    {"setting that holds a NUL character",
     "UPDATE rebar_setting SET parmvalue = '56*d' || char(0) || 'x' WHERE family = 0 AND parmname = 'DJ3'", "",
     {"the value of rebar_setting.parmvalue (setting DJ3) holds a NUL character\n  21 components stopped by it\n",
      "21 components: 0 calculated, 21 failed, 0 skipped"},
     {"component 1"},
     {"  component 1002: refused: the value of rebar_setting.parmvalue (setting DJ3) holds a NUL character\n"},
     {},
     1002, "component 1002: refused: the value of rebar_setting.parmvalue (setting DJ3) holds a NUL character\n"},
    // A component moved to another floor: one line, the one that says where.
    {"component moved", "UPDATE component SET floor_id = 3 WHERE id = 1004", nullptr,
     {},
     {},
     {"  component 1004: calculated for floor 2~3, the component is now on floor 4: calculate it again\n",
      std::string(kAccount) + "1 (1 stale)"},
     {"component 1004: its type, floor or name changed"},
     1004, "component 1004: calculated for floor 2~3, the component is now on floor 4: calculate it again\n"},
};

class HostVerdict : public OnCalculatedDemo<Case>
{
};

TEST_P(HostVerdict, CalcAndBillNameWhatWasLost)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-verdict");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    if (c.calc) hostapart::ExpectRun(Host("calc " + Q(db) + " " + c.calc), "calc", 1, c.calcSays, c.calcNever);
    hostapart::ExpectRun(Host("bill " + Q(db)), "bill", 1, c.billSays, c.billNever);
    hostapart::ExpectRun(Host("results " + Q(db) + " " + std::to_string(c.component)), "results", 1, {c.results},
                         c.billNever);
}

INSTANTIATE_TEST_SUITE_P(Faults, HostVerdict, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

} // namespace
