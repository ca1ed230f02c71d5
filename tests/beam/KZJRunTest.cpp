// End types of marked and folded runs, the parameters and names of top runs,
// and whole calculations through the real context and script engine.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix TopMatrix;
typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

SpanRow Span(const wchar_t* top = L"")
{
    return {{L"KC", L"6300"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"SBKZGJ", top}};
}

// A row-1 run of 2C25 over spans first..last.
std::unique_ptr<TopRun> MakeRun(int first, int last, const wchar_t* code = L"0")
{
    auto run = std::make_unique<TopRun>();
    run->SetSpan(first);
    run->SetLastSpan(last);
    run->SetRow(1);
    run->SetCount(2);
    run->SetText(L"C25");
    run->ParseDiameter();
    run->m_strCantileverCode = code;
    return run;
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

class KZJRunTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(KZJRunTest, MarkedRunsSetTheEndTypesOfTheBeam)
{
    struct Case
    {
        const wchar_t *leftMark, *rightMark, *R, *L, *c;
        const char *ztype, *ytype;
    };
    const std::vector<Case> cases = {
        {L"1", L"1", L"2", L"2", L"0", "1", "1"},
        {L"1", L"0", L"1", L"2", L"2", "1", "3"},
        {L"1", L"0", L"2", L"2", L"2", "1", "4"},
        {L"1", L"0", L"2", L"2", L"3", "1", "4"},
        {L"1", L"0", L"2", L"2", L"1", "1", "2"},
        {L"0", L"1", L"2", L"1", L"1", "3", "1"},
        {L"0", L"1", L"2", L"2", L"1", "4", "1"},
        {L"0", L"1", L"2", L"2", L"3", "4", "1"},
        {L"0", L"1", L"2", L"2", L"2", "2", "1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        RecordingBeamContext& ctx = MakeBeam(111, {Span(), Span(), Span()});
        auto run = MakeRun(1, 1, c.c);
        run->SetLeftMark(c.leftMark);
        run->SetRightMark(c.rightMark);
        run->m_strRightEndFlag = c.R;
        run->m_strLeftEndFlag = c.L;
        run->m_strWidthLetter = L"A"; // marks win over letters
        CPF_LIANG_KZJAnalyse analysis;
        analysis.CalculateCell(&ctx, run.get());
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(CString(L"梁\\梁\\跨中筋.js|梁\\梁\\跨中筋图号.js"), ctx.calls[0].script);
        EXPECT_EQ(c.ztype, Value(ctx.calls[0].parms, L"ztype"));
        EXPECT_EQ(c.ytype, Value(ctx.calls[0].parms, L"ytype"));
        // Later runs of the beam carry them too.
        EXPECT_EQ(c.ztype, ctx.GetScriptParmValue(L"ztype").ToUtf8());
    }

    // Without a mark the rule still answers, and adds nothing.
    RecordingBeamContext& ctx = MakeBeam(111, {Span()});
    auto run = MakeRun(0, 0);
    CString script;
    EXPECT_EQ(1, CPF_LIANG_KZJAnalyse::ChooseMidSpanByFlags(&ctx, run.get(), script));
    EXPECT_EQ(nullptr, ctx.GetScriptParms().GetParm(L"ztype"));
}

TEST_F(KZJRunTest, FoldedEndsTakeTheirOwnEndTypesAfterAMarkedRun)
{
    const std::wstring f = L"梁\\框架梁\\上部钢筋\\";
    const std::wstring tail = L"|" + f + L"上部钢筋有折点.js|" + f + L"折梁上部筋图号.js";
    struct Case
    {
        int first, last, breaks, endMask;
        const wchar_t *code, *width;
        std::wstring script;
        const char *ztype, *ytype;
    };
    const std::vector<Case> cases = {
        {1, 2, 1, 3, L"2", L"Z", f + L"左折点.js|" + f + L"右端悬挑.js" + tail, "4", "2"},
        {1, 2, 1, 3, L"0", L"Z", f + L"左折点.js|" + f + L"右端端支座锚固.js" + tail, "4", "5"},
        {1, 1, 1, 3, L"0", L"Z", f + L"左折点.js|" + f + L"右端中间支座锚固.js" + tail, "4", "1"},
        {0, 1, 2, 3, L"0", L"Z", f + L"左端端支座锚固.js|" + f + L"右折点.js" + tail, "5", "4"},
        {0, 1, 2, 3, L"1", L"Z", f + L"左端悬挑.js|" + f + L"右折点.js" + tail, "2", "4"},
        {1, 1, 2, 2, L"0", L"Z", f + L"左端悬空.js|" + f + L"右折点.js" + tail, "6", "4"},
        {1, 1, 2, 3, L"0", L"C", f + L"左端中间支座锚固.js|" + f + L"右折点.js" + tail, "1", "4"},
        {1, 1, 3, 3, L"0", L"Z", f + L"左折点.js|" + f + L"右折点.js" + tail, "4", "4"},
    };
    for (int type : {121, 112})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE("type " + std::to_string(type) + " case " + std::to_string(&c - cases.data()));
            RecordingBeamContext& ctx = MakeBeam(type, {Span(), Span(), Span()});
            CPF_LIANG_KZJAnalyse analysis;
            // A marked run first puts its end types into the template.
            auto marked = MakeRun(1, 1);
            marked->SetLeftMark(L"1");
            marked->SetRightMark(L"1");
            analysis.CalculateCell121(&ctx, marked.get());

            auto run = MakeRun(c.first, c.last, c.code);
            run->m_nLeftBreak = c.breaks & 1;
            run->m_nRightBreak = (c.breaks >> 1) & 1;
            run->m_nEndMask = c.endMask;
            run->m_strWidthLetter = c.width;
            if (type == 112)
                analysis.CalculateCell112(&ctx, run.get());
            else
                analysis.CalculateCell121(&ctx, run.get());
            ASSERT_EQ(2u, ctx.calls.size());
            const ScriptCall& call = ctx.calls[1];
            EXPECT_EQ(CString(c.script.c_str()).ToUtf8(), call.script.ToUtf8());
            ASSERT_GE(call.parms.GetCount(), 2);
            EXPECT_EQ(CString(L"ztype"), call.parms.GetAt(0)->GetParmName());
            EXPECT_EQ(c.ztype, call.parms.GetAt(0)->GetParmValue().ToUtf8());
            EXPECT_EQ(CString(L"ytype"), call.parms.GetAt(1)->GetParmName());
            EXPECT_EQ(c.ytype, call.parms.GetAt(1)->GetParmValue().ToUtf8());
            EXPECT_EQ(c.ztype, Value(call.parms, L"ztype"));
            EXPECT_EQ(c.ytype, Value(call.parms, L"ytype"));
        }
    }
}

