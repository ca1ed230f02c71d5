// Foundation beams' bottom runs: the matrix read from the notation, the
// parameters a run's script receives, the joins with the support bars, the
// section codes at width changes, and the rule chains of both beam types.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "support/MemoryBeamAccess.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_JCZLIANG_KZJAnalyse JK;
typedef JK::CLIANG_KZJMatrixCell MidRun;
typedef JK::CLIANG_KZJMatrix MidMatrix;
typedef CPF_LIANG_Analyse::CLIANG_MatrixCell BarRun;

std::string U8(const CString& s) { return s.ToUtf8(); }

// A span of axis kc and section jm with supports 150 + 150; extra columns on top.
SpanRow Span(const wchar_t* kc = L"6000", const wchar_t* jm = L"300*600", SpanRow extra = {})
{
    SpanRow row = {{L"KC", kc},         {L"JM", jm},       {L"A1", L"150"},     {L"A2", L"150"},   {L"A3", L"150"},
                   {L"A4", L"150"},     {L"BG", L"0"},     {L"jd", L"0"},       {L"zzzType", L""}, {L"yzzType", L""},
                   {L"leftwidth", L""}, {L"SBKZGJ", L""},  {L"SBZZZGJ", L""},   {L"SBYZZGJ", L""}, {L"XBGJ", L""}};
    for (const auto& e : extra) row[e.first] = e.second;
    return row;
}

// A matrix of runs the test makes, owning them.
struct Support : CPF_LIANG_Analyse::CLIANG_Matrix
{
    explicit Support(CBizContext_PF_LIANG* c) : CLIANG_Matrix(c) {}
    ~Support() override
    {
        for (BarRun* r : cells) delete r;
    }
    CPF_LIANG_Analyse::CellArray* GetCells() override { return &cells; }
    BarRun* Add(int span, int count, const wchar_t* text = L"C25", int row = 1)
    {
        BarRun* r = new BarRun;
        r->SetSpan(span);
        r->SetCount(count);
        r->SetText(text);
        r->SetRow(row);
        r->ParseDiameter();
        cells.Add(r);
        return r;
    }
    CPF_LIANG_Analyse::CellArray cells;
};

MidRun* AddMid(MidMatrix& m, int first, int last, int count, const wchar_t* text = L"C25", int row = 1)
{
    MidRun* r = new MidRun;
    r->SetSpan(first);
    r->SetLastSpan(last);
    r->SetCount(count);
    r->SetText(text);
    r->SetRow(row);
    r->ParseDiameter();
    m.m_Cells.Add(r);
    return r;
}

// "first-last:count text rRow W LF RF" of every run.
std::vector<std::string> Describe(CPF_LIANG_Analyse::CellArray& cells)
{
    std::vector<std::string> out;
    for (BarRun* r : cells)
    {
        CString s;
        s.Format(L"%d-%d:%d%s r%d %s %s%s", r->GetFirstSpan(), r->GetLastSpan(), r->GetCount(), r->GetText().GetString(),
                 r->GetRow(), r->m_strWidthLetter.GetString(), r->m_strLeftEndFlag.GetString(),
                 r->m_strRightEndFlag.GetString());
        out.push_back(s.ToUtf8());
    }
    return out;
}

class FoundationMidSpanTest : public RecordingBeamFixture
{
};

// ---------------------------------------------------------------- matrix

TEST_F(FoundationMidSpanTest, SpanTextsBecomeRuns)
{
    struct Case
    {
        std::vector<std::wstring> texts; // "SBKZGJ" per span
        const wchar_t* xbtcj;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        // The last group written is row 1.
        {{L"2C25/4C25", L""}, L"", {"0-0:2C25 r2 Z 22", "0-0:4C25 r1 Z 22"}},
        // A number and hyphen before an item is read and not used.
        {{L"3-4C25", L"4C25"}, L"", {"0-0:4C25 r1 Z 22", "1-1:4C25 r1 Z 22"}},
        {{L"", L""}, L"", {}},
        // Two equal items of one span are one run.
        {{L"4C25+4C25", L""}, L"", {"0-0:8C25 r1 Z 22"}},
        // An empty span reads the bottom through bars.
        {{L"", L"2C20+4C25"}, L"2C20", {"0-0:2C20 r1 Z 22", "1-1:2C20 r1 Z 22", "1-1:4C25 r1 Z 22"}},
    };
    for (const Case& c : cases)
    {
        std::vector<SpanRow> spans;
        for (const std::wstring& t : c.texts) spans.push_back(Span(L"6000", L"300*600", {{L"SBKZGJ", t}}));
        RecordingBeamContext& ctx = MakeBeam(131, spans, {{L"xbtcj", c.xbtcj}});
        JK analysis;
        std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> m(analysis.BuildMatrix(&ctx));
        ASSERT_TRUE(m);
        EXPECT_EQ(c.runs, Describe(*m->GetCells()));
    }
}

TEST_F(FoundationMidSpanTest, NotationErrorNumbersSpansByTheirInputRowsAsFrameBeamsDo)
{
    const std::vector<SpanRow> spans = {Span(), Span(L"6000", L"300*600", {{L"SBKZGJ", L"4X25"}})};
    RecordingBeamContext& ctx = MakeBeam(131, spans, {{L"xbtcj", L""}});
    JK foundation;
    EXPECT_EQ(nullptr, foundation.BuildMatrix(&ctx));
    EXPECT_EQ("第2跨，跨中筋格式不正确", U8(foundation.m_strErrorInfo));
    EXPECT_EQ(0, foundation.Calculate131(&ctx));
    EXPECT_TRUE(ctx.calls.empty());

    RecordingBeamContext& frame = MakeBeam(111, spans, {{L"stcj", L""}});
    CPF_LIANG_KZJAnalyse ordinary;
    EXPECT_EQ(0, ordinary.CheckNotation(&frame));
    EXPECT_EQ("第2跨，跨中筋格式不正确", U8(ordinary.m_strErrorInfo));
}

TEST_F(FoundationMidSpanTest, DuplicateRunsMergeOnlyWhenEverythingCompared)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()});
    struct Change
    {
        const char* what;
        void (*apply)(BarRun*);
    };
    const Change changes[] = {
        {"nothing", [](BarRun*) {}},
        {"row", [](BarRun* r) { r->SetRow(2); }},
        {"first span", [](BarRun* r) { r->SetFirstSpan(0); }},
        {"last span", [](BarRun* r) { r->SetLastSpan(2); }},
        {"text", [](BarRun* r) { r->SetText(L"C22"); }},
        {"row text", [](BarRun* r) { r->m_strRowText = L"2"; }},
        {"cantilever", [](BarRun* r) { r->m_strCantileverCode = L"1"; }},
        {"right flag", [](BarRun* r) { r->m_strRightEndFlag = L"1"; }},
        {"left flag", [](BarRun* r) { r->m_strLeftEndFlag = L"1"; }},
        {"width letter", [](BarRun* r) { r->m_strWidthLetter = L"C"; }},
        {"height letter", [](BarRun* r) { r->m_strHeightLetter = L"A"; }},
        {"end mask", [](BarRun* r) { r->m_uEndMask = 1; }},
    };
    for (const Change& change : changes)
    {
        MidMatrix m(&ctx);
        AddMid(m, 1, 1, 3);
        change.apply(AddMid(m, 1, 1, 4));
        m.MergeDuplicateRuns();
        const bool same = std::string(change.what) == "nothing";
        ASSERT_EQ(same ? 1 : 2, m.m_Cells.GetSize()) << change.what;
        EXPECT_EQ(same ? 7 : 3, m.m_Cells[0]->GetCount()) << change.what;
    }
}

