// Bar runs and the operations on one matrix.
#include <cfloat>
#include <cmath>

#include "beam/RunFixture.h"
#include "platform/base/CParms.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(BarRunCell, DefaultsAndClampedRatios)
{
    BarRun run;
    EXPECT_EQ(L"1", run.m_strRowText);
    EXPECT_EQ(L"0", run.m_strCantileverCode);
    EXPECT_EQ(L"2", run.m_strLeftEndFlag);
    EXPECT_EQ(L"2", run.m_strRightEndFlag);
    EXPECT_EQ(L"Z", run.m_strWidthLetter);
    EXPECT_EQ(L"Z", run.m_strHeightLetter);
    EXPECT_EQ(1.0, run.GetEndRatio());
    EXPECT_EQ(0, run.GetCount() + run.GetRow() + run.GetFirstSpan() + run.GetLastSpan());
    EXPECT_EQ(0.0, run.GetStartRatio());

    run.SetStartRatio(1.3);
    EXPECT_EQ(1.0, run.GetStartRatio());
    run.SetStartRatio(-0.2);
    EXPECT_EQ(0.0, run.GetStartRatio());
    run.SetEndRatio(0.4);
    EXPECT_EQ(0.4, run.GetEndRatio());
}

TEST(BarRunCell, AdjacencyOfTwoRuns)
{
    struct Case { int f1, l1, f2, l2; const wchar_t* text2; int expected; };
    const Case cases[] = {
        {0, 1, 2, 3, L"C25", 1}, {2, 3, 0, 1, L"C25", 2}, {0, 2, 1, 3, L"C25", 3},
        {1, 3, 0, 2, L"C25", 4}, {0, 3, 1, 2, L"C25", 0}, {0, 1, 0, 1, L"C25", 0},
        {0, 1, 2, 3, L"C22", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BarRun> a(MakeRun(c.f1, c.l1, 2)), b(MakeRun(c.f2, c.l2, 2, c.text2));
        EXPECT_EQ(c.expected, a->GetAdjacency(b.get())) << c.f1 << "-" << c.l1 << " with " << c.f2 << "-" << c.l2;
    }
}

TEST(BarRunCell, DiameterAndGradeFromTheBarText)
{
    struct Case { const wchar_t* text; float diameter; const wchar_t* grade; };
    const Case cases[] = {{L"C12.5", 12.5f, L"C"}, {L"A8", 8.0f, L"A"}, {L"12", 0.0f, L""}, {L"", 0.0f, L""},
                          {L"C1000000000000000000000000000000000000000000000000", FLT_MAX, L"C"}};
    for (const Case& c : cases) {
        BarRun run;
        run.SetDiameter(99);
        run.SetText(c.text);
        run.ParseDiameter();
        EXPECT_EQ(c.diameter, run.GetDiameter()) << CString(c.text).ToUtf8();
        EXPECT_EQ(c.grade, run.GetGrade());
    }
}

TEST(BarRunCell, CloneKeepsTheItemAndDuplicateEverything)
{
    std::unique_ptr<BarRun> run(MakeRun(1, 2, 4));
    run->SetStartRatio(0.25);
    run->m_uEndMask = 3;
    run->SetLeftMark(L"1");
    run->SetRunId(L"4-2");
    run->m_strCantileverCode = L"3";
    run->m_strHeightLetter = L"G";
    run->m_strRightEndFlag = L"1";
    run->m_nLeftBreak = 1;
    run->m_dLeftBreakAngle = 0.7;

    std::unique_ptr<BarRun> clone(run->Clone()), full(run->Duplicate());
    for (BarRun* copy : {clone.get(), full.get()}) {
        EXPECT_EQ(1, copy->GetFirstSpan());
        EXPECT_EQ(2, copy->GetLastSpan());
        EXPECT_EQ(4, copy->GetCount());
        EXPECT_EQ(0.25, copy->GetStartRatio());
        EXPECT_EQ(3u, copy->m_uEndMask);
        EXPECT_EQ(L"1", copy->GetLeftMark());
        EXPECT_EQ(L"4-2", copy->GetRunId());
    }
    EXPECT_EQ(L"0", clone->m_strCantileverCode);
    EXPECT_EQ(L"Z", clone->m_strHeightLetter);
    EXPECT_EQ(L"2", clone->m_strRightEndFlag);
    EXPECT_EQ(0, clone->GetBreakCode());
    EXPECT_EQ(L"3", full->m_strCantileverCode);
    EXPECT_EQ(L"G", full->m_strHeightLetter);
    EXPECT_EQ(L"1", full->m_strRightEndFlag);
    EXPECT_EQ(1, full->GetBreakCode());
    EXPECT_EQ(0.7, full->m_dLeftBreakAngle);
}

class RunOnBeam : public BeamFixture
{
};

TEST_F(RunOnBeam, EndAngleAddsAQuarterTurnAtTheBeamsOwnEnds)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    std::unique_ptr<BarRun> run(MakeRun(0, 3, 2));
    run->m_dLeftBreakAngle = 0.5;
    run->m_dRightBreakAngle = 0.25;
    EXPECT_EQ(L"2.07", run->FormatEndAngle(ctx, 1));
    EXPECT_EQ(L"1.82", run->FormatEndAngle(ctx, 2));
    run->SetStartRatio(0.3);
    run->SetEndRatio(0.9);
    EXPECT_EQ(L"0.5", run->FormatEndAngle(ctx, 1));
    EXPECT_EQ(L"0.25", run->FormatEndAngle(ctx, 0));
}

