// A switch takes the code its rules name; every other value takes what they
// give any other, without a word, as the README says per field: the rows of
// such a value are those of the switch's "off" value (or of the stored
// choice, for a column's hanger figure), and not those of the code.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "InProcessHost.h"

namespace {

using hosttest::HostRun;

class HostSwitches : public hosttest::DemoCases
{
protected:
    HostSwitches() : DemoCases("tavrin-switches") {}
};

TEST_F(HostSwitches, OtherValuesTakeTheOtherwise)
{
    struct Case
    {
        int comId;
        const char* field;
        const char* value;   // the value tried
        const char* as;      // a value whose rows it gives
        const char* not_;    // the code whose rows it does not give
    };
    const Case cases[] = {
        // Q1's foundation dowels: "2" alone; a fraction is another value.
        {1003, "S_dcqjs", "2.5", "0", "2"},
        {1003, "S_dcqjs", "3", "0", "2"},
        // KL1's side bars join across spans for "1" alone (empty or left out too).
        {1001, "yjpjxz", "9", "0", "1"},
        {1001, "yjpjxz", "-1", "0", "1"},
        // KZ1's hanger bars: "2" is none; any other reads the stored figure.
        {1002, "zdjqj", "3", "1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        HostRun tried{0, {}}, as{0, {}}, not_{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, hosttest::SetParm(c.comId, c.field, c.value), tried);
        EXPECT_EQ(0, tried.status) << tried.err;
        EXPECT_EQ(std::string::npos, tried.err.find("component " + std::to_string(c.comId))) << tried.err;
        EXPECT_EQ(RowsAfter(c.comId, hosttest::SetParm(c.comId, c.field, c.as), as), rows);
        EXPECT_NE(RowsAfter(c.comId, hosttest::SetParm(c.comId, c.field, c.not_), not_), rows);
    }
}

} // namespace
