// Foundation beams' support bars: the runs read from the notation, their
// merge, parameters and row names, and the rule chains of both sides and types.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_JCZLIANG_YZZFJAnalyse.h"
#include "beam/CPF_JCZLIANG_ZZZFJAnalyse.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_JCZLIANG_SupportBarAnalyse SB;

std::string U8(const CString& s) { return s.ToUtf8(); }

SpanRow Span(SpanRow extra = {})
{
    SpanRow row = {{L"KC", L"6000"},   {L"JM", L"300*600"}, {L"A1", L"150"},     {L"A2", L"150"},
                   {L"A3", L"150"},    {L"A4", L"150"},     {L"BG", L"0"},       {L"jd", L"0"},
                   {L"zzzType", L""},  {L"yzzType", L""},   {L"leftwidth", L""}, {L"SBKZGJ", L""},
                   {L"SBZZZGJ", L""},  {L"SBYZZGJ", L""},   {L"XBGJ", L""}};
    for (const auto& e : extra) row[e.first] = e.second;
    return row;
}

// "span:first-last:count text rRow ext/next" of every run.
std::vector<std::string> Describe(SB::CSupportMatrix& m)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < m.m_Cells.GetSize(); ++i)
    {
        SB::CSupportCell* c = m.Cell(i);
        CString s;
        s.Format(L"%d:%d%s r%d %d/%d", c->GetSpan(), c->GetCount(), c->GetText().GetString(), c->GetRow(),
                 c->m_nExtension, c->m_nNextExtension);
        out.push_back(s.ToUtf8());
    }
    return out;
}

class FoundationSupportBarTest : public RecordingBeamFixture
{
};

TEST_F(FoundationSupportBarTest, TextsBecomeRunsRowsCountBackwards)
{
    RecordingBeamContext& ctx =
        MakeBeam(131,
                 {Span({{L"SBYZZGJ", L"4C25/2C25"}, {L"SBZZZGJ", L"4C25 -1800"}}),
                  Span({{L"SBYZZGJ", L"2C20+2C20"}}), Span()},
                 {{L"jcsrcd1", L"Ln/3"}, {L"jcsrcd2", L"Ln/4"}});
    CPF_JCZLIANG_YZZFJAnalyse right;
    right.m_pMatrix = right.BuildSupportMatrix(&ctx);
    ASSERT_TRUE(right.m_pMatrix);
    auto* r = static_cast<SB::CSupportMatrix*>(right.m_pMatrix);
    EXPECT_EQ((std::vector<std::string>{"0:4C25 r2 0/0", "0:2C25 r1 0/0", "1:4C20 r1 0/0"}), Describe(*r));
    // The written length, else the row's formula over the span (6000 / 3, 6000 / 4).
    r->ComputeExtensions();
    EXPECT_EQ((std::vector<std::string>{"0:4C25 r2 1500/1500", "0:2C25 r1 2000/2000", "1:4C20 r1 2000/2000"}),
              Describe(*r));

    CPF_JCZLIANG_ZZZFJAnalyse left;
    left.m_pMatrix = left.BuildSupportMatrix(&ctx);
    auto* l = static_cast<SB::CSupportMatrix*>(left.m_pMatrix);
    l->ComputeExtensions();
    EXPECT_EQ((std::vector<std::string>{"0:4C25 r1 1800/0"}), Describe(*l));

    // Empty texts: no runs, no rows, result 1.
    RecordingBeamContext& empty = MakeBeam(131, {Span(), Span()});
    CPF_JCZLIANG_ZZZFJAnalyse none;
    none.m_pMatrix = none.BuildSupportMatrix(&empty);
    EXPECT_EQ(1, none.Calculate131(&empty));
    EXPECT_TRUE(empty.calls.empty());
}

