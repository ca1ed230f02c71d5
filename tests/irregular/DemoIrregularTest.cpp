// The demo project's irregular slab YXB1 (1031) and raft FB1 (1032) end to
// end, against rows worked out by hand from the demo's data and rule scripts.
#include <cstdio>

#include "irregular/IrregularFixture.h"
#include "macro/CMacroImpManager.h"
#include "tavrin/CComponentExcute.h"

using namespace irregulartest;

namespace {

class DemoIrregular : public tavrintest::ProjectFixture
{
protected:
    DemoIrregular() : ProjectFixture("../../demo", "tavrin-demo-irregular") {}
    // The engine keeps the shared scripts of the first project it ran.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        CMacroImpManager::Release();
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }

    // "name | grade | diameter | count | length | joints | weight | floors | error" of every row.
    std::vector<std::string> Rows(int comId, int comType)
    {
        NDataModelDataSet rows;
        for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"JTGS", L"ZZ", L"ccAmount", L"errortype"})
            rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(comId, comType));
        std::vector<std::string> lines;
        for (int r = 1; r <= rows.GetRowCount(); ++r) {
            char numbers[160];
            std::snprintf(numbers, sizeof numbers, "%g | %d | %.4f | %d | %.4f | %d", rows.GetAsFloat(L"ZJ", r),
                          rows.GetAsInteger(L"GS", r), rows.GetAsFloat(L"CD", r), rows.GetAsInteger(L"JTGS", r),
                          rows.GetAsFloat(L"ZZ", r), rows.GetAsInteger(L"ccAmount", r));
            lines.push_back(U(rows.GetAsString(L"GJLB", r)) + " | " + U(rows.GetAsString(L"GJJB", r)) + " | " +
                            numbers + " | " + U(rows.GetAsString(L"errortype", r)));
        }
        return lines;
    }
};

} // namespace

TEST_F(DemoIrregular, SlabGivesTheHandRows)
{
    // Slab on floor "2~3" (2 floors), cover 15, weights to 0.001 as the scripts give them.
    const std::vector<std::string> hand = {
        // ceil((6000-150)/150) + 1 = 40; 3600 + 2*max(5*10, 300/2) = 3900; 40 * 3.9 * 0.617 = 96.252
        "X向底筋 | C | 10 | 40 | 3900.0000 | 0 | 96.2520 | 2 | 0",
        // ceil((6000-200)/200) + 1 = 30; la = 40d = 480 > 300-15, so 300-15+15*12 = 465 at each end:
        // 3600 + 2*465 = 4530; 30 * 4.53 * 0.888 = 120.6792
        "X向面筋 | C | 12 | 30 | 4530.0000 | 0 | 120.6790 | 2 | 0",
        // 30 bars; 1000 into the slab, over the beam to its far face less the cover (300 - 15) and bent
        // 15d = 150 into it, down 120 - 2*15 = 90 at the slab end: 1525; 30 * 1.525 * 0.617 = 28.22775
        "单挑支座负筋 | C | 10 | 30 | 1525.0000 | 0 | 28.2280 | 2 | 0",
        // ceil(1000/250) = 4; 6000 + 2*150 = 6300; 4 * 6.3 * 0.222 = 5.5944
        "分布筋 | A | 6 | 4 | 6300.0000 | 0 | 5.5940 | 2 | 0",
    };
    EXPECT_EQ(hand, Rows(1031, 413));
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
}

TEST_F(DemoIrregular, RaftGivesTheHandRows)
{
    // Raft on floor "1", cover 40.
    const std::vector<std::string> hand = {
        // ceil((6000 - 2*min(100, 75))/200) + 1 = 31; 6000 - 2*40 + 2*12*16 = 6304; 31 * 6.304 * 1.58 = 308.76992
        "底部X向贯通纵筋 | C | 16 | 31 | 6304.0000 | 0 | 308.7700 | 1 | 0",
        // 31 bars; 6000 - 80 + 2*12*14 = 6256; 31 * 6.256 * 1.21 = 234.66256
        "顶部X向贯通纵筋 | C | 14 | 31 | 6256.0000 | 0 | 234.6630 | 1 | 0",
        // (6000/600 + 1) * (6000/600 + 1) = 121; 500 - 80 + 2*(max(80, 75) + 1.9*8) = 610.4;
        // 121 * 0.6104 * 0.395 = 29.174068
        "拉筋 | A | 8 | 121 | 610.4000 | 0 | 29.1740 | 1 | 0",
        // Both ends of type 3 and 6000 - 2*40 >= 0: it runs. ceil((3000-200)/200) + 1 = 15;
        // 6304 as the bottom bars; 15 * 6.304 * 1.58 = 149.4048
        "柱上板带上部筋 | C | 16 | 15 | 6304.0000 | 0 | 149.4050 | 1 | 0",
    };
    EXPECT_EQ(hand, Rows(1032, 563));
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
}
