// Hanger bars: items of the notation, the script runs and row names, the drawn
// hanger bars of the graphic method, the row table of the auxiliary-bar kinds,
// and whole calculations through the real context and engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/CPF_LIANG_DJAnalyse.h"
#include "beam/CPF_LIANG_DJRegularExp.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "BeamFixture.h"
#include "RecordingBeamContext.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell DJCell;

std::string U(const CString& s) { return s.ToUtf8(); }

SpanRow Span(const wchar_t* dj, const wchar_t* dj2 = L"")
{
    return SpanRow{{L"DJ", dj}, {L"dj2", dj2}, {L"KJ", L""}, {L"JM", L"300*600"}, {L"KC", L"6000"},
                   {L"A1", L"300"}, {L"A2", L"300"}, {L"A3", L"300"}, {L"A4", L"300"}};
}

class Hanger : public RecordingBeamFixture
{
};

TEST_F(Hanger, ItemsBecomeCells)
{
    struct Bar
    {
        int count;
        const char* text;
        float diameter;
        int width;
    };
    struct Case
    {
        const wchar_t* text;
        int check;
        std::vector<Bar> bars;
    };
    const Case cases[] = {
        {L"", 1, {}},
        {L"2C18+2C20#250", 1, {{2, "C18", 18, 0}, {2, "C20", 20, 250}}},
        {L"2C18#250", 1, {{2, "C18", 18, 250}}},
        {L"2C18", 1, {{2, "C18", 18, 0}}},
        {L"12B25+4A6", 1, {{12, "B25", 25, 0}, {4, "A6", 6, 0}}},
        {L"2c18", 0, {}},
        {L"2C18#", 0, {}},
        {L"2C18+", 0, {}},
        {L"C18", 0, {}},
        {L"0C18", 0, {}},
        {L"2C18+0C20", 0, {}},
        {L"99999999999C18", 0, {}},
        {L"2C18#99999999999", 0, {}},
        {L"2C18 #250", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.text));
        RecordingBeamContext& ctx = MakeBeam(111, {Span(c.text)});
        CPF_LIANG_DJRegularExp parser(&ctx);
        EXPECT_EQ(c.check, parser.Check(0));
        CStringArray items;
        parser.GetItems(0, items);
        CPF_LIANG_DJAnalyse::CLIANG_DJMatrix matrix(&ctx);
        for (const CString& item : items) EXPECT_NE(nullptr, matrix.AddCell(0, 0, item));
        ASSERT_EQ(c.bars.size(), static_cast<size_t>(matrix.GetSize()));
        for (int i = 0; i < matrix.GetSize(); ++i) {
            DJCell* cell = matrix.Cell(i);
            EXPECT_EQ(c.bars[i].count, cell->GetCount());
            EXPECT_EQ(c.bars[i].text, U(cell->GetText()));
            EXPECT_FLOAT_EQ(c.bars[i].diameter, cell->GetDiameter());
            EXPECT_EQ(c.bars[i].width, cell->m_nWidth);
        }
    }
    // Items the matrix is handed directly.
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"")});
    CPF_LIANG_DJAnalyse::CLIANG_DJMatrix matrix(&ctx);
    EXPECT_EQ(nullptr, matrix.AddCell(0, 0, L""));
    EXPECT_EQ(nullptr, matrix.AddCell(0, 0, L"C18"));
    EXPECT_EQ(nullptr, matrix.AddCell(0, 0, L"0C18"));
    EXPECT_EQ(0, matrix.GetSize());
}

TEST_F(Hanger, CloneKeepsTheDrawnDefaults)
{
    DJCell cell;
    EXPECT_EQ(1, cell.GetCount());
    cell.SetCount(3);
    cell.SetText(L"C20");
    cell.SetSpan(2);
    cell.m_nWidth = 250;
    cell.m_nComponentId = 7101;
    cell.m_nAngle = 60;
    cell.m_strTopLength = L"15*d";
    cell.m_strBottomLength = L"80";
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_MatrixCell> made(cell.Clone());
    auto* copy = dynamic_cast<DJCell*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3, copy->GetCount());
    EXPECT_EQ("C20", U(copy->GetText()));
    EXPECT_EQ(2, copy->GetFirstSpan());
    EXPECT_EQ(250, copy->m_nWidth);
    EXPECT_EQ(7101, copy->m_nComponentId);
    EXPECT_EQ(45, copy->m_nAngle);
    EXPECT_EQ("20*d", U(copy->m_strTopLength));
    EXPECT_EQ("100", U(copy->m_strBottomLength));
}

