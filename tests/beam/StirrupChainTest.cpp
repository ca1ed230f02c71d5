// Which count and length scripts a stirrup cell runs, per chain: the frame and
// frame-supporting chains, the leg pieces, the flanged pieces and the
// additional stirrups of special sections.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "BeamFixture.h"
#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "tavrin/CCalcReport.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;
typedef std::vector<std::wstring> Scripts;

const std::wstring kCount = L"梁\\框架梁\\箍筋\\根数\\";
const std::wstring kRest = L"梁\\框架梁\\加腋箍筋\\除加腋部分箍筋根数\\";
const std::wstring kHaunchCount = L"梁\\框架梁\\加腋箍筋\\加腋箍筋根数\\";
const std::wstring kSupporting = L"梁\\框支梁\\";
const std::wstring kLength = L"梁\\框架梁\\箍筋\\长度\\";
const std::wstring kVariable = L"梁\\框架梁\\箍筋\\长度\\变截面\\";
const std::wstring kHaunchLength = L"梁\\框架梁\\加腋箍筋\\加腋箍筋长度\\";
const wchar_t* const kOuter = L"外侧钢筋1#.js";
const wchar_t* const kSingle = L"单肢箍3#.js";
const wchar_t* const kInner = L"内侧钢筋2#.js";
const wchar_t* const kInner4 = L"内侧钢筋4#.js";

// The runs of one count script with the pieces of one folder, in order.
Scripts Runs(const std::wstring& count, const std::wstring& folder, std::initializer_list<const wchar_t*> pieces)
{
    Scripts out;
    for (const wchar_t* p : pieces) out.push_back(count + L"|" + folder + p);
    return out;
}

// Two-leg runs of the plain chains.
Scripts Plain(const std::wstring& count) { return Runs(count, kLength, {kOuter}); }

Scripts operator+(Scripts a, const Scripts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

SpanRow Span(const wchar_t* jygj = L"")
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"YC", L"500"}, {L"YG", L"250"}, {L"jygj", jygj},
            {L"KJ", L""}};
}

SpanRow With(SpanRow row, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> cols)
{
    for (const auto& c : cols) row[c.first] = c.second;
    return row;
}

// The fields the chains read.
struct CellFields
{
    const wchar_t* cf;
    const wchar_t* vf;
    const wchar_t* pf;
    const wchar_t* st;
    int be, n1, n2;
    int n = 2, k = 0;
};

void Fill(GJCell& cell, const CellFields& s, int span)
{
    cell.SetSpan(span);
    cell.SetText(L"C10");
    cell.ParseDiameter();
    cell.SetCount(1);
    cell.m_strCantilever = s.cf;
    cell.m_strVariableHeight = s.vf;
    cell.m_strPlus = s.pf;
    cell.m_strSpacingType = s.st;
    cell.m_nBothEndsCantilever = s.be;
    cell.m_nKnownDenseCount = s.n1;
    cell.m_nKnownDenseCount2 = s.n2;
    cell.m_nDenseLegs = s.n;
    cell.m_nLegsType = s.k;
    cell.m_nDenseSpacing = 100;
    cell.m_nSpacing = 200;
}

struct ChainCase
{
    const char* what;
    const wchar_t* jygj; // the cell's span's haunch text
    CellFields cell;
    Scripts expected;
    int spans = 3;
    int span = 1;
    const wchar_t* haunchHeight = L"250"; // "YG" of the cell's span
};

void SetTemplate(CBizContext_PF_LIANG& ctx, const wchar_t* name, const wchar_t* value)
{
    if (!ctx.GetScriptParms().SetValue(name, value)) ctx.GetScriptParms().Add(name, value);
}

class StirrupChainTest : public RecordingBeamFixture
{
protected:
    // Runs step on the case's cell of a beam of type; the scripts it ran.
    Scripts Run(int type, const ChainCase& c, CPF_LIANG_GJAnalyse::CellStep step)
    {
        std::vector<SpanRow> spans(c.spans, Span());
        spans[c.span] = With(Span(c.jygj), {{L"YG", c.haunchHeight}});
        RecordingBeamContext& ctx = MakeBeam(type, spans);
        SetTemplate(ctx, L"JMLX", L"矩形");
        GJCell cell;
        Fill(cell, c.cell, c.span);
        CPF_LIANG_GJAnalyse analysis;
        (analysis.*step)(&ctx, &cell);
        Scripts out;
        for (const ScriptCall& call : ctx.calls) out.push_back(call.script.GetString());
        return out;
    }

