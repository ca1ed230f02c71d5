// Bar texts kept one level down (a table in an input cell or a parameter, a
// vector list, a figure's parameters), set in the demo project and calculated
// by the host in this process. Each is read whole by its family's notation:
// a slip is reported with the way down to it and only its bar is left out;
// a "+" text gives the bars of every part; a drawn text reads lower case as
// upper case.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::RowsHolding;
using hosttest::Swap;

// KZ1's other stirrups of input row 4, Q1's strengthening bars, AZ1's tie and
// stirrup piece of input row 1, KZ1's transverse hanger bars, KL1's other
// stirrups of span 1, XGJ1's drawn other bar.
std::string ColumnOther(const std::string& text)
{
    return Swap("component_input", "value", "com_id = 1002 AND row_no = 4 AND field = 'qtgj'", ">C8@200<",
                ">" + text + "<");
}
std::string WallStrengthening(const std::string& text)
{
    return Swap("component_parm", "parmvalue", "com_id = 1003 AND parmname = 'SXJQJ'", ">4C16<", ">" + text + "<");
}
std::string ConcealedPiece(const std::string& name, const std::string& was, const std::string& text)
{
    const std::string entry = name + "</Col><Col name=\"ParmValue\">";
    return Swap("component_input", "value", "com_id = 1021 AND row_no = 1 AND field = 'VectorParms'", entry + was + "<",
                entry + text + "<");
}
std::string Hanger(const std::string& text)
{
    const std::string entry = "hxjqj</Col><Col name=\"ParmValue\">";
    return Swap("component_parm", "invalid_msg", "com_id = 1002 AND parmname = 'zdjqj'", entry + "2C18<",
                entry + text + "<");
}
std::string BeamOther(const std::string& text)
{
    return Swap("component_input", "value", "com_id = 1001 AND row_no = 1 AND field = 'qtgjcontent'", ">C8@200<",
                ">" + text + "<");
}
std::string DrawnOther(const std::string& text)
{
    return Swap("component_parm", "parmvalue", "com_id = 1086 AND parmname = 'qtgj'", ">C8<", ">" + text + "<");
}

class HostNested : public hosttest::DemoCases
{
protected:
    HostNested() : DemoCases("tavrin-nested") {}
};

TEST_F(HostNested, ASlipIsReportedWithItsPathAndOnlyItsBarIsLeftOut)
{
    struct Case {
        int comId;
        std::string set;
        std::string says; // the host's line on the component, after "component ID: "
        const char* lost; // a text only the rows of the bar left out hold
    };
    const Case cases[] = {
        {1002, ColumnOther("C10@1,50"), "input row 4, qtgj row 1, gj = \"C10@1,50\": 第4行，箍筋格式不正确", "其它"},
        {1002, ColumnOther("4.5C8"), "input row 4, qtgj row 1, gj = \"4.5C8\": 第4行，箍筋格式不正确", "其它"},
        {1002, ColumnOther("c8@200"), "input row 4, qtgj row 1, gj = \"c8@200\": 第4行，箍筋格式不正确", "其它"},
        {1002, ColumnOther("C8@200++2C12"), "input row 4, qtgj row 1, gj = \"C8@200++2C12\": 第4行，箍筋格式不正确",
         "其它"},
        {1003, WallStrengthening("C10@1e3"), "parameter SXJQJ row 1, gj = \"C10@1e3\": SXJQJ第1行，钢筋格式不正确",
         "竖向加强筋"},
        {1003, WallStrengthening("4C16 mm"), "parameter SXJQJ row 1, gj = \"4C16 mm\": SXJQJ第1行，钢筋格式不正确",
         "竖向加强筋"},
        {1021, ConcealedPiece("lj1", "A6@200", "C10@1,50"),
         "input row 1, VectorParms lj1 = \"C10@1,50\": 第1行，拉筋格式不正确", "拉筋"},
        {1021, ConcealedPiece("kj3", "C8@100(4)", "C8@1 00(4)"),
         "input row 1, VectorParms kj3 = \"C8@1 00(4)\": 第1行，箍筋格式不正确", "箍筋"},
        {1002, Hanger("C10@15O"), "parameter zdjqj hxjqj = \"C10@15O\": 第1行，加强吊筋格式不正确", "横向加强吊筋"},
        {1002, Hanger("2C18+"), "parameter zdjqj hxjqj = \"2C18+\": 第1行，加强吊筋格式不正确", "横向加强吊筋"},
        {1001, BeamOther("C8@2OO"),
         "input row 1, qtgjcontent row 1, gj = \"C8@2OO\": 第1跨，其它钢筋C8@2OO格式不正确，未计算", "其它"},
        {1001, BeamOther("4.5C8"), "input row 1, qtgjcontent row 1, gj = \"4.5C8\": 第1跨，其它钢筋4.5C8格式不正确，未计算",
         "其它"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // AZ1's second floor keeps its own ties and stirrups.
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost, c.comId != 1021);
    }
}

