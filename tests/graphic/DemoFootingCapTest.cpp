// The demo's drawn isolated footing DJ2 (1084), column cap ZM1 (1085) and pile
// cap CT2 (1083) through the graphic entry, as a CAD host sends them, against rows worked out
// by hand from their parameters, vector rows and rule scripts.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graphic/GraphicFixture.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessGraphicsResultTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"
#include "tavrin/CComponentExcute.h"

namespace {

class DemoFootingCap : public graphictest::GraphicFixture
{
protected:
    DemoFootingCap() : GraphicFixture("../../demo") {}

    // "name | grade | diameter | count | length | weight | figure | error | handle | floor | formula in
    // words | formula with figures"
    std::vector<std::string> Rows(int comId, int floorId, const wchar_t* handle)
    {
        NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(comId);
        NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(tavrintest::Header(comId, floorId, handle),
                                                                        copy, CParms()));
        std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(comId));
        std::vector<std::string> got;
        if (!rows) return got;
        for (int r = 1; r <= rows->GetRowCount(); ++r) {
            char numbers[160];
            std::snprintf(numbers, sizeof numbers, "%g | %d | %.1f | %.3f | %d", rows->GetAsFloat(L"ZJ", r),
                          rows->GetAsInteger(L"GS", r), rows->GetAsFloat(L"CD", r), rows->GetAsFloat(L"ZZ", r),
                          rows->GetAsInteger(L"TH", r));
            got.push_back(graphictest::U(rows->GetAsString(L"GJLB", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"GJJB", r)) + " | " + numbers + " | " +
                          graphictest::U(rows->GetAsString(L"errortype", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"cadhandle", r)) + " | " +
                          std::to_string(rows->GetAsInteger(L"floorid", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"GSMS", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"JSGS", r)));
        }
        return got;
    }

    // "INDEX0 | INDEX1 | INDEX2" of the rows the last calculation of comId stored.
    std::vector<std::string> Indexes(int comId)
    {
        std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(comId));
        std::vector<std::string> got;
        if (!rows) return got;
        for (int r = 1; r <= rows->GetRowCount(); ++r)
            got.push_back(graphictest::U(rows->GetAsString(L"INDEX0", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"INDEX1", r)) + " | " +
                          graphictest::U(rows->GetAsString(L"INDEX2", r)));
        return got;
    }
};

// DJ2: A 2500 (length), B 2000 (width), cover 40, range 2500, C12 0.888 kg/m.
TEST_F(DemoFootingCap, IsolatedFootingDJ2)
{
    const std::vector<std::string> hand = {
        // C12@150 across B: ceil((2000 - 2*75) / 150) + 1 = 14; A reaches the range, so
        // the two edge bars stay full length: 2500 - 2*40 = 2420; 2 * 2.420 * 0.888 = 4.29792
        "横向受力筋 | C | 12 | 2 | 2420.0 | 4.298 | 1 | 0 | 3A0C | 1 | 基础长-2*保护层 | 2500-2*40",
        // the other 12 shortened to 0.9 * 2500 = 2250; 12 * 2.250 * 0.888 = 23.976
        "横向受力筋1 | C | 12 | 12 | 2250.0 | 23.976 | 1 | 0 | 3A0C | 1 | 0.9*基础边长 | 0.9*2500",
        // C12@200 across A: ceil((2500 - 2*75) / 200) + 1 = 13, B below the range: all full
        // length, 2000 - 80 = 1920; 13 * 1.920 * 0.888 = 22.16448
        "纵向受力筋 | C | 12 | 13 | 1920.0 | 22.164 | 1 | 0 | 3A0C | 1 | 基础宽-2*保护层 | 2000-2*40",
    };
    EXPECT_EQ(hand, Rows(1084, 1, L"3A0C"));
}

// ZM1: B = H = 1200, T 500, ZTD 800, cover 20; C10 0.617 kg/m, A8 0.395 kg/m.
TEST_F(DemoFootingCap, ColumnCapZM1)
{
    const std::vector<std::string> hand = {
        // expression_ZM as the engine printed it, the formula in words from gsms_ZM;
        // B-2*bhc+2*(T-2*bhc) = 1200 - 40 + 2*(500 - 40) = 2080; ceil((1200 - 40) / 200) + 1 = 7;
        // 7 * 2.080 * 0.617 = 8.98352
        "U形宽方向分布筋 | C | 10 | 7 | 2080.0 | 8.984 | 1 | 0 | 4B2D | 2 | 柱帽B边长-2*保护层+2*(柱帽厚-2*保护层) | 1200-2*20+2*(500-2*20)",
        // ceil((800 - 100) / 100) + 1 = 8 hoops of 760 x 460 inside the cover with hooks of
        // max(10*8, 75) + 1.9*8 = 95.2 -> 95: 2*(760 + 460) + 2*95 = 2630; 8 * 2.630 * 0.395 = 8.3108
        "圆柱头抗冲切箍筋（2） | A | 8 | 8 | 2630.0 | 8.311 | 195 | 0 | 4B2D | 2 | 2*(截面宽-2*保护层+截面高-2*保护层)+2*弯钩 | 2*(760+460)+2*95",
    };
    EXPECT_EQ(hand, Rows(1085, 2, L"4B2D"));
}

// CT2: section 50430 has no pile-cap flow, so each input row is one bar kind run by
// "承台\钢筋.js": the net length less the cover 40 at each end with 10d bent up at
// each end, as many bars as the row gives. C16 1.58 kg/m, C14 1.21 kg/m.
TEST_F(DemoFootingCap, PileCapCT2)
{
    const std::vector<std::string> hand = {
        // GJLB 1, C16@150, gs 14, Ln 2400: 2400 - 2*40 = 2320, 2320 + 2*160 = 2640;
        // 14 * 2.640 * 1.58 = 58.3968
        "横向受力筋 | C | 16 | 14 | 2640.0 | 58.397 | 64 | 0 | 3C4E | 1 | 净长-2*保护层+2*10d | 2320+2*160",
        // GJLB 2, C14@150, gs 17, Ln 2000: 2000 - 80 = 1920, 1920 + 2*140 = 2200;
        // 17 * 2.200 * 1.21 = 45.254
        "纵向受力筋 | C | 14 | 17 | 2200.0 | 45.254 | 64 | 0 | 3C4E | 1 | 净长-2*保护层+2*10d | 1920+2*140",
    };
    EXPECT_EQ(hand, Rows(1083, 1, L"3C4E"));
    // Type 537 numbers its rows by name in the order written (1001, 2001) and keeps
    // no script index.
    EXPECT_EQ((std::vector<std::string>{"1001 | 0 | 0", "2001 | 0 | 0"}), Indexes(1083));
}

} // namespace
