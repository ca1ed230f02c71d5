// The longitudinal-bar coordinator: its span summaries, the top runs against
// the support items, level steps and width changes at supports, the dispatch by
// type code and the copies a tie beam keeps for its stirrups.

#include <algorithm>
#include <string>
#include <vector>

#include "BottomBeam.h"
#include "beam/CPF_LIANGBiz.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"

namespace bottomtest {
namespace {

using TopRun = CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell;
using TopMatrix = CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix;
using LeftMatrix = CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix;
using RightMatrix = CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix;
using BottomMatrix = CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix;
using Cell = CPF_LIANG_Analyse::CLIANG_MatrixCell;
using Strings = std::vector<std::string>;

// One span: width*height, leftwidth, support halves A1 to A4, top level in m.
struct SpanSpec
{
    const wchar_t* jm = L"300*600";
    const wchar_t* leftwidth = L"150";
    const wchar_t* a = L"150"; // every one of A1 to A4
    const wchar_t* bg = L"0";
};

// A beam in memory whose rows a test writes span by span.
class SmallBeam
{
public:
    SmallBeam(int type, const std::vector<SpanSpec>& spans, const std::vector<beamtest::SpanRow>& texts = {})
    {
        std::vector<beamtest::SpanRow> rows;
        for (size_t i = 0; i < spans.size(); ++i) {
            const SpanSpec& s = spans[i];
            beamtest::SpanRow row = {{L"KC", L"6000"}, {L"JM", s.jm}, {L"leftwidth", s.leftwidth},
                                     {L"A1", s.a},     {L"A2", s.a},  {L"A3", s.a},
                                     {L"A4", s.a},     {L"BG", s.bg}, {L"jd", L"0"}};
            if (i < texts.size())
                for (const auto& t : texts[i]) row[t.first] = t.second;
            rows.push_back(row);
        }
        access = std::make_unique<MemoryBeamAccess>(type, rows);
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD",
                                                 L"ZZ", L"GSMS", L"TH", L"JT", L"JTParms", L"JTFormula", L"WG",
                                                 L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype",
                                                 L"DJXS", L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* f : kResult) access->m_result.AddField(f, 15, 0);
        access->m_parms.Add(L"bhc", L"25");
    }
    SmallBeam& Parm(const wchar_t* name, const wchar_t* value)
    {
        access->m_parms.Remove(name);
        access->m_parms.Add(name, value);
        return *this;
    }
    RecordingBeamContext& Context()
    {
        if (!context) {
            context = std::make_unique<RecordingBeamContext>();
            context->Attach(access.get());
            context->Init();
        }
        return *context;
    }
    std::string Column(const wchar_t* column)
    {
        std::string out;
        for (int i = 0; i < Context().GetRowCount(); ++i)
            out += (i ? "|" : "") + Context().GetSpanText(column, i).ToUtf8();
        return out;
    }

