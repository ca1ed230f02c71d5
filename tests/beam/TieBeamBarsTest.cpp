// Foundation tie beams (type 144): the tie-beam scripts of the four
// longitudinal kinds, the per-span cut, and the pile-cap adjustment.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_SupportBarAnalyse.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

std::string U8(const CString& s) { return s.ToUtf8(); }

SpanRow Span(SpanRow extra = {})
{
    SpanRow row = {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
                   {L"A4", L"150"},  {L"BG", L"0"},       {L"jd", L"0"},   {L"zzctjl", L""}, {L"zzzk", L""},
                   {L"yzctjl", L""}, {L"yzzk", L""}};
    for (const auto& e : extra) row[e.first] = e.second;
    return row;
}

class TieBeamBarsTest : public RecordingBeamFixture
{
};

TEST_F(TieBeamBarsTest, MidSpanAndTopRules)
{
    RecordingBeamContext& ctx = MakeBeam(144, {Span(), Span(), Span()});
    struct Case
    {
        int first, last, row;
        const wchar_t* leftMark;
        const wchar_t* rightMark;
        const wchar_t* lf;
        const wchar_t* rf;
        const wchar_t* code;
        const char* path;
    };
    const Case cases[] = {
        {1, 1, 1, L"1", L"1", L"2", L"2", L"0", "梁\\基础连梁\\跨中筋\\跨中筋1第一排.js"},
        {1, 1, 2, L"1", L"0", L"2", L"1", L"0", "梁\\基础连梁\\跨中筋\\跨中筋2第二排.js"},
        {1, 2, 3, L"1", L"0", L"2", L"2", L"0", "梁\\基础连梁\\跨中筋\\跨中筋3第三排.js"},
        {1, 1, 1, L"0", L"1", L"1", L"2", L"0", "梁\\基础连梁\\跨中筋\\跨中筋4第一排.js"},
        {1, 1, 1, L"0", L"0", L"1", L"1", L"0", "梁\\基础连梁\\跨中筋\\跨中筋5第一排.js"},
        {1, 2, 1, L"0", L"0", L"1", L"2", L"0", "梁\\基础连梁\\跨中筋\\跨中筋6第一排.js"},
        {0, 1, 1, L"0", L"1", L"2", L"2", L"0", "梁\\基础连梁\\跨中筋\\跨中筋7第一排.js"},
        {0, 1, 2, L"0", L"0", L"2", L"1", L"0", "梁\\基础连梁\\跨中筋\\跨中筋8第二排.js"},
        // L3 with R3: no mid-span script, the top-bar rule by cantilever code.
        {0, 2, 1, L"0", L"0", L"2", L"2", L"0", "梁\\基础连梁\\上部钢筋\\两端无外伸.js"},
        {0, 2, 1, L"0", L"0", L"2", L"2", L"1", "梁\\基础连梁\\上部钢筋\\左外伸右无外伸.js"},
        {0, 2, 1, L"0", L"0", L"2", L"2", L"2", "梁\\基础连梁\\上部钢筋\\左无外伸右外伸.js"},
        {0, 2, 1, L"0", L"0", L"2", L"2", L"3", "梁\\基础连梁\\上部钢筋\\两端外伸.js"},
        // Row 4 has no mid-span script: the top-bar rule takes it.
        {1, 1, 4, L"1", L"1", L"2", L"2", L"0", "梁\\基础连梁\\上部钢筋\\两端无外伸.js"},
        // Neither end holds and a code no row knows: nothing.
        {1, 1, 1, L"0", L"0", L"2", L"2", L"4", ""},
    };
    for (const Case& c : cases)
    {
        TopRun run;
        run.SetSpan(c.first);
        run.SetLastSpan(c.last);
        run.SetRow(c.row);
        run.SetLeftMark(c.leftMark);
        run.SetRightMark(c.rightMark);
        run.m_strLeftEndFlag = c.lf;
        run.m_strRightEndFlag = c.rf;
        run.m_strCantileverCode = c.code;
        EXPECT_EQ(c.path, U8(CPF_LIANG_KZJAnalyse::ChooseScript144(&ctx, &run))) << c.path;
    }
}

