// The input rows of the codes the wizard calculates are drawing parameters
// (parmName, ParmValue as texts, DataType as an integer), whatever the family
// digit; the plane-notation codes keep their family's layout.
#include <gtest/gtest.h>
#include <string>

#include "frame/CBizDataAccess_Com.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/WizardFixture.h"

using wizardtest::U;

namespace {

class WizardInputLayoutTest : public wizardtest::WizardFixture
{
};

std::string Fields(NDataModelDataSet* ds)
{
    std::string out;
    for (int c = 0; ds && c < ds->GetFieldCount(); ++c) out += (c ? "," : "") + U(ds->GetFieldName(c));
    return out;
}

TEST_F(WizardInputLayoutTest, WizardCodesReadDrawingParameters)
{
    {
        CBizDataAccess_Com access(2001, 241);
        NDataModelDataSet* input = access.GetInputDataSet();
        ASSERT_NE(nullptr, input);
        EXPECT_EQ("parmName,ParmValue,DataType", Fields(input));
        ASSERT_EQ(2, input->GetRowCount());
        EXPECT_EQ(1, input->GetAsInteger(L"DataType", 2));
        CXDF_Biz biz;
        biz.SetDataAccess(&access);
        biz.Prepare();
        EXPECT_EQ("A8@150", U(biz.GetParmValue(L"kj2")));
        EXPECT_EQ(2, biz.GetWorkParms().GetParm(L"ntc")->GetType());
    }
    {
        // A size a drawing row stores as a text reaches the scripts as a number.
        CBizDataAccess_Com access(2001, 241);
        NDataModelDataSet* input = access.GetInputDataSet();
        ASSERT_NE(nullptr, input);
        input->SetAsInteger(input->GetColNum(L"DataType"), 1, 1);
        CXDF_Biz biz;
        biz.SetDataAccess(&access);
        biz.Prepare();
        EXPECT_EQ(2, biz.GetWorkParms().GetParm(L"ntc")->GetType());
        EXPECT_EQ(1, biz.GetWorkParms().GetParm(L"kj2")->GetType());
    }
    {
        CBizDataAccess_Com access(2002, 144);
        EXPECT_EQ("parmName,ParmValue,DataType", Fields(access.GetInputDataSet()));
    }
    {
        CBizDataAccess_Com access(2003, 211);
        EXPECT_EQ(0u, Fields(access.GetInputDataSet()).rfind("xh,cc,floorId", 0)) << Fields(access.GetInputDataSet());
    }
}

} // namespace