TEST_F(KZJRunTest, ResultNamesAndSequenceNumbers)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(), Span(), Span()});
    struct Case { int first, last; const char *name, *index0; };
    // Counters per first span and kind: a through bar from span 1 has its own.
    const std::vector<Case> cases = {
        {1, 1, "2.跨中筋 1", "20601"}, {1, 1, "2.跨中筋 2", "20602"}, {1, 2, "2.上通长筋 1", "20101"},
        {1, 1, "2.跨中筋 3", "20603"}, {2, 2, "3.跨中筋 1", "30601"}, {0, 2, "1.上通长筋 1", "10101"},
    };
    for (const Case& c : cases)
    {
        auto run = MakeRun(c.first, c.last);
        CParms parms;
        run->BuildScriptParms(&ctx, &parms);
        EXPECT_EQ(c.name, Value(parms, L"GJLB"));
        EXPECT_EQ(c.index0, Value(parms, L"INDEX0"));
    }

    // A piece of a break-point split: named after its run id and result span.
    auto piece = MakeRun(1, 2);
    piece->m_nLeftBreak = 1;
    piece->SetExtraFlag(L"1");
    piece->SetRunId(L"2-1");
    piece->m_nResultSpan = 1;
    CParms parms;
    piece->BuildScriptParms(&ctx, &parms);
    EXPECT_EQ("2.上通长筋 2-1", Value(parms, L"GJLB"));
    EXPECT_EQ("1", Value(parms, L"INDEX1"));
    EXPECT_EQ("20301", Value(parms, L"INDEX0")); // sequence 2 x 100 + 1 in result span 1
    piece->SetExtraFlag(L"0");
    piece->SetRunId(L"7");
    CParms other;
    piece->BuildScriptParms(&ctx, &other);
    EXPECT_EQ("2.跨中筋 7", Value(other, L"GJLB"));
    EXPECT_EQ("20600", Value(other, L"INDEX0")); // a run id that does not split in two: sequence 0
    // The counters were not used by the pieces.
    EXPECT_EQ(4, ctx.GetWorkInt(1, L"kzj"));
}

