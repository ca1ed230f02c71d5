// A number the calculation reads where no check at the door has read it
// first: the drawn pile cap's section type, which the project keeps as a text
// parameter. Written with letters after it or blanks inside, it once read as
// its leading digits and billed as that section with exit 0; it now stops the
// component, named with its text, and the component keeps no rows. The same
// number written otherwise whole calculates as the plain one.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::SetParm;

class HostDrawnSectionNumber : public hosttest::DemoCases
{
protected:
    HostDrawnSectionNumber() : DemoCases("tavrin-drawn-section-number") {}
};

TEST_F(HostDrawnSectionNumber, ASectionTypeThatIsNoNumberStopsTheCapAndANumberWholeCalculates)
{
    struct Stopped
    {
        std::string value;
        std::string says; // the host's line on the component, after "component 1083: "
    };
    const Stopped stopped[] = {
        {"50430abc", "parameter VectorID_Gj = \"50430abc\": not a number"},
        {"50430 .98", "parameter VectorID_Gj = \"50430 .98\": not a number"},
        {"50430,5", "parameter VectorID_Gj = \"50430,5\": not a number"},
    };
    for (const Stopped& c : stopped) {
        SCOPED_TRACE(c.value);
        // Every row of the cap goes: "" is held by each of them.
        ExpectReportedAndOnlyLost(1083, SetParm(1083, "VectorID_Gj", c.value), c.says, "");
    }

    hosttest::HostRun plain{0, {}};
    const std::vector<std::string> rows = RowsAfter(1083, "", plain);
    ASSERT_EQ(0, plain.status) << plain.err;
    ASSERT_FALSE(rows.empty());
    for (const char* whole : {" 50430 ", "5.043e4", "+50430"}) {
        SCOPED_TRACE(whole);
        hosttest::HostRun r{0, {}};
        EXPECT_EQ(rows, RowsAfter(1083, SetParm(1083, "VectorID_Gj", whole), r));
        EXPECT_EQ(0, r.status) << r.err;
    }
}

} // namespace
