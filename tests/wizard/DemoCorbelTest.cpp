// The demo project's corbel column NZ1 (component 1041) and lintel GL1
// (component 1071) end to end through the entry, against rows worked out by
// hand from their dimensions, the demo's settings and the formulas of their
// rule scripts.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "macro/CMacroImpManager.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "wizard/DemoWizardFixture.h"
#include "wizard/WizardFixture.h"

using wizardtest::RowLine;
using wizardtest::U;

namespace {

class DemoCorbel : public wizardtest::DemoWizardFixture
{
protected:
    DemoCorbel() : DemoWizardFixture("tavrin-demo-corbel") {}
};

// NZ1: column 400x400, corbel 400 wide, projection 300, 600 high at the column
// face and 400 at the free end, one side; cover 20 (column family), seismic
// grade 2, anchorage of grade C 40d (C30), unit weights A8 0.395, C14 1.21, C16 1.58.
const std::vector<std::string> kHandRows = {
    // A8@150: ceil((300 - 20) / 150) + 1 = 3 hoops; B = 400 - 40 = 360, H = (600 + 400) / 2 - 40 = 460,
    // hook max(10*8, 75) + 1.9*8 = 95.2 -> 95; 2*(360 + 460) + 2*95 = 1830; 3 * 1.830 * 0.395 = 2.16855
    "竖直箍筋 | A | 8 | 3 | 1830.0 | 2.169 | 195 | 0",
    // 4C16: la = 40*16 = 640 > 400 - 20, so 380 + 15*16 = 620 in the column; 300 - 20 = 280 along the
    // corbel; 400 - 40 = 360 down the free end: 1260; 4 * 1.260 * 1.58 = 7.9632
    "水平钢筋1 | C | 16 | 4 | 1260.0 | 7.963 | 18 | 0",
    // 2C14: la = 560 > 380, so 380 + 15*14 = 590; slope sqrt(280^2 + 200^2) = 344.09 -> 344: 934;
    // 2 * 0.934 * 1.21 = 2.26028
    "水平钢筋2 | C | 14 | 2 | 934.0 | 2.260 | 18 | 0",
    // A8@100: ceil((600 - 40) / 100) + 1 = 7 hoops; B = 400 + 300 - 40 = 660, H = 360;
    // 2*(660 + 360) + 2*95 = 2230; 7 * 2.230 * 0.395 = 6.16595
    "水平箍筋 | A | 8 | 7 | 2230.0 | 6.166 | 195 | 0",
};

TEST_F(DemoCorbel, ComponentMethodGivesTheHandRows)
{
    EXPECT_EQ(kHandRows, CalculatedLines(1041, 241));
    // The six candidates that do not apply to a one-sided corbel given by spacings.
    ExpectNotApplicable("牛腿柱", {"竖直箍筋2", "水平钢筋3", "水平钢筋4", "水平箍筋2", "水平箍筋3", "水平箍筋4"});
    const std::string log = ReadLog("macrolist.log");
    for (const char* script : {"竖直箍筋1.js:竖直箍筋", "水平钢筋1.js:水平钢筋", "水平钢筋2.js:水平钢筋",
                               "水平箍筋1.js:水平箍筋"})
        EXPECT_NE(std::string::npos, log.find(std::string("向导法宏\\牛腿柱\\") + script + "\r\n")) << script;
}

// GL1: 240 x 180 over an opening of 1800, bearing 250 at each end, cover 20 (beam family),
// seismic grade 2; unit weights A6 0.222, C12 0.888, C14 1.21.
const std::vector<std::string> kLintelRows = {
    // 2C12: 1800 + 2*250 - 2*20 = 2260; 2 * 2.260 * 0.888 = 4.01376
    "上部纵筋 | C | 12 | 2 | 2260.0 | 4.014 | 1 | 0",
    // 3C14: 2260; 3 * 2.260 * 1.21 = 8.2038
    "下部纵筋 | C | 14 | 3 | 2260.0 | 8.204 | 1 | 0",
    // A6@200: ceil((1800 - 2*50) / 200) + 1 = 10; B = 240 - 40 = 200, H = 180 - 40 = 140,
    // hook max(10*6, 75) + 1.9*6 = 86.4 -> 86; 2*(200 + 140) + 2*86 = 852; 10 * 0.852 * 0.222 = 1.89144
    "箍筋 | A | 6 | 10 | 852.0 | 1.891 | 195 | 0",
};

TEST_F(DemoCorbel, LintelGivesTheHandRows)
{
    EXPECT_EQ(kLintelRows, CalculatedLines(1071, 142));
    // Every candidate GL1 reaches is in the demo; those that do not apply say so.
    ExpectNotApplicable("过梁", {"剖面类型一\\拉筋", "剖面类型一\\附加筋2", "剖面类型一\\附加筋3",
                                 "剖面类型二\\上部纵筋", "剖面类型二\\下部纵筋", "剖面类型二\\箍筋",
                                 "剖面类型二\\拉筋", "剖面类型二\\附加筋2", "剖面类型二\\附加筋3"});
}

// The whole demo through the entry: the wizard components NZ1, LB1, DJ1, Q2 and GL1 give their
// rows beside the others, none of them an error row.
TEST_F(DemoCorbel, WholeDemoHoldsTheWizardRows)
{
    std::vector<CProjectReport::Component> components;
    ASSERT_EQ(1, CProjectReport::ListComponents(*CProjectDatabase::Instance(), components));
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    std::map<int, int> rowsOf;
    for (const auto& c : components) {
        const int before = rows.GetRowCount();
        if (!CComponentExcute::HasCalculation(c.comType, 0)) continue;
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType)) << c.id;
        rowsOf[c.id] = rows.GetRowCount() - before;
        if (c.id == 1041 || c.id == 1004 || c.id == 1005 || c.id == 1061 || c.id == 1071) {
            for (int r = before + 1; r <= rows.GetRowCount(); ++r)
                EXPECT_EQ("0", U(rows.GetAsString(L"errortype", r))) << c.id << " " << U(rows.GetAsString(L"GJLB", r));
        }
    }
    EXPECT_EQ(4, rowsOf[1041]);
    EXPECT_EQ(11, rowsOf[1004]);
    EXPECT_EQ(3, rowsOf[1071]);
    EXPECT_EQ(6, rowsOf[1061]); // the wall Q2
    EXPECT_EQ(2, rowsOf[1005]); // the isolated footing's bars in both directions
    for (int id : {1001, 1002, 1003, 1004, 1041, 1071}) // beam, column, wall, slab, corbel column, lintel
        EXPECT_EQ(1u, rowsOf.count(id)) << id;
}

} // namespace
