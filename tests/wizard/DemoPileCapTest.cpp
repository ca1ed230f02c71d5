// The demo project's rectangular pile cap CT1 (component 1051) end to end
// through the entry, against rows worked out by hand from its sizes, the
// demo's settings and the formulas of its rule scripts.
#include <string>
#include <vector>

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "wizard/DemoWizardFixture.h"

using wizardtest::RowLine;
using wizardtest::U;

namespace {

class DemoPileCap : public wizardtest::DemoWizardFixture
{
protected:
    DemoPileCap() : DemoWizardFixture("tavrin-demo-pilecap") {}
};

// CT1: A 2400 (X) x B 1600 (Y), h 1000, cover 40 (foundation family); unit
// weights C12 0.888, C14 1.21, C16 1.58.
const std::vector<std::string> kHandRows = {
    // C16@150 along X: 2400 - 80 = 2320 plus 10d = 160 up at each end: 2640;
    // ceil(1520 / 150) + 1 = 12; 12 * 2.640 * 1.58 = 50.0544
    "X方向配筋 | C | 16 | 12 | 2640.0 | 50.054 | 64 | 0",
    // C16@150 along Y: 1600 - 80 = 1520 + 2 * 160 = 1840; ceil(2320 / 150) + 1 = 17; 17 * 1.840 * 1.58 = 49.4224
    "Y方向配筋 | C | 16 | 17 | 1840.0 | 49.422 | 64 | 0",
    // C12@200 top bars (1000 deep, so bent down 10d = 120): 2320 + 240 = 2560; ceil(1520 / 200) + 1 = 9;
    // 9 * 2.560 * 0.888 = 20.45952
    "上部水平分布筋 | C | 12 | 9 | 2560.0 | 20.460 | 64 | 0",
    // C14@200 straight on the bottom mesh: 2320; 9 bars; 9 * 2.320 * 1.21 = 25.2648
    "下部水平分布筋 | C | 14 | 9 | 2320.0 | 25.265 | 1 | 0",
    // Chairs of xspj (C14 beats C12): 200 + 2 * 100 = 400 plus legs 2 * (1000 - 80) = 1840: 2240;
    // ceil(2400 * 1600 / 1e6) = 4; 4 * 2.240 * 1.21 = 10.8416
    "撑筋 | C | 14 | 4 | 2240.0 | 10.842 | 64 | 0",
};

TEST_F(DemoPileCap, ComponentMethodGivesTheHandRows)
{
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(531, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1051, 531));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    EXPECT_EQ(kHandRows, lines);

    // The deep-cap candidates do not apply to a cap 1000 deep.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    for (const char* script : {"上部水平分布筋2", "下部水平分布筋2"})
        EXPECT_NE(std::string::npos, log.find(std::string("向导法宏\\承台\\矩形承台\\") + script + ".js(NotExecute)\r\n"))
            << script << "\n" << log;
}

// The whole demo through the entry: CT1's rows beside the others, none an error row.
TEST_F(DemoPileCap, WholeDemoHoldsThePileCapRows)
{
    std::vector<CProjectReport::Component> components;
    ASSERT_EQ(1, CProjectReport::ListComponents(*CProjectDatabase::Instance(), components));
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    int capRows = -1;
    for (const auto& c : components) {
        if (!CComponentExcute::HasCalculation(c.comType, 0)) continue;
        const int before = rows.GetRowCount();
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType)) << c.id;
        if (c.id != 1051) continue;
        capRows = rows.GetRowCount() - before;
        for (int r = before + 1; r <= rows.GetRowCount(); ++r)
            EXPECT_EQ("0", U(rows.GetAsString(L"errortype", r))) << U(rows.GetAsString(L"GJLB", r));
    }
    EXPECT_EQ(5, capRows);
}

} // namespace
