// Top runs from notation: shapes, merges, end cuts at cantilever ends, the
// break-point stretch, end kinds and copies.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix TopMatrix;
typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

// A supported span of 6000 mm; the supports are 300 wide.
SpanRow Span(const wchar_t* top = L"")
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"SBKZGJ", top}};
}

SpanRow FreeLeft(SpanRow span)
{
    span[L"A1"] = L"0";
    span[L"A2"] = L"0";
    return span;
}

SpanRow FreeRight(SpanRow span)
{
    span[L"A3"] = L"0";
    span[L"A4"] = L"0";
    return span;
}

// (span, row, count, bar text, shape) of every run, in matrix order.
typedef std::tuple<int, int, int, std::string, int> RunView;
std::vector<RunView> Runs(TopMatrix& m)
{
    std::vector<RunView> out;
    for (int i = 0; i < m.m_Cells.GetSize(); ++i)
    {
        TopRun* r = m.Cell(i);
        out.emplace_back(r->GetFirstSpan(), r->GetRow(), r->GetCount(), r->GetText().ToUtf8(), r->m_nShapeNumber);
    }
    return out;
}

TopRun* AddRun(TopMatrix& m, int first, int last, int count, const wchar_t* code)
{
    TopRun* run = new TopRun;
    run->SetSpan(first);
    run->SetLastSpan(last);
    run->SetRow(1);
    run->SetCount(count);
    run->SetText(L"C25");
    run->ParseDiameter();
    run->m_strCantileverCode = code;
    m.m_Cells.Add(run);
    return run;
}

class KZJMatrixTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(KZJMatrixTest, RunsFromNotationWithShapesAndMerges)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2-4C25+2C20"), Span(L"(2C12)"), Span(L"6C25 4/2"),
                                               Span(L"4C25+4C25+2-4C25"), Span(L"2C25+(2C12)")},
                                         {{L"stcj", L"2C22"}});
    // The shape of an item without one comes from the template's "xtl".
    ctx.GetScriptParms().Add(L"xtl", L"5");
    CPF_LIANG_KZJAnalyse analysis;
    std::unique_ptr<TopMatrix> m(static_cast<TopMatrix*>(analysis.BuildMatrix(&ctx)));
    ASSERT_TRUE(m);
    EXPECT_EQ((std::vector<RunView>{{0, 1, 4, "C25", 2},
                                    {0, 1, 2, "C20", 5},
                                    {1, 1, 2, "C22", 5}, // "(2C12)" alone takes the continuous bars
                                    {2, 1, 4, "C25", 5},
                                    {2, 2, 2, "C25", 5},
                                    {3, 1, 8, "C25", 5}, // identical items merge, another shape does not
                                    {3, 1, 4, "C25", 2},
                                    {4, 1, 2, "C25", 5}}), // the erection item yields no run
              Runs(*m));
    EXPECT_FLOAT_EQ(25.0f, m->Cell(0)->GetDiameter());

    for (const wchar_t* xtl : {L"0", L""})
    {
        ctx.GetScriptParms().SetValue(L"xtl", xtl);
        std::unique_ptr<TopMatrix> plain(static_cast<TopMatrix*>(analysis.BuildMatrix(&ctx)));
        EXPECT_EQ(3, plain->Cell(1)->m_nShapeNumber) << CString(xtl).ToUtf8();
    }
}

TEST_F(KZJMatrixTest, BadNotationNamesItsSpanAndBuildsNothing)
{
    struct Case { const wchar_t* text; const char* message; };
    for (const Case& c : {Case{L"4C25/", "第3跨，跨中筋格式不正确"}, Case{L"99999999999C25", "第3跨，跨中筋格式不正确"}})
    {
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"4C25"), Span(), Span(c.text)});
        CPF_LIANG_KZJAnalyse analysis;
        EXPECT_EQ(nullptr, analysis.BuildMatrix(&ctx));
        EXPECT_EQ(c.message, analysis.m_strErrorInfo.ToUtf8());
        EXPECT_EQ(0, analysis.Calculate(&ctx));
        EXPECT_EQ(0, analysis.Calculate121(&ctx));
        EXPECT_EQ(0, analysis.Calculate113(&ctx));
        EXPECT_EQ(0, analysis.Calculate112(&ctx));
        EXPECT_EQ(0, analysis.Calculate144(&ctx));
        EXPECT_TRUE(ctx.calls.empty());
    }
}