TEST_F(FoundationMidSpanTest, FreeEndsLoseTheirJoinBitsAndRunsSortByFirstSpan)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()});
    MidMatrix m(&ctx);
    const wchar_t* codes[] = {L"0", L"1", L"2", L"3"};
    for (const wchar_t* code : codes)
    {
        MidRun* r = AddMid(m, 1, 1, 2);
        r->m_strCantileverCode = code;
        r->m_uEndMask = 3;
    }
    m.ClearCantileverEndMasks();
    EXPECT_EQ(3u, m.m_Cells[0]->m_uEndMask);
    EXPECT_EQ(2u, m.m_Cells[1]->m_uEndMask);
    EXPECT_EQ(1u, m.m_Cells[2]->m_uEndMask);
    EXPECT_EQ(0u, m.m_Cells[3]->m_uEndMask);

    MidMatrix s(&ctx);
    AddMid(s, 2, 2, 1);
    AddMid(s, 0, 1, 2);
    AddMid(s, 1, 1, 3);
    AddMid(s, 0, 2, 4);
    AddMid(s, 0, 1, 5); // same extent as the second
    s.SortByFirstSpan();
    std::vector<std::string> got = Describe(s.m_Cells);
    ASSERT_EQ(5u, got.size());
    EXPECT_EQ("0-2:4C25 r1 Z 22", got[0]);
    EXPECT_EQ("0-1", got[1].substr(0, 3));
    EXPECT_EQ("0-1", got[2].substr(0, 3));
    EXPECT_EQ("1-1:3C25 r1 Z 22", got[3]);
    EXPECT_EQ("2-2:1C25 r1 Z 22", got[4]);
}

// ---------------------------------------------------------------- parameters

TEST_F(FoundationMidSpanTest, ParametersNamesAndCounters)
{
    RecordingBeamContext& ctx =
        MakeBeam(131, {Span(L"6000"), Span(L"4000"), Span(L"5000")},
                 {{L"xbtcj", L""}, {L"jcsrcd1", L"Ln/3"}, {L"jcsrcd2", L"Ln*3"}, {L"fsbzmcd", L"500"}});
    MidMatrix m(&ctx);
    MidRun* first = AddMid(m, 0, 0, 2);
    MidRun* second = AddMid(m, 0, 0, 3, L"C22");
    MidRun* through = AddMid(m, 0, 2, 4);
    MidRun* last = AddMid(m, 2, 2, 2, L"C25", 2);
    CParms p1, p2, p3, p4;
    first->BuildParms(&ctx, p1);
    second->BuildParms(&ctx, p2);
    through->BuildParms(&ctx, p3);
    last->BuildParms(&ctx, p4);

    // "%2d" keeps its blank; each counter numbers the runs of its first span.
    EXPECT_EQ("1.跨中筋 1", U8(p1.GetValue(L"GJLB")));
    EXPECT_EQ("1.跨中筋 2", U8(p2.GetValue(L"GJLB")));
    EXPECT_EQ("1.下通长筋 1", U8(p3.GetValue(L"GJLB")));
    EXPECT_EQ("3.跨中筋 1", U8(p4.GetValue(L"GJLB")));

    // Spans outside the beam count 0.
    EXPECT_EQ("0", U8(p1.GetValue(L"Lnq")));
    EXPECT_EQ(U8(IntToCString(ctx.GetLn(1))), U8(p1.GetValue(L"Lnx")));
    EXPECT_EQ("0", U8(p4.GetValue(L"Lnx")));
    EXPECT_EQ(U8(IntToCString(ctx.GetKCSum(0, 2))), U8(p3.GetValue(L"Loz")));
    EXPECT_EQ("15000", U8(p3.GetValue(L"Loz")));
    EXPECT_EQ(CParm::NUMBER, p1.GetParm(L"fsbzmcd")->GetType());

    // At the beam's ends the extension is capped at the missing span's 0.
    EXPECT_EQ("0", U8(p3.GetValue(L"jcsrcdz")));
    EXPECT_EQ("0", U8(p3.GetValue(L"jcsrcdy")));
    // Ln/3 over the longer of KC(0) and KC(1): 6000 / 3.
    EXPECT_EQ("2000", U8(p1.GetValue(L"jcsrcdy")));
    EXPECT_EQ("2000", U8(p1.GetValue(L"srcdy")));
    EXPECT_EQ(2000, first->m_nRightExtension);
    // Row 2 takes "jcsrcd2": 3 x 5000 = 15000, capped at KC(1) = 4000.
    // The run's own value is the later entry, the one the script reads.
    EXPECT_EQ("4000", U8(p4.GetValue(L"jcsrcdz")));
}

TEST_F(FoundationMidSpanTest, StepsAndExplicitExtensionsInTheParameters)
{
    RecordingBeamContext& ctx =
        MakeBeam(131,
                 {Span(L"6000", L"300*600", {{L"BG", L"0"}, {L"SBZZZGJ", L"4C25 -9000"}}),
                  Span(L"4000", L"400*600", {{L"BG", L"-0.2"}}), Span(L"5000", L"500*600", {{L"BG", L"-0.5"}})},
                 {{L"xbtcj", L""}, {L"jcsrcd1", L"Ln/3"}});
    MidMatrix m(&ctx);
    MidRun* h = AddMid(m, 1, 1, 2);
    h->m_strHeightLetter = L"K";
    h->m_strWidthLetter = L"K";
    MidRun* w = AddMid(m, 1, 1, 2);
    w->m_strWidthLetter = L"K";
    CParms ph, pw;
    h->BuildParms(&ctx, ph);
    w->BuildParms(&ctx, pw);
    // The height letter decides: bottom steps, not width steps.
    EXPECT_EQ(U8(IntToCString(ctx.GetBottomStep(1))), U8(ph.GetValue(L"gc1")));
    EXPECT_EQ(U8(IntToCString(ctx.GetBottomStep(2))), U8(ph.GetValue(L"gc2")));
    EXPECT_NE("0", U8(ph.GetValue(L"gc1")));
    EXPECT_EQ("100", U8(pw.GetValue(L"gc1")));
    EXPECT_EQ("100", U8(pw.GetValue(L"gc2")));
    // An explicit 9000 in the span before is capped at its axis length here.
    EXPECT_EQ("6000", U8(ph.GetValue(L"jcsrcdz")));
}