TEST_F(KZJRunTest, ParametersOfATopRun)
{
    std::vector<SpanRow> spans = {Span(), Span(), Span()};
    spans[0][L"A1"] = L"0";
    spans[0][L"A2"] = L"0"; // free left end
    spans[1][L"BG"] = L"2.9";
    spans[1][L"JM"] = L"250*600";
    spans[0][L"SBZZZGJ"] = L"4C25 -9000";
    spans[1][L"SBZZZGJ"] = L"4C25/2C25 -2000/1000";
    RecordingBeamContext& ctx = MakeBeam(111, spans, {{L"srcd1", L"Ln/3"}, {L"srcd2", L"Ln/4"}, {L"srcd3", L"Ln/5"}});

    // Neither letter: no level or width steps.
    auto run = MakeRun(1, 1);
    CParms plain;
    run->BuildScriptParms(&ctx, &plain);
    EXPECT_EQ(nullptr, plain.GetParm(L"gc1"));
    EXPECT_EQ(nullptr, plain.GetParm(L"gc2"));
    // An explicit 9000 in the left support text of the span before is capped to its clear span.
    ASSERT_EQ(6150, ctx.GetLn(0));
    EXPECT_EQ("6150", Value(plain, L"srcdz"));
    EXPECT_EQ(6150, run->m_nLeftExtension);
    // No explicit length on the right: the formula of row 1 over the larger clear span.
    EXPECT_EQ(numbertext::Integer(plain.GetValue(L"srcdy")), run->m_nRightExtension);
    EXPECT_GT(run->m_nRightExtension, 0);
    EXPECT_EQ(CString(L"锚固值"), plain.GetParm(L"MGZ")->GetCaption());
    EXPECT_EQ(ctx.GetMGZ(25.0f, L"C"), numbertext::Integer(plain.GetValue(L"MGZ")));
    EXPECT_EQ(ctx.GetLengthBetween(1, 1, 0, 0.0, 1.0), numbertext::Integer(plain.GetValue(L"Lnz")));
    for (const wchar_t* name : {L"Lnq", L"Lnx", L"Lnwk", L"Lnsk", L"clk", L"clk1", L"clk2", L"zLeanAng", L"yLeanAng",
                                L"srcddjz", L"srcddjy"})
        EXPECT_NE(nullptr, plain.GetParm(name)) << CString(name).ToUtf8();

    // A height letter: level steps, even with a width letter set too.
    run->m_strHeightLetter = L"A";
    run->m_strWidthLetter = L"C";
    CParms height;
    run->BuildScriptParms(&ctx, &height);
    EXPECT_EQ("100", Value(height, L"gc1"));
    EXPECT_EQ(CString(L"左标高差"), height.GetParm(L"gc1")->GetCaption());
    EXPECT_EQ("100", Value(height, L"gc2"));
    // A width letter alone: width steps.
    run->m_strHeightLetter = L"Z";
    CParms width;
    run->BuildScriptParms(&ctx, &width);
    EXPECT_EQ("50", Value(width, L"gc1"));
    EXPECT_EQ(CString(L"左梁宽差"), width.GetParm(L"gc1")->GetCaption());

    // Row 2 of span 2 reads the second length written in span 1's left text.
    auto lower = MakeRun(2, 2);
    lower->SetRow(2);
    CParms second;
    lower->BuildScriptParms(&ctx, &second);
    EXPECT_EQ("1000", Value(second, L"srcdz"));

    // At a free left end the beam height is that of the left end.
    auto cantilever = MakeRun(0, 0, L"1");
    CParms end;
    cantilever->BuildScriptParms(&ctx, &end);
    ASSERT_NE(nullptr, end.GetParm(L"Hb"));
    EXPECT_EQ(Value(end, L"Hb1"), Value(end, L"Hb"));
}

