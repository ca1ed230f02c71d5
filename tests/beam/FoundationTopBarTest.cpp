// Foundation beams' top bars: runs from the notation, names and parameters,
// the rule chains of both types, and the join up to the stock length that the
// ordinary bottom bars share (with a run that cannot be measured and with an
// overlap of which only one joined bar would fit).
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_JCZLIANG_SBGJAnalyse.h"
#include "beam/StockLengthJoin.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_JCZLIANG_SBGJAnalyse SBGJ;
typedef SBGJ::CLIANG_SBGJMatrixCell TopRun;
typedef CPF_LIANG_Analyse::CLIANG_MatrixCell BarRun;

std::string U8(const CString& s) { return s.ToUtf8(); }

SpanRow Span(SpanRow extra = {})
{
    SpanRow row = {{L"KC", L"6000"},  {L"JM", L"300*600"}, {L"A1", L"150"},     {L"A2", L"150"},
                   {L"A3", L"150"},   {L"A4", L"150"},     {L"BG", L"0"},       {L"jd", L"0"},
                   {L"zzzType", L""}, {L"yzzType", L""},   {L"leftwidth", L""}, {L"SBKZGJ", L""},
                   {L"SBZZZGJ", L""}, {L"SBYZZGJ", L""},   {L"XBGJ", L""}};
    for (const auto& e : extra) row[e.first] = e.second;
    return row;
}

std::vector<std::string> Describe(CPF_LIANG_Analyse::CellArray& cells)
{
    std::vector<std::string> out;
    for (BarRun* r : cells)
    {
        CString s;
        s.Format(L"%d-%d:%d%s r%d", r->GetFirstSpan(), r->GetLastSpan(), r->GetCount(), r->GetText().GetString(),
                 r->GetRow());
        if (TopRun* t = dynamic_cast<TopRun*>(r))
        {
            CString na;
            na.Format(L" na%d", t->m_nNotAnchored);
            s += na;
        }
        out.push_back(s.ToUtf8());
    }
    return out;
}

class FoundationTopBarTest : public RecordingBeamFixture
{
};

TEST_F(FoundationTopBarTest, ItemsBecomeRuns)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span({{L"XBGJ", L"4C25(-2)/2C20"}}), Span({{L"XBGJ", L"4C25+2C22 (-2)/4"}}), Span()});
    SBGJ analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&ctx);
    ASSERT_TRUE(analysis.m_pMatrix);
    // The mark is read with or without a space before it.
    EXPECT_EQ((std::vector<std::string>{"0-0:4C25 r1 na2", "0-0:2C20 r2 na-1", "1-1:2C25 r1 na2", "1-1:2C25 r2 na-1",
                                        "1-1:2C22 r2 na-1"}),
              Describe(*analysis.m_pMatrix->GetCells()));

    RecordingBeamContext& bad = MakeBeam(131, {Span({{L"XBGJ", L"4X25"}}), Span()});
    SBGJ failing;
    EXPECT_EQ(nullptr, failing.BuildMatrix(&bad));
    EXPECT_EQ("第1跨，下部钢筋格式不正确", U8(failing.m_strErrorInfo));
    EXPECT_EQ(0, failing.Calculate131(&bad));

    RecordingBeamContext& empty = MakeBeam(132, {Span(), Span()});
    SBGJ none;
    none.m_pMatrix = none.BuildMatrix(&empty);
    EXPECT_EQ(1, none.Calculate132(&empty));
    EXPECT_TRUE(empty.calls.empty());
}