// ---------------------------------------------------------------- extensions

TEST_F(FoundationMidSpanTest, ExtensionLengthsOfTheFourKinds)
{
    RecordingBeamContext& ctx = MakeBeam(131,
                                         {Span(L"6000", L"300*600", {{L"SBYZZGJ", L"4C25 -8000"}}), Span(L"3000"),
                                          Span(L"9000", L"300*600", {{L"SBZZZGJ", L"4C25"}})},
                                         {{L"jcsrcd1", L"Ln/2"}});
    Support s(&ctx);
    BarRun* r = s.Add(1, 4);
    MidMatrix m(&ctx);
    MidRun* mid = AddMid(m, 1, 1, 4);
    struct Case
    {
        const char* what;
        const wchar_t* lf;
        const wchar_t* rf;
        int left, right0, right1, leftNeighbour, rightNeighbour;
    };
    const Case cases[] = {
        // Own span only: 3000 / 2.
        {"flags 2", L"2", L"2", 1500, 1500, 1500, 0, 0},
        // A flag "1" takes the neighbour's axis too; side 0 caps at the own span,
        // side 1 at the next one. The left neighbour's written 8000 stays uncapped.
        {"flags 1", L"1", L"1", 3000, 3000, 4500, 8000, 4500},
    };
    for (const Case& c : cases)
    {
        r->m_strLeftEndFlag = mid->m_strLeftEndFlag = c.lf;
        r->m_strRightEndFlag = mid->m_strRightEndFlag = c.rf;
        EXPECT_EQ(c.left, JK::GetLeftSupportExtension(&s, r)) << c.what;
        EXPECT_EQ(c.right0, JK::GetRightSupportExtension(&s, r, 0)) << c.what;
        EXPECT_EQ(c.right1, JK::GetRightSupportExtension(&s, r, 1)) << c.what;
        EXPECT_EQ(c.leftNeighbour, m.GetLeftNeighbourExtension(mid)) << c.what;
        EXPECT_EQ(c.rightNeighbour, m.GetRightNeighbourExtension(mid)) << c.what;
    }
    // A written length on the support's own text is not capped either.
    RecordingBeamContext& c2 =
        MakeBeam(131, {Span(), Span(L"3000", L"300*600", {{L"SBZZZGJ", L"4C25 -7000"}}), Span()}, {{L"jcsrcd1", L"Ln/2"}});
    Support s2(&c2);
    EXPECT_EQ(7000, JK::GetLeftSupportExtension(&s2, s2.Add(1, 4)));
}

// ---------------------------------------------------------------- joins

TEST_F(FoundationMidSpanTest, SupportBarsOfOneSpanThatReachEachOtherBecomeAMidSpanRun)
{
    struct Case
    {
        const wchar_t* right; // explicit length of the right-support bars
        std::vector<std::string> mid;
        int left, rightLeft;
    };
    const Case cases[] = {
        {L"4C25 -1100", {"1-1:3C25 r1 Z 22"}, 1, 0}, // 900 + 1100 reach 2000
        {L"4C25 -1000", {}, 4, 3},                   // 900 + 1000 do not
    };
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = MakeBeam(
            131, {Span(), Span(L"2000", L"300*600", {{L"SBZZZGJ", L"4C25 -900"}, {L"SBYZZGJ", c.right}}), Span()});
        Support left(&ctx), right(&ctx);
        left.Add(1, 4);
        right.Add(1, 3);
        MidMatrix m(&ctx);
        JK::MergeCoveringSupportBars(&m, &left, &right);
        EXPECT_EQ(c.mid, Describe(m.m_Cells));
        EXPECT_EQ(c.left, left.cells[0]->GetCount());
        EXPECT_EQ(c.rightLeft, right.cells[0]->GetCount());
    }
}

TEST_F(FoundationMidSpanTest, BothEndsJoinSplitsBarsWithoutMakingOrLosingAny)
{
    struct Case
    {
        int n, dl, dr;
        int both, rightOnly, leftOnly, neither;
        int farLeftLeft, farRightLeft; // bars the far-side runs keep; -1 emptied and removed, or none
    };
    const Case cases[] = {
        {10, 3, 5, 3, 2, 0, 5, -1, -1}, {5, 8, 8, 5, 0, 0, 0, 3, 3},  {4, 0, 0, 0, 0, 0, 4, -1, -1},
        {6, 6, 0, 0, 0, 6, 0, -1, -1},  {6, 0, 6, 0, 6, 0, 0, -1, -1}, {3, 5, 2, 2, 0, 1, 0, 2, -1},
    };
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()});
        Support left(&ctx), right(&ctx);
        if (c.dr) left.Add(2, c.dr);  // the left-support bars after the run's last span
        if (c.dl) right.Add(0, c.dl); // the right-support bars before its first span
        left.Add(2, 9, L"C20");       // other bars never join
        MidMatrix m(&ctx);
        AddMid(m, 1, 1, c.n);
        m.JoinSupportBarsAtEnds(&left, &right);
        std::vector<std::string> want;
        auto group = [&](int count, const char* flags) {
            if (count > 0) want.push_back("1-1:" + std::to_string(count) + "C25 r1 Z " + flags);
        };
        group(c.both, "11");
        group(c.rightOnly, "21");
        group(c.leftOnly, "12");
        group(c.neither, "22");
        EXPECT_EQ(want, Describe(m.m_Cells)) << c.n << "/" << c.dl << "/" << c.dr;
        const int farLeft = c.dl && right.cells.GetSize() ? right.cells[0]->GetCount() : -1;
        int farRight = -1;
        for (BarRun* r : left.cells)
            if (r->GetText() == L"C25") farRight = r->GetCount();
        EXPECT_EQ(c.farLeftLeft, farLeft) << c.n << "/" << c.dl << "/" << c.dr;
        EXPECT_EQ(c.farRightLeft, farRight) << c.n << "/" << c.dl << "/" << c.dr;
    }
}

TEST_F(FoundationMidSpanTest, OneEndJoins)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()});
    Support left(&ctx), right(&ctx);
    left.Add(2, 3);
    right.Add(0, 7);
    MidMatrix m(&ctx);
    BarRun* a = AddMid(m, 1, 1, 5);
    m.JoinAtRightEnd(a, &left);
    BarRun* b = AddMid(m, 1, 1, 5);
    m.JoinAtLeftEnd(b, &right);
    m.RemoveEmptyCells();
    EXPECT_EQ((std::vector<std::string>{"1-1:3C25 r1 Z 21", "1-1:2C25 r1 Z 22", "1-1:5C25 r1 Z 12"}),
              Describe(m.m_Cells));
    EXPECT_EQ(0, left.cells[0]->GetCount());
    EXPECT_EQ(2, right.cells[0]->GetCount());
}

