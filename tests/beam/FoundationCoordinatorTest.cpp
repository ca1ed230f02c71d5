// The foundation beams' coordinator on small beams with recorded script runs:
// notation errors, the support-step marks, the join switches, the top bars'
// two-run path and the span summaries the stirrups read.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"

using namespace beamtest;

namespace {

std::string U8(const CString& s) { return s.ToUtf8(); }

SpanRow Span(SpanRow extra = {})
{
    SpanRow row = {{L"KC", L"6000"},  {L"JM", L"500*900"}, {L"A1", L"300"},     {L"A2", L"300"},
                   {L"A3", L"300"},   {L"A4", L"300"},     {L"BG", L"0"},       {L"jd", L"0"},
                   {L"zzzType", L"1"}, {L"yzzType", L"1"}, {L"leftwidth", L"250"}, {L"SBKZGJ", L""},
                   {L"SBZZZGJ", L""}, {L"SBYZZGJ", L""},   {L"XBGJ", L""}};
    for (const auto& e : extra) row[e.first] = e.second;
    return row;
}

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Parms;

class FoundationCoordinatorTest : public RecordingBeamFixture
{
protected:
    RecordingBeamContext& Beam(int type, const std::vector<SpanRow>& spans, Parms parms = {})
    {
        Parms all = {{L"xbtcj", L""}, {L"jcsrcd1", L"Ln/3"}, {L"jcsrcd2", L"Ln/4"}, {L"bhc", L"40"}};
        for (const auto& p : parms)
        {
            bool replaced = false;
            for (auto& a : all)
                if (std::wstring(a.first) == p.first) a.second = p.second, replaced = true;
            if (!replaced) all.push_back(p);
        }
        return MakeBeam(type, spans, all);
    }
    // The row names of the recorded runs, in order.
    static std::vector<std::string> Names(RecordingBeamContext& c)
    {
        std::vector<std::string> out;
        for (const ScriptCall& call : c.calls) out.push_back(U8(call.parms.GetValue(L"GJLB")));
        return out;
    }
};

TEST_F(FoundationCoordinatorTest, ANotationErrorInAnyTextStopsBeforeAnything)
{
    struct Case
    {
        const wchar_t* field; // span column, or "xbtcj"
        const char* message;
    };
    const Case cases[] = {
        {L"xbtcj", "第1跨，上通长筋格式不正确"},
        {L"SBKZGJ", "第1跨，跨中筋格式不正确"},
        {L"SBZZZGJ", "第1跨，左支座负筋格式不正确"},
        {L"SBYZZGJ", "第1跨，右支座负筋格式不正确"},
        {L"XBGJ", "第1跨，下部钢筋格式不正确"},
    };
    for (const Case& c : cases)
    {
        const bool parm = std::wstring(c.field) == L"xbtcj";
        std::vector<SpanRow> spans = {Span({{L"SBKZGJ", L"4C25"}, {L"XBGJ", L"4C22"}}), Span()};
        if (!parm) spans[0][c.field] = L"4X25";
        RecordingBeamContext& ctx = Beam(131, spans, parm ? Parms{{L"xbtcj", L"4X25"}} : Parms{});
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        EXPECT_EQ(0, coordinator.Calculate(&ctx)) << c.message;
        EXPECT_TRUE(ctx.calls.empty()) << c.message;
        EXPECT_NE(std::string::npos, U8(coordinator.m_strErrorInfo).find(c.message)) << U8(coordinator.m_strErrorInfo);
        EXPECT_EQ(nullptr, coordinator.m_pMidMatrix);
    }
}

// Support runs owned by the test.
struct Runs : CPF_LIANG_Analyse::CLIANG_Matrix
{
    explicit Runs(CBizContext_PF_LIANG* c) : CLIANG_Matrix(c) {}
    ~Runs() override
    {
        for (CPF_LIANG_Analyse::CLIANG_MatrixCell* r : cells) delete r;
    }
    CPF_LIANG_Analyse::CellArray* GetCells() override { return &cells; }
    CPF_LIANG_Analyse::CLIANG_MatrixCell* Add(int span)
    {
        auto* r = new CPF_LIANG_Analyse::CLIANG_MatrixCell;
        r->SetSpan(span);
        r->SetCount(2);
        r->SetText(L"C25");
        cells.Add(r);
        return r;
    }
    CPF_LIANG_Analyse::CellArray cells;
};

TEST_F(FoundationCoordinatorTest, SupportStepsAboveASixthOfTheSupportWidth)
{
    struct Case
    {
        const wchar_t* level; // of span 1, m; span 0 at 0
        const wchar_t* a;     // A3, A4 of span 0 and A1, A2 of span 1
        const char* right;    // height letter and right flag of the right run of span 0
        const char* left;     // of the left run of span 1
    };
    const Case cases[] = {
        {L"-0.1", L"300", "Z1", "Z1"},   // 100 / 600 exactly: no mark
        {L"-0.101", L"300", "H2", "L2"}, // just above
        {L"0.101", L"300", "L2", "H2"},
        {L"-0.5", L"0", "Z1", "Z1"},     // no support width: nothing
    };
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = Beam(131, {Span({{L"A3", c.a}, {L"A4", c.a}}),
                                               Span({{L"BG", c.level}, {L"A1", c.a}, {L"A2", c.a}})});
        Runs left(&ctx), right(&ctx);
        auto* r = right.Add(0);
        auto* l = left.Add(1);
        r->m_strRightEndFlag = l->m_strLeftEndFlag = L"1";
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        coordinator.m_pContext = &ctx;
        coordinator.MarkSupportSteps(&left, &right);
        EXPECT_EQ(c.right, U8(r->m_strHeightLetter + r->m_strRightEndFlag)) << U8(c.level);
        EXPECT_EQ(c.left, U8(l->m_strHeightLetter + l->m_strLeftEndFlag)) << U8(c.level);
    }
    // One span: no neighbour, nothing marked.
    RecordingBeamContext& one = Beam(131, {Span({{L"BG", L"-3"}})});
    Runs left(&one), right(&one);
    auto* r = right.Add(0);
    auto* l = left.Add(0);
    CPF_JCZLIANG_XBPJAnalyse coordinator;
    coordinator.m_pContext = &one;
    coordinator.MarkSupportSteps(&left, &right);
    EXPECT_EQ("Z", U8(r->m_strHeightLetter));
    EXPECT_EQ("Z", U8(l->m_strHeightLetter));
}

