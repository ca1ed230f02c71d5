// Every part of a bar text of the walls, irregular slabs and rafts, the
// wizard and the drawn members counts, set in the demo project and calculated
// by the host in this process: a part an item would drop (a count where the
// count comes from another field or from the spacing, a spacing nothing reads,
// a second spacing, a "+" with nothing beside it) is reported with the text's
// field and only its bar is left out; a part an item reads changes its rows.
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

TEST_F(HostWallSlabParts, APartItsItemWouldDropIsReportedAndOnlyItsBarLeftOut)
{
    struct Case {
        int comId;
        std::string set;
        std::string says; // the host's line on the component, after "component ID: "
        const char* lost; // a text only the rows of the bar left out hold
    };
    const Case cases[] = {
        // The wall's spans: the count comes from GJGS, ties need their spacing,
        // and no span reads a second spacing after "/".
        {1003, SetInput(1003, 1, "GJXX", "20C12"),
         "input row 1, GJXX = \"20C12\": " + kUnread + "its count comes from GJGS, and \"20\" would be left unread",
         "1.水平内侧钢筋"},
        {1003, SetInput(1003, 3, "GJXX", "C14@200/300"),
         "input row 3, GJXX = \"C14@200/300\": " + kUnread +
             "its item reads no second spacing, and \"/300\" would be left unread",
         "1.竖向内侧钢筋"},
        {1003, SetInput(1003, 5, "GJXX", "20A6"),
         "input row 5, GJXX = \"20A6\": " + kUnread + "its count comes from GJGS, and \"20\" would be left unread",
         "1.拉筋"},
        {1003, SetInput(1003, 5, "GJXX", "A6"),
         "input row 5, GJXX = \"A6\": " + kUnread + "its item counts its bars from a spacing, and the text gives none",
         "1.拉筋"},
        {1003, SetInput(1003, 2, "GJXX", "NC12@200"),
         "input row 2, GJXX = \"NC12@200\": " + kUnread +
             "its item reads no mark before the bar, and \"N\" would be left unread",
         "1.水平外侧钢筋"},
        {1003,
         Swap("component_parm", "parmvalue", "com_id = 1003 AND parmname = 'SXJQJ'", ">4C16<", ">4C16@200<"),
         "parameter SXJQJ row 1, gj = \"4C16@200\": " + kUnread +
             "its item counts its bars by a count or by a spacing, not both",
         "竖向加强筋"},
        // The irregular slab's rows: a count or a spacing, no second spacing, no legs.
        {1031, SetInput(1031, 1, "gjxx", "C10@150/300"),
         "input row 1, gjxx = \"C10@150/300\": " + kUnread +
             "its item reads no second spacing, and \"/300\" would be left unread",
         "X向底筋"},
        {1031, SetInput(1031, 2, "gjxx", "2C12@200"),
         "input row 2, gjxx = \"2C12@200\": " + kUnread + "its item counts its bars by a count or by a spacing, not both",
         "X向面筋"},
        {1031, SetInput(1031, 4, "gjxx", "A6@250(2)"),
         "input row 4, gjxx = \"A6@250(2)\": " + kUnread + "its item reads no legs, and \"(2)\" would be left unread",
         "分布筋"},
        // The wizard's bars laid at a spacing: no count, and not without a spacing.
        {1004, SetParm(1004, "zxbxbgj", "20C10"),
         "parameter zxbxbgj = \"20C10\": " + kUnread + "its count comes from the spacing, and \"20\" would be left unread",
         "纵向下部钢筋"},
        {1004, SetParm(1004, "fbj", "2A6@250"),
         "parameter fbj = \"2A6@250\": " + kUnread + "its count comes from the spacing, and \"2\" would be left unread",
         "分布筋"},
        {1005, SetParm(1005, "jchj", "20C14"),
         "parameter jchj = \"20C14\": " + kUnread + "its count comes from the spacing, and \"20\" would be left unread",
         "基础横筋"},
        {1006, SetParm(1006, "xfj", "2C10@150"),
         "parameter xfj = \"2C10@150\": " + kUnread + "its count comes from the spacing, and \"2\" would be left unread",
         "下部负筋"},
        {1051, SetParm(1051, "ypj", "20C16"),
         "parameter ypj = \"20C16\": " + kUnread + "its count comes from the spacing, and \"20\" would be left unread",
         "Y方向配筋"},
        {1061, SetParm(1061, "zj1", "2C12@200"),
         "parameter zj1 = \"2C12@200\": " + kUnread + "its count comes from the spacing, and \"2\" would be left unread",
         "外侧竖向钢筋"},
        {1061, SetParm(1061, "lj", "2A6@600*600"),
         "parameter lj = \"2A6@600*600\": " + kUnread + "its count comes from the spacings, and \"2\" would be left unread",
         "拉筋"},
        // Form 1: a count or a spacing, not both.
        {1041, SetParm(1041, "kj1", "2A8@100"),
         "parameter kj1 = \"2A8@100\": " + kUnread + "its item counts its bars by a count or by a spacing, not both",
         "水平箍筋"},
        {1071, SetParm(1071, "kj", "2A6@200"),
         "parameter kj = \"2A6@200\": " + kUnread + "its item counts its bars by a count or by a spacing, not both",
         "箍筋"},
        // Drawn members: rows that give their count read the bar alone.
        {1083, SetInput(1083, 1, "gjxx", "C16@150"),
         "input row 1, gjxx = \"C16@150\": " + kUnread + "its item reads no spacing, and \"@150\" would be left unread",
         "横向受力筋"},
        {1086, OtherBar(1086, "2C8"),
         "parameter qtgj row 1, gj = \"2C8\": " + kUnread + "its count comes from xl, and \"2\" would be left unread",
         "其它"},
        {1086, OtherBar(1086, "C8++C8"), "parameter qtgj row 1, gj = \"C8++C8\": " + kUnreadBar,
         "其它"},
        {1087, OtherBar(1087, "C8++C8"), "parameter qtgj row 1, gj = \"C8++C8\": " + kUnreadBar,
         "其它"},
        {1087, OtherBar(1087, "C8@200"),
         "parameter qtgj row 1, gj = \"C8@200\": " + kUnread + "its item reads no spacing, and \"@200\" would be left unread",
         "其它"},
        {1087, SetParm(1087, "fbj", "20A6"),
         "parameter fbj = \"20A6\": " + kUnread + "its count comes from the spacing, and \"20\" would be left unread",
         "分布筋"},
        {1084, SetParm(1084, "jczj", "2C12@200"),
         "parameter jczj = \"2C12@200\": " + kUnread + "its count comes from the spacing, and \"2\" would be left unread",
         "纵向受力筋"},
        // Rows with formulas of their own read no count, and the spacing their formulas name.
        {1082, StripBar("20C12"),
         "parameter bhjd row 1, GJValue = \"20C12\": " + kUnread +
             "its count comes from SLValue, and \"20\" would be left unread",
         "板内上部横向加强筋"},
        {1082, StripBar("C12@1e3"), "parameter bhjd row 1, GJValue = \"C12@1e3\": " + kUnreadBar,
         "板内上部横向加强筋"},
        {1085, SetShape(1085, "kxfbj", "2C10@200"),
         "shape parameter kxfbj = \"2C10@200\": " + kUnread +
             "its count comes from its row's count formula, and \"2\" would be left unread",
         "U形宽方向分布筋"},
        // Stirrups by zones: a count is the dense ones' before a second spacing;
        // a drawn lintel's stirrups read one spacing and no count.
        {1085, SetShape(1085, "ytgj", "2A8@100(2)"),
         "shape parameter ytgj = \"2A8@100(2)\": " + kUnread +
             "its item reads a count only before a second spacing, and \"2\" would be left unread",
         "抗冲切箍筋"},
        {1081, SetParm(1081, "kj", "A6@150/300(2)"),
         "parameter kj = \"A6@150/300(2)\": " + kUnread +
             "its item reads no second spacing, and \"/300(2)\" would be left unread",
         "箍筋"},
        // Only the first of two stirrup texts would be counted.
        {1081, SetParm(1081, "kj", "A6@150(2)+A8@100(4)"),
         "parameter kj = \"A6@150(2)+A8@100(4)\": " + kUnread +
             "its item reads one stirrup text, and \"+A8@100(4)\" would be left unread",
         "箍筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost);
    }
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