    std::unique_ptr<MemoryBeamAccess> access;
    std::unique_ptr<RecordingBeamContext> context;
};

std::vector<SpanSpec> Spans(int n)
{
    return std::vector<SpanSpec>(n);
}

template <class C = TopRun>
C* Add(CPF_LIANG_Analyse::CLIANG_Matrix& m, int first, int last, int count, const wchar_t* letter = L"Z",
       const wchar_t* text = L"C25")
{
    C* run = new C;
    run->SetSpan(first);
    run->m_nLastSpan = last;
    run->m_nRow = 1;
    run->m_nCount = count;
    run->m_strWidthLetter = letter;
    run->SetText(text);
    run->ParseDiameter();
    m.GetCells()->Add(run);
    return run;
}

// "count first-last letter" of every run, with its end flags "right/left" when asked.
Strings Runs(CPF_LIANG_Analyse::CLIANG_Matrix& m, bool flags = false)
{
    Strings out;
    for (Cell* c : *m.GetCells()) {
        std::string s = std::to_string(c->m_nCount) + " " + std::to_string(c->m_nFirstSpan) + "-" +
                        std::to_string(c->m_nLastSpan) + " " + c->m_strWidthLetter.ToUtf8();
        if (flags) s += " " + c->m_strRightEndFlag.ToUtf8() + "/" + c->m_strLeftEndFlag.ToUtf8();
        if (c->m_strLeftMark != L"0") s += " L" + c->m_strLeftMark.ToUtf8();
        out.push_back(s);
    }
    return out;
}

class Coordinator : public BottomTest
{
protected:
    void SetUp() override
    {
        BottomTest::SetUp();
        WorkInSysDataFolder();
    }
};

// ---------------------------------------------------------------- width changes

TEST_F(Coordinator, WidthChangesTakeBarsAtTheSupport)
{
    // Two spans; span 1 has the width and leftwidth given, cover 25. The top
    // and bottom matrices get the runs of the case; the support after span 0.
    struct Case
    {
        const char* what;
        const wchar_t* lw1;
        const wchar_t* jm2;
        const wchar_t* lw2;
        const wchar_t* cover;
        bool bottom;
        std::vector<std::pair<std::pair<int, int>, std::pair<int, const wchar_t*>>> runs; // (first,last),(count,letter)
        Strings expected;
    } cases[] = {
        // R 150 -> 100: s = (300 - 50) / 3 = 83, n = (150 - 25 - 100) / 83 + 1 = 1.
        {"narrower on the far side", L"150", L"250*600", L"150", L"25", false, {{{0, 1}, {4, L"Z"}}},
         {"3 0-1 Z", "1 0-0 BC", "1 1-1 Z"}},
        {"a run that began at a change", L"150", L"250*600", L"150", L"25", false, {{{0, 1}, {4, L"BH"}}},
         {"3 0-1 BH", "1 0-0 BCH", "1 1-1 Z"}},
        // Bottom: the whole difference counts, n = 50 / 83 + 1 = 1 here ...
        {"bottom, small difference", L"150", L"250*600", L"150", L"25", true, {{{0, 1}, {4, L"Z"}}},
         {"3 0-1 Z", "1 0-0 BC", "1 1-1 Z"}},
        // ... and R 150 -> 50: top n = (150 - 25 - 50) / 83 + 1 = 1, bottom n = 100 / 83 + 1 = 2.
        {"top, large difference", L"150", L"200*600", L"150", L"25", false, {{{0, 1}, {4, L"Z"}}},
         {"3 0-1 Z", "1 0-0 BC", "1 1-1 Z"}},
        {"bottom, large difference", L"150", L"200*600", L"150", L"25", true, {{{0, 1}, {4, L"Z"}}},
         {"2 0-1 Z", "2 0-0 BC", "2 1-1 Z"}},
        // Runs ending at the support give their bars whole and take the tag.
        {"runs ending there", L"150", L"250*600", L"150", L"25", false,
         {{{0, 0}, {1, L"Z"}}, {{0, 0}, {3, L"Z"}}, {{1, 1}, {4, L"Z"}}},
         {"1 0-0 BC", "3 0-0 Z", "4 1-1 Z"}},
        // Leftwidth 150 -> 200 in a span as wide: U side wider after the
        // support (UH from span 1's spacing), B side narrower (BC).
        {"both sides", L"150", L"300*600", L"200", L"25", false, {{{0, 1}, {4, L"Z"}}},
         {"2 0-1 Z", "1 0-0 Z", "1 1-1 UH", "1 0-0 BC", "1 1-1 Z"}},
        // A difference of exactly the cover is no change.
        {"difference equal to the cover", L"150", L"275*600", L"150", L"25", false, {{{0, 1}, {4, L"Z"}}}, {"4 0-1 Z"}},
        // Sizes at the int range: leftwidth 450 of 300 (R -150) beside a span of
        // 2147483647: the U side takes its 6 = (450 - 25) / 83 + 1 (all 4 there
        // are), the B side's 4 find only those "UC" bars, of the other side.
        {"widths at the int range", L"450", L"2147483647*600", L"0", L"25", false, {{{0, 1}, {4, L"Z"}}},
         {"4 0-0 UC", "4 1-1 Z"}},
        // R 150 -> 0 over a cover of 149: (300 - 298) / 3 = 0, no spacing to divide by.
        {"zero spacing", L"150", L"150*600", L"150", L"149", false, {{{0, 1}, {4, L"Z"}}}, {"4 0-1 Z"}},
        // R 300 -> 0 over a cover of 160: (300 - 320) / 3 < 0, no count of bars.
        {"negative spacing", L"0", L"100*600", L"100", L"160", true, {{{0, 1}, {4, L"Z"}}}, {"4 0-1 Z"}},
    };
    for (const Case& c : cases) {
        std::vector<SpanSpec> spans = Spans(2);
        spans[0].leftwidth = c.lw1;
        spans[1].jm = c.jm2;
        spans[1].leftwidth = c.lw2;
        SmallBeam beam(111, spans);
        beam.Parm(L"bhc", c.cover);
        CPF_LIANG_SBPJAnalyse sbpj;
        sbpj.m_pContext = &beam.Context();
        TopMatrix top(&beam.Context());
        LeftMatrix left(&beam.Context());
        RightMatrix right(&beam.Context());
        BottomMatrix bottom(&beam.Context());
        CPF_LIANG_Analyse::CLIANG_Matrix& m = c.bottom ? static_cast<CPF_LIANG_Analyse::CLIANG_Matrix&>(bottom) : top;
        for (const auto& r : c.runs) {
            if (c.bottom)
                Add<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>(m, r.first.first, r.first.second, r.second.first,
                                                                   r.second.second);
            else
                Add(m, r.first.first, r.first.second, r.second.first, r.second.second);
        }
        if (c.bottom)
            sbpj.SplitBottomBarsAtWidthChange(&bottom, 0);
        else
            sbpj.SplitTopBarsAtWidthChange(&top, &left, &right, 0);
        EXPECT_EQ(c.expected, Runs(m)) << c.what;
        const bool mended = std::string(c.what).find("spacing") != std::string::npos;
        EXPECT_EQ(mended, sbpj.m_strErrorInfo.Find(L"第1跨") >= 0) << c.what << ": " << sbpj.m_strErrorInfo;
    }
}

TEST_F(Coordinator, WidthChangeTakesFromSupportItemsWhatTheRunsCannotGive)
{
    // Span 1 far narrower (R 150 -> 0 with leftwidth 150 of 150): s = 83,
    // n = (150 - 25) / 83 + 1 = 2. The top runs give 1 (the "UC" run belongs
    // to the other side), the right items the other.
    std::vector<SpanSpec> spans = Spans(2);
    spans[1].jm = L"150*600";
    SmallBeam beam(111, spans);
    CPF_LIANG_SBPJAnalyse sbpj;
    sbpj.m_pContext = &beam.Context();
    TopMatrix top(&beam.Context());
    LeftMatrix left(&beam.Context());
    RightMatrix right(&beam.Context());
    Add(top, 0, 0, 1, L"BH"); // the other tag of the same side: taken first
    Add(top, 0, 0, 3, L"UC"); // a tag of the other side: never taken
    Add(top, 1, 1, 4);
    Add<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>(right, 0, 0, 2);
    sbpj.SplitTopBarsAtWidthChange(&top, &left, &right, 0);
    EXPECT_EQ((Strings{"1 0-0 BC", "3 0-0 UC", "4 1-1 Z"}), Runs(top));
    EXPECT_EQ((Strings{"1 0-0 Z", "1 0-0 BC"}), Runs(right));
}

TEST_F(Coordinator, FinalLettersOfTheWidthTags)
{
    // Three spans, span 2 narrower on the leftwidth side (150 -> 100): the
    // bars that stop at the support after span 1 end as "A" from span 0 and
    // "C" from a later span; support items with a tag end as "H".
    std::vector<SpanSpec> spans = Spans(3);
    spans[2].jm = L"250*600";
    spans[2].leftwidth = L"100";
    SmallBeam beam(111, spans);
    CPF_LIANG_SBPJAnalyse sbpj;
    sbpj.m_pContext = &beam.Context();
    struct Case
    {
        int first;
        const char* expected;
    } cases[] = {{0, "1 0-1 A"}, {1, "1 1-1 C"}};
    for (const Case& c : cases) {
        TopMatrix top(&beam.Context());
        LeftMatrix left(&beam.Context());
        RightMatrix right(&beam.Context());
        Add(top, c.first, 2, 4);
        Add(top, 0, 0, 4); // span 0 keeps a second group so that every span has bars
        Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 2, 2, 1, L"UH");
        sbpj.ApplyTopWidthChanges(&top, &left, &right);
        Strings runs = Runs(top);
        EXPECT_NE(std::find(runs.begin(), runs.end(), c.expected), runs.end()) << ::testing::PrintToString(runs);
        EXPECT_EQ(Strings{"1 2-2 H"}, Runs(left));
    }
    // The bottom tags take the same letters; a run between two changes gets "K".
    SmallBeam even(111, Spans(3));
    sbpj.m_pContext = &even.Context();
    BottomMatrix bottom(&even.Context());
    Add<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>(bottom, 1, 1, 2, L"UCH");
    Add<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>(bottom, 1, 2, 2, L"UH");
    Add<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>(bottom, 0, 1, 2, L"BH");
    sbpj.ApplyBottomWidthChanges(&bottom);
    Strings runs = Runs(bottom);
    EXPECT_EQ((Strings{"2 1-1 K", "2 1-2 B", "2 0-1 H"}), runs);
}