TEST_F(Hanger, EveryItemRunsTheScriptUntilOneFails)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C18+2C20#250+4C22"), Span(L"2C16")});
    {
        CPF_LIANG_DJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        ASSERT_EQ(4u, ctx.calls.size());
        const struct
        {
            const char* name;
            const char* count;
            const char* clk;
            const char* index0;
        } want[] = {{"1.吊筋 1", "2", "0", "11301"},
                    {"1.吊筋 2", "2", "250", "11302"},
                    {"1.吊筋 3", "4", "0", "11303"},
                    {"2.吊筋 1", "2", "0", "21301"}};
        for (size_t i = 0; i < ctx.calls.size(); ++i) {
            SCOPED_TRACE(want[i].name);
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ("梁\\吊筋.js", U(ctx.calls[i].script));
            EXPECT_EQ(want[i].name, U(p.GetValue(L"GJLB")));
            EXPECT_EQ(want[i].count, U(p.GetValue(L"GJSL")));
            EXPECT_EQ(want[i].clk, U(p.GetValue(L"clk")));
            EXPECT_EQ("次梁宽度", U(p.GetParm(L"clk")->GetCaption()));
            EXPECT_EQ(want[i].index0, U(p.GetValue(L"INDEX0")));
            EXPECT_EQ("13", U(p.GetValue(L"INDEX1")));
            EXPECT_EQ(std::to_string(ctx.GetMGZ(numbertext::Integer(p.GetValue(L"d")), L"C")), U(p.GetValue(L"MGZ")));
            EXPECT_EQ("600", U(p.GetValue(L"Hb")));
        }
    }
    // The first failing run stops the rest of the call.
    RecordingBeamContext& failing = MakeBeam(111, {Span(L"2C18+2C20#250+4C22"), Span(L"2C16")});
    failing.answer = 0;
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(0, analysis.Calculate(&failing));
    EXPECT_EQ(1u, failing.calls.size());
}

TEST_F(Hanger, BadTextStopsTheCalculationBeforeAnyRow)
{
    const struct
    {
        std::vector<const wchar_t*> texts;
        const char* message;
    } cases[] = {
        {{L"2C18+", L"2C16"}, "第1跨，吊筋格式不正确"},
        {{L"2C16", L"2c16"}, "第2跨，吊筋格式不正确"},
        {{L"", L""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<SpanRow> spans;
        for (const wchar_t* t : c.texts) spans.push_back(Span(t));
        RecordingBeamContext& ctx = MakeBeam(111, spans);
        CPF_LIANG_DJAnalyse analysis;
        const int good = *c.message == 0 ? 1 : 0;
        EXPECT_EQ(good, analysis.CheckNotation(&ctx));
        EXPECT_EQ(good, analysis.Calculate(&ctx));
        EXPECT_EQ(c.message, U(analysis.m_strErrorInfo));
        EXPECT_TRUE(ctx.calls.empty());
    }
}

TEST_F(Hanger, DrawnHangerBarsContinueTheSpanNumbers)
{
    RecordingBeamContext& ctx =
        MakeBeam(111,
                 {Span(L"2C16", L"250|7101;300|7102"), Span(L"", L"250|9999;200|7101"), Span(L"2C16", L"250"),
                  Span(L"", L"")},
                 {{L"a", L"45"}, {L"djmg", L"20*d"}, {L"djxscd", L"100"}});
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx));
    // The width goes to the last item of a component's notation only; the
    // unknown component 9999 is reported and skipped, the malformed list of
    // span 2 too, and the other pairs go on.
    const struct
    {
        const char* name;
        const char* count;
        const char* text;
        const char* clk;
        const char* a;
        const char* djmg;
        const char* djxscd;
    } want[] = {
        {"1.吊筋 1", "2", "16.0", "0", nullptr, nullptr, nullptr},
        {"3.吊筋 1", "2", "16.0", "0", nullptr, nullptr, nullptr},
        {"1.吊筋 2", "2", "18.0", "250", "45", "20*d", "50"},
        {"1.吊筋 3", "2", "20.0", "0", "60", "15*d", "80"},
        {"1.吊筋 4", "2", "22.0", "300", "60", "15*d", "80"},
        {"2.吊筋 1", "2", "18.0", "200", "45", "20*d", "50"},
    };
    ASSERT_EQ(6u, ctx.calls.size());
    for (size_t i = 0; i < ctx.calls.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        const CParms& p = ctx.calls[i].parms;
        EXPECT_EQ(want[i].name, U(p.GetValue(L"GJLB")));
        EXPECT_EQ(want[i].count, U(p.GetValue(L"GJSL")));
        EXPECT_EQ(want[i].text, U(p.GetValue(L"d")));
        EXPECT_EQ(want[i].clk, U(p.GetValue(L"clk")));
        if (!want[i].a) continue;
        EXPECT_EQ(want[i].a, U(p.GetValue(L"a")));
        EXPECT_EQ(want[i].djmg, U(p.GetValue(L"djmg")));
        EXPECT_EQ(want[i].djxscd, U(p.GetValue(L"djxscd")));
        EXPECT_EQ(CParm::NUMBER, p.GetParm(L"djmg")->GetType());
        EXPECT_EQ(CParm::NUMBER, p.GetParm(L"djxscd")->GetType());
    }
    // The last message stays the analysis's error text.
    EXPECT_EQ("dj2输出格式不对!", U(analysis.m_strErrorInfo));
}

