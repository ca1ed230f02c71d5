// The wall analysis: check, dispatch by category, the cell's parameters and
// its index numbers, through the business object and the entry.
#include "wall/CJLQBiz.h"
#include "wall/CJLQ_1Analyse.h"
#include "wall/WallFixture.h"
#include "tavrin/CComponentExcute.h"

using namespace walltest;

namespace {

class WallAnalysis : public WallFixture
{
};

} // namespace

TEST_F(WallAnalysis, EveryCategoryRunsItsHandlerThroughTheEntry)
{
    NDataModelDataSet shown;
    ShowRowsIn(shown);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(3001, 313));

    // Spans: 1 inner, 2 outer, 5 ties, 10 inner additional, 11 outer additional,
    // 3 vertical, 8 (no cell), "" and "0", 7 with a count.
    struct Row { const char* name; int index1; int count; double length; };
    const Row expected[] = {
        {"2~4.水平内侧钢筋", 1, 31, 7170},       // 6000/200 + 1; 6000 + 600 + 600 - 2*15
        {"2~4.水平外侧钢筋", 2, 11, 3300},       // 3000/300 + 1; 3000 + 2*15*10
        {"2~4.拉筋", 5, 11, 362.8},              // 6000/600 + 1; 250 - 30 + 2*11.9*6
        {"2~4.水平内侧附加钢筋", 7, 31, 5970},   // no supports given: 6000 - 2*15
        {"2~4.水平外侧附加钢筋", 5, 31, 6360},   // 6000 + 2*15*12
        {"2~4.竖向内侧钢筋", 3, 30, 1000},       // nodes not given read 0 and 0: "上无下无.js", "GJGS" 30
        {"2~4.水平加强筋", 7, 1, 5970},          // the script's count: no spacing
    };
    const int n = shown.GetRowCount();
    ASSERT_EQ(7, n);
    for (int r = 1; r <= n; ++r) {
        const Row& e = expected[r - 1];
        EXPECT_EQ(e.name, U(shown.GetAsString(L"GJLB", r))) << r;
        EXPECT_EQ(e.index1, shown.GetAsInteger(L"INDEX1", r)) << r;
        EXPECT_EQ(3, shown.GetAsInteger(L"INDEX2", r)) << r;
        EXPECT_EQ(r, shown.GetAsInteger(L"INDEX0", r)) << r; // renumbered
        EXPECT_EQ(e.count, shown.GetAsInteger(L"GS", r)) << r;
        EXPECT_NEAR(e.length, shown.GetAsFloat(L"CD", r), 1e-6) << r;
        EXPECT_EQ("0", U(shown.GetAsString(L"errortype", r))) << r;
        EXPECT_EQ(3, shown.GetAsInteger(L"ccAmount", r)) << r;
    }
}

TEST_F(WallAnalysis, EmptyWallAndBadSecondSpan)
{
    WorkInSysDataFolder();
    {
        auto access = Access(3002);
        CJLQBiz biz;
        biz.SetDataAccess(access.get());
        EXPECT_EQ(1, biz.ExeCalculate());
        EXPECT_EQ(0, access->GetResultDataSet()->GetRowCount());
    }
    auto access = Access(3003);
    CBizContext_JLQ ctx;
    ctx.Attach(access.get());
    ctx.Init();
    CJLQ_1Analyse analyse;
    EXPECT_EQ(0, analyse.Analyse(&ctx));
    EXPECT_EQ("第2跨，钢筋格式不正确", U(analyse.m_strErrorInfo));
    EXPECT_EQ(0, ctx.GetResultDataSet()->GetRowCount());
    EXPECT_NE(std::string::npos, ErrorLog().find("\r\n第2跨，钢筋格式不正确"));
}