TEST_F(KZJRunTest, ArcBeamsMeasureAlongTheArc)
{
    std::vector<SpanRow> spans = {Span(), Span()};
    for (SpanRow& s : spans) s[L"jd"] = L"36";
    RecordingBeamContext& arc = MakeBeam(116, spans, {{L"R", L"10000"}});
    auto run = MakeRun(0, 1);
    CParms parms;
    run->BuildScriptParms(&arc, &parms);
    EXPECT_EQ(arc.GetArcClearLength(0, 1), numbertext::Integer(parms.GetValue(L"Lnz")));
    EXPECT_EQ(arc.GetArcClearSpan(0), numbertext::Integer(parms.GetValue(L"Ln")));
    EXPECT_NE(arc.GetLengthBetween(0, 1, 0, 0.0, 1.0), numbertext::Integer(parms.GetValue(L"Lnz")));

    RecordingBeamContext& straight = MakeBeam(111, {Span(), Span()});
    CParms line;
    run->BuildScriptParms(&straight, &line);
    EXPECT_EQ(straight.GetLengthBetween(0, 1, 0, 0.0, 1.0), numbertext::Integer(line.GetValue(L"Lnz")));
}

TEST_F(KZJRunTest, NonFrameAndFrameSupportingExtensions)
{
    RecordingBeamContext& ctx =
        MakeBeam(121, {Span(), Span(), Span()}, {{L"clsrcd1", L"Ln/3"}, {L"clsrcd2", L"Ln/4"}});
    auto run = MakeRun(1, 1);
    CParms parms;
    run->BuildScriptParms(&ctx, &parms);
    for (const wchar_t* name : {L"srcddjz", L"srcdz", L"clsrcdz", L"clsrcdy"})
        EXPECT_NE(nullptr, parms.GetParm(name)) << CString(name).ToUtf8();
    EXPECT_EQ(Value(parms, L"clsrcdy"), std::to_string(run->m_nRightExtension));

    RecordingBeamContext& supporting =
        MakeBeam(113, {Span(), Span()}, {{L"sbdwmcd", L"1"}, {L"sbdwmcd_secondrange", L"2"}});
    CParms& tmpl = supporting.GetScriptParms();
    for (const wchar_t* name : {L"sbdwmcd1", L"sbdwmcd2", L"sbdwmcd_secondrange1", L"sbdwmcd_secondrange2"})
        if (!tmpl.GetParm(name)) tmpl.Add(name, L"0");
    tmpl.SetValue(L"sbdwmcd_secondrange1", L"35");
    tmpl.SetValue(L"sbdwmcd_secondrange2", L"40");
    auto lower = MakeRun(0, 1);
    lower->SetRow(2);
    CParms rowTwo;
    lower->BuildScriptParms(&supporting, &rowTwo);
    EXPECT_EQ("35", Value(rowTwo, L"sbdwmcd1"));
    EXPECT_EQ("40", Value(rowTwo, L"sbdwmcd2"));
    auto upper = MakeRun(0, 1);
    CParms rowOne;
    upper->BuildScriptParms(&supporting, &rowOne);
    EXPECT_NE("35", Value(rowOne, L"sbdwmcd1"));
}

TEST_F(KZJRunTest, WholeCalculationsThroughTheEngine)
{
    struct Case { int type; const char* script; };
    for (const Case& c : {Case{111, "梁\\框架梁\\上部钢筋\\通长筋.js"}, Case{121, "梁\\框架梁\\上部钢筋\\通长筋.js"},
                          Case{113, "梁\\屋面框架梁\\上部钢筋\\通长筋.js"}, Case{112, "梁\\屋面框架梁\\上部钢筋\\通长筋.js"}})
    {
        SCOPED_TRACE(c.type);
        RecordingBeamContext& ctx =
            MakeBeam(c.type, {Span(), Span()},
                     {{L"stcj", L"2C25"}, {L"sbwmcd", L"400"}, {L"sbdwmcd", L"400"}, {L"sbzmcd", L"400"},
                      {L"xbwmcd", L"400"}, {L"xbzwmcd", L"400"}, {L"xbzmcd", L"400"}, {L"gzmg", L"400"}});
        ctx.runScripts = true;
        m_sysData->WriteSwitch("1");
        CPF_LIANG_KZJAnalyse analysis;
        analysis.m_pMatrix = analysis.BuildMatrix(&ctx);
        ASSERT_TRUE(analysis.m_pMatrix);
        // The continuous bars of both spans, joined as the coordinator would.
        TopMatrix* m = static_cast<TopMatrix*>(analysis.m_pMatrix);
        ASSERT_EQ(2, m->m_Cells.GetSize());
        m->Cell(0)->SetLastSpan(1);
        m->Cell(1)->SetCount(0);
        m->RemoveEmptyCells();

        int result = 0;
        switch (c.type)
        {
        case 111: result = analysis.Calculate(&ctx); break;
        case 121: result = analysis.Calculate121(&ctx); break;
        case 113: result = analysis.Calculate113(&ctx); break;
        case 112: result = analysis.Calculate112(&ctx); break;
        }
        EXPECT_EQ(1, result);
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(c.script, ctx.calls[0].script.ToUtf8());
        NDataModelDataSet& rows = m_access->m_result;
        ASSERT_EQ(1, rows.GetRowCount()) << ReadLog("macrolist.log");
        EXPECT_EQ("1.上通长筋 1", rows.GetAsString(L"GJLB", 1).ToUtf8());
        EXPECT_EQ("2", rows.GetAsString(L"GS", 1).ToUtf8());
        const CParms& in = ctx.calls[0].parms;
        int expected = numbertext::Integer(in.GetValue(L"Lnz")) + 2 * numbertext::Integer(in.GetValue(L"MGZ"));
        if (c.type == 113 || c.type == 112) expected += 2 * numbertext::Integer(in.GetValue(L"Hb"));
        EXPECT_EQ(expected, numbertext::Integer(rows.GetAsString(L"CD", 1)));
    }
}

