// Torsion bars: summed duplicate items, the run's place in the beam, the rule
// chain with its frame-supporting substitutes and break points, and "clmg".
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_NJAnalyse.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell TorsionRun;
typedef CPF_LIANG_NJAnalyse::CLIANG_NJMatrix TorsionMatrix;

SpanRow Span(const wchar_t* side = L"")
{
    return {{L"KC", L"6300"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"CMYJ", side}};
}

// A span without support on its left (first span) or right (last span).
SpanRow FreeLeft()
{
    SpanRow s = Span();
    s[L"A1"] = L"0";
    s[L"A2"] = L"0";
    return s;
}

SpanRow FreeRight()
{
    SpanRow s = Span();
    s[L"A3"] = L"0";
    s[L"A4"] = L"0";
    return s;
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

std::unique_ptr<TorsionRun> MakeRun(int first, int last, const wchar_t* code = L"0", const wchar_t* text = L"C14")
{
    auto run = std::make_unique<TorsionRun>();
    run->SetSpan(first);
    run->SetLastSpan(last);
    run->SetCount(2);
    run->SetText(text);
    run->ParseDiameter();
    run->m_strCantileverCode = code;
    return run;
}

class TorsionTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(TorsionTest, EqualItemsOfASpanAreSummed)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"N2C12+G4C10+N2C12+N2C14"), Span(L"N2C12")});
    CPF_LIANG_NJAnalyse analysis;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> built(analysis.BuildMatrix(&ctx));
    ASSERT_NE(nullptr, built);
    TorsionMatrix& matrix = static_cast<TorsionMatrix&>(*built);
    ASSERT_EQ(3, matrix.GetSize());
    EXPECT_EQ(4, matrix.Cell(0)->GetCount());
    EXPECT_EQ("C12", matrix.Cell(0)->GetText().ToUtf8());
    EXPECT_EQ(2, matrix.Cell(1)->GetCount());
    EXPECT_EQ(1, matrix.Cell(2)->GetSpan());
    // Items without the "N" prefix are not torsion bars.
    EXPECT_EQ(nullptr, matrix.AddCell(0, 0, L"G2C12"));
}

