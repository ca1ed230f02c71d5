// The demo project's corbel column NZ1 (component 1041) end to end through the
// entry, against rows worked out by hand from its dimensions, the demo's
// settings and the formulas of its rule scripts.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "macro/CMacroImpManager.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "wizard/DemoWizardFixture.h"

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
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(241, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1041, 241));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    EXPECT_EQ(kHandRows, lines);

    // The six candidates that do not apply to a one-sided corbel given by spacings.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    for (const char* script : {"竖直箍筋2", "水平钢筋3", "水平钢筋4", "水平箍筋2", "水平箍筋3", "水平箍筋4"})
        EXPECT_NE(std::string::npos, log.find(std::string("向导法宏\\牛腿柱\\") + script + ".js(NotExecute)\r\n"))
            << script << "\n" << log;
    for (const char* script : {"竖直箍筋1.js:竖直箍筋", "水平钢筋1.js:水平钢筋", "水平钢筋2.js:水平钢筋",
                               "水平箍筋1.js:水平箍筋"})
        EXPECT_NE(std::string::npos, log.find(std::string("向导法宏\\牛腿柱\\") + script + "\r\n")) << script;
}

// The whole demo through the entry: the wizard components NZ1, LB1 and DJ1 give their
// rows beside the others, none of them an error row.
TEST_F(DemoCorbel, WholeDemoHoldsTheWizardRows)
{
    std::vector<CProjectReport::Component> components;
    ASSERT_EQ(1, CProjectReport::ListComponents(components));
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    std::map<int, int> rowsOf;
    for (const auto& c : components) {
        const int before = rows.GetRowCount();
        if (!CComponentExcute::HasCalculation(c.comType, 0)) continue;
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType)) << c.id;
        rowsOf[c.id] = rows.GetRowCount() - before;
        if (c.id == 1041 || c.id == 1004 || c.id == 1005)
            for (int r = before + 1; r <= rows.GetRowCount(); ++r)
                EXPECT_EQ("0", U(rows.GetAsString(L"errortype", r))) << c.id << " " << U(rows.GetAsString(L"GJLB", r));
    }
    EXPECT_EQ(4, rowsOf[1041]);
    EXPECT_EQ(11, rowsOf[1004]);
    EXPECT_EQ(2, rowsOf[1005]); // the isolated footing's bars in both directions
    for (int id : {1001, 1002, 1003, 1004, 1041}) // beam, column, wall, slab, corbel column
        EXPECT_EQ(1u, rowsOf.count(id)) << id;
}

} // namespace
