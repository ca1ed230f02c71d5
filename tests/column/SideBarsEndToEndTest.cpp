// A frame column with corner, H-side and B-side bars, through the driver, the
// real context and the rule-script engine with the fixture project's scripts.
#include "ColumnFixture.h"

#include <sstream>

using namespace columntest;

namespace {

TEST_F(ColumnTest, ThreeFloorFrameColumnWithCornerAndSideBars)
{
    ColumnAccess a(211);
    a.parms.Add(L"TQD", L"C30", L"", 1);
    a.parms.Add(L"DJ3", L"40*d", L"", 1);
    for (int i = 0; i < 3; ++i)
    {
        const std::wstring xh = std::to_wstring(i + 1), cc = std::to_wstring(11 + (i > 0 ? 1 : 0));
        const std::wstring dbg = std::to_wstring(3 * (i + 1)), dibg = std::to_wstring(3 * i);
        a.AddRow({{L"xh", xh.c_str()}, {L"cc", cc.c_str()}, {L"cg", L"3000"}, {L"dbg", dbg.c_str()},
                  {L"dibg", dibg.c_str()}, {L"jdg", L"500"}, {L"jmcc", L"600*600"}, {L"jj", L"4C25"},
                  {L"hbzbj", i == 2 ? L"2C20" : L"2C22"}, {L"bbzbj", L"3C22"}});
    }
    CPF_ZHUBiz biz;
    biz.SetDataAccess(&a);
    ASSERT_EQ(1, biz.ExeCalculate());

    std::vector<std::string> rows;
    for (int r = 1; r <= a.result.GetRowCount(); ++r)
    {
        std::ostringstream s;
        s << Utf8(a.result.GetAsString(L"GJLB", r)) << " | " << a.result.GetAsInteger(L"GS", r) << " | "
          << a.result.GetAsInteger(L"cc", r) << " | " << Utf8(a.result.GetAsString(L"INDEX0", r));
        rows.push_back(s.str());
    }
    // The corners first, then the H and the B sides, in the order the floors
    // were linked (top, bottom, middle); each kind numbers its rows per floor
    // (INDEX0 = floor * 10000 + category * 100 + number); a side text is one
    // face, the corner text all four corners.
    const std::vector<std::string> expected = {
        "3.角筋 1 | 4 | 12 | 32001",   "1.角筋 1 | 4 | 11 | 12001",   "2.角筋 1 | 4 | 12 | 22001",
        "3.H边纵筋 1 | 4 | 12 | 32201", "1.H边纵筋 1 | 4 | 11 | 12201", "2.H边纵筋 1 | 4 | 12 | 22201",
        "3.B边纵筋 1 | 6 | 12 | 32101", "1.B边纵筋 1 | 6 | 11 | 12101", "2.B边纵筋 1 | 6 | 12 | 22101",
    };
    EXPECT_EQ(expected, rows);
    for (int r = 1; r <= a.result.GetRowCount(); ++r) EXPECT_GT(a.result.GetAsInteger(L"CD", r), 0) << r;

    CBizContext_PF_ZHU* ctx = biz.GetContext();
    ASSERT_NE(nullptr, ctx);
    EXPECT_EQ(CString(L"25"), ctx->GetFloorValue(L"MaxDia", 2));
    EXPECT_EQ(CString(L"22"), ctx->GetFloorValue(L"MinDia", 0));
    EXPECT_EQ(CString(L"20"), ctx->GetFloorValue(L"MinDia", 2));
    EXPECT_EQ(CString(L"5"), ctx->GetFloorValue(L"BBZJSL", 0));
    EXPECT_EQ(CString(L"4"), ctx->GetFloorValue(L"HBZJSL", 0));
    EXPECT_NE(CString(L"0"), ctx->GetFloorValue(L"DJZ", 0));
}

} // namespace
