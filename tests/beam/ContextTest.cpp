// The span table, the working rows, the floor and the section-shape columns.
#include "BeamFixture.h"

#include <string>

using namespace beamtest;

TEST_F(BeamTest, SpanTableOfSectionsSupportsAndClearSpans)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    struct Row { const char* bb; const char* hb; const char* xt; const char* clk; const char* ln; };
    // JM 300*700; 400*800/600 with A1 "(1200)"; "250X500" with A4 "(900)"; all empty.
    const Row expected[] = {
        {"300", "700", "0", "0", "5450"},
        {"400", "800", "600", "1200", "4100"},
        {"", "", "", "900", "2750"},
        {"", "", "", "0", "0"},
    };
    ASSERT_EQ(4, ctx.GetSpanTable()->GetRowCount());
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(expected[s].bb, U(ctx.GetSpanText(L"Bb", s)));
        EXPECT_EQ(expected[s].hb, U(ctx.GetSpanText(L"Hb", s)));
        EXPECT_EQ(expected[s].xt, U(ctx.GetSpanText(L"Hb_XT", s)));
        EXPECT_EQ(expected[s].clk, U(ctx.GetSpanText(L"clk", s)));
        EXPECT_EQ(expected[s].ln, U(ctx.GetSpanText(L"Ln", s)));
        EXPECT_EQ(std::to_string(s + 1), U(ctx.GetSpanText(L"kh", s)));
    }
    // An unmatched section reads as 0 through the accessors.
    EXPECT_EQ(0, ctx.GetBb(2));
    EXPECT_EQ(0, ctx.GetHb(2));
    EXPECT_EQ(800, ctx.GetHb(1));
    EXPECT_EQ(600, ctx.GetHbXT(1));

    // The columns the analyses fill, in their order after the derived ones.
    const char* const columns[] = {"kh", "clk", "Bb", "Hb", "Hb_XT", "Ln", "ZJSL_KZJ", "ZJSL_ZZZFJ", "ZJSL_YZZFJ",
                                   "ZJSL_XBGJ", "ZJSL", "ZSRCD", "YSRCD", "MaxDia", "YBWSCD", "YBWSCD1", "YBWSCD2",
                                   "YBWSGD", "YBWSGD1", "YBWSGD2", "HLFJJ", "HLGZJ"};
    NDataModelDataSet* table = ctx.GetSpanTable();
    ASSERT_EQ(22, table->GetFieldCount());
    for (int c = 0; c < 22; ++c) {
        EXPECT_EQ(columns[c], U(table->GetFieldName(c)));
        EXPECT_EQ(c >= 14 && c < 20 ? 3 : 15, table->GetFieldType(c)) << columns[c];
    }
}

TEST_F(BeamTest, SpanTextOutsideTheTable)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    ctx.SetSpanText(L"ZJSL", 1, L"5");
    EXPECT_EQ(CString(L"5"), ctx.GetSpanText(L"ZJSL", 1));
    ctx.SetSpanText(L"ZJSL", 4, L"9");
    ctx.SetSpanText(L"ZJSL", -1, L"9");
    EXPECT_EQ(CString(L"0"), ctx.GetSpanText(L"ZJSL", 4));
    EXPECT_EQ(CString(L"0"), ctx.GetSpanText(L"ZJSL", -1));
    for (int s = 0; s < 4; ++s)
        if (s != 1) {
            EXPECT_EQ(CString(), ctx.GetSpanText(L"ZJSL", s));
        }
}

TEST_F(BeamTest, ArcSpanClearSpanComesFromTheRadius)
{
    CBizContext_PF_LIANG& ctx = Context(ARC, 116);
    // 2 x 10000 x pi x 36 / 360 = 6283, less A2 250 and A3 300.
    EXPECT_EQ(CString(L"5733"), ctx.GetSpanText(L"Ln", 0));
    EXPECT_EQ(5733, ctx.GetArcClearSpan(0));
    // Type 116 measures the arc at R - Hb: 2 x 9400 x pi x 36 / 360.
    EXPECT_EQ(5906, ctx.GetArcLength(0));
    EXPECT_EQ(5906 - 550, ctx.GetArcLengthOver(0, 0));
    EXPECT_EQ(5733, ctx.GetArcClearLength(0, 0));
}

