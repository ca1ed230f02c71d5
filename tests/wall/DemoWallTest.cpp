// The demo project's shear wall Q1 (component 1003) end to end, against rows
// worked out by hand from the demo's data and rule scripts.
#include <cstdio>

#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/CalHeaderInfo_.h"
#include "wall/WallFixture.h"

using namespace walltest;

namespace {

class DemoWall : public tavrintest::ProjectFixture
{
protected:
    DemoWall() : ProjectFixture("../../demo", "tavrin-demo-wall") {}
    // The engine keeps the shared scripts of the first project it ran.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        CMacroImpManager::Release();
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }
};

// "name | grade | diameter | count | length | joints | weight | error", numbers to 4 decimals.
std::string RowLine(NDataModelDataSet& rows, int r)
{
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%g | %d | %.4f | %d | %.4f", rows.GetAsFloat(L"ZJ", r),
                  rows.GetAsInteger(L"GS", r), rows.GetAsFloat(L"CD", r), rows.GetAsInteger(L"JTGS", r),
                  rows.GetAsFloat(L"ZZ", r));
    return U(rows.GetAsString(L"GJLB", r)) + " | " + U(rows.GetAsString(L"GJJB", r)) + " | " + numbers + " | " +
           U(rows.GetAsString(L"errortype", r));
}

// Unit weights (kg/m), the standards' nominal masses: A6 0.222, C12 0.888, C14 1.21, C16 1.58.
// Cover bhc 15 (walls), stock length 9 m (no joints below 9000), lap of grade C 56d (lap form 1).
const std::vector<std::string> kHandRows = {
    // Weights to 0.001 as the scripts give them.
    // 22 bars ("GJGS"); 6000 + 600 + 600 - 2*15 = 7170; 22 * 7.170 * 0.888 = 140.07312
    "1.水平内侧钢筋 | C | 12 | 22 | 7170.0000 | 0 | 140.0730 | 0",
    // 7170 + 2*15*12 = 7530; 22 * 7.530 * 0.888 = 147.10608
    "1.水平外侧钢筋 | C | 12 | 22 | 7530.0000 | 0 | 147.1060 | 0",
    // ceil(6000/200) + 1 = 31; storey 4200 + lap 56*14 = 4984; 31 * 4.984 * 1.21 = 186.94984
    "1.竖向内侧钢筋 | C | 14 | 31 | 4984.0000 | 0 | 186.9500 | 0",
    // The dowels of both vertical spans fold: 800 - 40 + 15*14 + 784 = 1754;
    // 31 * 1.754 * 1.21 = 65.793 each, summed to 0.01: 65.79 + 65.79 = 131.58
    "1.基础插筋1 | C | 14 | 62 | 1754.0000 | 0 | 131.5800 | 0",
    "1.竖向外侧钢筋 | C | 14 | 31 | 4984.0000 | 0 | 186.9500 | 0",
    // 7 rows * (6000/600 + 1) = 77; across the wall inside the covers round the bars, with two hooks of
    // max(10*6, 75) + 1.9*6 = 86.4 (seismic grade 2): 250 - 2*15 + 2*6 + 2*86.4 = 404.8, to the millimetre
    // 405; 77 * 0.405 * 0.222 = 6.92307
    "1.拉筋 | A | 6 | 77 | 405.0000 | 0 | 6.9230 | 0",
    // Table row 4C16, xl 1, figure 1 with L = 2400: 4 * 2.4 * 1.58 = 15.168
    "1.竖向加强筋 | C | 16 | 4 | 2400.0000 | 0 | 15.1680 | 0",
};

void ShowRowsIn(NDataModelDataSet& rows)
{
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"JTGS", L"ZZ", L"TH", L"errortype", L"cadhandle"})
        rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
}

} // namespace

TEST_F(DemoWall, ComponentMethodGivesTheHandRows)
{
    NDataModelDataSet rows;
    ShowRowsIn(rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(313, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1003, 313));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    EXPECT_EQ(kHandRows, lines);

    // Every script the wall reaches, and no failed run.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    for (const char* key : {"剪力墙\\水平钢筋\\水平内侧钢筋.js|剪力墙\\水平钢筋\\水平内侧钢筋图号.js:1.水平内侧钢筋",
                            "剪力墙\\水平钢筋\\水平外侧钢筋.js|剪力墙\\水平钢筋\\水平外侧钢筋图号.js:1.水平外侧钢筋",
                            "剪力墙\\竖向钢筋\\上中下基.js:1.竖向内侧钢筋", "剪力墙\\竖向钢筋\\基础插筋.js:1.基础插筋",
                            "剪力墙\\竖向钢筋\\基础插筋.js:1.基础插筋2", "剪力墙\\拉筋.js:1.拉筋",
                            "剪力墙\\加强筋根数.js:1.竖向加强筋"})
        EXPECT_NE(std::string::npos, log.find(std::string("图形法钢筋\\") + key + "\r\n")) << key;
}

TEST_F(DemoWall, BillOfTheWallIsTheHandRows)
{
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1003, 313));
    // Floor "1" stands for itself: 140.073 + 147.106 + 2 * 186.95 + 131.58 + 6.923 + 15.168 kg.
    std::vector<CProjectReport::BillLine> bill;
    ASSERT_EQ(1, CProjectReport::BillByFamily(*CProjectDatabase::Instance(), bill));
    ASSERT_EQ(1u, bill.size());
    EXPECT_EQ(814750, bill[0].grams);
    EXPECT_EQ(7, bill[0].rows);
}

TEST_F(DemoWall, GraphicMethodKeepsEachEntitysRows)
{
    NDataModelDataSet* input = nullptr;
    {
        CBizDataAccess_Com access(1003, 313);
        input = access.GetInputDataSet()->Clone();
    }
    NDataModelDataSet rows;
    ShowRowsIn(rows);
    CalHeaderInfo_ header;
    header.ComID = 1003;
    header.FloorID = 1;
    header.Handles = L"B1;B2";
    CParms host;
    host.Add(L"bw", L"250", CString(), 2);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(header, input, host));
    std::map<std::string, std::vector<std::string>> byHandle;
    for (int r = 1; r <= rows.GetRowCount(); ++r)
        byHandle[U(rows.GetAsString(L"cadhandle", r))].push_back(RowLine(rows, r));
    EXPECT_EQ(2u, byHandle.size());
    EXPECT_EQ(kHandRows, byHandle["B1"]);
    EXPECT_EQ(kHandRows, byHandle["B2"]);
}
