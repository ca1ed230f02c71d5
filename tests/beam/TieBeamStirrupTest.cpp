// Stirrups of foundation tie beams: the chains chosen by the supports and
// "zzkj", the span position and spacing class, and the anchorages into the
// pile cap taken from the copied longitudinal runs.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "BeamFixture.h"
#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_GJAnalyse.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;
typedef std::vector<std::wstring> Scripts;

const std::wstring kTie = L"梁\\基础连梁\\箍筋根数\\";
const std::wstring kOne = kTie + L"承台内有箍筋\\单跨\\";
const std::wstring kMany = kTie + L"承台内有箍筋\\多跨\\";
const std::wstring kLength = L"|梁\\框架梁\\箍筋\\长度\\";

// A three-leg stirrup: the outer piece and the single-leg tie.
Scripts Pieces(const std::wstring& count)
{
    return {count + kLength + L"外侧钢筋1#.js", count + kLength + L"单肢箍3#.js"};
}

SpanRow Span(const wchar_t* left, const wchar_t* right)
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"KJ", L""},    {L"zzzType", left}, {L"yzzType", right}};
}

void SetTemplate(CBizContext_PF_LIANG& ctx, const wchar_t* name, const wchar_t* value)
{
    if (!ctx.GetScriptParms().SetValue(name, value)) ctx.GetScriptParms().Add(name, value);
}

enum Spacing { Single, Dense1, Dense2, Neither };

void Fill(GJCell& cell, int span, Spacing spacing)
{
    cell.SetSpan(span);
    cell.SetText(L"C10");
    cell.ParseDiameter();
    cell.SetCount(1);
    cell.m_nDenseLegs = 3;
    cell.m_nDenseSpacing = 100;
    cell.m_nSpacing = spacing == Single || spacing == Neither ? 0 : 200;
    cell.m_nDenseSpacing2 = spacing == Dense2 || spacing == Neither ? 150 : 0;
}

const wchar_t* const kMsrcd =
    L"<DataSet><Row><Col name=\"parmname\">msrcd</Col><Col name=\"parmvalue\">LaE+100</Col></Row></DataSet>";

class TieBeamStirrupTest : public RecordingBeamFixture
{
protected:
    // The supports of every span as (left, right), "4" a pile cap.
    RecordingBeamContext& Beam(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& supports,
                               const wchar_t* zzkj = L"0")
    {
        std::vector<SpanRow> spans;
        for (const auto& s : supports) spans.push_back(Span(s.first, s.second));
        RecordingBeamContext& ctx = MakeBeam(144, spans);
        SetTemplate(ctx, L"zzkj", zzkj);
        ctx.GetScriptParms().Add(L"ldgz", L"10702")->SetInvalidMsg(kMsrcd);
        return ctx;
    }

    static Scripts Run(RecordingBeamContext& ctx, int span, Spacing spacing)
    {
        GJCell cell;
        Fill(cell, span, spacing);
        CPF_LIANG_GJAnalyse analysis;
        analysis.RunCell144(&ctx, &cell);
        Scripts out;
        for (const ScriptCall& c : ctx.calls) out.push_back(c.script.GetString());
        return out;
    }
};