TEST_F(WallAnalysis, IndexNumbersOfTheCell)
{
    auto access = Access(3001); // floor id 2
    access->GetInputDataSet()->SetAsString(L"GJLB", 4, L"4");
    CBizContext_JLQ ctx;
    ctx.Attach(access.get());
    ctx.Init();
    CJLQAnalyse::CJLQ_MatrixCell cell;
    cell.m_nSpan = 3;
    CJLQ_1Analyse analyse;
    CParms p;
    analyse.AddIndexParms(p, &ctx, &cell);
    EXPECT_EQ("4", U(p.GetValue(L"INDEX1")));
    EXPECT_EQ("3", U(p.GetValue(L"INDEX2")));
    EXPECT_EQ("30403", U(p.GetValue(L"INDEX0")));

    // A "gjlb" of the list wins over the span's; 10 and 11 are stored as 7 and 5.
    struct Case { const wchar_t* gjlb; const char* index1; };
    for (const Case& c : {Case{L"7", "7"}, Case{L"10", "7"}, Case{L"11", "5"}}) {
        CParms q;
        q.Add(L"gjlb", c.gjlb, CString(), 1);
        analyse.AddIndexParms(q, &ctx, &cell);
        EXPECT_EQ(c.index1, U(q.GetValue(L"INDEX1"))) << U(c.gjlb);
    }
}

TEST_F(WallAnalysis, CellParameters)
{
    auto access = Access(3001);
    AddParm(access.get(), L"SJDJSZ", L"1");
    AddParm(access.get(), L"JCSP", L"100");
    AddParm(access.get(), L"S_MGZ", L"LaE(La)+10");
    AddParm(access.get(), L"SXJQJ", L"x");
    AddParm(access.get(), L"pjlx", L"30201", VectorXml({{L"pa", L"1"}, {L"pb", L"bw-2*bhc"}}));
    AddSpan(access.get(), {{L"GJXX", L"C8@600"}, {L"GJLB", L"6"}});
    CBizContext_JLQ ctx;
    ctx.Attach(access.get());
    ctx.Init();

    struct Case { int span; int count; const char* gjsl; };
    // Span 5 is vertical (category 3) with "GJGS" 30; span 10 the support bars without a count.
    const Case cases[] = {{5, 0, "30/2"}, {10, 0, "0"}, {9, 3, "3"}, {0, 2, "0"}};
    for (const Case& c : cases) {
        CJLQAnalyse::CJLQ_MatrixCell cell;
        cell.m_nSpan = c.span;
        cell.m_nCount = c.count;
        cell.m_strGrade = L"C";
        cell.m_fDiameter = 14;
        cell.m_nSpacing = cell.m_nSpacing2 = 200;
        CParms p;
        cell.BuildCellParms(&ctx, p);
        EXPECT_EQ(c.gjsl, U(p.GetValue(L"GJSL"))) << c.span;
        if (c.span != 5) continue;
        EXPECT_EQ("bw", U(p.GetAt(0)->GetParmName()));
        EXPECT_EQ("pb", U(p.GetAt(p.GetCount() - 1)->GetParmName()));
        EXPECT_EQ("pa", U(p.GetAt(p.GetCount() - 2)->GetParmName()));
        EXPECT_EQ("JCSP", U(p.GetAt(p.GetCount() - 3)->GetParmName()));
        EXPECT_EQ("jj", U(p.GetAt(1)->GetParmName()));
        EXPECT_EQ("200", U(p.GetValue(L"jj")));
        EXPECT_EQ("200", U(p.GetValue(L"jmjj")));
        EXPECT_EQ("MGZ+10", U(p.GetValue(L"S_MGZ")));
        EXPECT_EQ("560", U(p.GetValue(L"MGZ"))); // 40*d for grade C
        EXPECT_EQ("2~4.竖向内侧钢筋", U(p.GetValue(L"GJLB")));
        EXPECT_EQ("14.0", U(p.GetValue(L"d")));
        EXPECT_EQ("C", U(p.GetValue(L"JB")));
        EXPECT_EQ(nullptr, p.GetParm(L"SXJQJ"));
    }
}