TEST_F(FoundationMidSpanTest, RunsExtendOverSupportBarsThatMeetThem)
{
    struct Case
    {
        int support;
        std::vector<std::string> mid;
        int supportLeft; // -1: removed
    };
    const Case cases[] = {
        // Fewer support bars: a copy of the run takes them over span 0.
        {2, {"1-1:3C25 r1 Z 12", "0-1:2C25 r1 Z 22"}, -1},
        // More: the run itself starts in span 0, the support bars keep the rest.
        {7, {"0-1:5C25 r1 Z 22"}, 2},
    };
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx =
            MakeBeam(131, {Span(L"6000", L"300*600", {{L"SBZZZGJ", L"4C25 -3000"}}), Span(), Span()});
        Support left(&ctx);
        left.Add(0, c.support);
        MidMatrix m(&ctx);
        MidRun* run = AddMid(m, 1, 1, 5);
        run->m_strLeftEndFlag = L"1";
        run->m_nLeftExtension = 3000; // 3000 + 3000 >= Ln of span 0
        JK::ExtendLeftOverSupportBars(&m, &left);
        EXPECT_EQ(c.mid, Describe(m.m_Cells)) << c.support;
        EXPECT_EQ(c.supportLeft, left.cells.GetSize() ? left.cells[0]->GetCount() : -1) << c.support;
    }
    // Short of each other: nothing changes.
    RecordingBeamContext& ctx = MakeBeam(131, {Span(L"6000", L"300*600", {{L"SBZZZGJ", L"4C25 -1000"}}), Span()});
    Support left(&ctx);
    left.Add(0, 2);
    MidMatrix m(&ctx);
    MidRun* run = AddMid(m, 1, 1, 5);
    run->m_strLeftEndFlag = L"1";
    run->m_nLeftExtension = 1000;
    JK::ExtendLeftOverSupportBars(&m, &left);
    EXPECT_EQ((std::vector<std::string>{"1-1:5C25 r1 Z 12"}), Describe(m.m_Cells));
}

TEST_F(FoundationMidSpanTest, RunsTwoSpansApartJoinOverTheSpanBetween)
{
    RecordingBeamContext& ctx = MakeBeam(131, std::vector<SpanRow>(5, Span()));
    MidMatrix m(&ctx);
    MidRun* a = AddMid(m, 0, 0, 4);
    MidRun* b = AddMid(m, 2, 2, 4);
    MidRun* c = AddMid(m, 4, 4, 4);
    a->m_strRightEndFlag = L"1";
    a->m_nRightExtension = 3000;
    b->m_strLeftEndFlag = b->m_strRightEndFlag = L"1";
    b->m_nLeftExtension = b->m_nRightExtension = 3000;
    c->m_strLeftEndFlag = L"1";
    c->m_nLeftExtension = 3000;
    JK::JoinRunsOverSpan(&m);
    EXPECT_EQ((std::vector<std::string>{"0-4:4C25 r1 Z 22"}), Describe(m.m_Cells));
}

// ---------------------------------------------------------------- section codes

TEST_F(FoundationMidSpanTest, FaceStepsCutBarsAtTheSupport)
{
    // Widths 500 and 400, cover 25, leftwidth 250 and 200: "UC" and "BC" at
    // support 0, spacing (500 - 50) / 4 = 112, one bar each side.
    RecordingBeamContext& ctx =
        MakeBeam(131, {Span(L"6000", L"500*900", {{L"leftwidth", L"250"}}), Span(L"6000", L"400*900", {{L"leftwidth", L"200"}})},
                 {{L"bhc", L"25"}});
    MidMatrix m(&ctx);
    AddMid(m, 0, 0, 5);
    AddMid(m, 1, 1, 5);
    Support left(&ctx), right(&ctx);
    CPF_JCZLIANG_XBPJAnalyse coordinator;
    coordinator.DeriveSectionCodes(&m, &left, &right);
    EXPECT_EQ((std::vector<std::string>{"0-0:3C25 r1 Z 22", "1-1:5C25 r1 Z 22", "0-0:1C25 r1 A 22", "0-0:1C25 r1 A 22"}),
              Describe(m.m_Cells));
    EXPECT_TRUE(coordinator.m_strErrorInfo.IsEmpty());

    // A through run is cut in two pieces per side; every span keeps its bars.
    MidMatrix t(&ctx);
    AddMid(t, 0, 1, 5);
    coordinator.DeriveSectionCodes(&t, &left, &right);
    EXPECT_EQ(5, t.GetSpanCount(0));
    EXPECT_EQ(5, t.GetSpanCount(1));
    EXPECT_EQ((std::vector<std::string>{"0-1:3C25 r1 Z 22", "0-0:1C25 r1 A 22", "1-1:1C25 r1 Z 22", "0-0:1C25 r1 A 22",
                                        "1-1:1C25 r1 Z 22"}),
              Describe(t.m_Cells));
}

TEST_F(FoundationMidSpanTest, AStepOfTheCoverIsNoChangeOneMoreIs)
{
    for (const wchar_t* second : {L"225", L"224"})
    {
        RecordingBeamContext& ctx = MakeBeam(
            131, {Span(L"6000", L"500*900", {{L"leftwidth", L"250"}}), Span(L"6000", L"500*900", {{L"leftwidth", second}})},
            {{L"bhc", L"25"}});
        MidMatrix m(&ctx);
        AddMid(m, 0, 0, 5);
        AddMid(m, 1, 1, 5);
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        coordinator.DeriveSectionCodes(&m, nullptr, nullptr);
        bool coded = false;
        for (BarRun* r : m.m_Cells) coded = coded || r->m_strWidthLetter != L"Z";
        EXPECT_EQ(std::wstring(second) == L"224", coded) << U8(second);
    }
}

TEST_F(FoundationMidSpanTest, ARunCutAtBothEndsShowsAsK)
{
    RecordingBeamContext& ctx = MakeBeam(131, {Span(), Span(), Span()});
    MidMatrix m(&ctx);
    MidRun* r = AddMid(m, 0, 2, 4);
    r->m_strWidthLetter = L"UH";
    EXPECT_EQ(0, CPF_JCZLIANG_XBPJAnalyse::DetachBarsAtSupport(&m, 1, 2, L"UC"));
    CPF_JCZLIANG_XBPJAnalyse::SetSectionLetters(&m);
    EXPECT_EQ((std::vector<std::string>{"0-2:2C25 r1 B 22", "0-1:2C25 r1 K 22", "2-2:2C25 r1 Z 22"}), Describe(m.m_Cells));
    // A code that is no cut code detaches nothing.
    EXPECT_EQ(3, CPF_JCZLIANG_XBPJAnalyse::DetachBarsAtSupport(&m, 1, 3, L"K"));
}

