// The demo project's wizard wall Q2 (component 1061) end to end through the
// entry, against rows worked out by hand from its dimensions, the demo's
// settings and the formulas of its rule scripts.
#include <string>
#include <vector>

#include "wizard/DemoWizardFixture.h"

namespace {

class DemoWall : public wizardtest::DemoWizardFixture
{
protected:
    DemoWall() : DemoWizardFixture("tavrin-demo-wall") {}
};

// Q2: 250 thick, 6000 long between the outer faces of two end columns 600
// wide, storey 4200, one storey (PMLX 31102), no opening; cover 15 (wall
// family), seismic grade 2, anchorage of grade C 40d (C30), stock length 9 m,
// unit weights A6 0.222, C10 0.617, C12 0.888. Clear length 6000 - 2*600 = 4800.
const std::vector<std::string> kHandRows = {
    // C10@200 outer: into each column to its far face, 600 - 15 = 585, bent 15d = 150:
    // 585 + 4800 + 585 = 5970 + 2*150 = 6270; rows ceil((4200 - 100) / 200) + 1 = 22;
    // 22 * 6.270 * 0.617 = 85.10898
    "外侧水平钢筋 | C | 10 | 22 | 6270.0 | 85.109 | 64 | 0",
    // C10@200 inner: la = 400 <= 585, straight max(400, 300 + 50) = 400 at each end:
    // 400 + 4800 + 400 = 5600; 22 * 5.600 * 0.617 = 76.0144
    "内侧水平钢筋 | C | 10 | 22 | 5600.0 | 76.014 | 1 | 0",
    // C12@200 each face: ceil(4800 / 200) - 1 = 23 bars; la 480 into the support below,
    // 4200 - 15 up the storey, 12d = 144 into the roof: 4809; 23 * 4.809 * 0.888 = 98.219016
    "外侧竖向钢筋 | C | 12 | 23 | 4809.0 | 98.219 | 18 | 0",
    "内侧竖向钢筋 | C | 12 | 23 | 4809.0 | 98.219 | 18 | 0",
    // A6@600*600: (ceil(4800 / 600) - 1) * (ceil(4100 / 600) + 1) = 7 * 8 = 56 ties of
    // 250 - 30 + 2 * round(max(60, 75) + 1.9*6 = 86.4) = 392; 56 * 0.392 * 0.222 = 4.873344
    "拉筋 | A | 6 | 56 | 392.0 | 4.873 | 485 | 0",
    // The largest wall bar is C12 (zj2 over zj1): ceil(4.8 * 4.2 = 20.16) = 21 bars of
    // 220 + 2 * 120 = 460; 21 * 0.460 * 0.888 = 8.57808
    "撑筋 | C | 12 | 21 | 460.0 | 8.578 | 64 | 0",
};

TEST_F(DemoWall, ComponentMethodGivesTheHandRows)
{
    EXPECT_EQ(kHandRows, CalculatedLines(1061, 311));

    // Every candidate Q2 reaches is in the demo: none failed, the others do not apply.
    ExpectNotApplicable("剪力墙(一次搭接)", {"有洞口\\洞口上部竖向钢筋1", "撑筋2"});
    const std::string log = ReadLog("macrolist.log");
    EXPECT_NE(std::string::npos,
              log.find("向导法宏\\剪力墙(一次搭接)\\水平\\一型端柱左1.js|剪力墙(一次搭接)\\水平\\一型端柱右1.js|"
                       "剪力墙(一次搭接)\\水平\\无洞口\\无洞口5.js|剪力墙(一次搭接)\\水平\\无洞口\\单层根数.js:"
                       "外侧水平钢筋\r\n"))
        << log;
}

} // namespace