TEST_F(RunOnBeam, LongRunsAndCantileverCodes)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    std::unique_ptr<BarRun> one(MakeRun(1, 1, 2)), two(MakeRun(1, 2, 2));
    EXPECT_EQ(0, one->IsLongRun(ctx));
    EXPECT_EQ(1, two->IsLongRun(ctx));
    EXPECT_EQ(0, two->GetCantileverCodeInt(ctx));

    // One span free on the right only ("A3" and "A4" empty).
    ctx = Open(6003, 111);
    std::unique_ptr<BarRun> whole(MakeRun(0, 0, 2));
    EXPECT_EQ(1, whole->IsLongRun(ctx));
    EXPECT_EQ(2, whole->GetCantileverCodeInt(ctx));
}

TEST_F(RunOnBeam, AnchorageRewritesBothParallelEndsOfAOneSpanBeam)
{
    CBizContext_PF_LIANG* ctx = Open(6003, 111);
    std::unique_ptr<BarRun> run(MakeRun(0, 0, 2));
    CParms parms;
    for (const auto& p : {std::make_pair(L"beginParallel", L"1"), std::make_pair(L"endParallel", L"1"),
                          std::make_pair(L"bhc", L"25"), std::make_pair(L"d", L"25"), std::make_pair(L"A1", L"0"),
                          std::make_pair(L"A2", L"300"), std::make_pair(L"A3", L"280"), std::make_pair(L"A4", L"0")})
        parms.Add(p.first, p.second);
    run->AddAnchorageParms(parms, ctx);
    // Without "MGZ" the anchorage is 0: the bend (10d + 2 covers = 300) wins.
    EXPECT_EQ(L"0", parms.GetValue(L"MGZ"));
    EXPECT_EQ(L"锚固值", parms.GetParm(L"MGZ")->GetCaption());
    EXPECT_EQ(L"1.000000", parms.GetValue(L"A1"));
    EXPECT_EQ(L"21.000000", parms.GetValue(L"A4"));

    parms.SetValue(L"MGZ", L"700");
    parms.SetValue(L"endParallel", L"0");
    parms.SetValue(L"A4", L"0");
    run->AddAnchorageParms(parms, ctx);
    EXPECT_EQ(L"426.000000", parms.GetValue(L"A1"));
    EXPECT_EQ(L"0", parms.GetValue(L"A4"));
}