TEST_F(KZJRunTest, RoofBeamBrokenAtABreakPointTakesTheFoldedScriptsPerPiece)
{
    std::vector<SpanRow> spans = {Span(), Span()};
    spans[0][L"zdInfo"] = L"0;0;;3000$0.1$0.2";
    RecordingBeamContext& ctx = MakeBeam(112, spans, {{L"stcj", L"2C25"}});
    CPF_LIANG_KZJAnalyse analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&ctx);
    ASSERT_TRUE(analysis.m_pMatrix);
    TopMatrix* m = static_cast<TopMatrix*>(analysis.m_pMatrix);
    m->Cell(0)->SetLastSpan(1); // the continuous bars joined over the beam
    m->Cell(1)->SetCount(0);
    m->RemoveEmptyCells();
    EXPECT_EQ(1, analysis.Calculate112(&ctx));

    const std::wstring f = L"梁\\框架梁\\上部钢筋\\";
    const std::wstring tail = L"|" + f + L"上部钢筋有折点.js|" + f + L"折梁上部筋图号.js";
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ(CString((f + L"左端端支座锚固.js|" + f + L"右折点.js" + tail).c_str()), ctx.calls[0].script);
    EXPECT_EQ("1.上通长筋 1-1", Value(ctx.calls[0].parms, L"GJLB"));
    EXPECT_EQ("10201", Value(ctx.calls[0].parms, L"INDEX0"));
    EXPECT_EQ("5", Value(ctx.calls[0].parms, L"ztype"));
    EXPECT_EQ(CString((f + L"左折点.js|" + f + L"右端端支座锚固.js" + tail).c_str()), ctx.calls[1].script);
    EXPECT_EQ("1.上通长筋 1-2", Value(ctx.calls[1].parms, L"GJLB"));
    EXPECT_EQ("10202", Value(ctx.calls[1].parms, L"INDEX0"));
    EXPECT_EQ("4", Value(ctx.calls[1].parms, L"ztype"));
}

TEST_F(KZJRunTest, ARunWhoseScriptTheProjectLacksWritesNoRowAndTheOthersGoOn)
{
    std::vector<SpanRow> spans = {Span(L"7-2C25 2"), Span(L"2C22")};
    spans[0][L"A1"] = L"0";
    spans[0][L"A2"] = L"0"; // free left end
    RecordingBeamContext& ctx = MakeBeam(111, spans, {{L"stcj", L""}});
    ctx.runScripts = true;
    CPF_LIANG_KZJAnalyse analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&ctx);
    EXPECT_EQ(1, analysis.Calculate(&ctx));

    ASSERT_EQ(2u, ctx.calls.size());
    // Shape 7 takes the "3#" variant of the cantilever script, which the fixture project lacks.
    EXPECT_EQ("梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第一排钢筋3#.js",
              ctx.calls[0].script.ToUtf8());
    EXPECT_EQ("梁\\框架梁\\上部钢筋\\通长筋.js", ctx.calls[1].script.ToUtf8());
    NDataModelDataSet& rows = m_access->m_result;
    ASSERT_EQ(1, rows.GetRowCount());
    EXPECT_EQ("2.跨中筋 1", rows.GetAsString(L"GJLB", 1).ToUtf8());
}
