// A frame column with only B-side bars, through the driver, the real context
// and the rule-script engine with the fixture project's scripts.
#include "ColumnFixture.h"

using namespace columntest;

namespace {

TEST_F(ColumnTest, ThreeFloorFrameColumnWithBSideBars)
{
    ColumnAccess a(211);
    a.parms.Add(L"TQD", L"C30", L"", 1);
    a.parms.Add(L"DJ3", L"40*d", L"", 1);
    const wchar_t* texts[] = {L"4C25", L"4C25", L"4C22"};
    for (int i = 0; i < 3; ++i)
    {
        const std::wstring xh = std::to_wstring(i + 1), cc = std::to_wstring(11 + (i > 0 ? 1 : 0));
        const std::wstring dbg = std::to_wstring(3 * (i + 1)), dibg = std::to_wstring(3 * i);
        a.AddRow({{L"xh", xh.c_str()}, {L"cc", cc.c_str()}, {L"cg", L"3000"}, {L"dbg", dbg.c_str()},
                  {L"dibg", dibg.c_str()}, {L"jdg", L"500"}, {L"jmcc", L"600*600"}, {L"bbzbj", texts[i]}});
    }
    CPF_ZHUBiz biz;
    biz.SetDataAccess(&a);
    ASSERT_EQ(1, biz.ExeCalculate());

    struct Row
    {
        std::string name;
        int count, floor;
        std::string length;
    };
    std::vector<Row> rows;
    for (int r = 1; r <= a.result.GetRowCount(); ++r)
        rows.push_back(Row{Utf8(a.result.GetAsString(L"GJLB", r)), a.result.GetAsInteger(L"GS", r),
                           a.result.GetAsInteger(L"cc", r), Utf8(a.result.GetAsString(L"CD", r))});
    ASSERT_EQ(3u, rows.size());
    // Both B faces of each floor; the bottom and middle floors lap with the bars above.
    const Row expected[] = {{"3.B边纵筋 1", 8, 12, "2764"}, {"1.B边纵筋 1", 8, 11, "4000"}, {"2.B边纵筋 1", 8, 12, "3880"}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(expected[i].name, rows[i].name) << i;
        EXPECT_EQ(expected[i].count, rows[i].count) << i;
        EXPECT_EQ(expected[i].floor, rows[i].floor) << i;
        EXPECT_EQ(expected[i].length, rows[i].length) << i;
    }

    CBizContext_PF_ZHU* ctx = biz.GetContext();
    ASSERT_NE(nullptr, ctx);
    EXPECT_EQ(CString(L"25"), ctx->GetFloorValue(L"MaxDia", 0));
    EXPECT_EQ(CString(L"25"), ctx->GetFloorValue(L"MinDia", 1));
    EXPECT_EQ(CString(L"22"), ctx->GetFloorValue(L"MaxDia", 2));
    EXPECT_EQ(CString(L"22"), ctx->GetFloorValue(L"MinDia", 2));
    EXPECT_EQ(CString(L"C"), ctx->GetFloorValue(L"JBWithMaxDia", 2));
    EXPECT_EQ(CString(L"4"), ctx->GetFloorValue(L"BBZJSL", 0));
    EXPECT_NE(CString(L"0"), ctx->GetFloorValue(L"DJZ", 0));
}

} // namespace