TEST_F(RunOnBeam, ResultParametersOfARun)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    CParms parms;
    ctx->BuildResultParms(parms);
    std::unique_ptr<BarRun> run(MakeRun(0, 1, 4, L"C25"));
    run->SetResultParms(parms);
    EXPECT_EQ(L"C", parms.GetValue(L"JB"));
    EXPECT_EQ(L"钢筋级别", parms.GetParm(L"JB")->GetCaption());
    EXPECT_EQ(L"25.0", parms.GetValue(L"d"));
    EXPECT_EQ(L"4", parms.GetValue(L"GJSL"));
    EXPECT_EQ(2, parms.GetParm(L"GJSL")->GetType());
    EXPECT_EQ(L"钢筋", parms.GetValue(L"GJLB"));
    EXPECT_EQ(L"0", parms.GetValue(L"wg"));
    EXPECT_EQ(L"弯勾", parms.GetParm(L"wg")->GetCaption());
}

TEST_F(RunOnBeam, BothEndsCantileverRule)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    std::unique_ptr<BarRun> run(MakeRun(0, 3, 2));
    CString script = L"unchanged";
    EXPECT_EQ(0, CPF_LIANG_Analyse::MatchBothEndsCantilever(ctx, run.get(), script));
    EXPECT_EQ(L"unchanged", script);
    run->m_strCantileverCode = L"3";
    EXPECT_EQ(1, CPF_LIANG_Analyse::MatchBothEndsCantilever(ctx, run.get(), script));
    EXPECT_EQ(L"梁\\两端悬挑梁.js", script);
}

class MatrixOnBeam : public BeamFixture
{
};

TEST_F(MatrixOnBeam, CutCountAtWidthChanges)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    struct Case { int span; int bars; int expected; };
    // 300 to 250: 5 bars need 4.17 places (0 cut), 6 bars exactly 5 (1 cut);
    // a support between two unreadable sections cuts nothing.
    const Case cases[] = {{0, 5, 0}, {0, 6, 1}, {2, 6, 0}};
    for (const Case& c : cases) {
        TestMatrix m(ctx);
        m.Add(MakeRun(c.span, c.span + 1, c.bars));
        m.Add(MakeRun(c.span + 1, c.span + 1, 7)); // does not cross the support
        EXPECT_EQ(c.expected, m.GetCutCount(c.span)) << c.span << " " << c.bars;
    }
}

TEST_F(MatrixOnBeam, SpanSummaries)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    m.Add(MakeRun(0, 1, 4, L"C25"));
    m.Add(MakeRun(1, 1, 6, L"C20"));
    EXPECT_EQ(10, m.GetSpanCount(1));
    m.StoreSpanMaxCount(ctx, L"ZJSL_KZJ");
    m.UpdateMaxDia();
    EXPECT_EQ(L"4", ctx->GetSpanText(L"ZJSL_KZJ", 0));
    EXPECT_EQ(L"6", ctx->GetSpanText(L"ZJSL_KZJ", 1));
    EXPECT_EQ(L"0", ctx->GetSpanText(L"ZJSL_KZJ", 2));
    EXPECT_EQ(L"25.0", ctx->GetSpanText(L"MaxDia", 1));
    EXPECT_EQ(0, numbertext::Integer(ctx->GetSpanText(L"MaxDia", 2)));
}

TEST_F(MatrixOnBeam, HeightLettersFromLevelStepsAndSupportWidths)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111); // every support 300 + 300
    struct Case { std::vector<int> levels; int first, last; const wchar_t* letter; };
    const Case cases[] = {
        {{0, -500, -500, -500}, 1, 2, L"G"}, // lower than span 0 on the left, no step on the right
        {{0, -90, -90, -90}, 1, 2, L"Z"},    // 90 at a 600 support does not count
        {{0, -100, -100, -100}, 1, 2, L"Z"}, // exactly a sixth does not count
        {{0, -101, -101, -101}, 1, 2, L"G"},
        {{0, -500, -500, -500}, 0, 3, L"Z"}, // both ends at the beam's ends
        {{-500, 0, 0, 0}, 1, 1, L"H"},       // higher than span 0, no step on the right
        {{0, 0, -500, 0}, 0, 1, L"A"},
        {{0, 0, 500, 0}, 0, 1, L"D"},
        {{0, 500, 0, 0}, 1, 1, L"K"},
        {{500, 0, 500, 0}, 1, 1, L"J"},
    };
    for (const Case& c : cases) {
        TestMatrix m(ctx, c.levels);
        m.Add(MakeRun(c.first, c.last, 2));
        m.SetHeightLetters();
        EXPECT_EQ(c.letter, m.At(0)->m_strHeightLetter)
            << c.levels[0] << "," << c.levels[1] << "," << c.levels[2] << " run " << c.first << "-" << c.last;
    }
}