TEST_F(TorsionTest, PositionCountsCantileverSpansBesideTheRunForBentAndSupportingBeams)
{
    // Span 0 free on its left, span 3 free on its right.
    const std::vector<SpanRow> spans = {FreeLeft(), Span(), Span(), FreeRight()};
    struct Case
    {
        int type, first, last, code;
    };
    const std::vector<Case> cases = {
        {111, 1, 2, 0}, {111, 0, 2, 1}, {111, 1, 3, 2}, {111, 0, 3, 3},
        {112, 1, 2, 3}, {113, 1, 2, 3}, {113, 1, 1, 1}, {112, 2, 2, 2}, {113, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        RecordingBeamContext& ctx = MakeBeam(c.type, spans);
        EXPECT_EQ(c.code, MakeRun(c.first, c.last)->GetPositionCode(&ctx));
    }
}

TEST_F(TorsionTest, ChainChoosesByPlaceInTheBeam)
{
    const std::wstring n = L"梁\\扭筋\\";
    const std::wstring k = L"梁\\框支梁\\";
    struct Case
    {
        int type;
        std::vector<SpanRow> spans;
        int first, last;
        const wchar_t* code;
        std::wstring script; // empty: no rule takes the run
    };
    const std::vector<SpanRow> three = {Span(), Span(), Span()};
    const std::vector<SpanRow> cantilevers = {FreeLeft(), Span(), FreeRight()};
    SpanRow both = FreeLeft();
    both[L"A3"] = L"0";
    both[L"A4"] = L"0";
    const std::vector<Case> cases = {
        {111, three, 0, 2, L"0", n + L"通长筋.js"},
        {111, three, 0, 0, L"0", n + L"首跨下部钢筋(g).js"},
        {111, three, 0, 1, L"0", n + L"首跨下部钢筋(g).js"},
        {111, three, 1, 1, L"0", n + L"中间跨下部钢筋(g).js"},
        {111, three, 1, 2, L"0", n + L"尾跨下部钢筋(g).js"},
        {111, three, 2, 2, L"0", n + L"尾跨下部钢筋(g).js"},
        {111, cantilevers, 0, 0, L"1", n + L"左悬挑.js"},
        {111, cantilevers, 2, 2, L"2", n + L"右悬挑.js"},
        {111, cantilevers, 0, 2, L"3", L"梁\\框架梁\\下部钢筋\\两端悬挑通长筋.js"},
        {111, cantilevers, 0, 2, L"1", n + L"左端悬挑通长筋.js"},
        {111, cantilevers, 0, 2, L"2", n + L"右端悬挑通长筋.js"},
        // One span free at both ends.
        {111, {both}, 0, 0, L"3", L"梁\\框架梁\\下部钢筋\\两端悬挑通长筋.js"},
        {111, three, 0, 0, L"1", n + L"左悬挑.js"},
        {112, {FreeLeft(), Span(), Span()}, 0, 2, L"1", n + L"左端悬挑通长筋.js"},
        // The last span of a roof frame beam whose span before is a cantilever:
        // the run reaches both of the beam's ends, so the end-span rule leaves
        // it to the single-span rule.
        {112, {FreeLeft(), FreeRight()}, 1, 1, L"2", n + L"右悬挑跨下部钢筋.js"},
        {111, {FreeLeft(), FreeRight()}, 1, 1, L"2", n + L"右悬挑.js"},
        {111, {Span()}, 0, 0, L"7", L""},
        // Frame-supporting beams take their side-bar scripts by cantilever code.
        {113, three, 1, 1, L"0", k + L"构造筋1.js"},
        {113, three, 0, 0, L"1", k + L"构造筋3.js"},
        {113, three, 0, 2, L"2", k + L"构造筋2.js"},
        {113, three, 0, 2, L"3", k + L"构造筋4.js"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        RecordingBeamContext& ctx = MakeBeam(c.type, c.spans);
        auto run = MakeRun(c.first, c.last, c.code);
        CPF_LIANG_NJAnalyse analysis;
        analysis.RunCell(&ctx, run.get());
        if (c.script.empty())
        {
            EXPECT_TRUE(ctx.calls.empty());
            continue;
        }
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(CString(c.script.c_str()), ctx.calls[0].script) << ctx.calls[0].script.ToUtf8();
        EXPECT_EQ(std::to_string(c.first + 1) + ".扭筋 1", Value(ctx.calls[0].parms, L"GJLB"));
        EXPECT_EQ("10", Value(ctx.calls[0].parms, L"INDEX1"));
    }
}

TEST_F(TorsionTest, PositionRulesOfSupportingBeamsTakeTheirSubstitutes)
{
    const std::wstring k = L"梁\\框支梁\\";
    struct Case
    {
        std::vector<SpanRow> spans;
        int first, last;
        const wchar_t* code;
        std::wstring script;
    };
    const std::vector<SpanRow> three = {Span(), Span(), Span()};
    const std::vector<SpanRow> cantilevers = {FreeLeft(), Span(), FreeRight()};
    const std::vector<Case> cases = {
        {three, 1, 1, L"0", k + L"构造筋1.js"},
        {three, 0, 0, L"0", k + L"构造筋1.js"},
        {three, 2, 2, L"0", k + L"构造筋1.js"},
        {cantilevers, 0, 2, L"0", k + L"构造筋1.js"},
        {cantilevers, 0, 0, L"1", k + L"构造筋3.js"},
        {cantilevers, 2, 2, L"2", k + L"构造筋2.js"},
        {cantilevers, 0, 2, L"3", k + L"构造筋4.js"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        RecordingBeamContext& ctx = MakeBeam(113, c.spans);
        auto run = MakeRun(c.first, c.last, c.code);
        CString script;
        ASSERT_EQ(1, CPF_LIANG_NJAnalyse::MatchPosition(&ctx, run.get(), script));
        EXPECT_EQ(CString(c.script.c_str()), script);
    }
}

TEST_F(TorsionTest, BreakPointsTakeTheirEndScriptsAndClmgLengths)
{
    const std::wstring f = L"梁\\框架梁\\扭筋\\";
    const std::wstring tail = L"|" + f + L"扭筋有折点.js|" + f + L"折梁扭筋图号.js";
    struct Case
    {
        int leftBreak, leftSide, rightBreak, rightSide;
        const wchar_t* code;
        const wchar_t* grade;
        const wchar_t* clmg; // null: no "clmg"
        std::wstring script;
        const char *ztype, *ytype, *xbzmcd; // xbzmcd null: not added
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 0, L"0", L"C14", L"0-25$300;0-25$400", f + L"左阳折点.js|" + f + L"右端锚固.js" + tail, "3", "5",
         "400"},
        {0, 0, 1, 0, L"1", L"A14", L"0-25$300;0-25$400", f + L"左端悬挑.js|" + f + L"右阴折点.js" + tail, "2", "4",
         "300"},
        {1, 0, 1, 1, L"3", L"C14", nullptr, f + L"左阴折点.js|" + f + L"右阳折点.js" + tail, "4", "3", nullptr},
        // Too few entries, or no "$": nothing added, the run goes on.
        {1, 1, 0, 0, L"0", L"C14", L"0-25$300", f + L"左阳折点.js|" + f + L"右端锚固.js" + tail, "3", "5", nullptr},
        {1, 1, 0, 0, L"0", L"A14", L"300;400", f + L"左阳折点.js|" + f + L"右端锚固.js" + tail, "3", "5", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        std::vector<std::pair<const wchar_t*, const wchar_t*>> parms;
        if (c.clmg) parms.push_back({L"clmg", c.clmg});
        RecordingBeamContext& ctx = MakeBeam(121, {Span(), Span(), Span()}, parms);
        auto run = MakeRun(1, 1, c.code, c.grade);
        run->m_nLeftBreak = c.leftBreak;
        run->m_nLeftBreakSide = c.leftSide;
        run->m_nRightBreak = c.rightBreak;
        run->m_nRightBreakSide = c.rightSide;
        CPF_LIANG_NJAnalyse analysis;
        analysis.RunCell(&ctx, run.get());
        ASSERT_EQ(1u, ctx.calls.size());
        const CParms& p = ctx.calls[0].parms;
        EXPECT_EQ(CString(c.script.c_str()), ctx.calls[0].script);
        EXPECT_EQ(c.ztype, Value(p, L"ztype"));
        EXPECT_EQ(c.ytype, Value(p, L"ytype"));
        for (const wchar_t* name : {L"xbzmcd1", L"xbzmcd2", L"xbfzmcd1", L"xbfzmcd2"})
        {
            if (c.xbzmcd)
                EXPECT_EQ(c.xbzmcd, Value(p, name));
            else
                EXPECT_EQ(nullptr, p.GetParm(name));
        }
    }

    // Frame-supporting beams never take a break-point script.
    RecordingBeamContext& ctx = MakeBeam(113, {Span(), Span(), Span()});
    for (const wchar_t* code : {L"0", L"1", L"2", L"3"})
    {
        auto run = MakeRun(1, 1, code);
        run->m_nLeftBreak = 1;
        run->m_nLeftBreakSide = 1;
        CPF_LIANG_NJAnalyse().RunCell(&ctx, run.get());
    }
    ASSERT_EQ(4u, ctx.calls.size());
    const char* expected[] = {"构造筋1", "构造筋3", "构造筋2", "构造筋4"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::string("梁\\框支梁\\") + expected[i] + ".js", ctx.calls[i].script.ToUtf8());
}

TEST_F(TorsionTest, BadTextNamesTheComponent)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"N2C14"), Span(L"N2C14[2-1]")});
    CPF_LIANG_NJAnalyse analysis;
    EXPECT_EQ(0, analysis.Calculate(&ctx));
    EXPECT_EQ(0, analysis.CalculateSpecialSection(&ctx));
    EXPECT_EQ("memory beam:第2跨，扭筋格式不正确", analysis.m_strErrorInfo.ToUtf8());
    EXPECT_TRUE(ctx.calls.empty());
}