TEST_F(Hanger, UnknownDrawnComponentIsReported)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L""), Span(L"", L"250|9999;200|7101")});
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx));
    EXPECT_EQ("第2跨，吊筋构件9999没有参数，未计算", U(analysis.m_strErrorInfo));
    ASSERT_EQ(1u, ctx.calls.size());
    // Without the placeholders in the template the drawn values are not added.
    EXPECT_EQ(nullptr, ctx.calls[0].parms.GetParm(L"djmg"));
}

TEST_F(Hanger, UnreadableDrawnBarsAreReported)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"", L"250|7103;200|7101")});
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx));
    EXPECT_EQ("第1跨，吊筋构件7103的钢筋格式不正确，未计算", U(analysis.m_strErrorInfo));
    ASSERT_EQ(1u, ctx.calls.size());
    EXPECT_EQ("200", U(ctx.calls[0].parms.GetValue(L"clk")));
}

TEST_F(Hanger, RowTableOfTheAuxiliaryKinds)
{
    std::vector<SpanRow> spans = {Span(L""), Span(L"")};
    spans[1][L"kh"] = L"7";
    RecordingBeamContext& ctx = MakeBeam(111, spans);
    typedef CPF_LIANG_AuxBarAnalyse A;
    const struct
    {
        A::Kind kind;
        const char* first;
        const char* second;
        int code;
    } rows[] = {
        {A::HangerBars, "7.吊筋 1", "7.吊筋 2", 13},
        {A::SideBars, "7.构造筋 1", "7.构造筋 2", 9},
        {A::WaistBars, "7.构造腰筋 1", "7.构造腰筋 1", 27},
        {A::FlangeBars, "7.翼部纵筋 1", "7.翼部纵筋 1", 28},
        {A::TorsionBars, "7.扭筋 1", "7.扭筋 2", 10},
        {A::Ties, "7.拉筋 1", "7.拉筋 2", 12},
        {A::HaunchBars, "7.加腋筋 1", "7.加腋筋 2", 16},
        {A::ErectionBars, "7.架立筋 1", "7.架立筋 2", 7},
        {A::AdditionalStirrups, "7.附加箍筋 1", "7.附加箍筋 2", 15},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.first);
        A::CAuxCell cell(r.kind);
        cell.SetSpan(1);
        for (const char* name : {r.first, r.second}) {
            CParms parms;
            ctx.BuildResultParms(parms);
            cell.SetResultRow(&ctx, parms);
            EXPECT_EQ(name, U(parms.GetValue(L"GJLB")));
            EXPECT_EQ(std::to_string(r.code), U(parms.GetValue(L"INDEX1")));
            EXPECT_EQ("2", U(parms.GetValue(L"INDEX2")));
        }
    }
    // The stirrups' own additional rows share the counter of the additional stirrups.
    CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell stirrup;
    stirrup.SetSpan(1);
    stirrup.m_nAdditional = 1;
    CParms parms;
    ctx.BuildResultParms(parms);
    stirrup.SetResultRow(&ctx, parms);
    EXPECT_EQ("7.附加箍筋 3", U(parms.GetValue(L"GJLB")));
}