TEST_F(MatrixOnBeam, SplitAtHeightSteps)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx, {0, 0, -500, -500});
    BarRun* run = m.Add(MakeRun(0, 3, 4));
    run->SetStartRatio(0.2);
    run->m_strHeightLetter = L"G";
    m.Add(MakeRun(2, 2, 3))->m_strHeightLetter = L"K";
    m.Add(MakeRun(0, 1, 0)); // without bars: dropped
    m.SplitAtHeightSteps();
    ASSERT_EQ(3, m.Size());
    EXPECT_EQ(0, m.At(0)->GetFirstSpan());
    EXPECT_EQ(1, m.At(0)->GetLastSpan());
    EXPECT_EQ(2, m.At(1)->GetFirstSpan());
    EXPECT_EQ(3, m.At(1)->GetLastSpan());
    EXPECT_EQ(0.2, m.At(1)->GetStartRatio());
    EXPECT_EQ(4, m.At(1)->GetCount());
    EXPECT_EQ(L"Z", m.At(2)->m_strHeightLetter);
    EXPECT_EQ(3, m.At(2)->GetCount());
}

TEST_F(MatrixOnBeam, SplitRunsPerSpanKeepsRatios)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    BarRun* run = m.Add(MakeRun(1, 3, 4));
    run->SetStartRatio(0.2);
    run->SetEndRatio(0.7);
    m.SplitRunsPerSpan();
    ASSERT_EQ(3, m.Size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i + 1, m.At(i)->GetSpan());
        EXPECT_EQ(i + 1, m.At(i)->GetFirstSpan());
        EXPECT_EQ(i + 1, m.At(i)->GetLastSpan());
        EXPECT_EQ(0.2, m.At(i)->GetStartRatio());
        EXPECT_EQ(0.7, m.At(i)->GetEndRatio());
    }
}

TEST_F(MatrixOnBeam, SortsKeepEqualKeysApartAndDropEmptyRuns)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    m.Add(MakeRun(0, 0, 1, L"C25", 5));
    m.Add(MakeRun(0, 0, 2, L"C25", 3));
    m.Add(MakeRun(0, 0, 3, L"C25", 1));
    m.Add(MakeRun(0, 0, 0, L"C25", 2));
    m.SortBySpanRow();
    ASSERT_EQ(3, m.Size());
    EXPECT_EQ(1, m.At(0)->GetRow());
    EXPECT_EQ(3, m.At(1)->GetRow());
    EXPECT_EQ(5, m.At(2)->GetRow());

    // Two runs of key 1 (counts 7 and 8) and one of key 3: the exchange sort
    // moves the later key-1 run ahead of the key-3 run, never past its twin.
    TestMatrix n(ctx);
    n.Add(MakeRun(0, 0, 7, L"C25", 1));
    n.Add(MakeRun(0, 0, 9, L"C25", 3));
    n.Add(MakeRun(0, 0, 8, L"C25", 1));
    n.SortBySpanRow();
    EXPECT_EQ(7, n.At(0)->GetCount());
    EXPECT_EQ(8, n.At(1)->GetCount());
    EXPECT_EQ(9, n.At(2)->GetCount());

    TestMatrix d(ctx);
    d.Add(MakeRun(0, 0, 1, L"C20"));
    d.Add(MakeRun(0, 0, 1, L"C25"));
    d.Add(MakeRun(0, 0, 1, L"C22"));
    d.SortByDiameter();
    EXPECT_EQ(25.0f, d.At(0)->GetDiameter());
    EXPECT_EQ(22.0f, d.At(1)->GetDiameter());
    EXPECT_EQ(20.0f, d.At(2)->GetDiameter());
}