TEST_F(FoundationSupportBarTest, BadTextsReportTheSpanByItsInputRow)
{
    RecordingBeamContext& ctx =
        MakeBeam(132, {Span({{L"SBYZZGJ", L"4X25"}, {L"SBZZZGJ", L"x"}}), Span()});
    CPF_JCZLIANG_YZZFJAnalyse right;
    CPF_JCZLIANG_ZZZFJAnalyse left;
    EXPECT_EQ(nullptr, right.BuildSupportMatrix(&ctx));
    EXPECT_EQ(nullptr, left.BuildSupportMatrix(&ctx));
    EXPECT_EQ("第1跨，右支座负筋格式不正确", U8(right.m_strErrorInfo));
    EXPECT_EQ("第1跨，左支座负筋格式不正确", U8(left.m_strErrorInfo));
    EXPECT_EQ(0, right.Calculate132(&ctx));
    EXPECT_EQ(0, left.Calculate131(&ctx));
    EXPECT_TRUE(ctx.calls.empty());
}

TEST_F(FoundationSupportBarTest, IdenticalRunsMergeOnlyWhenEverythingCompared)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span()});
    struct Change
    {
        const char* what;
        void (*apply)(SB::CSupportCell*);
    };
    const Change changes[] = {
        {"nothing", [](SB::CSupportCell*) {}},
        {"row", [](SB::CSupportCell* c) { c->SetRow(2); }},
        {"last span", [](SB::CSupportCell* c) { c->SetLastSpan(1); }},
        {"text", [](SB::CSupportCell* c) { c->SetText(L"C22"); }},
        {"right flag", [](SB::CSupportCell* c) { c->m_strRightEndFlag = L"1"; }},
        {"mask", [](SB::CSupportCell* c) { c->m_uEndMask = 2; }},
        // Letters and extensions are not compared.
        {"width letter", [](SB::CSupportCell* c) { c->m_strWidthLetter = L"H"; }},
    };
    for (const Change& change : changes)
    {
        CPF_JCZLIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix m(&ctx);
        m.AddCellFromItem(1, 0, L"2C25");
        m.AddCellFromItem(1, 0, L"3C25");
        change.apply(m.Cell(1));
        m.MergeIdenticalCells();
        const std::string what = change.what;
        const bool merged = what == "nothing" || what == "width letter";
        ASSERT_EQ(merged ? 1 : 2, m.m_Cells.GetSize()) << what;
        EXPECT_EQ(merged ? 5 : 2, m.Cell(0)->GetCount()) << what;
    }
}

TEST_F(FoundationSupportBarTest, ParametersAndNames)
{
    RecordingBeamContext& ctx =
        MakeBeam(131, {Span(), Span({{L"JM", L"400*600"}, {L"BG", L"-0.3"}}), Span()}, {{L"jcsrcd1", L"Ln/3"}});
    CPF_JCZLIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix rights(&ctx);
    rights.AddCellFromItem(1, 0, L"2C25");
    rights.AddCellFromItem(1, 0, L"3C22");
    rights.Cell(0)->m_strHeightLetter = L"H";
    rights.Cell(0)->m_strRightEndFlag = L"1";
    rights.ComputeExtensions();
    CParms a, b;
    rights.Cell(0)->BuildScriptParms(&ctx, &a);
    rights.Cell(1)->BuildScriptParms(&ctx, &b);
    EXPECT_EQ("1.右支座负筋 1", U8(a.GetValue(L"GJLB")));
    EXPECT_EQ("1.右支座负筋 2", U8(b.GetValue(L"GJLB")));
    // The step at the right support only.
    EXPECT_EQ("0", U8(a.GetValue(L"gc1")));
    EXPECT_EQ(U8(IntToCString(ctx.GetBottomStep(1))), U8(a.GetValue(L"gc2")));
    EXPECT_FALSE(b.GetParm(L"gc1"));
    // Into its span (6000 / 3) and, continued, into the next (capped at 6000).
    EXPECT_EQ("2000", U8(a.GetValue(L"jcsrcdz")));
    EXPECT_EQ("2000", U8(a.GetValue(L"jcsrcdy")));
    EXPECT_EQ("2000", U8(a.GetValue(L"srcdz")));
    EXPECT_EQ("2000", U8(a.GetValue(L"srcdy")));

    CPF_JCZLIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix lefts(&ctx);
    lefts.AddCellFromItem(1, 1, L"2C25");
    lefts.Cell(0)->m_strWidthLetter = L"H";
    lefts.ComputeExtensions();
    CParms c;
    lefts.Cell(0)->BuildScriptParms(&ctx, &c);
    EXPECT_EQ("2.左支座负筋 1", U8(c.GetValue(L"GJLB")));
    EXPECT_EQ("100", U8(c.GetValue(L"gc1")));
    EXPECT_EQ("0", U8(c.GetValue(L"gc2")));
    // One extension carried by all four names.
    for (const wchar_t* name : {L"jcsrcdz", L"jcsrcdy", L"srcdz", L"srcdy"}) EXPECT_EQ("2000", U8(c.GetValue(name)));
}