// ---------------------------------------------------------------- top runs and support items

TEST_F(Coordinator, RunEndsJoinTheSupportItemsThatCarryTheirBars)
{
    SmallBeam beam(111, Spans(3));
    CPF_LIANG_SBPJAnalyse sbpj;
    sbpj.m_pContext = &beam.Context();
    struct Case
    {
        const char* what;
        int ly, lz;                 // bars of the right item before and the left item after; 0 none
        const wchar_t* itemLetter; // height letter of both items
        Strings runs;
        int leftY, leftZ;           // bars the items keep
    } cases[] = {
        // 4 bars, 2 continue both ways, 1 only right, 1 none.
        {"both ends", 2, 3, L"Z", {"2 1-1 Z 1/1", "1 1-1 Z 1/2", "1 1-1 Z 2/2"}, 0, 0},
        {"more support bars than run bars", 6, 5, L"Z", {"4 1-1 Z 1/1"}, 2, 1},
        {"left end only", 3, 0, L"Z", {"3 1-1 Z 2/1", "1 1-1 Z 2/2"}, 0, 0},
        {"a level step blocks the join", 2, 3, L"H", {"4 1-1 Z 2/2"}, 2, 3},
    };
    for (const Case& c : cases) {
        TopMatrix top(&beam.Context());
        LeftMatrix left(&beam.Context());
        RightMatrix right(&beam.Context());
        Add(top, 1, 1, 4);
        if (c.ly) Add<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>(right, 0, 0, c.ly)->m_strHeightLetter = c.itemLetter;
        if (c.lz) Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 2, 2, c.lz)->m_strHeightLetter = c.itemLetter;
        sbpj.SetRunEndFlags(&top, &left, &right);
        EXPECT_EQ(c.runs, Runs(top, true)) << c.what;
        EXPECT_EQ(c.leftY, right.GetSpanCount(0)) << c.what;
        EXPECT_EQ(c.leftZ, left.GetSpanCount(2)) << c.what;
    }
}

