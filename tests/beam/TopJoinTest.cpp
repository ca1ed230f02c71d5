// Top runs and support bars that meet: extension lengths of run ends and the
// four joins, on runs and items set up as the coordinator leaves them.
#include "BottomBeam.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"

namespace bottomtest {
namespace {

using TopRun = CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell;
using Strings = std::vector<std::string>;

TopRun* AddRun(CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix& top, int first, int last, int count)
{
    auto* run = new TopRun;
    run->SetSpan(first);
    run->m_nLastSpan = last;
    run->m_nRow = 1;
    run->m_nCount = count;
    run->SetText(L"C25");
    run->ParseDiameter();
    top.m_Cells.Add(run);
    return run;
}

// "count first-last" of every run or item.
Strings Runs(CPF_LIANG_Analyse::CellArray& cells)
{
    Strings out;
    for (auto* c : cells) out.push_back(std::to_string(c->m_nCount) + " " + std::to_string(c->m_nFirstSpan) + "-" +
                                        std::to_string(c->m_nLastSpan));
    return out;
}

// Three spans with clear spans 5700, 4500, 5700 and srcd1 = Ln/3.
struct ThreeSpans
{
    explicit ThreeSpans(int type = 111) : beam(type, 3)
    {
        beam.Set(1, L"KC", L"4800");
        beam.Parm(L"srcd1", L"Ln/3").Parm(L"clsrcd1", L"300");
    }
    Beam beam;
};

TEST_F(BottomTest, RunEndExtensions)
{
    struct Case
    {
        int type;
        int first, last;
        const wchar_t* leftFlag;
        const wchar_t* rightFlag;
        const wchar_t* leftText;  // left-support text of span first - 1
        const wchar_t* rightText; // right-support text of span last + 1
        int left, right;
    } cases[] = {
        // Flags "2": no extension whatever is written.
        {111, 1, 1, L"2", L"2", L"2C25 -2000", L"2C25 -2000", 0, 0},
        // Explicit lengths are taken as written.
        {111, 1, 1, L"1", L"1", L"2C25 -9000", L"2C25 -2000", 9000, 2000},
        // Ln/3 over the larger span beside the support, at most the span reached.
        {111, 1, 1, L"1", L"1", L"", L"", 1900, 1900},
        // A flagged end at the beam's end reaches nowhere.
        {111, 0, 2, L"1", L"1", L"", L"", 0, 0},
        // Non-frame beams: clsrcd1.
        {121, 1, 1, L"1", L"1", L"", L"", 300, 300},
    };
    for (const Case& c : cases) {
        ThreeSpans f(c.type);
        Beam& beam = f.beam;
        if (c.first > 0) beam.Set(c.first - 1, L"SBZZZGJ", c.leftText);
        if (c.last < 2) beam.Set(c.last + 1, L"SBYZZGJ", c.rightText);
        CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&beam.Context());
        TopRun* run = AddRun(top, c.first, c.last, 2);
        run->m_strLeftEndFlag = c.leftFlag;
        run->m_strRightEndFlag = c.rightFlag;
        top.ComputeEndExtensions();
        EXPECT_EQ(c.left, run->m_nLeftExtension) << c.type << " " << c.first << "-" << c.last;
        EXPECT_EQ(c.right, run->m_nRightExtension) << c.type << " " << c.first << "-" << c.last;
    }
}

TEST_F(BottomTest, SupportBarsMeetingInsideASpanBecomeATopRun)
{
    // Span 1 (4500 clear): 4 left bars reaching 2500 and 2 right bars reaching 2000.
    ThreeSpans f;
    f.beam.Set(1, L"SBZZZGJ", L"4C25 -2500").Set(1, L"SBYZZGJ", L"2C25 -2000");
    RecordingBeamContext& context = f.beam.Context();
    CPF_LIANG_ZZZFJAnalyse left;
    CPF_LIANG_YZZFJAnalyse right;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> zm(left.BuildMatrix(&context));
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> ym(right.BuildMatrix(&context));
    auto* z = static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(zm.get());
    auto* y = static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(ym.get());
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&context);
    CPF_LIANG_KZJAnalyse::JoinMeetingSupportBars(&top, z, y);
    EXPECT_EQ((Strings{"2 1-1"}), Runs(top.m_Cells));
    EXPECT_EQ((Strings{"2 1-1"}), Runs(z->m_Cells));
    EXPECT_EQ((Strings{"0 1-1"}), Runs(y->m_Cells));