    void Check(int type, CPF_LIANG_GJAnalyse::CellStep step, const std::vector<ChainCase>& cases)
    {
        for (const ChainCase& c : cases) EXPECT_EQ(c.expected, Run(type, c, step)) << c.what;
    }
};

const CellFields kInnerSpan = {L"0", L"0", L"0", L"2", 0, 0, 0};

TEST_F(StirrupChainTest, LegPiecesFollowLegsAndLegsType)
{
    const struct
    {
        int n, k;
        std::initializer_list<const wchar_t*> pieces;
    } cases[] = {
        {2, 0, {kOuter}},
        {3, 0, {kOuter, kSingle}},
        {4, 1, {kOuter, kInner}},
        {4, 2, {kInner}},
        {5, 1, {kOuter, kSingle, kInner}},
        {6, 3, {kOuter, kInner, kInner4}},
        {7, 0, {kOuter, kSingle, kInner}},
        {12, 0, {kInner}},
        {1, 0, {kSingle}},
    };
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = MakeBeam(111, {Span()});
        SetTemplate(ctx, L"JMLX", L"矩形");
        GJCell cell;
        CellFields fields = kInnerSpan;
        fields.n = c.n;
        fields.k = c.k;
        Fill(cell, fields, 0);
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.CalcStirrupPieces(&ctx, &cell, L"S.js"));
        Scripts got;
        for (const ScriptCall& call : ctx.calls) got.push_back(call.script.GetString());
        EXPECT_EQ(Runs(L"S.js", kLength, c.pieces), got) << c.n << "-" << c.k;
    }
}