TEST_F(TieBeamStirrupTest, ChainsBySupportsPositionAndSpacing)
{
    const auto none = std::make_pair(L"0", L"0"), both = std::make_pair(L"4", L"4"),
               left = std::make_pair(L"4", L"0"), right = std::make_pair(L"0", L"4");
    const struct
    {
        const char* what;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> supports;
        int span;
        Spacing spacing;
        const wchar_t* zzkj;
        Scripts expected;
    } cases[] = {
        {"T1", {none}, 0, Single, L"0", Pieces(kTie + L"单个间距.js")},
        {"T2", {none, none}, 1, Dense1, L"0", Pieces(kTie + L"加密根数已知1.js")},
        {"T3", {none}, 0, Dense2, L"0", Pieces(kTie + L"加密根数已知2.js")},
        {"zzkj 2 between caps", {both}, 0, Dense1, L"2", Pieces(kTie + L"加密根数已知1.js")},
        {"B1", {both}, 0, Dense2, L"0", Pieces(kOne + L"两端承台加密2.js")},
        {"B2", {both}, 0, Single, L"0", Pieces(kOne + L"单个间距两端承台.js")},
        {"B3", {both}, 0, Dense1, L"0", Pieces(kOne + L"两端端承台加密1.js")},
        {"B4 first", {both, both}, 0, Single, L"0", Pieces(kMany + L"首跨单间距两端承台.js")},
        {"B4 last", {both, both}, 1, Single, L"0", Pieces(kMany + L"尾跨单间距两端承台.js")},
        {"B4 middle", {both, both, both}, 1, Single, L"0", Pieces(kMany + L"两端中间跨单间距.js")},
        {"B5 first", {both, both, both}, 0, Dense1, L"0", Pieces(kMany + L"首跨加密1两端承台.js")},
        {"B5 last", {both, both, both}, 2, Dense1, L"0", Pieces(kMany + L"尾跨加密1两端承台.js")},
        {"B5 middle", {both, both, both}, 1, Dense1, L"0", Pieces(kMany + L"两端中间跨加密1.js")},
        {"B6 first", {both, both}, 0, Dense2, L"0", Pieces(kMany + L"首跨加密2两端承台.js")},
        {"B6 last", {both, both}, 1, Dense2, L"0", Pieces(kMany + L"尾跨加密2两端承台.js")},
        {"B6 middle", {both, both, both}, 1, Dense2, L"0", Pieces(kMany + L"两端中间跨加密2.js")},
        // One cap: the names follow the position, not the side of the cap.
        {"O1 first single", {left, none, none}, 0, Single, L"0", Pieces(kMany + L"首跨单间距右承台.js")},
        {"O1 first dense 1", {right, none}, 0, Dense1, L"0", Pieces(kMany + L"首跨加密1右承台.js")},
        {"O1 first dense 2", {left, none}, 0, Dense2, L"0", Pieces(kMany + L"首跨加密2右承台.js")},
        {"O1 middle single", {left, left, left}, 1, Single, L"0", Pieces(kMany + L"单个间距一端承台.js")},
        {"O1 middle dense 1", {none, right, none}, 1, Dense1, L"0", Pieces(kMany + L"一端承台加密1.js")},
        {"O1 middle dense 2", {none, left, none}, 1, Dense2, L"0", Pieces(kMany + L"一端承台加密2.js")},
        {"O1 last single", {left, left, left}, 2, Single, L"0", Pieces(kMany + L"尾跨单间距左承台.js")},
        {"O1 last dense 1", {none, right}, 1, Dense1, L"0", Pieces(kMany + L"尾跨加密1左承台.js")},
        {"O1 last dense 2", {none, left}, 1, Dense2, L"0", Pieces(kMany + L"尾跨加密2左承台.js")},
        {"O2 single", {left}, 0, Single, L"0", Pieces(kOne + L"单个间距一端承台.js")},
        {"O2 dense 1", {right}, 0, Dense1, L"0", Pieces(kOne + L"一端承台加密1.js")},
        {"O2 dense 2", {left}, 0, Dense2, L"0", Pieces(kOne + L"一端承台加密2.js")},
        {"support type other than 4", {std::make_pair(L"3", L"5")}, 0, Single, L"0", Pieces(kTie + L"单个间距.js")},
        {"no spacing class", {both}, 0, Neither, L"0", {}},
        {"no spacing class, plain chain", {none}, 0, Neither, L"0", {}},
    };
    for (const auto& c : cases) {
        RecordingBeamContext& ctx = Beam(c.supports, c.zzkj);
        EXPECT_EQ(c.expected, Run(ctx, c.span, c.spacing)) << c.what;
        // Only the pile-cap rules carry the anchorages into the cap.
        const bool cap = c.expected.size() != 0 && c.expected[0].find(L"承台内有箍筋") != std::wstring::npos;
        for (const ScriptCall& call : ctx.calls)
            EXPECT_EQ(cap, call.parms.GetParm(L"msrcd1") != nullptr) << c.what;
    }
}

TEST_F(TieBeamStirrupTest, FirstRowOfASpanIsNumberTwo)
{
    RecordingBeamContext& ctx = Beam({{L"4", L"4"}, {L"4", L"4"}});
    Run(ctx, 1, Single);
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ(L"2.箍筋 2", ctx.calls[0].parms.GetValue(L"GJLB"));
    EXPECT_EQ(L"2.箍筋 3", ctx.calls[1].parms.GetValue(L"GJLB"));
}

// ---- anchorages into the pile cap ----

class PileCapParmsTest : public RecordingBeamFixture
{
protected:
    template <class Cell, class Matrix>
    static void AddRun(Matrix& matrix, int first, int last, const wchar_t* text)
    {
        Cell* run = new Cell;
        run->SetSpan(first);
        run->SetLastSpan(last);
        run->SetCount(2);
        run->SetText(text);
        run->ParseDiameter();
        matrix.GetCells()->Add(run);
    }