TEST_F(Coordinator, RunsAtFreeEndsJoinOnlyAtTheirSupportedEnd)
{
    // Span 0 starts free (A1, A2 zero), span 2 ends free.
    std::vector<SpanSpec> spans = Spans(3);
    spans[0].a = L"0";
    spans[2].a = L"0";
    SmallBeam beam(111, spans);
    CPF_LIANG_SBPJAnalyse sbpj;
    sbpj.m_pContext = &beam.Context();
    TopMatrix top(&beam.Context());
    LeftMatrix left(&beam.Context());
    RightMatrix right(&beam.Context());
    Add(top, 0, 0, 4);                                                  // free start: joins right
    Add(top, 2, 2, 4);                                                  // free end: joins left
    Add(top, 0, 2, 2);                                                  // both free: flags 2/2
    Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 1, 1, 3);  // after span 0
    Add<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>(right, 1, 1, 1); // before span 2
    sbpj.SetRunEndFlags(&top, &left, &right);
    EXPECT_EQ((Strings{"2 0-2 Z 2/2", "3 0-0 Z 1/2", "1 0-0 Z 2/2", "1 2-2 Z 2/1", "3 2-2 Z 2/2"}),
              Runs(top, true));
    EXPECT_TRUE(left.m_Cells.IsEmpty());
    EXPECT_TRUE(right.m_Cells.IsEmpty());
}

