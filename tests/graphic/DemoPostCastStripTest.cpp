// The demo's drawn post-cast strip HJD1 (component 1082) through the graphic
// entry, as a CAD host sends it, against rows worked out by hand from its
// crossing rows, the crossing document of its slab and its rule script.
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

class DemoPostCastStrip : public graphictest::GraphicFixture
{
protected:
    DemoPostCastStrip() : GraphicFixture("../../demo") {}
};

// HJD1 on floor 2 (INDEX2 3, INDEX0 30000 + kind * 100 + row), strip width HJDK 800,
// cover bhc 15, C30: the anchorage of a C bar is MG3, 40 d. Unit weights C12 0.888, C10 0.617.
// "name | grade | diameter | count | length | weight | figure | error | handle | floor |
// INDEX0 INDEX1 INDEX2 | formula with figures | formula in words"
TEST_F(DemoPostCastStrip, SlabCrossingHJD1)
{
    const std::vector<std::string> hand = {
        // row 1, GJLB 1 (kind 5): C12@150 across the strip anchored into the slab on both sides,
        // HJDK+2*MGZ = 800 + 2 * 40 * 12 = 1760; along the net length Ln 5400:
        // ceil(5400 / 150) + 1 = 37; 37 * 1.760 * 0.888 = 57.82656
        "板内上部横向加强筋 | C | 12 | 37 | 1760.0 | 57.827 | 1 | 0 | 5C1E | 2 | 30501 5 3 | 800+2*480 | "
        "后浇带宽度+2*锚固长度",
        // row 2, GJLB 3 (kind 7): C10@200 along the drawn length L 6000 less the cover at both
        // ends, 6000 - 2 * 15 = 5970; across the width: ceil(800 / 200) + 1 = 5;
        // 5 * 5.970 * 0.617 = 18.41745. HBGJ 1, but the rows differ in Index1: both stay.
        "板内纵向上部分布筋 | C | 10 | 5 | 5970.0 | 18.417 | 1 | 0 | 5C1E | 2 | 30702 7 3 | 6000-2*15 | "
        "后浇带绘制长度-2*保护层",
    };
    NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(1082);
    ASSERT_NE(nullptr, input);
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(tavrintest::Header(1082, 2, L"5C1E"),
                                                                    input->Clone(), CParms()));
    std::unique_ptr<NDataModelDataSet> rows(CAccessGraphicsResultTable::Instance()->GetResultDataSet(1082));
    ASSERT_TRUE(rows);
    std::vector<std::string> got;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
        char numbers[200];
        std::snprintf(numbers, sizeof numbers, "%g | %d | %.1f | %.3f | %d | ", rows->GetAsFloat(L"ZJ", r),
                      rows->GetAsInteger(L"GS", r), rows->GetAsFloat(L"CD", r), rows->GetAsFloat(L"ZZ", r),
                      rows->GetAsInteger(L"TH", r));
        char index[80];
        std::snprintf(index, sizeof index, " | %d %d %d | ", rows->GetAsInteger(L"INDEX0", r),
                      rows->GetAsInteger(L"INDEX1", r), rows->GetAsInteger(L"INDEX2", r));
        got.push_back(graphictest::U(rows->GetAsString(L"GJLB", r)) + " | " +
                      graphictest::U(rows->GetAsString(L"GJJB", r)) + " | " + numbers +
                      graphictest::U(rows->GetAsString(L"errortype", r)) + " | " +
                      graphictest::U(rows->GetAsString(L"cadhandle", r)) + " | " +
                      std::to_string(rows->GetAsInteger(L"floorid", r)) + index +
                      graphictest::U(rows->GetAsString(L"JSGS", r)) + " | " +
                      graphictest::U(rows->GetAsString(L"GSMS", r)));
    }
    EXPECT_EQ(hand, got);
}

} // namespace