// ---- through the real data access, context and engine ----

class HangerRun : public BeamTest
{
};

TEST_F(HangerRun, ColumnsTheProjectDoesNotGiveMeanNone)
{
    CBizContext_PF_LIANG& ctx = Context(7001, 111);
    for (const wchar_t* column : {L"jygj", L"cljj", L"cljj2", L"dj2", L"CMYJ", L"CMLJ", L"qtgj", L"qtgjcontent"}) {
        SCOPED_TRACE(U(column));
        EXPECT_EQ("", U(ctx.GetValue(0, column)));
    }
    // Field names are matched without regard to case: "kj" is the stirrup column.
    EXPECT_EQ("C8@100/200(2)", U(ctx.GetValue(0, L"kj")));
    CPF_LIANG_DJAnalyse hangers;
    EXPECT_EQ(1, hangers.CalculateGraphic(&ctx));
    EXPECT_EQ("", U(hangers.m_strErrorInfo));
    EXPECT_EQ(0, ctx.GetResultDataSet()->GetRowCount());
    CPF_LIANG_GJAnalyse stirrups;
    EXPECT_EQ(1, stirrups.CheckNotation(&ctx));
}

TEST_F(HangerRun, HangerBarRowsOfATwoSpanBeam)
{
    m_sysData->WriteSwitch("1");
    CBizContext_PF_LIANG& ctx = Context(7001, 111);
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    NDataModelDataSet* rows = ctx.GetResultDataSet();
    // cd = 2 × 20d + 2 × (Hb − 50) × 1.414 + clk + 100
    const struct
    {
        const char* name;
        const char* count;
        double length;
        const char* index0;
    } want[] = {
        {"1.吊筋 1", "2", 720 + 1100 * 1.414 + 0 + 100, "11301"},
        {"1.吊筋 2", "2", 800 + 1100 * 1.414 + 250 + 100, "11302"},
        {"2.吊筋 1", "2", 640 + 900 * 1.414 + 0 + 100, "21301"},
    };
    ASSERT_EQ(3, rows->GetRowCount()) << ReadLog("macrolist.log");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(want[i].name, U(rows->GetAsString(L"GJLB", i + 1)));
        EXPECT_EQ(want[i].count, U(rows->GetAsString(L"GS", i + 1)));
        EXPECT_NEAR(want[i].length, numbertext::Number(rows->GetAsString(L"CD", i + 1)), 1.0);
        EXPECT_EQ(want[i].index0, U(rows->GetAsString(L"INDEX0", i + 1)));
    }
}

TEST_F(HangerRun, DrawnHangerBarsThroughTheGraphicFolder)
{
    m_sysData->WriteSwitch("1");
    CBizContext_PF_LIANG& ctx = Context(7002, 111, true);
    CPF_LIANG_DJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx));
    NDataModelDataSet* rows = ctx.GetResultDataSet();
    // Drawn: cd = 2 × top + 2 × (Hb − 50) / sin(a) + clk + 2 × bottom, Hb 700.
    const double slope45 = 2 * 650 / 0.70710678, slope60 = 2 * 650 / 0.8660254;
    const struct
    {
        const char* name;
        double length;
    } want[] = {
        {"1.吊筋 1", 2 * 20 * 14 + slope45 + 0 + 2 * 50},
        {"1.吊筋 2", 2 * 20 * 18 + slope45 + 250 + 2 * 50},
        {"1.吊筋 3", 2 * 15 * 20 + slope60 + 0 + 2 * 80},
        {"1.吊筋 4", 2 * 15 * 22 + slope60 + 300 + 2 * 80},
    };
    ASSERT_EQ(4, rows->GetRowCount()) << ReadLog("macrolist.log");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(want[i].name, U(rows->GetAsString(L"GJLB", i + 1)));
        EXPECT_NEAR(want[i].length, numbertext::Number(rows->GetAsString(L"CD", i + 1)), 1.0);
    }
}

} // namespace
