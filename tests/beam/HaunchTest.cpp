// Haunch bars: which ends of a span are haunched, the joins over a support,
// the script and parameters of each cell, and the texts and sizes refused.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "BeamFixture.h"
#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_JYJAnalyse.h"
#include "beam/CPF_LIANG_JYJRegularExp.h"

using namespace beamtest;

namespace {

const wchar_t* const kPlain = L"梁\\加腋筋\\加腋筋.js";
const wchar_t* const kSecondary = L"梁\\加腋筋\\基础次梁加腋筋.js";
const wchar_t* const kConnected = L"梁\\加腋筋\\加腋筋(连通).js";

// A span with a haunch of 500 by the given height; jygj only when given.
SpanRow Span(const wchar_t* jygj, const wchar_t* height = L"250", const wchar_t* section = L"300*600")
{
    SpanRow row = {{L"KC", L"6000"}, {L"JM", section}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"200"},
                   {L"A4", L"250"},  {L"BG", L"3.0"},  {L"YC", L"500"}, {L"YG", height}};
    if (jygj) row[L"jygj"] = jygj;
    return row;
}

class HaunchTest : public RecordingBeamFixture
{
protected:
    std::vector<std::wstring> Scripts(const RecordingBeamContext& ctx)
    {
        std::vector<std::wstring> out;
        for (const ScriptCall& c : ctx.calls) out.push_back(c.script.GetString());
        return out;
    }
};

TEST_F(HaunchTest, HaunchEndsFollowTheTextWithoutCheckingIt)
{
    const struct
    {
        const wchar_t* text;
        int ends;
    } cases[] = {
        {L"2C16", 1}, {L"|2C16", 2}, {L"2C16|2C16", 3}, {L"2C16|", 3}, {L"|", 3}, {L"", 0},
    };
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = MakeBeam(111, {Span(c.text)});
        CPF_LIANG_JYJRegularExp parser(&ctx);
        EXPECT_EQ(c.ends, parser.GetHaunchEnds(0)) << c.text;
        EXPECT_EQ(0, parser.GetHaunchEnds(1)) << "outside the beam";
    }
}

// A project beam whose rows give no "jygj" reads it empty: no haunch anywhere.
class HaunchProjectTest : public BeamTest
{
};

TEST_F(HaunchProjectTest, BeamWithoutTheColumnHasNoHaunch)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    ASSERT_GT(ctx.GetRowCount(), 0);
    CPF_LIANG_JYJRegularExp parser(&ctx);
    for (int span = 0; span < ctx.GetRowCount(); ++span) EXPECT_EQ(0, parser.GetHaunchEnds(span)) << span;
}

TEST_F(HaunchTest, RightAndNextLeftJoinOverASupportOfEqualHaunchHeight)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"|3C16"), Span(L"2C16")});
    CPF_LIANG_JYJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    ASSERT_EQ(2u, ctx.calls.size());
    // Span 1 keeps one bar on the right; span 2's left cell is used up.
    EXPECT_EQ(kPlain, ctx.calls[0].script);
    EXPECT_EQ(L"1", ctx.calls[0].parms.GetValue(L"GJSL"));
    EXPECT_EQ(L"1.加腋筋 1", ctx.calls[0].parms.GetValue(L"GJLB"));
    EXPECT_EQ(kConnected, ctx.calls[1].script);
    EXPECT_EQ(L"2", ctx.calls[1].parms.GetValue(L"GJSL"));
    EXPECT_EQ(L"16.0", ctx.calls[1].parms.GetValue(L"d"));
    EXPECT_EQ(L"1.加腋筋 2", ctx.calls[1].parms.GetValue(L"GJLB"));
}