TEST_F(FoundationCoordinatorTest, SupportBarsThatMeetBecomeAMidSpanRunOnlyWithTheJoinOn)
{
    for (const wchar_t* fjpjfs : {L"1", L"0"})
    {
        RecordingBeamContext& ctx =
            Beam(131, {Span(), Span({{L"SBZZZGJ", L"4C25 -3000"}, {L"SBYZZGJ", L"4C25 -3000"}}), Span()},
                 {{L"fjpjfs", fjpjfs}});
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        EXPECT_EQ(1, coordinator.Calculate(&ctx));
        const std::vector<std::string> names = Names(ctx);
        int mid = 0, support = 0;
        for (const std::string& n : names)
        {
            mid += n.find("跨中筋") != std::string::npos;
            support += n.find("支座负筋") != std::string::npos;
        }
        if (std::wstring(fjpjfs) == L"1")
        {
            EXPECT_EQ(1, mid);
            EXPECT_EQ(0, support);
            EXPECT_EQ("4", U8(ctx.GetSpanText(L"ZJSL_KZJ", 1)));
        }
        else
        {
            EXPECT_EQ(0, mid);
            EXPECT_EQ(2, support);
            EXPECT_EQ("0", U8(ctx.GetSpanText(L"ZJSL_KZJ", 1)));
        }
        // A span without any run: the largest of four zeros.
        EXPECT_EQ("0", U8(ctx.GetSpanText(L"ZJSL", 0)));
    }
}

TEST_F(FoundationCoordinatorTest, TwoTopRunsAreCalculatedOneAfterTheOtherAndBothCountInTheSummaries)
{
    struct Case
    {
        std::vector<const wchar_t*> tops; // "XBGJ" per span
        std::vector<std::string> names;
        std::vector<const char*> counts;  // "ZJSL_XBGJ" per span
    };
    const Case cases[] = {
        {{L"4C22", L"2C20", L""}, {"1.上部钢筋 1", "2.上部钢筋 1"}, {"4", "2", "0"}},
        {{L"4C22", L"2C20", L"2C25"}, {"1.上部钢筋 1", "2.上部钢筋 1", "3.上部钢筋 1"}, {"4", "2", "2"}},
    };
    for (const Case& c : cases)
    {
        std::vector<SpanRow> spans;
        for (const wchar_t* t : c.tops) spans.push_back(Span({{L"XBGJ", t}}));
        RecordingBeamContext& ctx = Beam(131, spans, {{L"sbpjfs", L"3"}});
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        EXPECT_EQ(1, coordinator.Calculate(&ctx));
        EXPECT_EQ(c.names, Names(ctx));
        for (int span = 0; span < 3; ++span)
        {
            EXPECT_EQ(c.counts[span], U8(ctx.GetSpanText(L"ZJSL_XBGJ", span))) << span;
            EXPECT_EQ(c.counts[span], U8(ctx.GetSpanText(L"ZJSL", span))) << span;
        }
        EXPECT_EQ("22.0", U8(ctx.GetSpanText(L"MaxDia", 0)));
    }
}

TEST_F(FoundationCoordinatorTest, ExtensionSummariesTakeTheSmallestFirstRowValue)
{
    RecordingBeamContext& ctx =
        Beam(131, {Span(), Span({{L"SBZZZGJ", L"4C25/2C20 -1500/1200"}, {L"SBYZZGJ", L"2C25 -900"}}), Span()});
    CPF_JCZLIANG_XBPJAnalyse coordinator;
    EXPECT_EQ(1, coordinator.Calculate(&ctx)) << U8(coordinator.m_strErrorInfo);
    // Row 1 is the last row written: 2C20 with its own 1200 into span 1.
    EXPECT_EQ("1200", U8(ctx.GetSpanText(L"ZSRCD", 1)));
    EXPECT_EQ("900", U8(ctx.GetSpanText(L"YSRCD", 1)));
    EXPECT_EQ("", U8(ctx.GetSpanText(L"ZSRCD", 0)));
    EXPECT_EQ("", U8(ctx.GetSpanText(L"YSRCD", 2)));
}

} // namespace