TEST_F(KZJMatrixTest, EmptyNotationEverywhereCalculatesNothing)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(), Span()}, {{L"stcj", L""}});
    CPF_LIANG_KZJAnalyse analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&ctx);
    ASSERT_TRUE(analysis.m_pMatrix);
    EXPECT_EQ(0, analysis.m_pMatrix->GetCells()->GetSize());
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    EXPECT_EQ(1, analysis.Calculate121(&ctx));
    EXPECT_TRUE(ctx.calls.empty());
}

TEST_F(KZJMatrixTest, HalfTheFirstRowBarsAtAFreeEndTakeShapeOne)
{
    struct Case { const wchar_t* text; std::vector<RunView> runs; };
    const std::vector<Case> cases = {
        // 5 bars: 3 get shape 1, the other 2 keep theirs (the template's "xtl" 2).
        {L"5C25", {{0, 1, 3, "C25", 1}, {0, 1, 2, "C25", 2}}},
        {L"3C25+2C22", {{0, 1, 3, "C25", 1}, {0, 1, 2, "C22", 2}}},
        // 2 bars or fewer: all of them.
        {L"2C25", {{0, 1, 2, "C25", 1}}},
        // Lower rows keep their shape.
        {L"2C25/2C22", {{0, 1, 2, "C25", 1}, {0, 2, 2, "C22", 2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {FreeLeft(Span(c.text)), Span(L"2C20")}, {{L"xtl", L"2"}});
        CPF_LIANG_KZJAnalyse analysis;
        std::unique_ptr<TopMatrix> m(static_cast<TopMatrix*>(analysis.BuildMatrix(&ctx)));
        m->SetCantileverCodes();
        m->SplitEndRunsByXtl();
        std::vector<RunView> runs = Runs(*m);
        runs.erase(std::remove_if(runs.begin(), runs.end(), [](const RunView& r) { return std::get<0>(r) != 0; }),
                   runs.end());
        EXPECT_EQ(c.runs, runs);
    }

    // Without "xtl" 2 the runs are only sorted, largest diameter first.
    RecordingBeamContext& ctx = MakeBeam(111, {FreeLeft(Span(L"2C20+3C25"))});
    CPF_LIANG_KZJAnalyse analysis;
    std::unique_ptr<TopMatrix> m(static_cast<TopMatrix*>(analysis.BuildMatrix(&ctx)));
    m->SetCantileverCodes();
    m->SplitEndRunsByXtl();
    EXPECT_EQ((std::vector<RunView>{{0, 1, 3, "C25", 3}, {0, 1, 2, "C20", 3}}), Runs(*m));
}

TEST_F(KZJMatrixTest, RightEndCutsNothingMoreWhenTheLeftLongRunsTookMoreThanItKeeps)
{
    RecordingBeamContext& ctx =
        MakeBeam(111, {FreeLeft(Span()), Span(), FreeRight(Span())}, {{L"xtl", L"2"}, {L"stcj", L""}});
    TopMatrix m(&ctx);
    // Left end: two long runs of 2 bars and 6 bars in the free span (keep 5 of 10).
    TopRun* longA = AddRun(m, 0, 1, 2, L"1");
    TopRun* longB = AddRun(m, 0, 1, 2, L"1");
    TopRun* single = AddRun(m, 0, 0, 6, L"1");
    // Right end: 2 bars, all of which it would keep; the left long runs already took 4.
    TopRun* right = AddRun(m, 2, 2, 2, L"2");
    m.SplitEndRunsByXtl();

    EXPECT_EQ(1, longA->m_nShapeNumber);
    EXPECT_EQ(1, longB->m_nShapeNumber);
    EXPECT_EQ(1, single->m_nShapeNumber);
    EXPECT_EQ(1, single->GetCount());
    EXPECT_EQ(4.0, m.m_dEndCutCount);
    EXPECT_EQ(1, m.m_nEndCutPending);
    // No bars invented, none lost: the right run keeps its 2 bars and its shape.
    EXPECT_EQ(2, right->GetCount());
    EXPECT_EQ(3, right->m_nShapeNumber);
    int total = 0;
    for (int i = 0; i < m.m_Cells.GetSize(); ++i)
    {
        EXPECT_GT(m.Cell(i)->GetCount(), 0);
        total += m.Cell(i)->GetCount();
    }
    EXPECT_EQ(12, total);
}

TEST_F(KZJMatrixTest, ALongRunSplitAtTheLeftEndEndsTheCuts)
{
    RecordingBeamContext& ctx =
        MakeBeam(111, {FreeLeft(Span()), Span(), FreeRight(Span())}, {{L"xtl", L"2"}, {L"stcj", L""}});
    TopMatrix m(&ctx);
    TopRun* whole = AddRun(m, 0, 2, 5, L"3");
    TopRun* right = AddRun(m, 2, 2, 2, L"2");
    m.SplitEndRunsByXtl();
    // Left keeps 3 of 5: the whole run is split into 3 bars of shape 1 and a copy of 2.
    EXPECT_EQ(3, whole->GetCount());
    EXPECT_EQ(1, whole->m_nShapeNumber);
    EXPECT_EQ(0, m.m_nEndCutPending);
    EXPECT_EQ((std::vector<RunView>{{0, 1, 3, "C25", 1}, {2, 1, 2, "C25", 3}, {0, 1, 2, "C25", 3}}), Runs(m));
    EXPECT_EQ(3, right->m_nShapeNumber);
}

TEST_F(KZJMatrixTest, BreakPointStretchAndItsUndo)
{
    std::vector<SpanRow> spans = {Span(), Span()};
    spans[1][L"zdInfo"] = L"0;0;;1000$0.3$0.2";
    RecordingBeamContext& ctx = MakeBeam(112, spans, {{L"stcj", L""}});
    TopMatrix m(&ctx);

    // A run continuing into the right support bars reaches the break point in the next span.
    TopRun* run = AddRun(m, 0, 0, 4, L"0");
    run->m_strRightEndFlag = L"1";
    run->m_nRightExtension = 1500;
    m.SplitCellAtBreakPoints(run, 0);
    ASSERT_EQ(2, m.m_Cells.GetSize());
    EXPECT_EQ(1, run->GetLastSpan());
    EXPECT_NEAR(1000.0 / 6000, run->GetEndRatio(), 1e-9);
    EXPECT_EQ(1, run->m_nRightBreak);
    EXPECT_EQ(1, run->m_nEndMask);
    TopRun* rest = m.Cell(1);
    EXPECT_EQ(1, rest->GetFirstSpan());
    EXPECT_NEAR((1500.0 + 150) / 6000, rest->GetEndRatio(), 1e-9);

    // No break point reached: the run goes back to its own span, the mask bit stays cleared.
    TopMatrix none(&ctx);
    TopRun* back = AddRun(none, 1, 1, 2, L"0");
    back->m_strLeftEndFlag = L"1";
    none.SplitCellAtBreakPoints(back, 1); // the bottom list of span 1 is empty
    EXPECT_EQ(1, back->GetFirstSpan());
    EXPECT_EQ(0.0, back->GetStartRatio());
    EXPECT_EQ(2, back->m_nEndMask);
    TopRun* both = AddRun(none, 1, 1, 2, L"0");
    both->m_strLeftEndFlag = L"1";
    both->m_strRightEndFlag = L"1";
    none.SplitCellAtBreakPoints(both, 1);
    EXPECT_EQ(0, both->GetFirstSpan()); // only the right end comes back
    EXPECT_EQ(1, both->GetLastSpan());
    EXPECT_EQ(1.0, both->GetEndRatio());
    EXPECT_EQ(0, both->m_nEndMask);
}

TEST_F(KZJMatrixTest, EndKindsByMask)
{
    RecordingBeamContext& ctx = MakeBeam(112, {FreeLeft(Span()), Span(), Span()});
    struct Case
    {
        int mask, first, last, breaks; // breaks: bit 1 left, bit 2 right
        const wchar_t *code, *width, *height;
        int endMask, left, right;
    };
    const std::vector<Case> cases = {
        {31, 1, 1, 3, L"0", L"Z", L"Z", 3, 8, 8},
        {23, 1, 1, 3, L"0", L"Z", L"Z", 3, 16, 16},  // no break kind asked for
        {31, 1, 1, 0, L"0", L"Z", L"A", 3, 2, 2},
        {31, 0, 2, 0, L"3", L"Z", L"A", 3, 1, 1},    // letters count only away from the beam's ends
        {31, 1, 1, 0, L"0", L"C", L"Z", 3, 4, 4},
        {27, 1, 1, 0, L"0", L"C", L"Z", 3, 16, 16},  // no width kind asked for
        {31, 0, 1, 0, L"1", L"Z", L"Z", 3, 1, 16},
        {30, 0, 1, 0, L"1", L"Z", L"Z", 3, 16, 16},  // no cantilever kind asked for
        {31, 1, 1, 0, L"0", L"Z", L"Z", 0, 0, 0},    // ends not at a support of the run's spans
        {15, 1, 1, 0, L"0", L"Z", L"Z", 3, 0, 0},
    };
    for (const Case& c : cases)
    {
        TopRun run;
        run.SetSpan(c.first);
        run.SetLastSpan(c.last);
        run.m_nLeftBreak = c.breaks & 1;
        run.m_nRightBreak = (c.breaks >> 1) & 1;
        run.m_strCantileverCode = c.code;
        run.m_strWidthLetter = c.width;
        run.m_strHeightLetter = c.height;
        run.m_nEndMask = c.endMask;
        int left = -1, right = -1;
        CPF_LIANG_KZJAnalyse::GetEndKinds(&ctx, &run, c.mask, left, right);
        EXPECT_EQ(c.left, left) << "mask " << c.mask << " case " << (&c - cases.data());
        EXPECT_EQ(c.right, right) << "mask " << c.mask << " case " << (&c - cases.data());
    }
}

TEST_F(KZJMatrixTest, CopiesAreDeepAndAppend)
{
    RecordingBeamContext& ctx = MakeBeam(144, {Span(), Span()});
    TopMatrix source(&ctx);
    TopRun* run = AddRun(source, 0, 1, 4, L"0");
    run->m_nShapeNumber = 2;
    run->m_nLeftExtension = 900;
    run->m_strBeamEndCode = L"3";
    run->m_nEndMask = 1;
    run->SetLeftMark(L"1");
    run->m_strWidthLetter = L"C";
    source.m_nEndCutPending = 0;
    source.m_dEndCutCount = 3;

    TopMatrix copy(source);
    ASSERT_EQ(1, copy.m_Cells.GetSize());
    TopRun* c = copy.Cell(0);
    EXPECT_NE(run, c);
    EXPECT_EQ(std::make_tuple(2, 900, std::string("3"), 1, std::string("1"), std::string("C"), 4),
              std::make_tuple(c->m_nShapeNumber, c->m_nLeftExtension, c->m_strBeamEndCode.ToUtf8(), c->m_nEndMask,
                              c->GetLeftMark().ToUtf8(), c->m_strWidthLetter.ToUtf8(), c->GetCount()));
    EXPECT_EQ(0, copy.m_nEndCutPending);
    EXPECT_EQ(3.0, copy.m_dEndCutCount);

    TopMatrix target(nullptr);
    AddRun(target, 1, 1, 1, L"0");
    target.CopyFrom(source);
    EXPECT_EQ(&ctx, target.GetContext());
    EXPECT_EQ(2, target.m_Cells.GetSize());
    EXPECT_EQ(1, source.m_Cells.GetSize());

    CPF_LIANG_Analyse::CLIANG_MatrixCell* clone = run->Clone();
    EXPECT_EQ(2, static_cast<TopRun*>(clone)->m_nShapeNumber);
    EXPECT_EQ(L"C", clone->m_strWidthLetter);
    delete clone;
}