TEST_F(FoundationMidSpanTest, CutAtARunsFirstAndLastSpan)
{
    struct Case
    {
        int b;
        int made;
        const char* leftPiece;
        const char* rightPiece;
    };
    const Case cases[] = {{0, 0, "", ""}, {1, 1, "1-1", "2-3"}, {2, 1, "1-2", "3-3"}, {3, 0, "", ""}};
    for (const Case& c : cases)
    {
        MidRun run;
        run.SetSpan(1);
        run.SetLastSpan(3);
        run.SetCount(5);
        BarRun *l = nullptr, *r = nullptr;
        EXPECT_EQ(c.made, CPF_JCZLIANG_XBPJAnalyse::CutRunAtSupport(&run, c.b, 2, l, r)) << c.b;
        if (!c.made) continue;
        EXPECT_EQ(c.leftPiece, std::to_string(l->GetFirstSpan()) + "-" + std::to_string(l->GetLastSpan()));
        EXPECT_EQ(c.rightPiece, std::to_string(r->GetFirstSpan()) + "-" + std::to_string(r->GetLastSpan()));
        EXPECT_EQ(2, l->GetCount());
        EXPECT_EQ(3, run.GetCount());
        delete l;
        delete r;
    }
}

TEST_F(FoundationMidSpanTest, NoRoomToSpaceTheBarsDetachesNothingOnThatSide)
{
    // Span 0's section did not parse (width 0): its side of support 0 is
    // reported and left alone; the wider span 2 still cuts at support 1.
    RecordingBeamContext& ctx = MakeBeam(131,
                                         {Span(L"6000", L"abc", {{L"leftwidth", L"250"}}),
                                          Span(L"6000", L"400*900", {{L"leftwidth", L"200"}}),
                                          Span(L"6000", L"400*900", {{L"leftwidth", L"150"}})},
                                         {{L"bhc", L"25"}});
    MidMatrix m(&ctx);
    AddMid(m, 0, 0, 5);
    AddMid(m, 1, 1, 5);
    AddMid(m, 2, 2, 5);
    CPF_JCZLIANG_XBPJAnalyse coordinator;
    coordinator.DeriveSectionCodes(&m, nullptr, nullptr);
    EXPECT_NE(std::string::npos, U8(coordinator.m_strErrorInfo).find("第1跨")) << U8(coordinator.m_strErrorInfo);
    EXPECT_EQ("0-0:5C25 r1 Z 22", Describe(m.m_Cells)[0]);
    int coded = 0;
    for (BarRun* r : m.m_Cells) coded += r->m_strWidthLetter != L"Z" ? r->GetCount() : 0;
    EXPECT_GT(coded, 0);
    for (int span = 0; span < 3; ++span) EXPECT_EQ(5, m.GetSpanCount(span)) << span;

    // A spacing of 0: 500 - 2 x 249 = 2 over 4 gaps.
    RecordingBeamContext& c2 =
        MakeBeam(131, {Span(L"6000", L"500*900", {{L"leftwidth", L"500"}}), Span(L"6000", L"400*900", {{L"leftwidth", L"0"}})},
                 {{L"bhc", L"249"}});
    MidMatrix z(&c2);
    AddMid(z, 0, 0, 5);
    AddMid(z, 1, 1, 5);
    CPF_JCZLIANG_XBPJAnalyse again;
    again.DeriveSectionCodes(&z, nullptr, nullptr);
    EXPECT_FALSE(again.m_strErrorInfo.IsEmpty());
    EXPECT_EQ(5, z.GetSpanCount(0));
    EXPECT_EQ(5, z.GetSpanCount(1));
}

// ---------------------------------------------------------------- choosers

struct ChooserCase
{
    int leftCap, rightCap; // "4" at the left support of the first span, the right of the last
    const wchar_t* w;
    const wchar_t* h;
    int first, last;       // of a three-span beam
    const wchar_t* code;
    unsigned mask;
    const wchar_t* lf;
    const wchar_t* rf;
    int row;
    const wchar_t* path;   // "" no rule
};