TEST_F(TieBeamBarsTest, SupportAndBottomRules)
{
    struct Case
    {
        int side; // 0 left, 1 right
        const wchar_t* flag;
        int row;
        const char* path;
    };
    const Case cases[] = {
        {1, L"1", 1, "梁\\基础连梁\\支座负筋\\中间跨第一排.js"},
        {1, L"1", 2, "梁\\基础连梁\\支座负筋\\中间跨第二排.js"},
        {1, L"2", 3, "梁\\基础连梁\\支座负筋\\尾跨第三排.js"},
        {1, L"2", 4, ""},
        {0, L"2", 1, "梁\\基础连梁\\支座负筋\\首跨第一排.js"},
        {0, L"2", 2, "梁\\基础连梁\\支座负筋\\首跨第二排.js"},
        {0, L"1", 1, ""},
    };
    for (const Case& c : cases)
    {
        CPF_LIANG_Analyse::CLIANG_MatrixCell run;
        run.SetRow(c.row);
        (c.side == 0 ? run.m_strLeftEndFlag : run.m_strRightEndFlag) = c.flag;
        EXPECT_EQ(c.path, U8(CPF_LIANG_SupportBarAnalyse::ChooseScript144(
                              c.side == 0 ? CPF_LIANG_SupportBarAnalyse::LeftSide : CPF_LIANG_SupportBarAnalyse::RightSide,
                              &run)))
            << c.path;
    }
    const char* bottom[] = {"梁\\基础连梁\\下部钢筋\\两端无外伸.js", "梁\\基础连梁\\下部钢筋\\左外伸右无外伸.js",
                            "梁\\基础连梁\\下部钢筋\\左无外伸右外伸.js", "梁\\基础连梁\\下部钢筋\\两端外伸.js", ""};
    const wchar_t* codes[] = {L"0", L"1", L"2", L"3", L"4"};
    for (int i = 0; i < 5; ++i)
    {
        CPF_LIANG_Analyse::CLIANG_MatrixCell run;
        run.m_strCantileverCode = codes[i];
        EXPECT_EQ(bottom[i], U8(CPF_LIANG_XBGJAnalyse::ChooseScript144(&run)));
    }
}

TEST_F(TieBeamBarsTest, PileCapsAdjustTheClearLengthAndSupports)
{
    struct Case
    {
        const wchar_t* ldgz;
        const wchar_t* zl;
        const wchar_t* yl;
        const char* lnz;
        const char* a1;
        const char* a2;
        const char* a3;
        const char* a4;
    };
    const Case cases[] = {
        // 5700 + 150 - 0 on the left; 5850 + 150 - 100 on the right.
        {L"10703", L"0", L"100", "5900", "800", "0", "100", "700"},
        // A negative reach changes nothing on that side.
        {L"10703", L"-1", L"-5", "5700", "150", "150", "150", "150"},
        {L"10702", L"0", L"0", "5700", "150", "150", "150", "150"},
    };
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = MakeBeam(
            144, {Span({{L"zzctjl", c.zl}, {L"zzzk", L"800"}}), Span({{L"yzctjl", c.yl}, {L"yzzk", L"800"}})});
        TopRun run;
        run.SetSpan(0);
        run.SetLastSpan(1);
        CParms parms;
        parms.Add(L"ldgz", c.ldgz);
        parms.Add(L"Lnz", L"5700", L"", CParm::NUMBER);
        for (const wchar_t* a : {L"A1", L"A2", L"A3", L"A4"}) parms.Add(a, L"150", L"", CParm::NUMBER);
        CPF_LIANG_KZJAnalyse::AdjustForPileCaps(&ctx, &run, parms);
        EXPECT_EQ(c.lnz, U8(parms.GetValue(L"Lnz"))) << U8(c.zl);
        EXPECT_EQ(c.a1, U8(parms.GetValue(L"A1")));
        EXPECT_EQ(c.a2, U8(parms.GetValue(L"A2")));
        EXPECT_EQ(c.a3, U8(parms.GetValue(L"A3")));
        EXPECT_EQ(c.a4, U8(parms.GetValue(L"A4")));
    }
    // Missing names are added, never left out.
    RecordingBeamContext& ctx = MakeBeam(144, {Span({{L"zzctjl", L"100"}, {L"zzzk", L"600"}})});
    TopRun run;
    CParms parms;
    parms.Add(L"ldgz", L"10703");
    CPF_LIANG_KZJAnalyse::AdjustForPileCaps(&ctx, &run, parms);
    EXPECT_EQ("-100", U8(parms.GetValue(L"Lnz")));
    EXPECT_EQ("500", U8(parms.GetValue(L"A1")));
}

TEST_F(TieBeamBarsTest, TopRunsCutPerSpanWithSbgzz2)
{
    for (const wchar_t* sbgzz : {L"2", L"1"})
    {
        RecordingBeamContext& ctx = MakeBeam(144, {Span(), Span(), Span()}, {{L"sbgzz", sbgzz}, {L"stcj", L""}});
        CPF_LIANG_KZJAnalyse analysis;
        auto* m = new CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix(&ctx);
        analysis.m_pMatrix = m;
        auto* run = new TopRun;
        run->SetSpan(0);
        run->SetLastSpan(2);
        run->SetCount(2);
        run->SetText(L"C25");
        run->SetRow(1);
        run->ParseDiameter();
        m->m_Cells.Add(run);
        EXPECT_EQ(1, analysis.Calculate144(&ctx));
        EXPECT_EQ(std::wstring(sbgzz) == L"2" ? 3u : 1u, ctx.calls.size()) << U8(sbgzz);
        for (const ScriptCall& call : ctx.calls) EXPECT_TRUE(call.lnz);
    }
}

} // namespace
