// Erection bars: the parenthesised items of the top mid-span text, run only
// where the span holds both support-bar extensions.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_JLJAnalyse.h"
#include "beam/CPF_LIANG_JLJRegularExp.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell ErectionCell;

// Clear span = KC - A2 - A3.
SpanRow Span(const wchar_t* top = L"", const wchar_t* kc = L"3300")
{
    return {{L"KC", kc}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"}, {L"BG", L"3.0"}, {L"SBKZGJ", top}};
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Parms;
const Parms kFormulas = {{L"srcd1", L"Ln/2"}, {L"srcd2", L"Ln/4"}, {L"srcd3", L"Ln/5"},
                         {L"jcsrcd1", L"Lo/3"}, {L"jcsrcd2", L"Lo/4"}, {L"jcsrcd3", L"Lo/5"}};

class ErectionTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(ErectionTest, ParenthesisedItemsOfEachRowBecomeCells)
{
    struct Case
    {
        const wchar_t* top;
        std::vector<std::string> cells; // "row:count:text"
        std::vector<std::string> srcdz;
    };
    const std::vector<Case> cases = {
        {L"2C25+(2C12)", {"1:2:C12"}, {"1500"}},
        {L"2C25+(2C12)/2C22+(2C14)", {"1:2:C12", "2:2:C14"}, {"1500", "750"}},
        {L"(2C12)+2C25/2C22/(4C10)", {"1:2:C12", "3:4:C10"}, {"1500", "600"}},
        {L"2C25+2C22", {}, {}},
        {L"2C25+(2-2C12)", {}, {}},
        {L"4C25 2/2", {}, {}},
        {L"", {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.top).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {Span(c.top, L"3300"), Span(L"", L"3300")}, kFormulas);
        CPF_LIANG_JLJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        ASSERT_EQ(c.cells.size(), ctx.calls.size());
        for (size_t i = 0; i < c.cells.size(); ++i)
        {
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ("梁\\架立筋(有支座负筋).js", ctx.calls[i].script.ToUtf8());
            const std::string cell = c.cells[i];
            EXPECT_EQ(cell.substr(cell.find(':') + 1, cell.rfind(':') - cell.find(':') - 1), Value(p, L"GJSL"));
            EXPECT_EQ(c.srcdz[i], Value(p, L"srcdz"));
            EXPECT_EQ(c.srcdz[i], Value(p, L"srcdy"));
            EXPECT_EQ("1.架立筋 " + std::to_string(i + 1), Value(p, L"GJLB"));
            EXPECT_EQ("7", Value(p, L"INDEX1"));
        }
    }
}

TEST_F(ErectionTest, BadTopTextsStopTheErectionBars)
{
    for (const wchar_t* text : {L"(2C12", L"2C25+(2C12))", L"2C25+(2C99999999999)"})
    {
        SCOPED_TRACE(CString(text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C25+(2C12)"), Span(text)}, kFormulas);
        CPF_LIANG_JLJAnalyse analysis;
        EXPECT_EQ(0, analysis.Calculate(&ctx));
        EXPECT_EQ("第2跨，架立筋格式不正确", analysis.m_strErrorInfo.ToUtf8());
        EXPECT_TRUE(ctx.calls.empty());
        EXPECT_EQ(-1, CPF_LIANG_JLJRegularExp(&ctx).GetRowCount(1));
    }
}

TEST_F(ErectionTest, SpanMustHoldBothExtensions)
{
    // Middle span clear 3000; "Ln/2" of the larger clear span at each side.
    struct Case
    {
        const wchar_t* lastKc;
        const char* srcdy;
        size_t rows;
    };
    for (const Case& c : std::vector<Case>{{L"3500", "1600", 0}, {L"3300", "1500", 1}})
    {
        SCOPED_TRACE(c.srcdy);
        RecordingBeamContext& ctx =
            MakeBeam(111, {Span(), Span(L"2C25+(2C12)"), Span(L"", c.lastKc)}, kFormulas);
        ErectionCell cell;
        cell.SetSpan(1);
        cell.SetRow(1);
        cell.SetCount(2);
        cell.SetText(L"C12");
        cell.ParseDiameter();
        CParms parms;
        cell.AddExtensionParms(&ctx, parms);
        EXPECT_EQ("1500", Value(parms, L"srcdz"));
        EXPECT_EQ(c.srcdy, Value(parms, L"srcdy"));
        CPF_LIANG_JLJAnalyse().RunCell(&ctx, &cell);
        EXPECT_EQ(c.rows, ctx.calls.size());
    }
}

TEST_F(ErectionTest, ExtensionsAtTheBeamsEndsWhateverTheFirstSpanNumber)
{
    // Clear spans 3000, 4000, 5000 (axis spans 3300, 4300, 5300): the first
    // span measures on itself, the last span too, and a span beside a
    // cantilever on its own length; the foundation extensions ("Lo/3" of the
    // larger axis span) are capped by the neighbouring axis span.
    struct Case
    {
        const wchar_t* kh0;
        int span;
        bool cantileverBefore;
        const char *srcdz, *srcdy, *jcsrcdz, *jcsrcdy;
    };
    const std::vector<Case> cases = {
        {L"1", 0, false, "1500", "2000", "1100", "1433"},
        {L"0", 0, false, "1500", "2000", "1100", "1433"},
        {L"1", 2, false, "2500", "2500", "1766", "1766"},
        {L"0", 2, false, "2500", "2500", "1766", "1766"},
        {L"1", 1, false, "2000", "2500", "1433", "1766"},
        // Without the cantilever rule the left end would measure on its 6000.
        {L"1", 1, true, "2000", "2500", "2050", "1766"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        std::vector<SpanRow> spans = {Span(L"", L"3300"), Span(L"", L"4300"), Span(L"", L"5300")};
        for (int i = 0; i < 3; ++i) spans[i][L"kh"] = std::to_wstring(std::stoi(c.kh0) + i);
        if (c.cantileverBefore)
        {
            spans[0][L"A1"] = L"0";
            spans[0][L"A2"] = L"0";
            spans[0][L"KC"] = L"6150"; // clear 6000: a cantilever longer than the span
        }
        RecordingBeamContext& ctx = MakeBeam(111, spans, kFormulas);
        ErectionCell cell;
        cell.SetSpan(c.span);
        cell.SetRow(1);
        CParms parms;
        parms.Add(L"MGZ", L"0");
        cell.AddExtensionParms(&ctx, parms);
        cell.AddFoundationExtensionParms(&ctx, parms);
        EXPECT_EQ(c.srcdz, Value(parms, L"srcdz"));
        EXPECT_EQ(c.srcdy, Value(parms, L"srcdy"));
        EXPECT_EQ(c.jcsrcdz, Value(parms, L"jcsrcdz"));
        EXPECT_EQ(c.jcsrcdy, Value(parms, L"jcsrcdy"));
    }
    EXPECT_EQ(1, ErectionCell::IsSupportAbsent(L"0", L""));
    EXPECT_EQ(1, ErectionCell::IsSupportAbsent(L"(300)", L"150"));
    EXPECT_EQ(0, ErectionCell::IsSupportAbsent(L"0", L"150"));
}

TEST_F(ErectionTest, FoundationAndTieBeamsTakeTheirScripts)
{
    struct Case
    {
        int type;
        const char* script;
    };
    for (const Case& c : std::vector<Case>{{131, "梁\\基础梁架立筋(有支座负筋).js"},
                                           {132, "梁\\基础梁架立筋(有支座负筋).js"},
                                           {144, "梁\\基础连梁\\架立筋.js"},
                                           {121, "梁\\架立筋(有支座负筋).js"}})
    {
        SCOPED_TRACE(c.type);
        RecordingBeamContext& ctx = MakeBeam(c.type, {Span(L"2C25+(2C12)", L"6300")}, kFormulas);
        CPF_LIANG_JLJAnalyse().Calculate(&ctx);
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(c.script, ctx.calls[0].script.ToUtf8());
    }
}
