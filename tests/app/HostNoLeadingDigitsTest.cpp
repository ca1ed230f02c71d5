// A value no check at the door reads, read as a number by the column
// calculation, is read whole: one with letters after its digits, a blank
// inside, a fraction where a whole number belongs, stops its component with
// a line that quotes it, and the component keeps no rows; written with blanks
// at its ends only, it calculates as the plain value. Each case sets a value
// of the demo project as another program would and calculates KZ1 alone with
// the host in this process.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::HostRun;
using hosttest::LinesOf;

// The range of KZ1's floor 1 in the project's lap-form table, "16-40" in the demo.
std::string ProjectRange(const std::string& range)
{
    return "UPDATE lap_form SET zjfw = '" + range + "' WHERE floor_id = 1 AND com_type = 211 AND seq = 2";
}

// KZ1's own lap-form table, of one entry: the range given, form 2.
std::string OwnRange(const std::string& range)
{
    return "UPDATE component_parm SET parmvalue = '<DataSet><Field name=\"ZJFW\" type=\"15\"/><Field name=\"Value\" "
           "type=\"15\"/><Row><Col name=\"ZJFW\">" +
           range + "</Col><Col name=\"Value\">2</Col></Row></DataSet>' WHERE com_id = 1002 AND parmname = 'DJXS'";
}

class HostNoLeadingDigits : public hosttest::DemoCases
{
protected:
    HostNoLeadingDigits() : DemoCases("tavrin-no-leading-digits") {}
};

TEST_F(HostNoLeadingDigits, ValuesWithoutADoorCheckAreReadWholeOrNamed)
{
    struct Case
    {
        std::string set;
        const char* named;  // the text the line on KZ1 quotes; null: it calculates
        std::string same;   // where it calculates: the statement giving the same rows
    };
    const Case cases[] = {
        // Once read as 16-40, 25-40, 16-4 and 6-40: KZ1 billed as if they were.
        {ProjectRange("16abc-40"), "16abc-40", ""},
        {ProjectRange("25.5-40"), "25.5-40", ""},
        {ProjectRange("16-4 0"), "16-4 0", ""},
        {OwnRange("6abc-40"), "6abc-40", ""},
        // A range is two whole numbers joined by "-": blanks beside the dash are no part of one.
        {ProjectRange(" 16 - 40 "), " 16 - 40 ", ""},
        {OwnRange(" 6 -40"), " 6 -40", ""},
        // Blanks at the range's ends are no part of it.
        {ProjectRange(" 16-40 "), nullptr, ""},
        {OwnRange(" 6-40 "), nullptr, OwnRange("6-40")},
    };
    HostRun plain{0, {}};
    const std::vector<std::string> demoRows = RowsAfter(1002, "", plain);
    ASSERT_EQ(0, plain.status) << plain.err;
    ASSERT_FALSE(demoRows.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(1002, c.set, r);
        if (!c.named) {
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_EQ(std::vector<std::string>(), LinesOf(r.err, 1002)) << r.err;
            HostRun same{0, {}};
            EXPECT_EQ(c.same.empty() ? demoRows : RowsAfter(1002, c.same, same), rows);
            continue;
        }
        EXPECT_EQ(1, r.status) << r.err;
        // Named once: on KZ1's line, or as the project's setting that stopped it.
        const std::string quoted = std::string("\"") + c.named + "\"";
        const size_t at = r.err.find(quoted);
        ASSERT_NE(std::string::npos, at) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find(quoted, at + 1)) << r.err;
        EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
        EXPECT_TRUE(rows.empty()) << rows.size() << " rows kept";
    }
}

} // namespace
