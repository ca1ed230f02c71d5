// The demo's drawn lintel GL1 (component 1081), line member XGJ1 (1086) and
// coping YD1 (1087) through the graphic entry, as a CAD host sends them,
// against rows worked out by hand from their parameters, the demo's settings
// and their rule scripts.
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

class DemoLintel : public graphictest::GraphicFixture
{
protected:
    DemoLintel() : GraphicFixture("../../demo") {}
};

// "name | grade | diameter | count | length | weight | figure | error | handle | floor".
std::string RowLine(NDataModelDataSet& rows, int r)
{
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%g | %d | %.1f | %.3f | %d", rows.GetAsFloat(L"ZJ", r),
                  rows.GetAsInteger(L"GS", r), rows.GetAsFloat(L"CD", r), rows.GetAsFloat(L"ZZ", r),
                  rows.GetAsInteger(L"TH", r));
    return graphictest::U(rows.GetAsString(L"GJLB", r)) + " | " + graphictest::U(rows.GetAsString(L"GJJB", r)) +
           " | " + numbers + " | " + graphictest::U(rows.GetAsString(L"errortype", r)) + " | " +
           graphictest::U(rows.GetAsString(L"cadhandle", r)) + " | " + std::to_string(rows.GetAsInteger(L"floorid", r));
}

// GL1: C30, 240 x 240, clear opening 1500 on bearings of 250, cover 20,
// seismic hooks (KZDJ 2); unit weights A6 0.222, C12 0.888, C14 1.21.
const std::vector<std::string> kHandRows = {
    // 2C12 straight over the opening and both bearings: 1500 + 250 + 250 - 2*20 = 1960;
    // 2 * 1.960 * 0.888 = 3.48096
    "上通长筋 | C | 12 | 2 | 1960.0 | 3.481 | 1 | 0 | 2F1A | 1",
    // 3C14 alike: 3 * 1.960 * 1.21 = 7.1148
    "下通长筋 | C | 14 | 3 | 1960.0 | 7.115 | 1 | 0 | 2F1A | 1",
    // A6@150: ceil((1500 - 100) / 150) + 1 = 11 hoops; B = H = 240 - 40 = 200, hook max(60, 75) + 1.9*6
    // = 86.4 -> 86; 2*(200 + 200) + 2*86 = 972; 11 * 0.972 * 0.222 = 2.373624
    "箍筋 | A | 6 | 11 | 972.0 | 2.374 | 195 | 0 | 2F1A | 1",
};

// The rows of a demo component calculated through the graphic entry.
std::vector<std::string> DrawnRows(int comId, int floorId, const wchar_t* handle)
{
    NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(comId);
    NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(tavrintest::Header(comId, floorId, handle), copy,
                                                                    CParms()));
    std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(comId));
    std::vector<std::string> got;
    if (rows)
        for (int r = 1; r <= rows->GetRowCount(); ++r) got.push_back(RowLine(*rows, r));
    return got;
}

TEST_F(DemoLintel, RowsAsWorkedOutByHand)
{
    EXPECT_EQ(kHandRows, DrawnRows(1081, 1, L"2F1A"));
}

// XGJ1: Ln 3000, cover 25, bends 150 (left) and 200 (right); C12 0.888, C10 0.617, C8 0.395.
TEST_F(DemoLintel, LineMemberXGJ1AsWorkedOutByHand)
{
    EXPECT_EQ((std::vector<std::string>{
                  // 3000 - 2*25 + 150 + 200 = 3300, one row per "+" part; 2 * 3.3 * 0.888 = 5.8608
                  "纵筋1 | C | 12 | 2 | 3300.0 | 5.861 | 1002 | 0 | 3B1C | 1",
                  // 2 * 3.3 * 0.617 = 4.0722
                  "纵筋2 | C | 10 | 2 | 3300.0 | 4.072 | 1002 | 0 | 3B1C | 1",
                  // the other bar's formula L+2*H = 700 + 300 = 1000; 4 * 1.0 * 0.395 = 1.58
                  "其它钢筋.1 | C | 8 | 4 | 1000.0 | 1.580 | 64 | 0 | 3B1C | 1",
              }),
              DrawnRows(1086, 1, L"3B1C"));
}

// YD1: b 300, cover 20, segments of 3000 (free ends) and 2000 (meeting others at both ends).
TEST_F(DemoLintel, CopingYD1AsWorkedOutByHand)
{
    EXPECT_EQ((std::vector<std::string>{
                  // 3000 - 40 = 2960; 3 * 2.96 * 0.617 = 5.47896
                  "主筋1 | C | 10 | 3 | 2960.0 | 5.479 | 1 | 0 | 3B2D | 2",
                  // 300 - 40 + 2 * 6.25 * 6 = 335; ceil(2900 / 200) + 1 = 16; 16 * 0.335 * 0.222 = 1.18992
                  "分布筋1 | A | 6 | 16 | 335.0 | 1.190 | 3 | 0 | 3B2D | 2",
                  // 2000 - 40 = 1960; 3 * 1.96 * 0.617 = 3.62796
                  "主筋2 | C | 10 | 3 | 1960.0 | 3.628 | 1 | 0 | 3B2D | 2",
                  // ceil(1900 / 200) + 1 - 2 = 9; 9 * 0.335 * 0.222 = 0.66933
                  "分布筋2 | A | 6 | 9 | 335.0 | 0.669 | 3 | 0 | 3B2D | 2",
                  // The other bar of the whole coping, once: 2 * 1.0 * 0.395 = 0.79
                  "其它钢筋.1 | C | 8 | 2 | 1000.0 | 0.790 | 1 | 0 | 3B2D | 2",
              }),
              DrawnRows(1087, 2, L"3B2D"));
}

} // namespace
