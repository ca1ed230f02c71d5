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

} // namespace
