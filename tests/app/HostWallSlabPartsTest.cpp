// Every part of a bar text of the walls, irregular slabs and rafts, the
// wizard and the drawn members counts, set in the demo project and calculated
// by the host in this process: a text no form of its item writes (a slip, a
// "+" with nothing beside it, no spacing where the item counts by one) is
// reported with the text's field and only its bar is left out; a part the
// notation writes is read, or named while the text calculates as read.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::SetInput;
using hosttest::SetParm;
using hosttest::SetShape;
using hosttest::Swap;

// HJD1's transverse top bar of its slab crossing; XGJ1's and YD1's drawn other bar.
std::string StripBar(const std::string& text)
{
    return Swap("component_parm", "invalid_msg", "com_id = 1082 AND parmname = 'bhjd'", ">C12@150<", ">" + text + "<");
}
std::string OtherBar(int comId, const std::string& text)
{
    return Swap("component_parm", "parmvalue", "com_id = " + std::to_string(comId) + " AND parmname = 'qtgj'", ">C8<",
                ">" + text + "<");
}

class HostWallSlabParts : public hosttest::DemoCases
{
protected:
    HostWallSlabParts() : DemoCases("tavrin-parts") {}
};

const std::string kUnreadBar = "not a bar text of its item's form";
const std::string kUnread = kUnreadBar + ": ";