TEST_F(MatrixOnBeam, IndexesOutsideTheArrayRaiseInvalidArgument)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    m.Add(MakeRun(0, 1, 2));
    EXPECT_THROW(CPF_LIANG_Analyse::CLIANG_Matrix::SwapCells(&m.m_cells, 0, 1), CInvalidArgException);
    EXPECT_THROW(m.JoinRunPair(&m.m_cells, -1, 0), CInvalidArgException);
    EXPECT_THROW(m.JoinRunPair(&m.m_cells, 0, 3), CInvalidArgException);
    EXPECT_EQ(1, m.Size());
}

TEST_F(MatrixOnBeam, JoinRunPairContinuedAndOverlapping)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    m.Add(MakeRun(0, 1, 4));
    m.Add(MakeRun(2, 3, 2))->SetRightMark(L"1");
    ASSERT_EQ(1, m.JoinRunPair(&m.m_cells, 0, 1));
    ASSERT_EQ(3, m.Size());
    EXPECT_EQ(2, m.At(0)->GetCount());
    EXPECT_EQ(2, m.At(1)->GetCount());
    EXPECT_EQ(0, m.At(1)->GetFirstSpan());
    EXPECT_EQ(3, m.At(1)->GetLastSpan());
    EXPECT_EQ(L"1", m.At(1)->GetRightMark());
    EXPECT_EQ(0, m.At(2)->GetCount());
    m.RemoveEmptyCells();
    EXPECT_EQ(2, m.Size());
    EXPECT_EQ(0, m.JoinRunPair(&m.m_cells, 0, 1)); // 0-1 and 0-3 are nested

    // 0-2 with 4 bars and 1-3 with 2: 2 bars over 0-3 and 2 more over 1-2.
    TestMatrix o(ctx);
    o.Add(MakeRun(0, 2, 4));
    o.Add(MakeRun(1, 3, 2));
    ASSERT_EQ(1, o.JoinRunPair(&o.m_cells, 0, 1));
    o.RemoveEmptyCells();
    ASSERT_EQ(3, o.Size());
    EXPECT_EQ(0, o.At(1)->GetFirstSpan());
    EXPECT_EQ(3, o.At(1)->GetLastSpan());
    EXPECT_EQ(1, o.At(2)->GetFirstSpan());
    EXPECT_EQ(2, o.At(2)->GetLastSpan());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(2, o.At(i)->GetCount());
}

TEST_F(MatrixOnBeam, MergeAdjacentRunsHonoursMarksAndLetters)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    struct Case { const wchar_t* firstRightMark; const wchar_t* secondLeftMark; const wchar_t* secondRightMark;
                  const wchar_t* secondWidth; int runsAfter; };
    const Case cases[] = {
        {L"0", L"0", L"0", L"Z", 1},
        {L"1", L"0", L"0", L"Z", 2}, // the first never looks for partners
        {L"0", L"1", L"0", L"Z", 2}, // the second is never taken
        {L"0", L"0", L"1", L"Z", 1}, // taken; the joined run keeps its right mark
        {L"0", L"0", L"0", L"K", 2},
    };
    for (const Case& c : cases) {
        TestMatrix m(ctx);
        m.Add(MakeRun(0, 1, 2))->SetRightMark(c.firstRightMark);
        BarRun* second = m.Add(MakeRun(2, 3, 2));
        second->SetLeftMark(c.secondLeftMark);
        second->SetRightMark(c.secondRightMark);
        second->m_strWidthLetter = c.secondWidth;
        m.MergeAdjacentRuns();
        ASSERT_EQ(c.runsAfter, m.Size());
        if (c.runsAfter == 1) {
            EXPECT_EQ(3, m.At(0)->GetLastSpan());
            EXPECT_EQ(c.secondRightMark, m.At(0)->GetRightMark());
        }
    }
}

class BreakPoints : public BeamFixture
{
protected:
    class Reporter : public CAnalyse
    {
    };
};

TEST_F(BreakPoints, BreakDataOfTheRunsSpans)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    std::unique_ptr<BarRun> plain(MakeRun(0, 0, 2)), bent(MakeRun(0, 1, 2));
    EXPECT_EQ(0, m.HasBreakData(plain.get()));
    EXPECT_EQ(1, m.HasBreakData(bent.get()));
    m.ReadBreakData(bent.get());
    EXPECT_EQ(0.0, bent->m_dLeftBreakAngle); // span 0 has no break text
    EXPECT_EQ(0.2, bent->m_dRightBreakAngle);
    EXPECT_EQ(1, bent->m_nRightBreakSide);
    EXPECT_EQ(0, bent->GetBreakCode());
}

