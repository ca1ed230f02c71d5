// Geometry and supports of the beam context.
#include "BeamFixture.h"

using namespace beamtest;

TEST_F(BeamTest, SupportsBesideACantileverLength)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    struct Case { int span; int a1, a2, a3, a4, clk; };
    const Case cases[] = {
        {0, 250, 250, 300, 0, 0},
        {1, 0, 200, 200, 0, 1200}, // "(1200)" in A1: A1 and A4 count 0
        {2, 0, 100, 150, 0, 900},  // "(900)" in A4
        {3, 0, 0, 0, 0, 0},
        {4, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        EXPECT_EQ(c.a1, ctx.GetA1(c.span));
        EXPECT_EQ(c.a2, ctx.GetA2(c.span));
        EXPECT_EQ(c.a3, ctx.GetA3(c.span));
        EXPECT_EQ(c.a4, ctx.GetA4(c.span));
        EXPECT_EQ(c.clk, ctx.GetClk(c.span));
    }
    EXPECT_EQ(100, ctx.GetBbStep(1));
    EXPECT_EQ(400, ctx.GetBbStep(2)); // the unmatched section counts 0
    EXPECT_EQ(0, ctx.GetBbStep(0));
    EXPECT_EQ(0, ctx.GetBbStep(4));
    EXPECT_EQ(13500, ctx.GetKCSum(0, 3));
    EXPECT_EQ(7500, ctx.GetKCSum(1, 10));
    EXPECT_EQ(320, ctx.GetLeftWidth(0));
    EXPECT_EQ(500, ctx.GetYC(0));
    EXPECT_EQ(150, ctx.GetYG(0));
    EXPECT_EQ(3, ctx.GetSpanNo(2));
    EXPECT_EQ(CString(L"1;2;3;4"), ctx.GetZdInfo(0));
    EXPECT_EQ(CString(), ctx.GetZdInfo(4));
    EXPECT_EQ(CString(L"10000"), ctx.GetR());
    EXPECT_EQ(20, ctx.GetBhc());
    EXPECT_EQ(35, ctx.GetBh());
}

TEST_F(BeamTest, FirstSpanNumber)
{
    EXPECT_EQ(1, Context(KL1, 111).GetFirstSpanNo());
    EXPECT_EQ(0, Context(JZL, 131).GetFirstSpanNo());
    EXPECT_EQ(0, Context(KL_RANGE, 111).GetFirstSpanNo()); // written as 7
}

TEST_F(BeamTest, ElevationsAndStepsByType)
{
    CBizContext_PF_LIANG& frame = Context(KL1, 111);
    // BG 3.6 and 3.55 in metres, Hb 700 and 800; BG is the top for 111.
    EXPECT_EQ(3600, frame.GetBGmm(0));
    EXPECT_EQ(3550, frame.GetBGmm(1));
    EXPECT_EQ(0, frame.GetBGmm(2)); // empty
    EXPECT_EQ(0, frame.GetBGmm(4));
    EXPECT_EQ(3600, frame.GetTopLevel(0));
    EXPECT_EQ(2900, frame.GetBottomLevel(0));
    EXPECT_EQ(50, frame.GetTopStep(1));
    EXPECT_EQ(150, frame.GetBottomStep(1));
    EXPECT_EQ(0, frame.GetTopStep(0));
    EXPECT_EQ(0, frame.GetBottomStep(0));
    EXPECT_EQ(0, frame.GetTopStep(4));

    // For 131 BG is the bottom: 1.2 m with Hb 800, then 1.1 m with Hb 900.
    CBizContext_PF_LIANG& foundation = Context(JZL, 131);
    EXPECT_EQ(2000, foundation.GetTopLevel(0));
    EXPECT_EQ(1200, foundation.GetBottomLevel(0));
    EXPECT_EQ(0, foundation.GetTopStep(1));
    EXPECT_EQ(100, foundation.GetBottomStep(1));
}

