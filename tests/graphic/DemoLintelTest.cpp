// The demo's drawn lintel GL1 (component 1081) through the graphic entry, as a
// CAD host sends it, against rows worked out by hand from its parameters, the
// demo's settings and its rule scripts.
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

TEST_F(DemoLintel, RowsAsWorkedOutByHand)
{
    NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(1081);
    NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(tavrintest::Header(1081, 1, L"2F1A"), copy,
                                                                    CParms()));
    std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(1081));
    ASSERT_TRUE(rows);
    std::vector<std::string> got;
    for (int r = 1; r <= rows->GetRowCount(); ++r) got.push_back(RowLine(*rows, r));
    EXPECT_EQ(kHandRows, got);
}

} // namespace