TEST_F(HostNested, APlusTextGivesTheBarsOfEveryPartAndADrawnTextReadsLowerCaseAsUpperCase)
{
    struct Case {
        int comId;
        std::string set;
        const char* bar;   // a text the rows of the changed bar hold
        size_t times;      // how many times as many of them there are
    };
    const Case cases[] = {
        {1002, Hanger("2C18+2C16"), "横向加强吊筋", 2},
        {1002, ColumnOther("C8@200+2C12"), "其它", 2},
        {1003, WallStrengthening("4C16+2C12"), "竖向加强筋", 2},
        {1001, BeamOther("C8@200+2C10"), "其它", 2},
        {1086, DrawnOther("c8"), "其它", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", r);
        const std::vector<std::string> after = RowsAfter(c.comId, c.set, r);

        EXPECT_EQ(0, r.status) << r.err;
        const size_t was = RowsHolding(before, c.bar);
        ASSERT_GT(was, 0u) << c.bar;
        EXPECT_EQ(was * c.times, RowsHolding(after, c.bar));
        EXPECT_EQ(before.size() + was * (c.times - 1), after.size());
        if (c.times == 1) {
            EXPECT_EQ(before, after);
        }
    }
}

// A bar whose grade and diameter the project's unit weights lack cannot be
// weighed: a diameter slipped in a whole text of its form ("2C22" typed
// "2C2 2", two bars of diameter 2 in one row of two), or a diameter the table
// does not hold. Every value that writes it is named, at any depth, and the
// component fails; rows its scripts still make of it are error rows.
TEST_F(HostNested, ABarTheUnitWeightsLackIsNamedByEveryValueThatWritesIt)
{
    const std::string kLacks = ": the project's unit weights (specific_gravity) have no bar ";
    const struct {
        int comId;
        std::string set;
        std::vector<std::string> says; // the host's lines on the component, after "component ID: "
    } cases[] = {
        {1001, "UPDATE component_parm SET parmvalue = '2C2 2' WHERE com_id = 1001 AND parmname = 'stcj'",
         {"parameter stcj = \"2C2 2\"" + kLacks + "C2: its bars cannot be weighed"}},
        {1004, "UPDATE component_parm SET parmvalue = 'C11@150' WHERE com_id = 1004 AND parmname = 'hxbxbgj'",
         {"parameter hxbxbgj = \"C11@150\"" + kLacks + "C11: its bars cannot be weighed",
          "2 error rows: 横向下部钢筋; 撑筋"}},
        {1002, ColumnOther("C11@200"),
         {"input row 4, qtgj row 1, gj = \"C11@200\"" + kLacks + "C11: its bars cannot be weighed"}},
        {1003, WallStrengthening("4C17"),
         {"parameter SXJQJ row 1, gj = \"4C17\"" + kLacks + "C17: its bars cannot be weighed"}},
        {1002, Hanger("2C17"), {"parameter zdjqj hxjqj = \"2C17\"" + kLacks + "C17: its bars cannot be weighed"}},
        {1021, ConcealedPiece("lj1", "A6@200", "A7@200"),
         {"input row 1, VectorParms lj1 = \"A7@200\"" + kLacks + "A7: its bars cannot be weighed"}},
        {1001, "DELETE FROM specific_gravity WHERE jb = 'C' AND d = 25",
         {"input row 1, XBGJ = \"4C25\"" + kLacks + "C25: its bars cannot be weighed",
          "input row 2, SBYZZGJ = \"2C22+2C25\"" + kLacks + "C25: its bars cannot be weighed",
          "input row 3, XBGJ = \"4C25\"" + kLacks + "C25: its bars cannot be weighed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
        for (const std::string& says : c.says) {
            const std::string line = "component " + std::to_string(c.comId) + ": " + says + "\n";
            EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
        }
    }
}

} // namespace