TEST_F(BeamTest, LengthsOverSpans)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    // Axis lengths 6000 + 4500 less A2 of span 0 (250) and A3 of span 1 (200).
    EXPECT_EQ(10050, ctx.GetClearLength(0, 1));
    EXPECT_EQ(13250, ctx.GetClearLength(0, 9));

    // Half of span 0 (3000), all of span 1 (4500), half of span 2 (1500);
    // bit 0 keeps span 0's A2 (250), bit 1 span 2's A3 (150).
    struct Case { int first, last, flags; double r1, r2; int length; };
    const Case cases[] = {
        {0, 2, 0, 0.5, 0.5, 8600},
        {0, 2, 1, 0.5, 0.5, 8850},
        {0, 2, 2, 0.5, 0.5, 8750},
        {0, 2, 3, 0.5, 0.5, 9000},
        {1, 1, 3, 0.25, 0.75, 2250},
        {1, 1, 0, 0.25, 0.75, 1850},
        {0, 0, 3, 0.0, 0.3333, 1999}, // truncated
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.length, ctx.GetLengthBetween(c.first, c.last, c.flags, c.r1, c.r2))
            << c.first << ".." << c.last << " flags " << c.flags;
}

TEST_F(BeamTest, LongitudinalCountIsClamped)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    ctx.SetSpanText(L"ZJSL", 0, L"5");
    EXPECT_EQ(5, ctx.GetZJSL(0, 4));
    EXPECT_EQ(3, ctx.GetZJSL(0, 2));
    EXPECT_EQ(6, ctx.GetZJSL(0, 6));
    EXPECT_EQ(2, ctx.GetZJSL(1, 2)); // empty counts 0
    EXPECT_EQ(-1, ctx.GetZJSL(4, 2));
    EXPECT_EQ(-1, ctx.GetZJSL(-1, 2));
}

TEST_F(BeamTest, CantileverCodeBySpanAndSupports)
{
    struct Case { bool single; int span; const wchar_t* a1; const wchar_t* a2; const wchar_t* a3; const wchar_t* a4; int code; };
    const Case cases[] = {
        // A single span: zero ends come before parenthesised ones.
        {true, 0, L"0", L"0", L"0", L"0", 3},
        {true, 0, L"", L"", L"", L"", 3},
        {true, 0, L"0", L"0", L"(300)", L"300", 1},
        {true, 0, L"250", L"250", L"0", L"0", 2},
        {true, 0, L"(1200)", L"250", L"300", L"(900)", 3},
        {true, 0, L"(1200)", L"250", L"300", L"300", 1},
        {true, 0, L"250", L"250", L"300", L"(900)", 2},
        {true, 0, L"250", L"250", L"300", L"300", 0},
        {true, 0, L"00", L"0", L"0", L"0", 2}, // "00" is no zero support
        // First, middle and last span of four.
        {false, 0, L"0", L"0", L"300", L"300", 1},
        {false, 0, L"", L"0", L"300", L"300", 1},
        {false, 0, L"250", L"(200)", L"300", L"300", 1},
        {false, 0, L"00", L"0", L"300", L"300", 0},
        {false, 0, L"250", L"250", L"0", L"0", 0},
        {false, 3, L"250", L"250", L"0", L"0", 2},
        {false, 3, L"250", L"250", L"300", L"(900)", 2},
        {false, 3, L"0", L"0", L"300", L"0.0", 0},
        {false, 1, L"0", L"0", L"0", L"0", 0},
    };
    CBizContext_PF_LIANG& single = Context(KL_SINGLE, 111);
    CBizContext_PF_LIANG& four = Context(KL1, 111);
    for (const Case& c : cases) {
        CBizContext_PF_LIANG& ctx = c.single ? single : four;
        NDataModelDataSet* input = ctx.GetInputDataSet();
        const wchar_t* names[] = {L"A1", L"A2", L"A3", L"A4"};
        const wchar_t* values[] = {c.a1, c.a2, c.a3, c.a4};
        for (int i = 0; i < 4; ++i) input->SetAsString(names[i], c.span + 1, values[i]);
        EXPECT_EQ(c.code, ctx.GetCantileverCode(c.span))
            << (c.single ? "single" : "four") << " span " << c.span << ": " << CString(c.a1).ToUtf8() << ","
            << CString(c.a2).ToUtf8() << "," << CString(c.a3).ToUtf8() << "," << CString(c.a4).ToUtf8();
    }
    EXPECT_EQ(0, four.GetCantileverCode(4));
    EXPECT_EQ(0, four.GetCantileverCode(-1));
}