TEST_F(FoundationTopBarTest, NamesCountersAndParameters)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span({{L"BG", L"0.3"}}), Span()});
    SBGJ::CLIANG_SBGJMatrix m(&ctx);
    m.AddCellFromItem(1, 1, L"2C25");
    m.AddCellFromItem(1, 0, L"4C25");
    m.Cell(1)->SetLastSpan(2);
    m.Cell(0)->m_strHeightLetter = L"C";
    CParms one, whole;
    m.Cell(0)->BuildScriptParms(&ctx, &one);
    m.Cell(1)->BuildScriptParms(&ctx, &whole);
    EXPECT_EQ("2.上部钢筋 1", U8(one.GetValue(L"GJLB")));
    EXPECT_EQ("1.上通长筋 1", U8(whole.GetValue(L"GJLB")));
    EXPECT_EQ("0", U8(one.GetValue(L"Lnwk")));
    EXPECT_EQ("0", U8(one.GetValue(L"Lnsk")));
    EXPECT_EQ(U8(IntToCString(ctx.GetLn(2))), U8(whole.GetValue(L"Lnwk")));
    EXPECT_EQ(U8(IntToCString(ctx.GetTopStep(1))), U8(one.GetValue(L"gc1")));
    EXPECT_EQ("300", U8(one.GetValue(L"gc1")));
    EXPECT_FALSE(whole.GetParm(L"gc1"));

    // Free ends lose their join bits before any rule.
    const wchar_t* codes[] = {L"0", L"1", L"2", L"3"};
    SBGJ::CLIANG_SBGJMatrix masks(&ctx);
    for (const wchar_t* code : codes)
    {
        masks.AddCellFromItem(1, 1, L"2C25");
        masks.Cell(masks.m_Cells.GetSize() - 1)->m_strCantileverCode = code;
        masks.Cell(masks.m_Cells.GetSize() - 1)->m_uEndMask = 3;
    }
    masks.MaskEndsAtCantilevers();
    EXPECT_EQ(3u, masks.Cell(0)->m_uEndMask);
    EXPECT_EQ(2u, masks.Cell(1)->m_uEndMask);
    EXPECT_EQ(1u, masks.Cell(2)->m_uEndMask);
    EXPECT_EQ(0u, masks.Cell(3)->m_uEndMask);
}

TEST_F(FoundationTopBarTest, SbpjfsMode)
{
    const std::pair<const wchar_t*, int> cases[] = {{nullptr, 1}, {L"2", 1}, {L"3", 0}, {L"1", 0}};
    for (const auto& c : cases)
    {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> parms;
        if (c.first) parms.push_back({L"sbpjfs", c.first});
        RecordingBeamContext& ctx = MakeBeam(131, {Span()}, parms);
        SBGJ::CLIANG_SBGJMatrix m(&ctx);
        EXPECT_EQ(c.second, m.IsSbpjfsMode2()) << (c.first ? U8(c.first) : "missing");
    }
}

struct TopCase
{
    int leftCap, rightCap;
    const wchar_t* w;
    const wchar_t* h;
    int first, last;
    const wchar_t* code;
    unsigned mask;
    int row;
    const wchar_t* path;
};

