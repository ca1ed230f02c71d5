// The demo project's frame column through the calculation entry: it is
// calculated by the column driver, and until the bar and stirrup analyses
// exist it writes no rows and says so in the calculation log.
#include "ColumnFixture.h"

#include "frame/CBizDataAccess_Com.h"
#include "tavrin/CComponentExcute.h"

using namespace columntest;

namespace {

class DemoColumn : public ColumnTest
{
protected:
    DemoColumn() : ColumnTest("../../demo") {}
};

TEST_F(DemoColumn, CalculatedThroughTheDriverWithoutRowsYet)
{
    NDataModelDataSet rows;
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(211, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1002, 211));
    EXPECT_EQ(0, rows.GetRowCount());

    const std::string log = ReadLog("CalAnalyse.log");
    const char* steps[] = {"CPF_KJZHU_GJAnalyse::Analyse", "CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups",
                           "CPF_KJZHU_QTGJAnalyse::Analyse", "CPF_KJZHU_JQDJAnalyse::Analyse"};
    size_t at = 0;
    for (const char* step : steps) {
        at = log.find(std::string("not calculated yet: ") + step + " ComID : 1002", at);
        ASSERT_NE(std::string::npos, at) << step << "\n" << log;
    }
    EXPECT_EQ(std::string::npos, log.find("CPF_ANZHU_LJAnalyse")) << log;
}

TEST_F(DemoColumn, FloorsOfTheDemoColumn)
{
    CBizDataAccess_Com access(1002, 211);
    CPF_ZHUBiz biz;
    biz.SetDataAccess(&access);
    ASSERT_EQ(1, biz.ExeCalculate());
    CBizContext_PF_ZHU* ctx = biz.GetContext();
    ASSERT_EQ(4, ctx->GetRowCount());
    // Storey 1 stands on the footing: no foundation layer, its bars kept.
    EXPECT_EQ("3C22", Utf8(ctx->GetValue(0, L"bbzj")));
    const int positions[] = {5, 4, 4, 1};
    const int heights[] = {5650 - 650, 3600 - 650, 3600 - 650, 3600 - 650};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(positions[r], ctx->GetFloorPosition(r)) << r;
        EXPECT_EQ(heights[r], ctx->GetClearHeight(211, r)) << r;
        EXPECT_EQ(600, ctx->GetFloorBc(r));
    }
    // Storeys 2 and 3 are the standard floor 2~3 of floor id 2.
    EXPECT_EQ(2, ctx->GetFloorIdOfNumber(L"3"));
}

} // namespace