TEST_F(StirrupChainTest, FoundationMainBeamChainByPosition)
{
    const std::wstring main = L"梁\\基础主梁\\箍筋\\";
    const std::wstring plain = main + L"非悬挑端\\";
    const std::wstring rest = L"梁\\基础主梁\\除加腋部分箍筋\\";
    const Scripts haunch1 = Runs(kHaunchCount + L"一端加腋根数.js", kHaunchLength, {kOuter});
    const Scripts haunch3 = Runs(kHaunchCount + L"两端加腋根数.js", kHaunchLength, {kOuter});
    Check(131, &CPF_LIANG_GJAnalyse::RunCell131,
          {
              {"J1", L"", {L"1", L"0", L"0", L"2", 0, 0, 0}, Plain(main + L"悬挑端根数.js"), 3, 0},
              // A three-span beam with C12@100/200(4): first, middle, last.
              {"J3 first", L"", kInnerSpan, Plain(plain + L"首跨根数.js"), 3, 0},
              {"J3 middle", L"", kInnerSpan, Plain(plain + L"中间跨根数.js"), 3, 1},
              {"J3 last", L"", kInnerSpan, Plain(plain + L"尾跨根数.js"), 3, 2},
              {"J2 single span", L"", {L"0", L"0", L"0", L"0", 0, 0, 0}, Plain(plain + L"单跨单个间距根数.js"), 1, 0},
              {"J4", L"", {L"0", L"0", L"0", L"2", 0, 6, 0}, Plain(plain + L"中间跨加密根数已知根数1.js")},
              {"J5", L"", {L"0", L"0", L"0", L"2", 0, 6, 4}, Plain(plain + L"尾跨加密根数已知根数2.js"), 3, 2},
              {"J6", L"", {L"0", L"0", L"1", L"0", 0, 0, 0}, Plain(plain + L"首跨加密部分根数.js"), 3, 0},
              {"J7", L"", {L"0", L"0", L"1", L"1", 0, 0, 0}, Plain(kCount + L"非加密根数.js")},
              {"variable-height cantilever: its own pieces only", L"", {L"1", L"1", L"0", L"2", 0, 0, 0, 3},
               Runs(main + L"悬挑端根数.js", kVariable, {kOuter, kSingle}), 3, 0},
              {"no rule", L"", {L"0", L"0", L"0", L"1", 0, 0, 0}, {}},
              {"JH1", L"2C16|2C16", {L"1", L"0", L"0", L"2", 0, 0, 0}, haunch3 + Plain(rest + L"悬挑端根数.js"), 3, 0},
              {"JH2", L"|2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch1 + Plain(rest + L"一端加腋\\一端加腋中间跨单个间距根数.js")},
              {"JH3", L"2C16", kInnerSpan, haunch1 + Plain(rest + L"一端加腋\\一端加腋中间跨根数.js")},
              // Either end with only the first dense count known: the left-end script.
              {"JH4 right haunch", L"|2C16", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch1 + Plain(rest + L"一端加腋\\左端加腋\\左端加腋加密根数已知中间跨根数1.js")},
              {"JH5", L"2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(rest + L"一端加腋\\左端加腋\\左端加腋加密根数已知尾跨根数2.js"), 3, 2},
              {"JH6 first span, right haunch", L"|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(rest + L"一端加腋\\右端加腋\\右端加腋加密根数已知首跨根数2.js"), 3, 0},
              {"JH7", L"2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch1 + Plain(rest + L"一端加腋\\一端加腋中间跨加密根数.js")},
              {"JH8", L"|2C16", {L"0", L"0", L"1", L"1", 0, 0, 0}, haunch1 + Plain(kCount + L"非加密根数.js")},
              {"JH9", L"2C16|2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch3 + Plain(rest + L"两端加腋\\两端加腋单跨单个间距根数.js"), 1, 0},
              {"JH10", L"2C16|2C16", kInnerSpan, haunch3 + Plain(rest + L"两端加腋\\两端加腋中间跨根数.js")},
              {"JH11", L"2C16|2C16", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch3 + Plain(rest + L"两端加腋\\两端加腋加密根数已知中间跨根数1.js")},
              {"JH12", L"2C16|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch3 + Plain(rest + L"两端加腋\\两端加腋加密根数已知首跨根数2.js"), 3, 0},
              {"JH13", L"2C16|2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch3 + Plain(rest + L"两端加腋\\两端加腋尾跨加密根数.js"), 3, 2},
              {"JH14", L"2C16|2C16", {L"0", L"0", L"1", L"1", 0, 0, 0}, haunch3 + Plain(kCount + L"非加密根数.js")},
          });
    // The other-stirrup pass counts with the same rows, count script only.
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(L"|2C16"), Span()});
    GJCell cell;
    Fill(cell, {L"0", L"0", L"0", L"2", 0, 6, 4}, 1);
    CPF_LIANG_GJAnalyse analysis;
    CString script;
    EXPECT_EQ(1, analysis.ChooseOtherStirrupCountScript131(&ctx, &cell, script));
    EXPECT_EQ(rest + L"一端加腋\\右端加腋\\右端加腋加密根数已知中间跨根数2.js", std::wstring(script.GetString()));
    EXPECT_TRUE(ctx.calls.empty());
    Fill(cell, {L"0", L"0", L"0", L"1", 0, 0, 0}, 1);
    EXPECT_EQ(0, analysis.ChooseOtherStirrupCountScript131(&ctx, &cell, script));
    EXPECT_TRUE(script.IsEmpty());
}

TEST_F(StirrupChainTest, FrameChain)
{
    const Scripts haunch1 = Runs(kHaunchCount + L"一端加腋根数.js", kHaunchLength, {kOuter});
    const Scripts haunch3 = Runs(kHaunchCount + L"两端加腋根数.js", kHaunchLength, {kOuter});
    Check(111, &CPF_LIANG_GJAnalyse::RunCell,
          {
              {"F1 both free ends, no leading count", L"", {L"1", L"0", L"0", L"2", 1, 0, 0},
               Plain(kCount + L"非悬挑端根数.js"), 1, 0},
              {"F1 both free ends, leading count", L"", {L"1", L"0", L"0", L"2", 1, 8, 0},
               Plain(kCount + L"悬挑端根数.js"), 1, 0},
              {"F1 cantilever", L"", {L"1", L"0", L"0", L"2", 0, 0, 0}, Plain(kCount + L"悬挑端根数.js"), 3, 0},
              {"F2", L"", {L"0", L"0", L"0", L"0", 0, 0, 0}, Plain(kCount + L"非悬挑端单个间距根数.js")},
              {"F3 (4-2): inner piece only", L"", {L"0", L"0", L"0", L"2", 0, 0, 0, 4, 2},
               Runs(kCount + L"非悬挑端根数.js", kLength, {kInner})},
              {"F4", L"", {L"0", L"0", L"0", L"2", 0, 6, 0}, Plain(kCount + L"加密根数已知非悬挑端根数1.js")},
              {"F5", L"", {L"0", L"0", L"0", L"2", 0, 6, 4}, Plain(kCount + L"加密根数已知非悬挑端根数2.js")},
              {"F6", L"", {L"0", L"0", L"1", L"0", 0, 0, 0}, Plain(kCount + L"加密根数.js")},
              {"F7", L"", {L"0", L"0", L"1", L"1", 0, 0, 0}, Plain(kCount + L"非加密根数.js")},
              {"variable-height cantilever: its own pieces, nothing from F1", L"",
               {L"1", L"1", L"0", L"2", 0, 0, 0, 3}, Runs(kCount + L"悬挑端根数.js", kVariable, {kOuter, kSingle}),
               3, 0},
              {"no rule", L"", {L"0", L"0", L"0", L"1", 0, 0, 0}, {}},
              {"one-end haunch: haunch stirrups, then H3", L"2C16", kInnerSpan,
               haunch1 + Plain(kRest + L"一端加腋非悬挑端根数.js")},
              {"H1", L"2C16|2C16", {L"1", L"0", L"0", L"2", 0, 0, 0},
               haunch3 + Plain(kRest + L"除加腋部分悬挑端根数.js"), 3, 0},
              {"H2", L"|2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch1 + Plain(kRest + L"一端加腋单个间距根数.js")},
              {"H4", L"|2C16", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch1 + Plain(kRest + L"一端加腋加密根数已知非悬挑端根数1.js")},
              {"H5", L"2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(kRest + L"左端加腋加密根数已知非悬挑端根数2.js")},
              {"H6", L"|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(kRest + L"右端加腋加密根数已知非悬挑端根数2.js")},
              {"H7", L"2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch1 + Plain(kRest + L"一端加腋加密部分根数.js")},
              {"H8", L"|2C16", {L"0", L"0", L"1", L"1", 0, 0, 0}, haunch1 + Plain(kCount + L"非加密根数.js")},
              {"H9", L"2C16|2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch3 + Plain(kRest + L"两端加腋单个间距根数.js")},
              {"H10 of a text the haunch check refuses", L"2C16|", kInnerSpan,
               haunch3 + Plain(kRest + L"两端加腋非悬挑端根数.js")},
              {"H11", L"|", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch3 + Plain(kRest + L"两端加腋加密根数已知非悬挑端根数1.js")},
              {"H12", L"2C16|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch3 + Plain(kRest + L"两端加腋加密根数已知非悬挑端根数2.js")},
              {"H13", L"2C16|2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch3 + Plain(kRest + L"两端加腋加密部分根数.js")},
              {"H14", L"2C16|2C16", {L"0", L"0", L"1", L"1", 0, 0, 0}, haunch3 + Plain(kCount + L"非加密根数.js")},
              {"variable-height cantilever with a haunch", L"2C16", {L"1", L"1", L"0", L"2", 0, 0, 0},
               haunch1 + Runs(kRest + L"除加腋部分悬挑端根数.js", kVariable, {kOuter}), 3, 0},
              {"a haunch without its sizes counts the span all along", L"2C16", kInnerSpan,
               Plain(kCount + L"非悬挑端根数.js"), 3, 1, L"0"},
              {"haunch stirrups alone when no rule takes the rest", L"2C16|2C16", {L"0", L"0", L"0", L"1", 0, 0, 0},
               haunch3},
          });
}

TEST_F(StirrupChainTest, FrameSupportingChain)
{
    const Scripts haunch1 = Runs(kHaunchCount + L"一端加腋根数.js", kHaunchLength, {kOuter});
    const Scripts haunch3 = Runs(kHaunchCount + L"两端加腋根数.js", kHaunchLength, {kOuter});
    const std::wstring kRestOwn = kSupporting + L"除加腋部分箍筋根数\\";
    Check(113, &CPF_LIANG_GJAnalyse::RunCell113,
          {
              {"F1", L"", {L"1", L"0", L"0", L"2", 0, 0, 0}, Plain(kCount + L"悬挑端根数.js"), 3, 0},
              {"F2", L"", {L"0", L"0", L"0", L"0", 0, 0, 0}, Plain(kCount + L"非悬挑端单个间距根数.js")},
              {"K1", L"", kInnerSpan, Plain(kSupporting + L"箍筋\\非悬挑端根数.js")},
              {"K2", L"", {L"0", L"0", L"0", L"2", 0, 6, 0}, Plain(kCount + L"加密根数已知非悬挑端根数1.js")},
              {"K3", L"", {L"0", L"0", L"0", L"2", 0, 6, 4}, Plain(kCount + L"加密根数已知非悬挑端根数2.js")},
              {"K4", L"", {L"0", L"0", L"1", L"0", 0, 0, 0}, Plain(kSupporting + L"箍筋\\加密部分根数.js")},
              {"K5", L"", {L"0", L"0", L"1", L"1", 0, 0, 0}, Plain(kSupporting + L"箍筋\\非加密部分根数.js")},
              {"H1", L"2C16", {L"1", L"0", L"0", L"2", 0, 0, 0},
               haunch1 + Plain(kRest + L"除加腋部分悬挑端根数.js"), 3, 0},
              {"H2", L"2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch1 + Plain(kRest + L"一端加腋单个间距根数.js")},
              {"KH1", L"|2C16", kInnerSpan, haunch1 + Plain(kRestOwn + L"一端加腋非悬挑端根数.js")},
              {"KH2", L"2C16", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch1 + Plain(kRest + L"一端加腋加密根数已知非悬挑端根数1.js")},
              {"KH3", L"2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(kRest + L"左端加腋加密根数已知非悬挑端根数2.js")},
              {"KH4", L"|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch1 + Plain(kRest + L"右端加腋加密根数已知非悬挑端根数2.js")},
              {"KH5", L"2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch1 + Plain(kRestOwn + L"一端加腋加密部分根数.js")},
              {"KH6", L"2C16", {L"0", L"0", L"1", L"1", 0, 0, 0},
               haunch1 + Plain(kSupporting + L"箍筋\\非加密部分根数.js")},
              {"H9", L"2C16|2C16", {L"0", L"0", L"0", L"0", 0, 0, 0},
               haunch3 + Plain(kRest + L"两端加腋单个间距根数.js")},
              {"KH7", L"2C16|2C16", kInnerSpan, haunch3 + Plain(kRestOwn + L"两端加腋非悬挑端根数.js")},
              {"KH8", L"2C16|2C16", {L"0", L"0", L"0", L"2", 0, 6, 0},
               haunch3 + Plain(kRest + L"两端加腋加密根数已知非悬挑端根数1.js")},
              {"KH9", L"2C16|2C16", {L"0", L"0", L"0", L"2", 0, 6, 4},
               haunch3 + Plain(kRest + L"两端加腋加密根数已知非悬挑端根数2.js")},
              {"KH10", L"2C16|2C16", {L"0", L"0", L"1", L"0", 0, 0, 0},
               haunch3 + Plain(kRestOwn + L"两端加腋加密部分根数.js")},
              {"KH11", L"2C16|2C16", {L"0", L"0", L"1", L"1", 0, 0, 0},
               haunch3 + Plain(kSupporting + L"箍筋\\非加密部分根数.js")},
              {"no rule", L"", {L"0", L"0", L"0", L"1", 0, 0, 0}, {}},
          });
}

// ---- through the stirrup pass: the flags come from the beam ----

class StirrupPassTest : public StirrupChainTest
{
protected:
    Scripts Pass(const std::vector<SpanRow>& spans, int type = 111)
    {
        RecordingBeamContext& ctx = MakeBeam(type, spans);
        SetTemplate(ctx, L"JMLX", L"矩形");
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        Scripts out;
        for (const ScriptCall& call : ctx.calls) out.push_back(call.script.GetString());
        return out;
    }

};

TEST_F(StirrupPassTest, TextsOfTheBeamReachTheirRules)
{
    // A (4-2) stirrup on an inner span: F3 and the inner piece alone.
    EXPECT_EQ(Runs(kCount + L"非悬挑端根数.js", kLength, {kInner}),
              Pass({Span(), With(Span(), {{L"KJ", L"C10@100/200(4-2)"}}), Span()}));
    // Two cells of a "+" text.
    EXPECT_EQ(Plain(kCount + L"加密根数.js") + Plain(kCount + L"非加密根数.js"),
              Pass({Span(), With(Span(), {{L"KJ", L"C10@100(2)+C10@200(2)"}}), Span()}));
    // One span free at both ends, with and without a leading count.
    const SpanRow bothFree = With(Span(), {{L"A1", L"(1500)"}, {L"A4", L"(1500)"}});
    EXPECT_EQ(Plain(kCount + L"非悬挑端根数.js"), Pass({With(bothFree, {{L"KJ", L"C10@100/200(2)"}})}));
    EXPECT_EQ(Plain(kCount + L"悬挑端根数.js"), Pass({With(bothFree, {{L"KJ", L"8C10@100/200(2)"}})}));
}

// ---- flanged sections ----

const wchar_t* const kFlanges =
    L"002|<DataSet><Row><Col name=\"parmName\">YBWSCD</Col><Col name=\"ParmValue\">450</Col></Row>"
    L"<Row><Col name=\"parmName\">YBWSGD</Col><Col name=\"ParmValue\">120</Col></Row></DataSet>";

struct SeenRun
{
    std::wstring script;
    std::wstring bb, hb;
    bool operator==(const SeenRun& o) const { return script == o.script && bb == o.bb && hb == o.hb; }
};

std::ostream& operator<<(std::ostream& os, const SeenRun& r)
{
    return os << CString(r.script.c_str()).ToUtf8() << " Bb=" << CString(r.bb.c_str()).ToUtf8()
              << " Hb=" << CString(r.hb.c_str()).ToUtf8();
}

class FlangedStirrupTest : public StirrupChainTest
{
protected:
    std::vector<SeenRun> RunShape(const wchar_t* shape, int n, int k)
    {
        SpanRow span = Span();
        span[L"jmlxnr"] = kFlanges;
        RecordingBeamContext& ctx = MakeBeam(111, {span});
        SetTemplate(ctx, L"JMLX", shape);
        GJCell cell;
        CellFields fields = kInnerSpan;
        fields.n = n;
        fields.k = k;
        Fill(cell, fields, 0);
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.CalcStirrupPieces(&ctx, &cell, L"S.js"));
        std::vector<SeenRun> out;
        for (const ScriptCall& c : ctx.calls)
            out.push_back({c.script.GetString(), c.parms.GetValue(L"Bb").GetString(),
                           c.parms.GetValue(L"Hb").GetString()});
        return out;
    }
};

TEST_F(FlangedStirrupTest, EachPassSeesItsOwnSizes)
{
    const std::wstring outer = L"S.js|" + kLength + kOuter, inner = L"S.js|" + kLength + kInner,
                       single = L"S.js|" + kLength + kSingle;
    // T: pass 1 with the flange sizes, pass 2 with the span's own.
    EXPECT_EQ((std::vector<SeenRun>{{outer, L"450", L"120"},
                                    {inner, L"450", L"120"},
                                    {outer, L"300", L"600"},
                                    {inner, L"300", L"600"}}),
              RunShape(L"T形", 4, 1));
    // L1 with more than two legs: pass 1 the flange length as width (the
    // single leg the width as height), pass 2 the flange height as height.
    EXPECT_EQ((std::vector<SeenRun>{{outer, L"450", L"600"},
                                    {single, L"300", L"300"},
                                    {inner, L"450", L"600"},
                                    {outer, L"300", L"120"},
                                    {single, L"300", L"600"},
                                    {inner, L"300", L"120"}}),
              RunShape(L"L形1", 5, 1));
    EXPECT_EQ((std::vector<SeenRun>{{L"S.js|梁\\异形梁\\箍筋L形1.js", L"300", L"600"}}), RunShape(L"L形1", 2, 0));
    EXPECT_EQ((std::vector<SeenRun>{{L"S.js|梁\\异形梁\\附加箍筋4.js", L"300", L"600"}}), RunShape(L"花篮形4", 4, 1));
}

TEST_F(FlangedStirrupTest, SpecialSectionShapesWriteAdditionalStirrups)
{
    const struct
    {
        const wchar_t* shape;
        const wchar_t* length; // null: no run
    } cases[] = {
        {L"花篮形1", L"附加箍筋1.js"}, {L"花篮形2", L"附加箍筋2.js"}, {L"花篮形3", L"附加箍筋3.js"},
        {L"单侧花篮形1", L"附加箍筋5.js"}, {L"单侧花篮形2", L"附加箍筋6.js"}, {L"倒T型", L"附加箍筋7.js"},
        {L"L形2", L"附加箍筋8.js"},   {L"T形", nullptr},
    };
    const wchar_t* const kSection =
        L"002|<DataSet><Row><Col name=\"parmName\">HLFJJ</Col><Col name=\"ParmValue\">C10@200</Col></Row></DataSet>";
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = MakeBeam(111, {Span(), With(Span(), {{L"jmlxnr", kSection}}), Span()});
        SetTemplate(ctx, L"JMLX", c.shape);
        CPF_LIANG_GJAnalyse analysis;
        analysis.CalculateSpecialSection(&ctx);
        if (!c.length) {
            EXPECT_TRUE(ctx.calls.empty());
            continue;
        }
        ASSERT_EQ(1u, ctx.calls.size()) << U(c.shape);
        EXPECT_EQ(kCount + L"非悬挑端单个间距根数.js|梁\\异形梁\\" + c.length, ctx.calls[0].script.GetString());
        EXPECT_EQ(L"2.附加箍筋 1", ctx.calls[0].parms.GetValue(L"GJLB"));
    }
    RecordingBeamContext& rect = MakeBeam(111, {With(Span(), {{L"jmlxnr", kSection}})});
    SetTemplate(rect, L"JMLX", L"矩形");
    CPF_LIANG_GJAnalyse analysis;
    EXPECT_EQ(0, analysis.CalculateSpecialSection(&rect));
    EXPECT_TRUE(rect.calls.empty());
}

// A section's additional stirrups are read as a span's: a text in no stirrup
// form, or a count alone that no chain takes, is reported with the way down
// to it and runs nothing; an empty one holds none. A part the cells hand no
// chain is named with that way down, and the text runs.
TEST_F(FlangedStirrupTest, SpecialSectionTextsNoChainTakesAreReported)
{
    const struct
    {
        const wchar_t* hlfjj;
        const char* says;  // null: nothing said
        const char* named; // null: nothing named
    } cases[] = {
        {L"C10@2OO", "input row 2, jmlxnr HLFJJ = \"C10@2OO\": 第2跨，附加箍筋格式不正确", nullptr},
        {L"C10@200abc", "input row 2, jmlxnr HLFJJ = \"C10@200abc\": 第2跨，附加箍筋格式不正确", nullptr},
        {L"20C10",
         "input row 2, jmlxnr HLFJJ = \"20C10\": no rule of its bar takes a count without a spacing: the bar is left out",
         nullptr},
        // A count beside one spacing reaches the chains (jmgs); legs after the
        // second spacing where the first has its own reach none.
        {L"2C10@200(2)", nullptr, nullptr},
        {L"C10@100(4)/200(2)", nullptr,
         "input row 2, jmlxnr HLFJJ = \"C10@100(4)/200(2)\": the leg count (2) after the second spacing is not read by "
         "this item"},
        {L"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::wstring section =
            std::wstring(L"002|<DataSet><Row><Col name=\"parmName\">HLFJJ</Col><Col name=\"ParmValue\">") + c.hlfjj +
            L"</Col></Row></DataSet>";
        RecordingBeamContext& ctx = MakeBeam(111, {Span(), With(Span(), {{L"jmlxnr", section.c_str()}}), Span()});
        SetTemplate(ctx, L"JMLX", L"花篮形1");
        CCalcReport::Instance()->Reset();
        CPF_LIANG_GJAnalyse analysis;
        analysis.CalculateSpecialSection(&ctx);
        const std::vector<CString>& named = CCalcReport::Instance()->GetUnread();
        EXPECT_EQ(c.named ? 1u : 0u, named.size()) << U(c.hlfjj);
        if (c.named && !named.empty()) {
            EXPECT_EQ(c.named, named[0].ToUtf8());
        }
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        if (!c.says) {
            EXPECT_TRUE(said.empty()) << U(c.hlfjj);
            EXPECT_EQ(*c.hlfjj != 0, !ctx.calls.empty()) << U(c.hlfjj);
            continue;
        }
        EXPECT_TRUE(ctx.calls.empty()) << U(c.hlfjj);
        ASSERT_EQ(1u, said.size()) << U(c.hlfjj);
        EXPECT_EQ(c.says, said[0].ToUtf8());
    }
}

TEST_F(FlangedStirrupTest, FoundationMainBeamSpecialSectionsTakeTheJRulesWhateverTheHaunch)
{
    // A single spacing takes J2 by span position, also on a span with a haunch.
    const wchar_t* const kSection =
        L"002|<DataSet><Row><Col name=\"parmName\">HLFJJ</Col><Col name=\"ParmValue\">C10@200</Col></Row></DataSet>";
    const std::wstring plain = L"梁\\基础主梁\\箍筋\\非悬挑端\\";
    const struct
    {
        const wchar_t* shape;
        Scripts scripts;
    } cases[] = {
        {L"花篮形1",
         {plain + L"首跨单个间距根数.js|梁\\异形梁\\附加箍筋1.js", plain + L"中间跨单个间距根数.js|梁\\异形梁\\附加箍筋1.js"}},
        {L"矩形", {}},
    };
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = MakeBeam(
            131, {With(Span(), {{L"jmlxnr", kSection}}), With(Span(L"2C16"), {{L"jmlxnr", kSection}}), Span()});
        SetTemplate(ctx, L"JMLX", c.shape);
        CPF_LIANG_GJAnalyse analysis;
        analysis.CalculateSpecialSection131(&ctx);
        Scripts got;
        std::vector<std::wstring> names;
        for (const ScriptCall& call : ctx.calls) {
            got.push_back(call.script.GetString());
            names.push_back(call.parms.GetValue(L"GJLB").GetString());
        }
        EXPECT_EQ(c.scripts, got) << U(c.shape);
        if (!c.scripts.empty()) {
            EXPECT_EQ((std::vector<std::wstring>{L"1.附加箍筋 1", L"2.附加箍筋 1"}), names);
        }
    }
}

TEST_F(StirrupChainTest, FrameSupportingSpecialSectionsTakeTheKRulesOnlyWithoutHaunch)
{
    const Scripts extra1 = {kSupporting + L"箍筋\\非悬挑端根数.js|梁\\异形梁\\附加箍筋1.js"};
    for (const auto& c : {std::make_pair(L"", extra1), std::make_pair(L"2C16", Scripts{})}) {
        std::vector<SpanRow> spans(3, Span());
        spans[1] = Span(c.first);
        RecordingBeamContext& ctx = MakeBeam(113, spans);
        SetTemplate(ctx, L"JMLX", L"花篮形1");
        GJCell cell;
        Fill(cell, kInnerSpan, 1);
        CPF_LIANG_GJAnalyse analysis;
        analysis.RunSpecialSectionCell113(&ctx, &cell);
        Scripts got;
        for (const ScriptCall& call : ctx.calls) got.push_back(call.script.GetString());
        EXPECT_EQ(c.second, got) << U(c.first);
    }
}

} // namespace