// Every row of every group, each by a run it is the first match for.
const ChooserCase kMain[] = {
    {1, 1, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\两端均是中间支座.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端不连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\下部筋左连通右不连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\下部筋左不连通右连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部不连通.js"}, // P1
    {1, 1, L"Z", L"Z", 1, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与上部连通.js"}, // P1
    {1, 1, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与上部不连通.js"}, // P1
    {1, 0, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\左为承台右柱子与上部不连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端与上部不连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左连通右端与上部不连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端与上部连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左连通右端与上部连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座左端承台与上部连通.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座左端承台与上部不连通.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部连通.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部不连通.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"}, // P3
    {1, 0, L"Z", L"Z", 0, 2, L"2", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端等截面外伸.js"}, // P3
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左端与下部不连通右端等截面外伸.js"}, // P3
    {0, 1, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\右为承台左柱子与上部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端与上部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端与上部连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端与上部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端与上部连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\右端承台支座\\中间承台支座左端与下部连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\右端承台支座\\中间承台支座左端与下部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 1, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座右端承台与上部连通.js"}, // P4
    {0, 1, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座右端承台与上部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"}, // P5
    {0, 1, L"Z", L"Z", 0, 2, L"1", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端等截面外伸.js"}, // P5
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端等截面外伸.js"}, // P5
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与上部不连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第一排(与上部不连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与上部连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第一排(与上部连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与上部不连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 1, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第二排(与上部不连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 2, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与上部连通).js"}, // P6
    {1, 1, L"A", L"Z", 0, 2, L"0", 3, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第二排(与上部连通).js"}, // P6
    {1, 1, L"C", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与上部不连通).js"}, // P6
    {1, 1, L"C", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与上部连通).js"}, // P6
    {1, 1, L"C", L"Z", 0, 2, L"0", 0, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与上部不连通).js"}, // P6
    {1, 1, L"C", L"Z", 0, 2, L"0", 2, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与上部连通).js"}, // P6
    {1, 1, L"Z", L"A", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端梁底高.js"}, // P6
    {1, 1, L"Z", L"A", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端与上部连通梁底高.js"}, // P6
    {1, 1, L"Z", L"D", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端梁底低.js"}, // P6
    {1, 1, L"Z", L"D", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端与上部连通梁底低.js"}, // P6
    {1, 1, L"Z", L"C", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁底低.js"}, // P6
    {1, 1, L"Z", L"F", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁底高.js"}, // P6
    {1, 1, L"B", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与上部不连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第一排(与上部不连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与上部连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第一排(与上部连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 0, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与上部不连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 2, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第二排(与上部不连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 1, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与上部连通).js"}, // P7
    {1, 1, L"B", L"Z", 0, 2, L"0", 3, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第二排(与上部连通).js"}, // P7
    {1, 1, L"H", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与上部不连通).js"}, // P7
    {1, 1, L"H", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与上部连通).js"}, // P7
    {1, 1, L"H", L"Z", 0, 2, L"0", 0, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与上部不连通).js"}, // P7
    {1, 1, L"H", L"Z", 0, 2, L"0", 1, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与上部连通).js"}, // P7
    {1, 1, L"Z", L"B", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端梁底高.js"}, // P7
    {1, 1, L"Z", L"B", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端与上部连通梁底高.js"}, // P7
    {1, 1, L"Z", L"E", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端梁底低.js"}, // P7
    {1, 1, L"Z", L"E", 0, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端与上部连通梁底低.js"}, // P7
    {1, 1, L"Z", L"H", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁底低.js"}, // P7
    {1, 1, L"Z", L"G", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁底高.js"}, // P7
    {0, 0, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"}, // W1
    {0, 0, L"Z", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"}, // W1
    {0, 0, L"Z", L"Z", 0, 2, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"}, // W1
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部不连通.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部不连通第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部连通.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 1, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部连通第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋.js"}, // W3
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋第二排.js"}, // W3
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"1", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋不同.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋不同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同.js"}, // N1
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, L"1", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋不同.js"}, // N1
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋不同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 1, 2, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋不同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋不同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 1, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋不同.js"}, // N2
    {0, 0, L"Z", L"Z", 1, 2, L"0", 2, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 1, 2, L"0", 2, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋不同.js"}, // N2
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"1", L"1", 1, L"梁\\基础主梁\\下部钢筋\\两端与支座负筋同.js"}, // N3
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\左端与支座负筋同，右端与支座负筋不同.js"}, // N3
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\两端与支座负筋不同.js"}, // N3
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\右端与支座负筋同，左端与支座负筋不同.js"}, // N3
    {0, 0, L"Z", L"B", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端直锚.js"}, // S1
    {0, 0, L"Z", L"B", 0, 1, L"0", 2, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端直锚.js"}, // S1
    {0, 0, L"Z", L"A", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端直锚.js"}, // S1
    {0, 0, L"Z", L"A", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端直锚.js"}, // S1
    {0, 0, L"Z", L"C", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋同.js"}, // S2
    {0, 0, L"Z", L"C", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋不同.js"}, // S2
    {0, 0, L"Z", L"H", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋同.js"}, // S2
    {0, 0, L"Z", L"H", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋不同.js"}, // S2
    {0, 0, L"Z", L"A", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚.js"}, // S3
    {0, 0, L"Z", L"A", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚第二排.js"}, // S3
    {0, 0, L"Z", L"B", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚.js"}, // S3
    {0, 0, L"Z", L"B", 0, 1, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚第二排.js"}, // S3
    {0, 0, L"Z", L"E", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端弯锚.js"}, // S4
    {0, 0, L"Z", L"E", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端弯锚第二排.js"}, // S4
    {0, 0, L"Z", L"E", 0, 1, L"0", 2, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端弯锚.js"}, // S4
    {0, 0, L"Z", L"E", 0, 1, L"0", 2, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端弯锚第二排.js"}, // S4
    {0, 0, L"Z", L"D", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端弯锚.js"}, // S4
    {0, 0, L"Z", L"D", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端弯锚第二排.js"}, // S4
    {0, 0, L"Z", L"D", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端弯锚.js"}, // S4
    {0, 0, L"Z", L"D", 0, 1, L"0", 1, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端弯锚第二排.js"}, // S4
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同.js"}, // S5
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"1", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同第二排.js"}, // S5
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋不同.js"}, // S5
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋不同第二排.js"}, // S5
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同.js"}, // S5
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"1", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同第二排.js"}, // S5
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋不同.js"}, // S5
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋不同第二排.js"}, // S5
    {0, 0, L"Z", L"D", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚.js"}, // S6
    {0, 0, L"Z", L"D", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚第二排.js"}, // S6
    {0, 0, L"Z", L"E", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚.js"}, // S6
    {0, 0, L"Z", L"E", 0, 1, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚第二排.js"}, // S6
    {0, 0, L"Z", L"J", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚.js"}, // S7
    {0, 0, L"Z", L"J", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚第二排.js"}, // S7
    {0, 0, L"Z", L"K", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"}, // S8
    {0, 0, L"Z", L"I", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚.js"}, // S9
    {0, 0, L"Z", L"I", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚第二排.js"}, // S9
    {0, 0, L"Z", L"L", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚.js"}, // S10
    {0, 0, L"Z", L"L", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚第二排.js"}, // S10
    {0, 0, L"B", L"Z", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"}, // S11
    {0, 0, L"A", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"}, // S11
    {0, 0, L"A", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"}, // S11
    {0, 0, L"B", L"Z", 0, 1, L"0", 2, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"}, // S11
    {0, 0, L"A", L"Z", 0, 1, L"0", 3, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"}, // S11
    {0, 0, L"A", L"Z", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"}, // S11
    {0, 0, L"A", L"Z", 0, 1, L"0", 1, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"}, // S11
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"1", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚，右端与支座负筋同第二排.js"}, // S12
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋同.js"}, // S12
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚，右端与支座负筋不同第二排.js"}, // S12
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋不同.js"}, // S12
    {0, 0, L"H", L"Z", 0, 1, L"0", 1, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋同.js"}, // S12
    {0, 0, L"H", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋不同.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋同.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"1", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚，左端与支座负筋同第二排.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋不同.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚，左端与支座负筋不同第二排.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 2, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋同.js"}, // S12
    {0, 0, L"C", L"Z", 0, 1, L"0", 2, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋不同.js"}, // S12
    {0, 0, L"B", L"Z", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\(跨中筋)右端悬挑，左端弯锚第二排.js"}, // S13
    {0, 0, L"A", L"Z", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端弯锚第二排.js"}, // S13
    {0, 0, L"A", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通.js"}, // S13
    {0, 0, L"A", L"Z", 0, 1, L"1", 2, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通.js"}, // S13
    {0, 0, L"K", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"}, // S14
    {0, 0, L"K", L"Z", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\两端弯锚第二排.js"}, // S14
    {0, 0, L"K", L"Z", 0, 1, L"0", 1, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"}, // S14
    {0, 0, L"K", L"Z", 0, 1, L"0", 3, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"}, // S14
};

const ChooserCase kSecondary[] = {
    {1, 1, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\两端都以承台为支座.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\两端均以承台为支座\\两端承台支座均与上部不连通.js"}, // P1
    {1, 1, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\左端部承台不连通中间承台.js"}, // P1
    {1, 1, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台右端部承台不连通.js"}, // P1
    {1, 0, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端承台与上部不连通右端无外伸.js"}, // P2
    {1, 0, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\左端承台与上部不连通中间以柱为支座.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端无外伸.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\左为承台右柱子.js"}, // P2
    {1, 0, L"Z", L"Z", 1, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"}, // P3
    {1, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端承台与上部不连通右端等截面外伸.js"}, // P3
    {0, 1, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端无外伸与上部不连通右端承台.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端无外伸.js"}, // P4
    {0, 1, L"Z", L"Z", 1, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座右端承台与上部不连通.js"}, // P4
    {0, 1, L"Z", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\右为承台左柱子.js"}, // P4
    {0, 1, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"}, // P5
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端等截面外伸右端承台与上部不连通.js"}, // P5
    {1, 1, L"A", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁宽不同\\左端以承台支座与上部不连通右端梁宽不同.js"}, // P6
    {1, 1, L"C", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁宽不同\\左端以承台支座右端梁宽不同.js"}, // P6
    {1, 1, L"Z", L"A", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端承台支座与上部不连通右端梁底低.js"}, // P6
    {1, 1, L"Z", L"D", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端以承台支座与上部不连通右端梁底高.js"}, // P6
    {1, 1, L"Z", L"C", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座右端梁底低.js"}, // P6
    {1, 1, L"Z", L"F", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座右端梁底高.js"}, // P6
    {1, 1, L"B", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁宽不同\\左端梁宽不同右端以承台支座与上部不连通.js"}, // P7
    {1, 1, L"H", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁宽不同\\左端梁宽不同右端以承台支座.js"}, // P7
    {1, 1, L"Z", L"B", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端梁底低右端以承台支座与上部不连通.js"}, // P7
    {1, 1, L"Z", L"E", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端梁底高右端以承台支座与上部不连通.js"}, // P7
    {1, 1, L"Z", L"H", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座左端梁底低.js"}, // P7
    {1, 1, L"Z", L"G", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座左端梁底高.js"}, // P7
    {0, 0, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\通长筋.js"}, // W1
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 2, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 2, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋第二排.js"}, // W2
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋.js"}, // W3
    {0, 0, L"Z", L"Z", 0, 2, L"3", 0, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋第二排.js"}, // W3
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"1", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"1", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 2, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"2", 0, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"2", 0, L"1", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 2, L"2", 0, L"2", L"2", 2, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋第二排.js"}, // N1
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础次梁\\下部钢筋\\左端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, L"1", L"1", 1, L"梁\\框架梁\\上部钢筋\\与两边支座负筋都相同跨中钢筋.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础次梁\\下部钢筋\\右端与支座负筋同.js"}, // N2
    {0, 0, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\下部钢筋\\通长筋.js"}, // N2
    {0, 0, L"Z", L"A", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端直锚.js"}, // S1
    {0, 0, L"Z", L"B", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端直锚.js"}, // S1
    {0, 0, L"Z", L"C", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋同.js"}, // S2
    {0, 0, L"Z", L"H", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋同.js"}, // S2
    {0, 0, L"Z", L"C", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚.js"}, // S3
    {0, 0, L"Z", L"H", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚.js"}, // S3
    {0, 0, L"Z", L"A", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚.js"}, // S4
    {0, 0, L"Z", L"A", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚第二排.js"}, // S4
    {0, 0, L"Z", L"B", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚.js"}, // S4
    {0, 0, L"Z", L"B", 0, 1, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚第二排.js"}, // S4
    {0, 0, L"Z", L"E", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚.js"}, // S5
    {0, 0, L"Z", L"E", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚第二排.js"}, // S5
    {0, 0, L"Z", L"D", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚.js"}, // S5
    {0, 0, L"Z", L"D", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚第二排.js"}, // S5
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚.js"}, // S6
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚第二排.js"}, // S6
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚.js"}, // S6
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚第二排.js"}, // S6
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同.js"}, // S7
    {0, 0, L"Z", L"F", 0, 1, L"0", 0, L"1", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同第二排.js"}, // S7
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同.js"}, // S7
    {0, 0, L"Z", L"G", 0, 1, L"0", 0, L"2", L"1", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同第二排.js"}, // S7
    {0, 0, L"Z", L"D", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚.js"}, // S8
    {0, 0, L"Z", L"D", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚第二排.js"}, // S8
    {0, 0, L"Z", L"E", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚.js"}, // S8
    {0, 0, L"Z", L"E", 0, 1, L"2", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚第二排.js"}, // S8
    {0, 0, L"Z", L"J", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚.js"}, // S9
    {0, 0, L"Z", L"J", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚第二排.js"}, // S9
    {0, 0, L"Z", L"K", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"}, // S10
    {0, 0, L"Z", L"I", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚.js"}, // S11
    {0, 0, L"Z", L"I", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚第二排.js"}, // S11
    {0, 0, L"Z", L"L", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚.js"}, // S12
    {0, 0, L"Z", L"L", 0, 1, L"0", 0, L"2", L"2", 2, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚第二排.js"}, // S12
    {0, 0, L"B", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚.js"}, // S13
    {0, 0, L"A", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚.js"}, // S13
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"1", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端直锚，左端与支座负筋同.js"}, // S14
    {0, 0, L"C", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚.js"}, // S14
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"1", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端直锚，右端与支座负筋同.js"}, // S14
    {0, 0, L"H", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚.js"}, // S14
    {0, 0, L"A", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端直锚.js"}, // S15
    {0, 0, L"A", L"Z", 0, 1, L"1", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端直锚第二排.js"}, // S15
    {0, 0, L"B", L"Z", 0, 1, L"2", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端悬挑，左端直锚.js"}, // S15
    {0, 0, L"B", L"Z", 0, 1, L"2", 0, L"2", L"2", 2, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端悬挑，左端直锚第二排.js"}, // S15
    {0, 0, L"K", L"Z", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\两端弯锚.js"}, // S16
};

// The edge cases called out for the chains, and runs no rule takes.
const ChooserCase kMainEdges[] = {
    // Pile caps at both ends of a whole-beam run win over the whole-beam rules.
    {1, 1, L"Z", L"Z", 0, 2, L"0", 3, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端连通.js"},
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通.js"},
    {0, 0, L"Z", L"Z", 0, 2, L"1", 2, L"2", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通第二排.js"},
    // "K" takes the frame-beam script whatever else.
    {0, 0, L"Z", L"K", 1, 1, L"2", 3, L"1", L"1", 3, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"},
    // Inner run, left cap only, "C": P6 with M 0; M 1 falls through to S12.
    {1, 0, L"C", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与上部不连通).js"},
    {1, 0, L"C", L"Z", 1, 1, L"0", 1, L"1", L"2", 1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋同.js"},
    // Caps at both of its own ends: P1's first row whatever the letters.
    {1, 1, L"C", L"J", 1, 1, L"0", 1, L"2", L"2", 2, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\两端均是中间支座.js"},
    // Height rules before width rules.
    {0, 0, L"B", L"J", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚.js"},
    // No rule: a whole-beam run with a width letter; a flag no row tests for.
    {0, 0, L"A", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L""},
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"3", L"2", 1, L""},
};

const ChooserCase kSecondaryEdges[] = {
    {1, 1, L"Z", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\两端均以承台为支座\\两端承台支座均与上部不连通.js"},
    // A whole-beam run with a width letter gets nothing: no section rules for it.
    {0, 0, L"A", L"Z", 0, 2, L"0", 0, L"2", L"2", 1, L""},
    // Both ends free without covering the beam: W3 in the main-beam folder.
    {0, 0, L"Z", L"Z", 1, 1, L"3", 0, L"2", L"2", 1, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋.js"},
    {0, 1, L"Z", L"Z", 0, 1, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
    {0, 1, L"Z", L"Z", 0, 2, L"1", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端等截面外伸右端承台与上部不连通.js"},
    {1, 0, L"Z", L"A", 0, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端承台支座与上部不连通右端梁底低.js"},
    {0, 0, L"Z", L"Z", 1, 2, L"2", 0, L"1", L"2", 2, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同第二排.js"},
    {0, 0, L"Z", L"Z", 1, 1, L"0", 0, L"1", L"1", 1, L"梁\\框架梁\\上部钢筋\\与两边支座负筋都相同跨中钢筋.js"},
    {0, 0, L"Z", L"K", 1, 1, L"1", 0, L"1", L"1", 3, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"},
    {0, 0, L"K", L"Z", 1, 1, L"0", 0, L"2", L"2", 1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\两端弯锚.js"},
    // A support type other than exactly "4" is no pile cap (see the test).
};

class FoundationChooserTest : public RecordingBeamFixture
{
protected:
    void Check(int type, const ChooserCase* cases, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
        {
            const ChooserCase& c = cases[i];
            std::vector<SpanRow> spans = {Span(), Span(), Span()};
            if (c.leftCap) spans[c.first][L"zzzType"] = L"4";
            if (c.rightCap) spans[c.last][L"yzzType"] = L"4";
            RecordingBeamContext& ctx = MakeBeam(type, spans, {{L"xbtcj", L""}});
            MidRun run;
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
            run.m_strLeftEndFlag = c.lf;
            run.m_strRightEndFlag = c.rf;
            JK analysis;
            if (type == 131)
                analysis.RunCell131(&ctx, &run);
            else
                analysis.RunCell132(&ctx, &run);
            const std::string want = CString(c.path).ToUtf8();
            if (want.empty())
            {
                EXPECT_TRUE(ctx.calls.empty()) << type << " case " << i << ": " << U8(ctx.calls[0].script);
                continue;
            }
            ASSERT_EQ(1u, ctx.calls.size()) << type << " case " << i << " wants " << want;
            EXPECT_EQ(want, U8(ctx.calls[0].script)) << type << " case " << i;
            EXPECT_FALSE(ctx.calls[0].lnz);
        }
    }
};

TEST_F(FoundationChooserTest, MainBeamChainReachesEveryRow)
{
    Check(131, kMain, sizeof kMain / sizeof kMain[0]);
    Check(131, kMainEdges, sizeof kMainEdges / sizeof kMainEdges[0]);
}

TEST_F(FoundationChooserTest, SecondaryBeamChainReachesEveryRow)
{
    Check(132, kSecondary, sizeof kSecondary / sizeof kSecondary[0]);
    Check(132, kSecondaryEdges, sizeof kSecondaryEdges / sizeof kSecondaryEdges[0]);
}

TEST_F(FoundationChooserTest, OnlyTheText4IsAPileCap)
{
    for (const wchar_t* type : {L"4", L"04", L"4 ", L"", L"3"})
    {
        std::vector<SpanRow> spans = {Span(), Span(), Span()};
        spans[0][L"zzzType"] = type;
        spans[2][L"yzzType"] = type;
        RecordingBeamContext& ctx = MakeBeam(131, spans, {{L"xbtcj", L""}});
        MidRun run;
        run.SetSpan(0);
        run.SetLastSpan(2);
        run.SetCount(2);
        run.SetText(L"C25");
        run.SetRow(1);
        const std::string got = U8(JK::ChooseScript131(&ctx, &run));
        const bool cap = std::wstring(type) == L"4";
        EXPECT_EQ(cap ? "梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端不连通.js"
                      : "梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js",
                  got)
            << U8(type);
    }
    // Caps at the beam's ends but not at the run's own ends: no pile-cap rule.
    std::vector<SpanRow> spans = {Span(), Span(), Span()};
    spans[0][L"zzzType"] = L"4";
    spans[2][L"yzzType"] = L"4";
    RecordingBeamContext& ctx = MakeBeam(131, spans, {{L"xbtcj", L""}});
    MidRun inner;
    inner.SetSpan(1);
    inner.SetCount(2);
    inner.SetText(L"C25");
    inner.SetRow(1);
    EXPECT_EQ("梁\\基础主梁\\下部钢筋\\两端与支座负筋不同.js", U8(JK::ChooseScript131(&ctx, &inner)));
}

TEST_F(FoundationChooserTest, OneRunPerChooserOnTheRealEngine)
{
    struct Case
    {
        int type;
        int bend; // d times this at each end, as the fixture script writes it
        const char* name;
    };
    const Case cases[] = {{131, 15, "1.下通长筋 1"}, {132, 12, "1.下通长筋 1"}};
    for (const Case& c : cases)
    {
        RecordingBeamContext& ctx = MakeBeam(c.type, {Span(), Span()}, {{L"xbtcj", L""}});
        ctx.runScripts = true;
        MidRun run;
        run.SetSpan(0);
        run.SetLastSpan(1);
        run.SetRow(1);
        run.SetCount(4);
        run.SetText(L"C25");
        run.ParseDiameter();
        JK analysis;
        if (c.type == 131)
            analysis.RunCell131(&ctx, &run);
        else
            analysis.RunCell132(&ctx, &run);
        ASSERT_EQ(1u, ctx.calls.size()) << c.type;
        NDataModelDataSet& rows = m_access->m_result;
        ASSERT_EQ(1, rows.GetRowCount()) << c.type;
        const int lnz = numbertext::Integer(ctx.calls[0].parms.GetValue(L"Lnz"));
        EXPECT_EQ(lnz + 2 * c.bend * 25, numbertext::Integer(rows.GetAsString(L"CD", 1))) << c.type;
        EXPECT_EQ(4, numbertext::Integer(rows.GetAsString(L"GS", 1))) << c.type;
        EXPECT_EQ(c.name, U8(rows.GetAsString(L"GJLB", 1))) << c.type;
    }
}

} // namespace