TEST_F(Coordinator, SupportItemsAgainstTheTopRuns)
{
    // Span 1 reads 4C25 on top; its left support repeats 2C25 and adds 2C22 on
    // the same row: the run keeps the 2 repeated bars, the 2 that meet the C22
    // become a run marked on the left, and only the C22 stay support bars.
    SmallBeam beam(111, Spans(3));
    TopMatrix top(&beam.Context());
    LeftMatrix left(&beam.Context());
    Add(top, 1, 1, 4);
    Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 1, 1, 2);
    Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 1, 1, 2, L"Z", L"C22");
    CPF_LIANG_Analyse::CellArray a;
    left.SubtractRunsFromSupportItems(&top, &a, nullptr);
    top.MergeSupportItems(&left, &a, 0, nullptr);
    top.RemoveEmptyCells();
    EXPECT_EQ((Strings{"2 1-1 Z", "2 1-1 Z L1"}), Runs(top));
    ASSERT_EQ(1, left.m_Cells.GetSize());
    EXPECT_EQ(L"C22", left.m_Cells[0]->m_strText);
    EXPECT_TRUE(a.IsEmpty());

    // A support that repeats the run in full leaves it whole; the shape number
    // of the matrix's first run goes to the runs made from the copies.
    TopMatrix whole(&beam.Context());
    LeftMatrix same(&beam.Context());
    Add(whole, 1, 1, 4)->m_nShapeNumber = 2;
    Add(whole, 2, 2, 4);
    Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(same, 1, 1, 4);
    CPF_LIANG_Analyse::CellArray copies;
    same.SubtractRunsFromSupportItems(&whole, &copies, nullptr);
    whole.MergeSupportItems(&same, &copies, 0, nullptr);
    whole.RemoveEmptyCells();
    EXPECT_EQ((Strings{"4 1-1 Z", "4 2-2 Z"}), Runs(whole));
    EXPECT_EQ(2, whole.Cell(1)->m_nShapeNumber);
}

TEST_F(Coordinator, JoinedRunEndsWithAWidthLetterAddSupportItems)
{
    SmallBeam beam(111, Spans(3));
    CPF_LIANG_SBPJAnalyse sbpj;
    sbpj.m_pContext = &beam.Context();
    TopMatrix top(&beam.Context());
    LeftMatrix left(&beam.Context());
    RightMatrix right(&beam.Context());
    Add(top, 0, 0, 2, L"A")->m_strRightEndFlag = L"1"; // adds a left item over spans 0-1
    Add(top, 1, 1, 3, L"Z")->m_strRightEndFlag = L"1"; // no width change: nothing
    Add(top, 1, 1, 4, L"B")->m_strRightEndFlag = L"1"; // a right-end letter: nothing on the left
    Add(top, 2, 2, 5, L"B")->m_strLeftEndFlag = L"1";  // adds a right item over spans 1-2
    sbpj.AddSupportItemsAtWidthChanges(&top, &left, &right);
    EXPECT_EQ(Strings{"2 0-1 Z"}, Runs(left));
    EXPECT_EQ(Strings{"5 1-2 Z"}, Runs(right));
}

TEST_F(Coordinator, LevelStepsMarkSupportItemsSteeperThanASixth)
{
    struct Case
    {
        const wchar_t* bg1; // top level of span 1, m (span 0 at 0)
        const wchar_t* a;   // every support half of span 1 and span 0
        const char* right;  // height letter and right flag of the right item of span 0
        const char* left;   // the same of the left item of span 1
    } cases[] = {
        {L"-0.1", L"250", "H2", "L2"}, // 100 / 500 > 1/6; span 0 is higher
        {L"0.1", L"250", "L2", "H2"},
        {L"-0.1", L"300", "Z1", "Z1"}, // 100 / 600 is a sixth exactly: no mark
        {L"-0.5", L"0", "Z1", "Z1"},   // a support of no width
    };
    for (const Case& c : cases) {
        std::vector<SpanSpec> spans = Spans(2);
        spans[1].bg = c.bg1;
        spans[0].a = spans[1].a = c.a;
        SmallBeam beam(111, spans);
        CPF_LIANG_SBPJAnalyse sbpj;
        sbpj.m_pContext = &beam.Context();
        LeftMatrix left(&beam.Context());
        RightMatrix right(&beam.Context());
        Add<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell>(right, 0, 0, 2)->m_strRightEndFlag = L"1";
        Add<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell>(left, 1, 1, 2)->m_strLeftEndFlag = L"1";
        sbpj.MarkSupportSteps(&left, &right);
        EXPECT_EQ(c.right, right.m_Cells[0]->m_strHeightLetter.ToUtf8() + right.m_Cells[0]->m_strRightEndFlag.ToUtf8())
            << c.bg1 << " " << c.a;
        EXPECT_EQ(c.left, left.m_Cells[0]->m_strHeightLetter.ToUtf8() + left.m_Cells[0]->m_strLeftEndFlag.ToUtf8())
            << c.bg1 << " " << c.a;
    }
}