TEST_F(BreakPoints, ACutInsideASpanSplitsTheRun)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    TestMatrix m(ctx);
    m.Add(MakeRun(1, 1, 3));
    m.SplitAtBreakPoints(1);
    ASSERT_EQ(2, m.Size());
    BarRun* left = m.At(0);
    BarRun* right = m.At(1);
    EXPECT_EQ(0.5, left->GetEndRatio());
    EXPECT_EQ(0.5, right->GetStartRatio());
    EXPECT_EQ(1.0, right->GetEndRatio());
    EXPECT_EQ(1, left->m_nRightBreak);
    EXPECT_EQ(1, right->m_nLeftBreak);
    EXPECT_NEAR(kPi - 0.5, left->m_dRightBreakAngle, 1e-12);
    EXPECT_EQ(3, right->GetCount());
    // A one-span run counts with the mid-span counter.
    int id = ctx->GetWorkInt(1, L"kzj");
    CString first, second;
    first.Format(L"%d-1", id);
    second.Format(L"%d-2", id);
    EXPECT_EQ(first, left->GetRunId());
    EXPECT_EQ(second, right->GetRunId());
    EXPECT_EQ(L"0", left->GetExtraFlag());
}

TEST_F(BreakPoints, NearTheStartABreakMarksTheEndAndFurtherOutItIsIgnored)
{
    CBizContext_PF_LIANG* ctx = Open(kRunsBeam, 111);
    Reporter reporter;
    TestMatrix m(ctx);
    m.SetReporter(&reporter);
    // Span 2's text: a break 8 mm from the start and a piece without its second angle.
    m.Add(MakeRun(2, 3, 2));
    m.SplitAtBreakPoints(1);
    ASSERT_EQ(1, m.Size());
    EXPECT_EQ(1, m.At(0)->m_nLeftBreak);
    EXPECT_NEAR(kPi - 0.3, m.At(0)->m_dLeftBreakAngle, 1e-12);
    EXPECT_EQ(L"1", m.At(0)->GetExtraFlag());
    // The malformed piece is left out and named once, with its span.
    EXPECT_EQ(L"第3跨，折梁断点格式不正确", reporter.m_strErrorInfo);

    // The same break 12 mm before a run that starts 20 mm into the span.
    TestMatrix n(ctx);
    BarRun* run = n.Add(MakeRun(2, 2, 2));
    run->SetStartRatio(20.0 / 6000);
    n.SplitAtBreakPoints(1);
    ASSERT_EQ(1, n.Size());
    EXPECT_EQ(0, n.At(0)->m_nLeftBreak);

    // Side 0 reads the fourth part, empty here: nothing happens.
    TestMatrix o(ctx);
    o.Add(MakeRun(1, 1, 2));
    o.SplitAtBreakPoints(0);
    EXPECT_EQ(1, o.Size());
}

TEST(BreakAngles, RewriteAndNormalise)
{
    EXPECT_NEAR(-7.0 + 4 * kPi, CPF_LIANG_Analyse::CLIANG_Matrix::NormaliseAngle(-7.0), 1e-12);
    EXPECT_NEAR(1.0, CPF_LIANG_Analyse::CLIANG_Matrix::NormaliseAngle(1.0 + 6 * kPi), 1e-9);
    EXPECT_EQ(0.0, CPF_LIANG_Analyse::CLIANG_Matrix::NormaliseAngle(0.0));

    CPF_LIANG_Analyse::CLIANG_Matrix m;
    CStringArray pieces;
    pieces.Add(L"3000$0$0.5");
    pieces.Add(L"bad$1");
    pieces.Add(L"500$0.5$0");
    pieces.Add(L"7");
    EXPECT_EQ(2, m.RewriteBreakAngles(pieces));
    ASSERT_EQ(2, pieces.GetSize());
    EXPECT_EQ(L"3000$2.64159265358979", pieces[0]);
    EXPECT_EQ(L"500$2.64159265358979", pieces[1]);
}