TEST_F(HostWallSlabParts, ATextNoFormOfItsItemWritesIsReportedAndOnlyItsBarLeftOut)
{
    struct Case {
        int comId;
        std::string set;
        std::string says; // the host's line on the component, after "component ID: "
        const char* lost; // a text only the rows of the bar left out hold
    };
    const std::string noSpacing = kUnread + "its item counts its bars from a spacing, and the text gives none";
    const Case cases[] = {
        // Ties and bars laid at a spacing count by it: a text without one counts nothing.
        {1003, SetInput(1003, 5, "GJXX", "A6"), "input row 5, GJXX = \"A6\": " + noSpacing, "1.拉筋"},
        {1003, SetInput(1003, 5, "GJXX", "20A6"), "input row 5, GJXX = \"20A6\": " + noSpacing, "1.拉筋"},
        {1004, SetParm(1004, "zxbxbgj", "20C10"), "parameter zxbxbgj = \"20C10\": " + noSpacing, "纵向下部钢筋"},
        {1005, SetParm(1005, "jchj", "20C14"), "parameter jchj = \"20C14\": " + noSpacing, "基础横筋"},
        {1051, SetParm(1051, "ypj", "20C16"), "parameter ypj = \"20C16\": " + noSpacing, "Y方向配筋"},
        {1087, SetParm(1087, "fbj", "20A6"), "parameter fbj = \"20A6\": " + noSpacing, "分布筋"},
        // A row whose count formula names the spacing needs one.
        {1082, StripBar("20C12"), "parameter bhjd row 1, GJValue = \"20C12\": " + noSpacing, "板内上部横向加强筋"},
        // A "+" with nothing beside it, and a text of no form.
        {1086, OtherBar(1086, "C8++C8"), "parameter qtgj row 1, gj = \"C8++C8\": " + kUnreadBar, "其它"},
        {1087, OtherBar(1087, "C8++C8"), "parameter qtgj row 1, gj = \"C8++C8\": " + kUnreadBar, "其它"},
        {1082, StripBar("C12@1e3"), "parameter bhjd row 1, GJValue = \"C12@1e3\": " + kUnreadBar,
         "板内上部横向加强筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost);
    }
}

// A part the notation writes is read (the item hands it to its rule) or named
// (the item leaves it unread: the text calculates as read, with a line that
// fails nothing). A named part changes no row: the rows are those of the text
// without it.
TEST_F(HostWallSlabParts, PartsTheNotationWritesAreReadOrNamed)
{
    const std::string notRead = " is not read by this item";
    const hosttest::ReadCase cases[] = {
        // The wall's spans: the count comes from GJGS; a mark, legs and a second spacing are named.
        {1003, SetInput(1003, 3, "GJXX", "2C14@200"),
         {"input row 3, GJXX = \"2C14@200\": the count 2" + notRead + ": its count comes from GJGS"},
         SetInput(1003, 3, "GJXX", "C14@200")},
        {1003, SetInput(1003, 3, "GJXX", "C14@200/300"), {"input row 3, GJXX = \"C14@200/300\": the second spacing 300" + notRead},
         SetInput(1003, 3, "GJXX", "C14@200")},
        {1003, SetInput(1003, 2, "GJXX", "NC12@200"), {"input row 2, GJXX = \"NC12@200\": the mark N" + notRead},
         SetInput(1003, 2, "GJXX", "C12@200")},
        {1003, Swap("component_parm", "parmvalue", "com_id = 1003 AND parmname = 'SXJQJ'", ">4C16<", ">4C16@200<"), {},
         ""},
        // The irregular slab's rows: a count, a spacing and a second spacing; legs named.
        {1031, SetInput(1031, 1, "gjxx", "C10@150/300"), {}, ""},
        {1031, SetInput(1031, 2, "gjxx", "2C12@200"), {}, ""},
        {1031, SetInput(1031, 4, "gjxx", "A6@250(2)"), {"input row 4, gjxx = \"A6@250(2)\": the leg count (2)" + notRead},
         SetInput(1031, 4, "gjxx", "A6@250")},
        // The wizard's forms: a count beside a spacing reaches the rule.
        {1004, SetParm(1004, "fbj", "2A6@250"), {}, ""},
        {1006, SetParm(1006, "xfj", "2C10@150"), {}, ""},
        {1061, SetParm(1061, "zj1", "2C12@200"), {}, ""},
        {1061, SetParm(1061, "lj", "2A6@600*600"), {}, ""},
        {1041, SetParm(1041, "kj1", "2A8@100"), {}, ""},
        {1071, SetParm(1071, "kj", "2A6@200"), {}, ""},
        {1084, SetParm(1084, "jczj", "2C12@200"), {}, ""},
        // Drawn members: beside their rows' counts the texts' counts and spacings reach the rules.
        {1083, SetInput(1083, 1, "gjxx", "C16@150"), {}, ""},
        {1086, OtherBar(1086, "2C8"), {}, ""},
        {1087, OtherBar(1087, "C8@200"), {}, ""},
        {1085, SetShape(1085, "kxfbj", "2C10@200"), {}, ""},
        {1082, StripBar("2C12@150"), {}, ""},
        // Stirrups by zones: the whole notation reads a count; a drawn lintel's split names what it drops.
        {1085, SetShape(1085, "ytgj", "2A8@100(2)"), {}, ""},
        {1081, SetParm(1081, "kj", "A6@150/300(2)"),
         {"parameter kj = \"A6@150/300(2)\": the second spacing 300" + notRead}, SetParm(1081, "kj", "A6@150(2)")},
        {1081, SetParm(1081, "kj", "A6@150(2)+A8@100(4)"),
         {"parameter kj = \"A6@150(2)+A8@100(4)\": the second stirrup text \"A8@100(4)\"" + notRead},
         SetParm(1081, "kj", "A6@150(2)")},
    };
    for (const hosttest::ReadCase& c : cases) ExpectReadOrNamed(c);
}

// A table row that gives its bar's shape (a figure, a length formula) and its
// count means a bar: an empty text there is reported with its way down.
TEST_F(HostWallSlabParts, AnEmptyBarTextInARowOfShapeAndCountIsReported)
{
    const std::string kEmpty = "empty, while its row gives the bar's shape and count: the row's bars are left out";
    struct Case {
        int comId;
        std::string set;
        std::string says;
        const char* lost;
    };
    const Case cases[] = {
        {1082, StripBar(""), "parameter bhjd row 1, GJValue = \"\": " + kEmpty, "板内上部横向加强筋"},
        {1086, OtherBar(1086, ""), "parameter qtgj row 1, gj = \"\": " + kEmpty, "其它"},
        {1087, OtherBar(1087, ""), "parameter qtgj row 1, gj = \"\": " + kEmpty, "其它"},
        {1003, Swap("component_parm", "parmvalue", "com_id = 1003 AND parmname = 'SXJQJ'", ">4C16<", "><"),
         "parameter SXJQJ row 1, gj = \"\": " + kEmpty, "竖向加强筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost);
    }
}

// What the items read changes their rows: each case calculates (exit 0) and the
// rows of its bar hold the text's effect.
TEST_F(HostWallSlabParts, APartItsItemReadsChangesItsRows)
{
    struct Case {
        int comId;
        std::string set;
        const char* bar;      // the name of the bar's rows
        const char* shows;    // a text one of them holds afterwards (its count), and none before
    };
    const Case cases[] = {
        // The ties' spacing up the wall (7 rows of 11 become 4 of 11); the horizontal bars' spacing.
        {1003, SetInput(1003, 5, "GJXX", "A6@600*1200"), "1.拉筋", "\x1f" "44.0\x1f"},
        {1003, SetInput(1003, 1, "GJXX", "C12@100"), "1.水平内侧钢筋", "\x1f" "43.0\x1f"},
        // The raft's ties on a grid of their two spacings: 11 × 6.
        {1032, SetInput(1032, 3, "gjxx", "A8@600*1200"), "拉筋", "\x1f" "66.0\x1f"},
        // A wizard wall's inner text: two layers at the spacing.
        {1061, SetParm(1061, "spj2", "2C10@200"), "内侧水平钢筋", "\x1f" "44.0\x1f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", r);
        const std::vector<std::string> after = RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(0, r.status) << r.err;
        size_t shown = 0, shownBefore = 0;
        for (const std::string& row : after) shown += row.find(c.bar) != std::string::npos && row.find(c.shows) != std::string::npos;
        for (const std::string& row : before)
            shownBefore += row.find(c.bar) != std::string::npos && row.find(c.shows) != std::string::npos;
        EXPECT_EQ(1u, shown) << c.bar;
        EXPECT_EQ(0u, shownBefore) << c.bar;
    }
}

// A bar the unit weights lack, inside the XML a post-cast strip's crossing
// keeps, is named by the text and its way down, not by the crossing's XML.
TEST_F(HostWallSlabParts, ABarTheUnitWeightsLackIsNamedInsideACrossing)
{
    hosttest::HostRun r{0, {}};
    RowsAfter(1082, StripBar("C13@150"), r);
    EXPECT_EQ(1, r.status);
    const std::string line = "component 1082: parameter bhjd row 1, GJValue = \"C13@150\": the project's unit weights "
                             "(specific_gravity) have no bar C13: its bars cannot be weighed\n";
    EXPECT_NE(std::string::npos, r.err.find(line)) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("<Hjd>")) << r.err;
}

} // namespace