// ---------------------------------------------------------------- the whole coordination

TEST_F(Coordinator, SpanSummariesOfABeamCalculatedAsType114)
{
    // Type 114 reconciles and summarises, and calculates no bar.
    SmallBeam beam(114, Spans(3),
                   {{{L"XBGJ", L"3C22"}},
                    {{L"SBZZZGJ", L"2C25+2C22/2C20 -1500/800"}, {L"XBGJ", L"3C22"}},
                    {{L"SBYZZGJ", L"4C25 -1200"}}});
    beam.Parm(L"stcj", L"2C25");
    CPF_LIANG_SBPJAnalyse sbpj;
    EXPECT_EQ(1, sbpj.Calculate(&beam.Context()));
    EXPECT_TRUE(beam.Context().calls.empty());
    EXPECT_EQ("2|2|2", beam.Column(L"ZJSL_KZJ"));
    EXPECT_EQ("0|2|0", beam.Column(L"ZJSL_ZZZFJ"));
    EXPECT_EQ("0|0|4", beam.Column(L"ZJSL_YZZFJ"));
    EXPECT_EQ("3|3|0", beam.Column(L"ZJSL_XBGJ"));
    // The largest kind, not the sum of the kinds.
    EXPECT_EQ("3|3|4", beam.Column(L"ZJSL"));
    // The first row's extension only (its 2C25 repeat the through bars and
    // go; the 2C22 stay), and nothing where no bar reaches.
    EXPECT_EQ("|1500|", beam.Column(L"ZSRCD"));
    EXPECT_EQ("||1200", beam.Column(L"YSRCD"));
    EXPECT_EQ("25.0|25.0|25.0", beam.Column(L"MaxDia"));
    EXPECT_TRUE(sbpj.m_KeptTop.m_Cells.IsEmpty());
    EXPECT_EQ(nullptr, sbpj.m_pTopMatrix);
}

TEST_F(Coordinator, ANotationErrorStopsEveryLongitudinalBar)
{
    struct Case
    {
        const wchar_t* column; // span column of span 2, or the beam parameter "stcj"
        const wchar_t* message;
    } cases[] = {
        {L"stcj", L"第1跨，上通长筋格式不正确"},     {L"SBKZGJ", L"第2跨，跨中筋格式不正确"},
        {L"SBZZZGJ", L"第2跨，左支座负筋格式不正确"}, {L"SBYZZGJ", L"第2跨，右支座负筋格式不正确"},
        {L"XBGJ", L"第2跨，下部钢筋格式不正确"},
    };
    for (const Case& c : cases) {
        std::vector<beamtest::SpanRow> texts(2, beamtest::SpanRow{{L"XBGJ", L"3C22"}});
        SmallBeam beam(111, Spans(2), texts);
        beam.Parm(L"stcj", L"2C25");
        if (CString(c.column) == L"stcj")
            beam.Parm(L"stcj", L"2C25 X");
        else
            beam.access->m_input.SetAsString(c.column, 2, L"4X25");
        CPF_LIANG_SBPJAnalyse sbpj;
        EXPECT_EQ(0, sbpj.Calculate(&beam.Context())) << c.message;
        EXPECT_TRUE(beam.Context().calls.empty()) << c.message;
        EXPECT_NE(std::string::npos, ErrorLog().find(CString(c.message).ToUtf8())) << c.message;
        // The driver goes on with the beam's other analyses and answers 1.
        CPF_LIANGBiz biz;
        biz.SetDataAccess(beam.access.get());
        EXPECT_EQ(1, biz.ExeCalculate()) << c.message;
        EXPECT_EQ(0, beam.access->m_result.GetRowCount()) << c.message;
    }
}