    // Formula lengths count: Ln/3 twice does not reach across 4500.
    ThreeSpans g;
    g.beam.Set(1, L"SBZZZGJ", L"4C25").Set(1, L"SBYZZGJ", L"2C25");
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> zm2(left.BuildMatrix(&g.beam.Context()));
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> ym2(right.BuildMatrix(&g.beam.Context()));
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top2(&g.beam.Context());
    CPF_LIANG_KZJAnalyse::JoinMeetingSupportBars(&top2, static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(zm2.get()),
                                                 static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(ym2.get()));
    EXPECT_TRUE(top2.m_Cells.IsEmpty());
}

TEST_F(BottomTest, RunMeetingTheNextSpansSupportBarsRunsOnWithThem)
{
    // A run of span 0 reaching 2000 into span 1; span 1's right bars reach 3000 back.
    ThreeSpans f;
    f.beam.Set(1, L"SBYZZGJ", L"2C25 -3000");
    RecordingBeamContext& context = f.beam.Context();
    CPF_LIANG_YZZFJAnalyse right;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> ym(right.BuildMatrix(&context));
    auto* y = static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(ym.get());
    y->m_Cells[0]->m_strRightEndFlag = L"2";
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&context);
    TopRun* t = AddRun(top, 0, 0, 3);
    t->m_strRightEndFlag = L"1";
    t->m_nRightExtension = 2000;
    CPF_LIANG_KZJAnalyse::JoinRightSupportBars(&top, y);
    // 2 bars run on to span 1 with the item's end; the run keeps 1; the item is used up.
    EXPECT_EQ((Strings{"1 0-0", "2 0-1"}), Runs(top.m_Cells));
    EXPECT_EQ(CString(L"2").ToUtf8(), top.m_Cells[1]->m_strRightEndFlag.ToUtf8());
    EXPECT_EQ(3000, static_cast<TopRun*>(top.m_Cells[1])->m_nRightExtension);
    EXPECT_TRUE(y->m_Cells.IsEmpty());
}

TEST_F(BottomTest, RunMeetingThePreviousSpansSupportBarsStartsWithThem)
{
    ThreeSpans f;
    f.beam.Set(1, L"SBZZZGJ", L"3C25 -3000");
    RecordingBeamContext& context = f.beam.Context();
    CPF_LIANG_ZZZFJAnalyse left;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> zm(left.BuildMatrix(&context));
    auto* z = static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(zm.get());
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&context);
    TopRun* t = AddRun(top, 2, 2, 2);
    t->m_strLeftEndFlag = L"1";
    t->m_nLeftExtension = 2000;
    CPF_LIANG_KZJAnalyse::JoinLeftSupportBars(&top, z);
    EXPECT_EQ((Strings{"2 1-2"}), Runs(top.m_Cells));
    EXPECT_EQ((Strings{"1 1-1"}), Runs(z->m_Cells));
}

TEST_F(BottomTest, RunsTwoSpansApartJoinAcrossTheSpanBetween)
{
    struct Case
    {
        int left, right;
        Strings runs;
    } cases[] = {{3, 3, {"3 0-2"}}, {3, 2, {"1 0-0", "2 0-2"}}};
    for (const Case& c : cases) {
        ThreeSpans f;
        CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&f.beam.Context());
        TopRun* r = AddRun(top, 0, 0, c.left);
        TopRun* s = AddRun(top, 2, 2, c.right);
        r->m_strRightEndFlag = L"1";
        r->m_nRightExtension = 2500;
        s->m_strLeftEndFlag = L"1";
        s->m_nLeftExtension = 2000;
        CPF_LIANG_KZJAnalyse::JoinRunsAcrossSpan(&top);
        EXPECT_EQ(c.runs, Runs(top.m_Cells)) << c.left << "+" << c.right;
    }
    // Extensions that do not reach across leave both runs.
    ThreeSpans f;
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&f.beam.Context());
    TopRun* r = AddRun(top, 0, 0, 2);
    TopRun* s = AddRun(top, 2, 2, 2);
    r->m_strRightEndFlag = L"1";
    r->m_nRightExtension = 1000;
    s->m_strLeftEndFlag = L"1";
    s->m_nLeftExtension = 1000;
    CPF_LIANG_KZJAnalyse::JoinRunsAcrossSpan(&top);
    EXPECT_EQ((Strings{"2 0-0", "2 2-2"}), Runs(top.m_Cells));
}

} // namespace
} // namespace bottomtest