struct ChooserCase
{
    int side;     // 0 left, 1 right
    int type;
    int cap;      // "4" at the run's own support
    int span;     // of a three-span beam
    const wchar_t* w;
    const wchar_t* h;
    unsigned mask;
    const wchar_t* flag; // LE of left runs, RE of right runs
    int row;
    const char* path;    // "" no rule
};

const ChooserCase kCases[] = {
    // Right, main beams.
    {1, 131, 1, 2, L"Z", L"Z", 2, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\尾跨右支座负筋与上部连通.js"},
    {1, 131, 1, 2, L"Z", L"Z", 0, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\尾跨右支座负筋与上部不连通.js"},
    {1, 131, 1, 0, L"Z", L"Z", 0, L"1", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {1, 131, 1, 0, L"Z", L"Z", 0, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\右支座负筋.js"},
    {1, 131, 0, 2, L"Z", L"Z", 2, L"2", 1, "梁\\基础主梁\\支座负筋\\最后跨右支座负筋与上部连通.js"},
    {1, 131, 0, 2, L"Z", L"Z", 0, L"2", 1, "梁\\基础主梁\\支座负筋\\最后跨右支座负筋与上部不连通.js"},
    {1, 131, 0, 1, L"Z", L"Z", 0, L"1", 1, "梁\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {1, 131, 0, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础主梁\\支座负筋\\右支座负筋.js"},
    {1, 131, 0, 1, L"Z", L"H", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {1, 131, 1, 1, L"Z", L"H", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {1, 131, 0, 1, L"Z", L"L", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
    {1, 131, 0, 1, L"Z", L"L", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚第二排.js"},
    {1, 131, 0, 1, L"L", L"Z", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚第二排.js"},
    {1, 131, 0, 1, L"H", L"Z", 1, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚且不连通.js"},
    {1, 131, 0, 1, L"H", L"Z", 2, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚且连通.js"},
    {1, 131, 0, 1, L"H", L"Z", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚第二排.js"},
    {1, 131, 0, 1, L"Z", L"Z", 0, L"3", 1, ""},
    // Right, secondary beams: main-beam scripts for caps, pairs and height steps.
    {1, 132, 1, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础主梁\\支座负筋\\右支座负筋.js"},
    {1, 132, 0, 1, L"Z", L"Z", 0, L"1", 1, "梁\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {1, 132, 0, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础次梁\\支座负筋\\右支座负筋.js"},
    {1, 132, 0, 1, L"Z", L"H", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {1, 132, 0, 1, L"Z", L"L", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
    {1, 132, 0, 1, L"Z", L"L", 0, L"2", 3, "梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚第二排.js"},
    {1, 132, 0, 1, L"H", L"Z", 0, L"2", 1, "梁\\基础次梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {1, 132, 0, 1, L"L", L"Z", 0, L"2", 1, "梁\\基础次梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    // Left, main beams.
    {0, 131, 1, 0, L"Z", L"Z", 1, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\首跨左支座负筋与上部连通.js"},
    {0, 131, 1, 0, L"Z", L"Z", 0, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\首跨左支座负筋与上部不连通.js"},
    {0, 131, 1, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\左支座负筋.js"},
    {0, 131, 0, 0, L"Z", L"Z", 1, L"2", 1, "梁\\基础主梁\\支座负筋\\首跨左支座负筋与上部连通.js"},
    {0, 131, 0, 0, L"Z", L"Z", 2, L"2", 1, "梁\\基础主梁\\支座负筋\\首跨左支座负筋与上部不连通.js"},
    {0, 131, 0, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础主梁\\支座负筋\\左支座负筋.js"},
    {0, 131, 0, 1, L"Z", L"H", 0, L"1", 2, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    {0, 131, 0, 1, L"Z", L"L", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚.js"},
    {0, 131, 0, 1, L"Z", L"L", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚第二排.js"},
    {0, 131, 0, 1, L"L", L"Z", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚第二排.js"},
    {0, 131, 0, 1, L"H", L"Z", 1, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚且连通.js"},
    {0, 131, 0, 1, L"H", L"Z", 2, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚且不连通.js"},
    {0, 131, 0, 1, L"H", L"Z", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚第二排.js"},
    // A paired middle support: the left run writes nothing, its right partner the row.
    {0, 131, 0, 1, L"Z", L"Z", 0, L"1", 1, ""},
    {0, 131, 1, 1, L"Z", L"Z", 0, L"1", 1, ""},
    // Left, secondary beams.
    {0, 132, 1, 1, L"Z", L"Z", 0, L"1", 1, "梁\\基础主梁\\支座负筋\\左支座负筋.js"},
    {0, 132, 0, 1, L"Z", L"Z", 0, L"2", 1, "梁\\基础次梁\\支座负筋\\左支座负筋.js"},
    {0, 132, 0, 1, L"Z", L"Z", 0, L"1", 1, ""},
    {0, 132, 0, 1, L"Z", L"H", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    {0, 132, 0, 1, L"Z", L"L", 0, L"2", 1, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚.js"},
    {0, 132, 0, 1, L"Z", L"L", 0, L"2", 2, "梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚第二排.js"},
    {0, 132, 0, 1, L"H", L"Z", 0, L"2", 1, "梁\\基础次梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    {0, 132, 0, 1, L"L", L"Z", 0, L"2", 2, "梁\\基础次梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
};

TEST_F(FoundationSupportBarTest, ChainsOfBothSidesAndTypes)
{
    int i = 0;
    for (const ChooserCase& c : kCases)
    {
        std::vector<SpanRow> spans = {Span(), Span(), Span()};
        if (c.cap) spans[c.span][c.side == 0 ? L"zzzType" : L"yzzType"] = L"4";
        RecordingBeamContext& ctx = MakeBeam(c.type, spans);
        std::unique_ptr<SB> analysis;
        std::unique_ptr<SB::CSupportCell> cell;
        if (c.side == 0)
        {
            analysis = std::make_unique<CPF_JCZLIANG_ZZZFJAnalyse>();
            cell = std::make_unique<CPF_JCZLIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>();
        }
        else
        {
            analysis = std::make_unique<CPF_JCZLIANG_YZZFJAnalyse>();
            cell = std::make_unique<CPF_JCZLIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>();
        }
        cell->SetSpan(c.span);
        cell->SetRow(c.row);
        cell->SetCount(2);
        cell->SetText(L"C25");
        cell->ParseDiameter();
        cell->m_strWidthLetter = c.w;
        cell->m_strHeightLetter = c.h;
        cell->m_uEndMask = c.mask;
        (c.side == 0 ? cell->m_strLeftEndFlag : cell->m_strRightEndFlag) = c.flag;
        if (c.type == 131)
            analysis->CalculateCell131(&ctx, cell.get());
        else
            analysis->CalculateCell132(&ctx, cell.get());
        if (std::string(c.path).empty())
            EXPECT_TRUE(ctx.calls.empty()) << "case " << i;
        else if (ctx.calls.size() != 1)
            ADD_FAILURE() << "case " << i << " wants " << c.path;
        else
            EXPECT_EQ(c.path, U8(ctx.calls[0].script)) << "case " << i;
        ++i;
    }
}

TEST_F(FoundationSupportBarTest, OneRunPerSideOnTheRealEngine)
{
    struct Case
    {
        int side; // 0 left, 1 right
        int type;
        const char* path;
        const char* name;
    };
    const Case cases[] = {{1, 131, "梁\\基础主梁\\支座负筋\\右支座负筋.js", "1.右支座负筋 1"},
                          {0, 132, "梁\\基础次梁\\支座负筋\\左支座负筋.js", "2.左支座负筋 1"}};
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = MakeBeam(c.type, {Span(), Span(), Span()});
        ctx.runScripts = true;
        std::unique_ptr<SB> analysis;
        std::unique_ptr<SB::CSupportCell> cell;
        if (c.side == 0)
        {
            analysis = std::make_unique<CPF_JCZLIANG_ZZZFJAnalyse>();
            cell = std::make_unique<CPF_JCZLIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>();
        }
        else
        {
            analysis = std::make_unique<CPF_JCZLIANG_YZZFJAnalyse>();
            cell = std::make_unique<CPF_JCZLIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>();
        }
        cell->SetSpan(c.side == 0 ? 1 : 0);
        cell->SetRow(1);
        cell->SetCount(2);
        cell->SetText(L"C25");
        cell->ParseDiameter();
        cell->m_nExtension = 2000;
        (c.side == 0 ? cell->m_strLeftEndFlag : cell->m_strRightEndFlag) = L"2";
        if (c.type == 131)
            analysis->CalculateCell131(&ctx, cell.get());
        else
            analysis->CalculateCell132(&ctx, cell.get());
        ASSERT_EQ(1u, ctx.calls.size()) << c.type;
        EXPECT_EQ(c.path, U8(ctx.calls[0].script)) << c.type;
        NDataModelDataSet& rows = m_access->m_result;
        ASSERT_EQ(1, rows.GetRowCount()) << c.type;
        // The fixture script: the extension into the span and a 12d bend into the support.
        EXPECT_EQ(2000 + 12 * 25, numbertext::Integer(rows.GetAsString(L"CD", 1))) << c.type;
        EXPECT_EQ(2, numbertext::Integer(rows.GetAsString(L"GS", 1))) << c.type;
        EXPECT_EQ(c.name, U8(rows.GetAsString(L"GJLB", 1))) << c.type;
    }
}

TEST_F(FoundationSupportBarTest, SecondaryBeamsReadTheCapAtTheRunsOwnEnd)
{
    // A right run over spans 0 to 1 read in span 0: the cap of span 1 counts for 132, that of span 0 for 131.
    std::vector<SpanRow> spans = {Span(), Span({{L"yzzType", L"4"}}), Span()};
    RecordingBeamContext& ctx = MakeBeam(132, spans);
    CPF_JCZLIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell cell;
    cell.SetSpan(0);
    cell.SetLastSpan(1);
    cell.SetRow(1);
    EXPECT_EQ("梁\\基础主梁\\支座负筋\\右支座负筋.js", U8(SB::ChooseScript132(&ctx, &cell)));
    EXPECT_EQ("梁\\基础主梁\\支座负筋\\右支座负筋.js", U8(SB::ChooseScript131(&ctx, &cell)));
    cell.m_strRightEndFlag = L"1";
    EXPECT_EQ("梁\\基础主梁\\支座负筋\\右支座负筋.js", U8(SB::ChooseScript132(&ctx, &cell)));
    EXPECT_EQ("梁\\基础主梁\\支座负筋\\中间跨支座负筋.js", U8(SB::ChooseScript131(&ctx, &cell)));
}

} // namespace