    // The parameters AddPileCapParms gives a cell of span 0 of a two-span beam,
    // with the copies holding the runs the test adds to the four matrices.
    CParms Parms(const wchar_t* kind, const wchar_t* table, bool withRight = false)
    {
        // Anchorages 20d, and 25d above 25 mm: C20 400, C22 440, C25 500, C32 800.
        RecordingBeamContext& ctx = MakeBeam(144, {SpanRow{{L"JM", L"300*600"}}, SpanRow{{L"JM", L"300*600"}}},
                                             {{L"MG3", L"20*d"}, {L"MGB3", L"25*d"}});
        CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&ctx);
        CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix left(&ctx);
        CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix right(&ctx);
        CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix bottom(&ctx);
        AddRun<CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell>(top, 0, 1, kTopBar);
        AddRun<CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell>(top, 1, 1, kLargest); // not over span 0
        AddRun<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 0, 0, kLeftBar);
        AddRun<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 0, 0, L"32"); // no grade letter
        if (withRight) AddRun<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>(right, 0, 0, kLargest);
        AddRun<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>(bottom, 0, 1, kBottomBar);
        CPF_LIANG_GJAnalyse analysis(top, left, right, bottom);
        GJCell cell;
        Fill(cell, 0, Single);
        CParms parms;
        if (kind) parms.Add(L"ldgz", kind)->SetInvalidMsg(table);
        analysis.AddPileCapParms(&cell, &ctx, parms);
        m_message = analysis.m_strErrorInfo;
        return parms;
    }

    static constexpr const wchar_t* kTopBar = L"C20";
    static constexpr const wchar_t* kLeftBar = L"C25";
    static constexpr const wchar_t* kBottomBar = L"C22";
    static constexpr const wchar_t* kLargest = L"C32";
    CString m_message;
};

TEST_F(PileCapParmsTest, MidSpanRowTakesTheLargerAnchorageOfEachSide)
{
    const CParms p = Parms(L"10702", kMsrcd);
    EXPECT_EQ(L"LaE+100", p.GetValue(L"msrcd"));
    EXPECT_EQ(L"500+100", p.GetValue(L"msrcd1"));
    EXPECT_EQ(L"400+100", p.GetValue(L"msrcd2")) << "no right-support run";
    EXPECT_EQ(nullptr, p.GetParm(L"dsrcd1"));

    const CParms withRight = Parms(L"10702", kMsrcd, true);
    EXPECT_EQ(L"800+100", withRight.GetValue(L"msrcd2"));
}

TEST_F(PileCapParmsTest, BottomRowsAndKinds)
{
    const wchar_t* const rows =
        L"<DataSet><Row><Col name=\"parmname\">dsrcd</Col><Col name=\"parmvalue\">La*2</Col></Row>"
        L"<Row><Col name=\"parmname\">cthd</Col><Col name=\"parmvalue\">800</Col></Row></DataSet>";
    const CParms p = Parms(L"10702", rows);
    EXPECT_EQ(L"440*2", p.GetValue(L"dsrcd1"));
    EXPECT_EQ(L"440*2", p.GetValue(L"dsrcd2"));
    EXPECT_EQ(nullptr, p.GetParm(L"msrcd1"));
    EXPECT_EQ(L"800", p.GetValue(L"cthd")) << "other rows are passed on";

    const CParms q = Parms(L"10703", rows);
    for (const wchar_t* name : {L"dsrcd1", L"dsrcd2", L"msrcd1", L"msrcd2"})
        EXPECT_EQ(L"440*2", q.GetValue(name)) << U(name);

    // Another kind only passes its rows on.
    const CParms other = Parms(L"10701", rows);
    EXPECT_EQ(L"La*2", other.GetValue(L"dsrcd"));
    EXPECT_EQ(nullptr, other.GetParm(L"dsrcd1"));
}

TEST_F(PileCapParmsTest, SecondRowOfTheSameNameKeepsTheMaxima)
{
    const wchar_t* const rows =
        L"<DataSet><Row><Col name=\"parmname\">msrcd</Col><Col name=\"parmvalue\">LaE+100</Col></Row>"
        L"<Row><Col name=\"parmname\">msrcd</Col><Col name=\"parmvalue\">LaE</Col></Row></DataSet>";
    const CParms p = Parms(L"10702", rows);
    EXPECT_EQ(L"500", p.GetValue(L"msrcd1"));
    EXPECT_EQ(L"400", p.GetValue(L"msrcd2"));
}

TEST_F(PileCapParmsTest, MissingOrBrokenTablesAddNothing)
{
    EXPECT_EQ(0, Parms(nullptr, L"").GetCount());
    EXPECT_EQ(1, Parms(L"10702", L"").GetCount()) << "a table without rows";

    EXPECT_EQ(1, Parms(L"10702", L"<DataSet><Row>").GetCount());
    EXPECT_EQ(L"承台参数ldgz的表格式不正确，承台内锚固参数未加入", m_message);

    const wchar_t* const unnamed =
        L"<DataSet><Row><Col name=\"parmvalue\">5</Col></Row>"
        L"<Row><Col name=\"parmname\">cthd</Col><Col name=\"parmvalue\">800</Col></Row></DataSet>";
    const CParms p = Parms(L"10702", unnamed);
    EXPECT_EQ(2, p.GetCount());
    EXPECT_EQ(L"800", p.GetValue(L"cthd"));
    EXPECT_EQ(L"承台参数ldgz有行缺少parmname，该行未加入", m_message);
}

} // namespace