TEST_F(BeamTest, FloorMultiplierByFloorName)
{
    struct Case { int com; const char* what; int floorId; int amount; };
    const Case cases[] = {
        {KL1, "single floor 3", 1, 1},
        {KL_RANGE, "range 2~5", 2, 4},
        {KL_ONE, "range 2~2", 3, 1},
        // Mended: without a name or a floor row the floor stands for itself.
        {KL_NONAME, "empty name", 4, 1},
        {KL_NOFLOOR, "unknown floor", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBizContext_PF_LIANG& ctx = Context(c.com, 111);
        EXPECT_EQ(c.floorId, ctx.GetFloor());
        EXPECT_EQ(c.amount, ctx.GetFloorAmount());
    }
}

TEST_F(BeamTest, WorkingRowsStartEveryCounterAtOne)
{
    CBizContext_PF_LIANG& ctx = Context(KL_RANGE, 111);
    NDataModelDataSet* work = ctx.GetWorkDataSet();
    ASSERT_EQ(15, work->GetFieldCount());
    ASSERT_EQ(1, work->GetRowCount());
    EXPECT_EQ(7, ctx.GetWorkInt(0, L"kh"));
    for (const wchar_t* f : {L"stcj", L"xtcj", L"zzzfj", L"yzzfj", L"kzj", L"xbj", L"jlj", L"gzj", L"nj", L"lj",
                             L"dj", L"gj", L"fjgj", L"jyj"}) {
        EXPECT_EQ(1, ctx.GetWorkInt(0, f)) << U(f);
        EXPECT_EQ(3, work->GetFieldType(work->GetColNum(f)));
    }
}

TEST_F(BeamTest, BeamWithoutRows)
{
    CBizContext_PF_LIANG& ctx = Context(KL_EMPTY, 111);
    EXPECT_EQ(0, ctx.GetRowCount());
    EXPECT_EQ(22, ctx.GetSpanTable()->GetFieldCount());
    EXPECT_EQ(0, ctx.GetSpanTable()->GetRowCount());
    EXPECT_EQ(0, ctx.GetWorkDataSet()->GetRowCount());
    EXPECT_EQ(1, ctx.GetFloor());
    EXPECT_EQ(1, ctx.GetFloorAmount());
    EXPECT_EQ(0, ctx.GetFirstSpanNo());
    EXPECT_EQ(0, ctx.GetCantileverCode(0));
    EXPECT_EQ(-1, ctx.GetZJSL(0, 4));
}

TEST_F(BeamTest, SectionShapeColumnsFromTheShapeContent)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    ctx.LoadSectionParms();
    // Span 0 gives YBWSCD and HLFJJ and an ignored name; span 1 is a code
    // without "|"; span 2 holds XML that does not load; span 3 is empty.
    EXPECT_EQ(CString(L"C12@200"), ctx.GetHLFJJ(0));
    EXPECT_EQ(CString(), ctx.GetHLGZJ(0));
    CParms flange;
    ctx.AddFlangeParms(0, flange);
    ASSERT_EQ(6, flange.GetCount());
    EXPECT_EQ(CString(L"450"), flange.GetValue(L"YBWSCD"));
    EXPECT_EQ(CString(L"翼部外伸长度"), flange.GetParm(L"YBWSCD")->GetCaption());
    EXPECT_EQ(2, flange.GetParm(L"YBWSGD2")->GetType());
    EXPECT_EQ(CString(L"0"), flange.GetValue(L"YBWSGD2"));
    for (int s = 1; s < 4; ++s) {
        CParms none;
        ctx.AddFlangeParms(s, none);
        EXPECT_EQ(CString(L"0"), none.GetValue(L"YBWSCD")) << s;
        EXPECT_EQ(CString(), ctx.GetHLFJJ(s)) << s;
    }
    EXPECT_EQ(CString(), ctx.GetHLFJJ(4));
    EXPECT_EQ(0, ctx.ParseParenNumber(L"250"));
    EXPECT_EQ(1200, ctx.ParseParenNumber(L"(1200)"));
}
