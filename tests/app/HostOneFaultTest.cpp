// One fault, one line: a value the calculation cannot read is named once,
// where the component keeps it and with the text as written, however many
// items or rows read it and whatever reasons they give. Each case sets a
// value of the demo project as another program would, calculates its
// component alone with the host in this process, and holds every line on the
// component.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::SetInput;
using hosttest::SetParm;
using hosttest::SetShape;
using hosttest::Swap;
using hosttest::ValueLines;

// KZ1's hanger figure: its bars across B (hxjqj), kept in the XML of zdjqj.
std::string HangerAcrossB(const std::string& text)
{
    const std::string entry = "hxjqj</Col><Col name=\"ParmValue\">";
    return Swap("component_parm", "invalid_msg", "com_id = 1002 AND parmname = 'zdjqj'", entry + "2C18<",
                entry + text + "<");
}

// KZ1's hanger figure with another code before its "|", and how a line
// quotes what follows the code (cut after 40 characters).
std::string HangerFigure(const std::string& code)
{
    return Swap("component_parm", "invalid_msg", "com_id = 1002 AND parmname = 'zdjqj'", "20001|", code + "|");
}
const std::string kFigureHead = "|<DataSet><Field name=\"ParmID\" type...";

class HostOneFault : public hosttest::DemoCases
{
protected:
    HostOneFault() : DemoCases("tavrin-one-fault") {}
};

// Each case once gave more than one line, or named the value otherwise than
// it is kept: two items reading KL1's side and torsion bars, a hanger figure
// and its code read on each of KZ1's four storeys (a code no rule takes once
// said nothing), a foundation beam's top text read by its mid-span and
// erection bars and then said again by the box that its top bars failed, a
// wizard's count "2" explained twice, a drawn lintel's bottom bars and a line
// member's "+" parts quoted by the piece their readers held,
// a free end span's support bars named as the mid-span bars they are read
// as, a drawn footing's length named again as the parameter it is read
// as, a drawn column cap's bar row called a parameter by its reader and a
// shape parameter by the field check, its count said to come from a storage
// column.
TEST_F(HostOneFault, EachFaultIsOneLineWithTheTextAsWritten)
{
    const std::string kUnread = "not a bar text of its item's form";
    struct Case
    {
        int comId;
        std::string set;
        std::vector<std::string> lines; // every line on the component's values, after "component ID: "
    };
    const Case cases[] = {
        {1001, SetInput(1001, 1, "CMYJ", "G4C1O"), {"input row 1, CMYJ = \"G4C1O\": 第1跨，构造筋格式不正确"}},
        {1001, SetInput(1001, 2, "CMYJ", "G4C12++N2C14"),
         {"input row 2, CMYJ = \"G4C12++N2C14\": 第2跨，构造筋格式不正确"}},
        {1002, HangerAcrossB("2C1O"), {"parameter zdjqj hxjqj = \"2C1O\": 第1行，加强吊筋格式不正确"}},
        // Every storey reads KZ1's one figure: its code is one fault too, whether unreadable or unknown.
        {1002, HangerFigure("2OOO1"),
         {"parameter zdjqj = \"2OOO1" + kFigureHead + "\": 第1行，加强吊筋的图形参数不是“图号|参数”"}},
        {1002, HangerFigure("99999"),
         {"parameter zdjqj = \"99999" + kFigureHead + "\": no rule of its bar takes this code: the bar is left out"}},
        {1011, SetInput(1011, 2, "SBKZGJ", "4C25+2C1O"),
         {"input row 2, SBKZGJ = \"4C25+2C1O\": 第2跨，跨中筋格式不正确"}},
        {1011, SetInput(1011, 1, "XBGJ", "4C25x"), {"input row 1, XBGJ = \"4C25x\": 第1跨，下部钢筋格式不正确"}},
        {1004, SetParm(1004, "hxbxbgj", "2C10@15O"), {"parameter hxbxbgj = \"2C10@15O\": " + kUnread}},
        {1006, SetParm(1006, "dj", "2C10@15O"), {"parameter dj = \"2C10@15O\": " + kUnread}},
        {1051, SetParm(1051, "xspj", "2C10@15O"), {"parameter xspj = \"2C10@15O\": " + kUnread}},
        {1081, SetParm(1081, "xbtcj", "2B16+2B18/2B20"),
         {"parameter xbtcj = \"2B16+2B18/2B20\": " + kUnread + " (in \"2B18/2B20\")"}},
        // A free end span reads its support bars as its mid-span bars: their fault is the support text's.
        {1001, SetInput(1001, 1, "A1", "(1500)") + ";" + SetInput(1001, 1, "SBYZZGJ", "2C22+2C2O/2C18-2C22"),
         {"input row 1, SBYZZGJ = \"2C22+2C2O/2C18-2C22\": 第1跨，跨中筋格式不正确 (in \"2C22+2C2O/2C18\")"}},
        {1086, SetParm(1086, "qbzj", "2C12+2C1O"), {"parameter qbzj = \"2C12+2C1O\": " + kUnread + " (in \"2C1O\")"}},
        // A drawn footing's length is its parameter A too: one value, one line, by the name it is written under.
        {1084, "UPDATE component_attr SET value = 'NaN' WHERE com_id = 1084 AND name = 'length'",
         {"attribute length = \"NaN\": not a number"}},
        {1085, SetShape(1085, "kxfbj", "C1O@200"), {"shape parameter kxfbj = \"C1O@200\": " + kUnread}},
        {1085, SetShape(1085, "kxfbj", "2C10@2OO"), {"shape parameter kxfbj = \"2C10@2OO\": " + kUnread}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(c.lines, ValueLines(r.err, c.comId)) << r.err;
        EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
        // A line names the component once: no log header, no line of the run.
        EXPECT_EQ(std::string::npos, r.err.find("ComID")) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("Tavrin17:")) << r.err;
    }
}

} // namespace