// Every row of the main beams' pile-cap and ordinary groups, each by a run it
// is the first match for.
const TopCase kMain[] = {
    {1, 1, L"Z", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\两端不连通.js"}, // P1.1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\上部筋左连通右不连通.js"}, // P1.2
    {1, 1, L"Z", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\上部筋左不连通右连通.js"}, // P1.3
    {1, 1, L"Z", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\两端连通.js"}, // P1.4
    {1, 1, L"Z", L"Z", 0, 1, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部连通.js"}, // P1.5
    {1, 1, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部不连通.js"}, // P1.6
    {1, 1, L"Z", L"Z", 1, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与下部连通.js"}, // P1.7
    {1, 1, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与下部不连通.js"}, // P1.8
    {1, 1, L"Z", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\两端均是中间支座.js"}, // P1.9
    {1, 0, L"Z", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端与下部不连通.js"}, // P2.1
    {1, 0, L"Z", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端与下部不连通.js"}, // P2.2
    {1, 0, L"Z", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端与下部连通.js"}, // P2.3
    {1, 0, L"Z", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端与下部连通.js"}, // P2.4
    {1, 0, L"Z", L"Z", 0, 1, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座左端承台与下部连通.js"}, // P2.5
    {1, 0, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座左端承台与下部不连通.js"}, // P2.6
    {1, 0, L"Z", L"Z", 1, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部连通.js"}, // P2.7
    {1, 0, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部不连通.js"}, // P2.8
    {1, 0, L"Z", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\左为承台右柱子.js"}, // P2.9
    {1, 0, L"Z", L"Z", 0, 2, L"2", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端等截面外伸.js"}, // P3.1
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端等截面外伸.js"}, // P3.2
    {1, 0, L"Z", L"Z", 0, 2, L"2", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部连通右端端部外伸第二排.js"}, // P3.3
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端端部外伸第二排.js"}, // P3.4
    {1, 0, L"Z", L"Z", 1, 2, L"2", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"}, // P3.5
    {0, 1, L"Z", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通，左端与下部不连通.js"}, // P4.1
    {0, 1, L"Z", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通，左端与下部连通.js"}, // P4.2
    {0, 1, L"Z", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋连通左端与下部不连通.js"}, // P4.3
    {0, 1, L"Z", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部连通，左端与下部连通.js"}, // P4.4
    {0, 1, L"Z", L"Z", 0, 1, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端与下部连通.js"}, // P4.5
    {0, 1, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端与下部不连通.js"}, // P4.6
    {0, 1, L"Z", L"Z", 1, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座右端承台与下部连通.js"}, // P4.7
    {0, 1, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座右端承台与下部不连通.js"}, // P4.8
    {0, 1, L"Z", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\右为承台左柱子.js"}, // P4.9
    {0, 1, L"Z", L"Z", 0, 2, L"1", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋连通左端等截面外伸.js"}, // P5.1
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通左端等截面外伸.js"}, // P5.2
    {0, 1, L"Z", L"Z", 0, 2, L"1", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部连通，左端端部外伸第二排.js"}, // P5.3
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部不连通，左端端部外伸第二排.js"}, // P5.4
    {0, 1, L"Z", L"Z", 0, 1, L"1", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"}, // P5.5
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与下部不连通).js"}, // P6.1
    {1, 1, L"A", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第一排(与下部不连通).js"}, // P6.2
    {1, 1, L"A", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与下部连通).js"}, // P6.3
    {1, 1, L"A", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第一排(与下部连通).js"}, // P6.4
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与下部不连通).js"}, // P6.5
    {1, 1, L"A", L"Z", 0, 2, L"0", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第二排(与下部不连通).js"}, // P6.6
    {1, 1, L"A", L"Z", 0, 2, L"0", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与下部连通).js"}, // P6.7
    {1, 1, L"A", L"Z", 0, 2, L"0", 3, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第二排(与下部连通).js"}, // P6.8
    {1, 1, L"C", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与下部不连通).js"}, // P6.9
    {1, 1, L"C", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与下部连通).js"}, // P6.10
    {1, 1, L"C", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部不连通).js"}, // P6.11
    {1, 1, L"C", L"Z", 0, 2, L"0", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部连通).js"}, // P6.12
    {1, 1, L"Z", L"A", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高.js"}, // P6.13
    {1, 1, L"Z", L"A", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高第二排.js"}, // P6.14
    {1, 1, L"Z", L"A", 0, 2, L"0", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高第二排(连通).js"}, // P6.15
    {1, 1, L"Z", L"A", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高.js"}, // P6.16
    {1, 1, L"Z", L"A", 0, 2, L"0", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高第二排.js"}, // P6.17
    {1, 1, L"Z", L"A", 0, 2, L"0", 3, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高第二排(连通).js"}, // P6.18
    {1, 1, L"Z", L"D", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶低.js"}, // P6.19
    {1, 1, L"Z", L"D", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶低.js"}, // P6.20
    {1, 1, L"Z", L"C", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁顶低.js"}, // P6.21
    {1, 1, L"Z", L"F", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁顶高.js"}, // P6.22
    {1, 1, L"B", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与下部不连通).js"}, // P7.1
    {1, 1, L"B", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与下部连通).js"}, // P7.2
    {1, 1, L"B", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第一排(与下部不连通).js"}, // P7.3
    {1, 1, L"B", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第一排(与下部连通).js"}, // P7.4
    {1, 1, L"B", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与下部不连通).js"}, // P7.5
    {1, 1, L"B", L"Z", 0, 2, L"0", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与下部连通).js"}, // P7.6
    {1, 1, L"B", L"Z", 0, 2, L"0", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第二排(左不连通).js"}, // P7.7
    {1, 1, L"B", L"Z", 0, 2, L"0", 3, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第二排(左连通).js"}, // P7.8
    {1, 1, L"H", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与下部不连通).js"}, // P7.9
    {1, 1, L"H", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与下部连通).js"}, // P7.10
    {1, 1, L"H", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与下部不连通).js"}, // P7.11
    {1, 1, L"H", L"Z", 0, 2, L"0", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部连通).js"}, // P7.12
    {1, 1, L"Z", L"B", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高.js"}, // P7.13
    {1, 1, L"Z", L"B", 0, 2, L"0", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高第二排.js"}, // P7.14
    {1, 1, L"Z", L"B", 0, 2, L"0", 1, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高第二排(连通).js"}, // P7.15
    {1, 1, L"Z", L"B", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通梁顶高.js"}, // P7.16
    {1, 1, L"Z", L"B", 0, 2, L"0", 2, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通左端梁顶低第二排.js"}, // P7.17
    {1, 1, L"Z", L"B", 0, 2, L"0", 3, 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通左端梁顶低第二排(连通).js"}, // P7.18
    {1, 1, L"Z", L"E", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶低.js"}, // P7.19
    {1, 1, L"Z", L"E", 0, 2, L"0", 2, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通梁顶低.js"}, // P7.20
    {1, 1, L"Z", L"H", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁顶低.js"}, // P7.21
    {1, 1, L"Z", L"G", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁顶高.js"}, // P7.22
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\中间部分.js"}, // T1.1
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\左端与下部不连通.js"}, // T1.2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 1, 1, L"梁\\基础主梁\\上部钢筋\\断开\\左端与下部连通.js"}, // T1.3
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\左端悬挑.js"}, // T1.4
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, 2, L"梁\\基础主梁\\上部钢筋\\断开\\左端悬挑第二排.js"}, // T1.5
    {0, 0, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\右端与下部不连通.js"}, // T2.1
    {0, 0, L"Z", L"Z", 1, 2, L"0", 2, 1, L"梁\\基础主梁\\上部钢筋\\断开\\右端与下部连通.js"}, // T2.2
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\右端悬挑.js"}, // T2.3
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, 2, L"梁\\基础主梁\\上部钢筋\\断开\\右端悬挑第二排.js"}, // T2.4
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, 1, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部不连通第一排.js"}, // T3.1
    {0, 0, L"Z", L"Z", 0, 2, L"2", 1, 1, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部连通第一排.js"}, // T3.2
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, 1, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部不连通第一排.js"}, // T3.3
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, 1, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部连通第一排.js"}, // T3.4
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部不连通第二排.js"}, // T3.5
    {0, 0, L"Z", L"Z", 0, 2, L"2", 1, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部连通第二排.js"}, // T3.6
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部不连通第二排.js"}, // T3.7
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部连通第二排.js"}, // T3.8
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, 1, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第一排.js"}, // T4.1
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第二排.js"}, // T4.2
    {0, 0, L"Z", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"}, // T5.1
    {0, 0, L"Z", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"}, // T5.2
    {0, 0, L"Z", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"}, // T5.3
    {0, 0, L"Z", L"D", 0, 2, L"1", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端直锚.js"}, // T6.1
    {0, 0, L"Z", L"E", 0, 2, L"2", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端直锚.js"}, // T6.2
    {0, 0, L"Z", L"D", 0, 2, L"1", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端直锚第二排.js"}, // T6.3
    {0, 0, L"Z", L"E", 0, 2, L"2", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端直锚第二排.js"}, // T6.4
    {0, 0, L"Z", L"E", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端直锚.js"}, // T7.1
    {0, 0, L"Z", L"E", 0, 2, L"0", 2, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端直锚.js"}, // T7.2
    {0, 0, L"Z", L"D", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端直锚.js"}, // T7.3
    {0, 0, L"Z", L"D", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端直锚.js"}, // T7.4
    {0, 0, L"Z", L"F", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端直锚.js"}, // T8.1
    {0, 0, L"Z", L"G", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端直锚.js"}, // T8.2
    {0, 0, L"Z", L"A", 0, 2, L"1", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端弯锚.js"}, // T9.1
    {0, 0, L"Z", L"B", 0, 2, L"2", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端弯锚.js"}, // T9.2
    {0, 0, L"Z", L"A", 0, 2, L"1", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端弯锚第二排.js"}, // T9.3
    {0, 0, L"Z", L"B", 0, 2, L"2", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端弯锚第二排.js"}, // T9.4
    {0, 0, L"Z", L"B", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚.js"}, // T10.1
    {0, 0, L"Z", L"B", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚第二排.js"}, // T10.2
    {0, 0, L"Z", L"A", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚.js"}, // T10.3
    {0, 0, L"Z", L"A", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚第二排.js"}, // T10.4
    {0, 0, L"Z", L"B", 0, 2, L"0", 2, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚.js"}, // T10.5
    {0, 0, L"Z", L"B", 0, 2, L"0", 2, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚第二排.js"}, // T10.6
    {0, 0, L"Z", L"A", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚.js"}, // T10.7
    {0, 0, L"Z", L"A", 0, 2, L"0", 1, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚第二排.js"}, // T10.8
    {0, 0, L"Z", L"H", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚.js"}, // T11.1
    {0, 0, L"Z", L"H", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚第二排.js"}, // T11.2
    {0, 0, L"Z", L"C", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚.js"}, // T11.3
    {0, 0, L"Z", L"C", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚第二排.js"}, // T11.4
    {0, 0, L"Z", L"H", 0, 2, L"0", 2, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚.js"}, // T11.5
    {0, 0, L"Z", L"H", 0, 2, L"0", 2, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚第二排.js"}, // T11.6
    {0, 0, L"Z", L"C", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚.js"}, // T11.7
    {0, 0, L"Z", L"C", 0, 2, L"0", 1, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚第二排.js"}, // T11.8
    {0, 0, L"A", L"Z", 0, 2, L"1", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端悬挑，右端弯锚第二排.js"}, // T12.1
    {0, 0, L"A", L"Z", 0, 2, L"1", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端悬挑，右端弯锚.js"}, // T12.2
    {0, 0, L"B", L"Z", 0, 2, L"2", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端悬挑，左端弯锚第二排.js"}, // T12.3
    {0, 0, L"B", L"Z", 0, 2, L"2", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端悬挑，左端弯锚.js"}, // T12.4
    {0, 0, L"B", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"}, // T13.1
    {0, 0, L"B", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"}, // T13.2
    {0, 0, L"B", L"Z", 0, 2, L"0", 1, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"}, // T13.3
    {0, 0, L"B", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"}, // T13.4
    {0, 0, L"B", L"Z", 0, 2, L"0", 2, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"}, // T13.5
    {0, 0, L"B", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"}, // T13.6
    {0, 0, L"B", L"Z", 0, 2, L"0", 3, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"}, // T13.7
    {0, 0, L"B", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"}, // T13.8
    {0, 0, L"A", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"}, // T13.9
    {0, 0, L"A", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"}, // T13.10
    {0, 0, L"A", L"Z", 0, 2, L"0", 1, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"}, // T13.11
    {0, 0, L"A", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"}, // T13.12
    {0, 0, L"A", L"Z", 0, 2, L"0", 2, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"}, // T13.13
    {0, 0, L"A", L"Z", 0, 2, L"0", 2, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"}, // T13.14
    {0, 0, L"A", L"Z", 0, 2, L"0", 3, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"}, // T13.15
    {0, 0, L"A", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"}, // T13.16
    {0, 0, L"K", L"Z", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\两端弯锚第二排.js"}, // T14.1
    {0, 0, L"K", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"}, // T14.2
    {0, 0, L"K", L"Z", 0, 2, L"0", 1, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"}, // T14.3
    {0, 0, L"K", L"Z", 0, 2, L"0", 3, 1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"}, // T14.4
    {0, 0, L"Z", L"K", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\两端弯锚.js"}, // T15.1
    {0, 0, L"Z", L"K", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\两端弯锚第二排.js"}, // T15.2
    {0, 0, L"Z", L"J", 0, 2, L"0", 0, 1, L"梁\\框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\两端直锚.js"}, // T16.1
    {0, 0, L"Z", L"L", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端直锚，左端弯锚.js"}, // T17.1
    {0, 0, L"Z", L"L", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端直锚，左端弯锚第二排.js"}, // T17.2
    {0, 0, L"Z", L"I", 0, 2, L"0", 0, 1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端直锚，右端弯锚.js"}, // T18.1
    {0, 0, L"Z", L"I", 0, 2, L"0", 0, 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端直锚，右端弯锚第二排.js"}, // T18.2
};

const TopCase kMainEdges[] = {
    // Pile caps both ends, L "A": P1 gives nothing, P6 takes it.
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与下部不连通).js"},
    // A run no group takes: Cn "0", L "F", M 2.
    {0, 0, L"Z", L"F", 1, 1, L"0", 2, 1, L""},
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础主梁\\上部钢筋\\断开\\中间部分.js"},
};

const TopCase kSecondary[] = {
    {1, 1, L"Z", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\两端都以承台为支座.js"},
    {1, 1, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\左端部承台支座中间承台支座.js"},
    {1, 1, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端承台.js"},
    {1, 1, L"A", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\两端都以承台为支座.js"},
    {1, 0, L"Z", L"Z", 0, 2, L"1", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端以承台为支座.js"},
    {1, 0, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座左端承台.js"},
    {1, 0, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端无外伸.js"},
    {1, 0, L"Z", L"A", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\左为承台右柱子.js"},
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端承台支座右端等截面外伸.js"},
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, 2, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端承台支座右端外伸第二排.js"},
    {1, 0, L"B", L"Z", 1, 2, L"2", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"},
    {0, 1, L"Z", L"Z", 0, 2, L"2", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\右端以承台为支座.js"},
    {0, 1, L"Z", L"Z", 0, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端无外伸.js"},
    {0, 1, L"Z", L"Z", 1, 2, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座右端承台.js"},
    {0, 1, L"C", L"Z", 1, 1, L"0", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\右为承台左柱子.js"},
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端等截面外伸右端承台支座.js"},
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, 3, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\右端承台支座左端外伸第二排.js"},
    {0, 1, L"K", L"Z", 1, 1, L"1", 0, 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
    {0, 0, L"A", L"J", 1, 1, L"0", 3, 2, L"梁\\基础次梁\\上部钢筋\\通长筋.js"},
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, 1, L"梁\\基础次梁\\上部钢筋\\右端悬挑通长筋.js"},
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, 1, L"梁\\基础次梁\\上部钢筋\\左端悬挑通长筋.js"},
    // Both ends free, whatever row and letters, unless a pile cap took it.
    {0, 0, L"C", L"B", 0, 2, L"3", 0, 2, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第一排.js"},
    // A cap with a section letter the cap rows do not take falls to U1 to U3.
    {1, 0, L"A", L"Z", 0, 2, L"0", 0, 1, L"梁\\基础次梁\\上部钢筋\\通长筋.js"},
};

class FoundationTopChooserTest : public RecordingBeamFixture
{
protected:
    void Check(int type, const TopCase* cases, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
        {
            const TopCase& c = cases[i];
            std::vector<SpanRow> spans = {Span(), Span(), Span()};
            // Main beams read the caps at the run's ends; secondary beams those
            // of the span the item was read in (here its first span).
            const int leftSpan = c.first;
            const int rightSpan = type == 131 ? c.last : c.first;
            if (c.leftCap) spans[leftSpan][L"zzzType"] = L"4";
            if (c.rightCap) spans[rightSpan][L"yzzType"] = L"4";
            RecordingBeamContext& ctx = MakeBeam(type, spans);
            TopRun run;
            run.SetSpan(c.first);
            run.SetLastSpan(c.last);
            run.SetRow(c.row);
            run.SetCount(2);
            run.SetText(L"C25");
            run.ParseDiameter();
            run.m_strWidthLetter = c.w;
            run.m_strHeightLetter = c.h;
            run.m_strCantileverCode = c.code;
            run.m_uEndMask = c.mask;
            SBGJ analysis;
            if (type == 131)
                analysis.CalculateCell131(&ctx, &run);
            else
                analysis.CalculateCell132(&ctx, &run);
            const std::string want = CString(c.path).ToUtf8();
            if (want.empty())
            {
                EXPECT_TRUE(ctx.calls.empty()) << type << " case " << i;
                continue;
            }
            ASSERT_EQ(1u, ctx.calls.size()) << type << " case " << i << " wants " << want;
            EXPECT_EQ(want, U8(ctx.calls[0].script)) << type << " case " << i;
            // Main beams' top rows skip a negative "Lnz" and load from "平法宏".
            EXPECT_EQ(type == 131, ctx.calls[0].lnz) << type << " case " << i;
        }
    }
};

TEST_F(FoundationTopChooserTest, MainBeamGroupsReachEveryRow)
{
    Check(131, kMain, sizeof kMain / sizeof kMain[0]);
    Check(131, kMainEdges, sizeof kMainEdges / sizeof kMainEdges[0]);
}

TEST_F(FoundationTopChooserTest, SecondaryBeamGroups)
{
    Check(132, kSecondary, sizeof kSecondary / sizeof kSecondary[0]);
}

TEST_F(FoundationTopChooserTest, MeasuringUsesTheOrdinaryGroupsAlone)
{
    std::vector<SpanRow> spans = {Span({{L"zzzType", L"4"}}), Span(), Span({{L"yzzType", L"4"}})};
    RecordingBeamContext& ctx = MakeBeam(131, spans);
    TopRun run;
    run.SetSpan(0);
    run.SetLastSpan(2);
    run.SetRow(1);
    EXPECT_EQ("梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\两端不连通.js",
              U8(SBGJ::ChooseScript131(&ctx, &run)));
    EXPECT_EQ("梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js", U8(SBGJ::ChooseLengthScript(&ctx, &run)));
}

TEST_F(FoundationTopChooserTest, OneRunOnTheRealEngine)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()}, {{L"d_length", L"13"}, {L"lap", L"500"}});
    ctx.runScripts = true;
    TopRun run;
    run.SetSpan(0);
    run.SetLastSpan(2);
    run.SetRow(1);
    run.SetCount(4);
    run.SetText(L"C25");
    run.ParseDiameter();
    SBGJ analysis;
    analysis.CalculateCell131(&ctx, &run);
    ASSERT_EQ(1u, ctx.calls.size());
    EXPECT_EQ("梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js", U8(ctx.calls[0].script));
    NDataModelDataSet& rows = m_access->m_result;
    ASSERT_EQ(1, rows.GetRowCount());
    // The fixture script: clear length and a 12d bend at each end.
    const int lnz = numbertext::Integer(ctx.calls[0].parms.GetValue(L"Lnz"));
    EXPECT_LT(0, lnz);
    EXPECT_EQ(lnz + 2 * 12 * 25, numbertext::Integer(rows.GetAsString(L"CD", 1)));
    EXPECT_EQ(4, numbertext::Integer(rows.GetAsString(L"GS", 1)));
    EXPECT_EQ("1.上通长筋 1", U8(rows.GetAsString(L"GJLB", 1)));
}

// ---------------------------------------------------------------- joining

// Lengths by extent: (first, last) -> mm; missing or below 1: cannot be measured.
struct FakeOps
{
    std::map<std::pair<int, int>, double> lengths;
    std::map<BarRun*, double> measured; // -1: could not be measured
    int runs = 0;

    BarRun* Copy(BarRun* run)
    {
        BarRun* copy = new BarRun;
        copy->CopyFrom(*run);
        return copy;
    }
    int Fits(BarRun* run, double stock)
    {
        auto it = measured.find(run);
        if (it == measured.end())
        {
            ++runs;
            auto l = lengths.find({run->GetFirstSpan(), run->GetLastSpan()});
            it = measured.emplace(run, l == lengths.end() || l->second <= 0 ? -1 : l->second).first;
        }
        return it->second > 0 && it->second <= stock;
    }
};

BarRun* Add(CPF_LIANG_Analyse::CellArray& cells, int first, int last, int count)
{
    BarRun* r = new BarRun;
    r->SetSpan(first);
    r->SetLastSpan(last);
    r->SetCount(count);
    r->SetText(L"C25");
    r->SetRow(1);
    r->ParseDiameter();
    cells.Add(r);
    return r;
}

TEST(StockLengthJoinTest, JoinsWholeOrNotAtAll)
{
    struct Case
    {
        const char* what;
        std::vector<std::tuple<int, int, int>> runs; // first, last, count
        std::map<std::pair<int, int>, double> lengths;
        std::vector<std::string> after;
        int measured;
    };
    const std::vector<Case> cases = {
        {"neighbours fit", {{0, 0, 4}, {1, 1, 2}}, {{{0, 0}, 6000}, {{1, 1}, 6000}, {{0, 1}, 12000}},
         {"0-0:2C25 r1", "0-1:2C25 r1"}, 2},
        {"joined bar too long", {{0, 0, 4}, {1, 1, 2}}, {{{0, 0}, 6000}, {{1, 1}, 6000}, {{0, 1}, 14000}},
         {"0-0:4C25 r1", "1-1:2C25 r1"}, 3},
        // A run that cannot be measured takes no part, and is measured once.
        {"first unmeasured", {{0, 0, 4}, {1, 1, 2}}, {{{1, 1}, 6000}, {{0, 1}, 12000}},
         {"0-0:4C25 r1", "1-1:2C25 r1"}, 2},
        {"joined bar unmeasured", {{0, 0, 4}, {1, 1, 2}}, {{{0, 0}, 6000}, {{1, 1}, 6000}},
         {"0-0:4C25 r1", "1-1:2C25 r1"}, 3},
        // Overlapping runs: both joined bars fit, or nothing changes.
        {"overlap both fit", {{0, 1, 4}, {1, 2, 2}}, {{{0, 1}, 9000}, {{0, 2}, 12000}, {{1, 1}, 6000}, {{1, 2}, 9000}},
         {"0-1:2C25 r1", "0-2:2C25 r1", "1-1:2C25 r1"}, 3},
        {"overlap second too long", {{0, 1, 4}, {1, 2, 2}}, {{{0, 1}, 9000}, {{0, 2}, 12000}, {{1, 1}, 16000}, {{1, 2}, 9000}},
         {"0-1:4C25 r1", "1-2:2C25 r1"}, 4},
        {"overlap first too long", {{0, 1, 4}, {1, 2, 2}}, {{{0, 1}, 9000}, {{0, 2}, 16000}, {{1, 1}, 6000}, {{1, 2}, 9000}},
         {"0-1:4C25 r1", "1-2:2C25 r1"}, 3},
    };
    for (const Case& c : cases)
    {
        CPF_LIANG_Analyse::CellArray cells;
        for (const auto& r : c.runs) Add(cells, std::get<0>(r), std::get<1>(r), std::get<2>(r));
        FakeOps ops;
        ops.lengths = c.lengths;
        beam::JoinUpToLength(&cells, 13000, ops);
        std::vector<std::string> got = Describe(cells);
        EXPECT_EQ(c.after, got) << c.what;
        EXPECT_EQ(c.measured, ops.runs) << c.what;
        for (BarRun* r : cells) delete r;
    }
}

} // namespace