TEST_F(Coordinator, JoinSwitchAndTheCopiesATieBeamKeeps)
{
    EXPECT_EQ(1, SmallBeam(111, Spans(1)).Context().GetRowCount());
    struct Case
    {
        const wchar_t* fjpjfs; // nullptr: missing
        int mode;
    } cases[] = {{nullptr, 1}, {L"1", 1}, {L"0", 0}, {L"2", 0}};
    for (const Case& c : cases) {
        SmallBeam beam(111, Spans(2));
        if (c.fjpjfs) beam.Parm(L"fjpjfs", c.fjpjfs);
        TopMatrix top(&beam.Context());
        EXPECT_EQ(c.mode, top.IsFjpjfsMode1()) << (c.fjpjfs ? "set" : "missing");
    }

    // Span 1's two support texts overlap (3000 + 3000 of a 5700 clear span):
    // joined they become a top run; without the joins they stay support bars.
    auto tieBeam = [](const wchar_t* fjpjfs) {
        auto beam = std::make_unique<SmallBeam>(
            144, Spans(3),
            std::vector<beamtest::SpanRow>{{{L"XBGJ", L"3C22"}},
                                           {{L"SBZZZGJ", L"2C25 -3000"}, {L"SBYZZGJ", L"2C25 -3000"}, {L"XBGJ", L"3C22"}},
                                           {{L"XBGJ", L"3C22"}}});
        beam->Parm(L"fjpjfs", fjpjfs);
        return beam;
    };
    auto joined = tieBeam(L"1");
    CPF_LIANG_SBPJAnalyse sbpj;
    EXPECT_EQ(1, sbpj.Calculate(&joined->Context()));
    auto apart = tieBeam(L"0");
    CPF_LIANG_SBPJAnalyse unjoined;
    EXPECT_EQ(1, unjoined.Calculate(&apart->Context()));
    EXPECT_LT(sbpj.m_KeptLeft.m_Cells.GetSize() + sbpj.m_KeptRight.m_Cells.GetSize(),
              unjoined.m_KeptLeft.m_Cells.GetSize() + unjoined.m_KeptRight.m_Cells.GetSize());
    EXPECT_EQ(2, unjoined.m_KeptLeft.GetSpanCount(1));
    EXPECT_FALSE(sbpj.m_KeptBottom.m_Cells.IsEmpty());

    // The stirrups of the tie beam get copies of their own.
    CPF_LIANG_GJAnalyse stirrups(sbpj.m_KeptTop, sbpj.m_KeptLeft, sbpj.m_KeptRight, sbpj.m_KeptBottom);
    ASSERT_EQ(sbpj.m_KeptTop.m_Cells.GetSize(), stirrups.m_KZJMatrix.m_Cells.GetSize());
    ASSERT_EQ(sbpj.m_KeptBottom.m_Cells.GetSize(), stirrups.m_XBGJMatrix.m_Cells.GetSize());
    EXPECT_NE(sbpj.m_KeptBottom.m_Cells[0], stirrups.m_XBGJMatrix.m_Cells[0]);
    EXPECT_EQ(Runs(sbpj.m_KeptBottom), Runs(stirrups.m_XBGJMatrix));
    EXPECT_EQ(Runs(sbpj.m_KeptTop), Runs(stirrups.m_KZJMatrix));
    EXPECT_EQ(Runs(sbpj.m_KeptLeft), Runs(stirrups.m_ZZZFJMatrix));
}

TEST_F(Coordinator, BeamsWithoutSupportsBetweenSpans)
{
    for (int spans : {0, 1}) {
        SmallBeam beam(111, Spans(spans), {{{L"XBGJ", L"3C22"}, {L"SBZZZGJ", L"2C25"}}});
        beam.Parm(L"stcj", L"2C25");
        CPF_LIANG_SBPJAnalyse sbpj;
        EXPECT_EQ(1, sbpj.Calculate(&beam.Context())) << spans;
        EXPECT_TRUE(sbpj.m_strErrorInfo.IsEmpty()) << spans;
    }
}

} // namespace
} // namespace bottomtest