TEST_F(HaunchTest, DifferentHaunchHeightsOrBarsStayApart)
{
    const struct
    {
        SpanRow first, second;
    } cases[] = {
        {Span(L"|3C16", L"250"), Span(L"2C16", L"300")},
        {Span(L"|3C16"), Span(L"2C18")},
        {Span(L"3C16"), Span(L"|2C16")}, // a left and the next right never join
    };
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = MakeBeam(111, {c.first, c.second});
        CPF_LIANG_JYJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        EXPECT_EQ((std::vector<std::wstring>{kPlain, kPlain}), Scripts(ctx));
    }
}

TEST_F(HaunchTest, SecondaryFoundationBeamsTakeTheirOwnScriptButTheConnectedOne)
{
    RecordingBeamContext& ctx = MakeBeam(132, {Span(L"2C16|3C16"), Span(L"2C16")});
    CPF_LIANG_JYJAnalyse analysis;
    analysis.Calculate(&ctx);
    EXPECT_EQ((std::vector<std::wstring>{kSecondary, kSecondary, kConnected}), Scripts(ctx));
}

TEST_F(HaunchTest, ConnectedCellCarriesBothSpansSizes)
{
    RecordingBeamContext& ctx =
        MakeBeam(111, {Span(L"|2C16", L"250", L"300*600"), Span(L"2C16", L"250", L"300*700")});
    ctx.calls.clear();
    CPF_LIANG_JYJAnalyse analysis;
    analysis.Calculate(&ctx);
    ASSERT_EQ(1u, ctx.calls.size());
    const CParms& p = ctx.calls[0].parms;
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
    } expected[] = {{L"Hb1", L"600"}, {L"Hb2", L"700"}, {L"ZC1", L"500"}, {L"ZC2", L"250"},
                    {L"YC1", L"500"}, {L"YC2", L"250"}, {L"zzk", L"450"}};
    for (const auto& e : expected) EXPECT_EQ(e.value, p.GetValue(e.name)) << e.name;
    EXPECT_EQ(nullptr, p.GetParm(L"C1"));

    RecordingBeamContext& one = MakeBeam(111, {Span(L"2C16", L"300")});
    CPF_LIANG_JYJAnalyse single;
    single.Calculate(&one);
    ASSERT_EQ(1u, one.calls.size());
    EXPECT_EQ(L"500", one.calls[0].parms.GetValue(L"C1"));
    EXPECT_EQ(L"300", one.calls[0].parms.GetValue(L"C2"));
}

TEST_F(HaunchTest, BadTextsStopTheBeamBeforeAnyRow)
{
    for (const wchar_t* text : {L"2C16|", L"|", L"2C16|2C16|2C16", L"2c16", L"2C16 |2C18", L"99999999999C16"}) {
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C16"), Span(text)});
        CPF_LIANG_JYJAnalyse analysis;
        EXPECT_EQ(0, analysis.Calculate(&ctx)) << text;
        EXPECT_TRUE(ctx.calls.empty()) << text;
        EXPECT_EQ(L"第2跨，加腋筋格式不正确", analysis.m_strErrorInfo) << text;
    }
}

TEST_F(HaunchTest, SpanWithoutHaunchSizesWritesNoBarAndSaysSo)
{
    SpanRow flat = Span(L"2C16|2C16");
    flat[L"YG"] = L"0";
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C18"), flat});
    CPF_LIANG_JYJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    EXPECT_EQ((std::vector<std::wstring>{kPlain}), Scripts(ctx));
    EXPECT_EQ(L"第2跨，加腋尺寸为0，加腋筋未计算", analysis.m_strErrorInfo);
}

TEST_F(HaunchTest, ResultIsTheLastRunsAnswer)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C16|2C18")});
    ctx.answer = 0;
    CPF_LIANG_JYJAnalyse analysis;
    EXPECT_EQ(0, analysis.Calculate(&ctx));
    EXPECT_EQ(2u, ctx.calls.size()) << "a failing run does not stop the others";

    RecordingBeamContext& none = MakeBeam(111, {Span(L"")});
    CPF_LIANG_JYJAnalyse empty;
    EXPECT_EQ(1, empty.Calculate(&none));
}

} // namespace
