#include <gtest/gtest.h>

#include "tavrin/QVCommon.h"
#include "platform/steel/CAccessSteeldiagramTable.h"
#include "platform/steel/CProjectDatabase.h"

namespace {

class GjName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CProjectDatabase::Instance()->OpenMemory());
        ASSERT_EQ(1, CProjectDatabase::Instance()->Exec(
            L"INSERT INTO steel_diagram (id, name, formula, is_gj) VALUES (1001, 'bar', 'L', 0), (2001, 'hoop', '2*(B+H)', 1);"));
    }
    void TearDown() override
    {
        CAccessSteeldiagramTable::Release();
        CProjectDatabase::Release();
    }
};

TEST_F(GjName, OtherBarsBecomeOtherStirrupsOnlyForStirrupFigures)
{
    struct Case { const wchar_t* name; const wchar_t* figure; const wchar_t* expected; };
    const Case cases[] = {
        {L"其它钢筋", L"1001", L"其它钢筋"},
        {L"其它钢筋", L"2001", L"其它箍筋"},
        {L"梁其它钢筋+其它钢筋", L"2001", L"梁其它箍筋+其它箍筋"},
        {L"上部钢筋", L"2001", L"上部钢筋"},
        {L"其它钢筋", L"9999", L"其它钢筋"},   // unknown figure
        {L"其它钢筋", L"", L"其它钢筋"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), QVCommon::GetGjName(c.name, CString(c.figure))) << c.name << L" " << c.figure;
    EXPECT_EQ(CString(L"其它箍筋"), QVCommon::GetGjName(L"其它钢筋", 2001));
    EXPECT_EQ(CString(L"其它钢筋"), QVCommon::GetGjName(L"其它钢筋", 1001));
}

} // namespace
