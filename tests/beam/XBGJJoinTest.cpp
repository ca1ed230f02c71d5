// Bottom bars joined up to the stock length, measured with their rule scripts
// on the real engine.
#include <cmath>

#include "BottomBeam.h"
#include "platform/mfc/NumberText.h"

namespace bottomtest {
namespace {

using Strings = std::vector<std::string>;

// Runs of a two-span (or longer) beam, joined with the stock length of the
// component's "d_length".
struct Joining
{
    Joining(int type, int spans, const wchar_t* stock) : beam(type, spans)
    {
        beam.Parm(L"lap", L"500");
        if (stock) beam.Parm(L"d_length", stock);
    }
    void Add(int first, int last, int count, const wchar_t* height = L"Z")
    {
        auto run = MakeRun(first, last, count);
        run->m_strHeightLetter = height;
        cells.Add(run.release());
    }
    Strings Join(double maxLength)
    {
        analysis.JoinCellsUpToLength(&cells, &beam.Context(), maxLength);
        return Describe(cells);
    }
    ~Joining()
    {
        for (auto* cell : cells) delete cell;
    }

    Beam beam;
    CPF_LIANG_XBGJAnalyse analysis;
    CPF_LIANG_Analyse::CellArray cells;
};

// Runs in spans 0 and 1 measure 5700 + 600 each; joined, 11700 + 600 = 12300,
// less one 500 lap per stock length.
TEST_F(BottomTest, NeighbouringRunsJoinOnlyWhenTheJoinedBarFits)
{
    {
        Joining j(111, 2, L"13");
        j.Add(0, 0, 2);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-1"}), j.Join(13000));
        EXPECT_DOUBLE_EQ(12300, static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell*>(j.cells[0])->BarLength);
    }
    {
        Joining j(111, 2, L"10");
        j.Add(0, 0, 2);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), j.Join(10000));
        // Each run and the one candidate measured once.
        EXPECT_EQ(3, j.analysis.GetMeasureCount());
    }
    {
        Joining j(111, 2, L"13");
        j.Add(0, 0, 4);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 0-1"}), j.Join(13000));
    }
    // Overlapping runs: each gives its shared bars a run reaching the other's end.
    {
        Joining j(111, 3, L"20");
        j.Add(0, 1, 3);
        j.Add(1, 2, 2);
        EXPECT_EQ((Strings{"1:1C25 0-1", "1:2C25 0-2", "1:2C25 1-1"}), j.Join(20000));
        // The first run and the two candidates, once each; the emptied run not at all.
        EXPECT_EQ(3, j.analysis.GetMeasureCount());
    }
    // A run with a section-change letter joins nothing.
    {
        Joining j(111, 2, L"13");
        j.Add(0, 0, 2, L"A");
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), j.Join(13000));
    }
    // Without a stock length the maximum is 0 and nothing joins.
    {
        Joining j(111, 2, nullptr);
        j.Add(0, 0, 2);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), j.Join(0));
    }
}

TEST_F(BottomTest, StockLengthStepReadsTheComponentParameters)
{
    struct Case
    {
        const wchar_t* stock;
        Strings runs;
    } cases[] = {
        {L"13", {"1:2C25 0-1"}},
        {L"10", {"1:2C25 0-0", "1:2C25 1-1"}},
        {L"abc", {"1:2C25 0-0", "1:2C25 1-1"}},
        {L"0", {"1:2C25 0-0", "1:2C25 1-1"}},
    };
    for (const Case& c : cases) {
        Beam beam(111, 2);
        beam.Parm(L"xbpjfs", L"3").Parm(L"lap", L"500").Parm(L"d_length", c.stock);
        beam.Set(0, L"XBGJ", L"2C25").Set(1, L"XBGJ", L"2C25");
        EXPECT_EQ(1, beam.Analysis().Calculate(&beam.Context()));
        EXPECT_EQ(c.runs, Describe(beam.Matrix()->m_Cells)) << CString(c.stock).ToUtf8();
        // Measuring writes no row: only the runs' own calculation ran.
        EXPECT_EQ(c.runs.size(), beam.Context().calls.size());
    }
}

TEST_F(BottomTest, LappedBarMeasuresWithoutItsLaps)
{
    // One span of 11700 clear... 11400 + 600 = 12000, lapped once at 9 m.
    Joining j(111, 1, L"9");
    j.beam.Set(0, L"KC", L"11700");
    auto run = MakeRun(0, 0);
    EXPECT_EQ(1, j.analysis.CalculateCellLength(&j.beam.Context(), run.get()));
    EXPECT_NEAR(12000 / (1 + 500.0 / 9000), run->BarLength, 1e-6);
    EXPECT_EQ(0, j.beam.access.m_result.GetRowCount());
}

// The lap the run answers is taken out as the run works it out, whatever
// it is written as: never as 0 for a formula the evaluator cannot read.
TEST_F(BottomTest, ALapIsTakenOutAsTheRunWorksItOut)
{
    for (const wchar_t* lap : {L"500", L"200+300", L"Math.max(500,0)", L"Math.min(500,900)", L"Math.round(500.2)"}) {
        Joining j(111, 1, L"9");
        j.beam.Parm(L"lap", lap);
        j.beam.Set(0, L"KC", L"11700");
        auto run = MakeRun(0, 0);
        EXPECT_EQ(1, j.analysis.CalculateCellLength(&j.beam.Context(), run.get())) << CString(lap).ToUtf8();
        EXPECT_NEAR(12000 / (1 + 500.0 / 9000), run->BarLength, 1e-6) << CString(lap).ToUtf8();
    }
}

TEST_F(BottomTest, MeasuringLogsEachRunAndKeepsTheLengthOfAFailedOne)
{
    m_sysData->WriteSwitch("1");
    Joining j(111, 2, L"9");
    auto measured = MakeRun(0, 1);
    EXPECT_EQ(1, j.analysis.CalculateCellLength(&j.beam.Context(), measured.get()));
    // A free right end takes a script the project lacks: the run fails, its length stays.
    auto failed = MakeRun(1, 1);
    failed->m_strCantileverCode = L"2";
    failed->BarLength = 0;
    EXPECT_EQ(0, j.analysis.CalculateCellLength(&j.beam.Context(), failed.get()));
    EXPECT_EQ(0, failed->BarLength);
    const std::string log = ReadLog("macrolist.log");
    EXPECT_NE(std::string::npos, log.find(CString(L"梁\\框架梁\\下部钢筋\\通长筋.js:钢筋\r\n").ToUtf8())) << log;
    EXPECT_NE(std::string::npos, log.find(CString(L"梁\\框架梁\\下部钢筋\\右悬挑跨下部钢筋.js:(").ToUtf8())) << log;
}

TEST_F(BottomTest, MeasuringCoversTheTypesTheRulesLeaveOpen)
{
    // 134 is measured with the frame rules: the 12300 bar does not fit 10 m.
    {
        Joining j(134, 2, L"10");
        j.Add(0, 0, 2);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), j.Join(10000));
    }
    // 144 has no measuring rules yet: a bar that cannot be measured never joins.
    {
        Joining j(144, 2, L"100");
        j.Add(0, 0, 2);
        j.Add(1, 1, 2);
        EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), j.Join(100000));
    }
}

TEST_F(BottomTest, FoldedRunIsMeasuredWithItsEndTypesAndWritesNoRow)
{
    Joining j(112, 3, L"20");
    auto run = MakeRun(1, 2);
    run->m_nLeftBreak = 1; // fold point left (3), end support right (5)
    EXPECT_EQ(1, j.analysis.CalculateCellLength112(&j.beam.Context(), run.get()));
    const double lnz = j.beam.Context().GetLengthBetween(1, 2, 1, 0, 1);
    EXPECT_DOUBLE_EQ(lnz + 800, run->BarLength);
    EXPECT_TRUE(j.beam.Context().calls.empty());
    EXPECT_EQ(0, j.beam.access.m_result.GetRowCount());
}

TEST_F(BottomTest, OneRunPerChooserThroughTheRealEngine)
{
    Beam beam(111, 2);
    beam.Parm(L"lap", L"500").Parm(L"d_length", L"9");
    beam.Set(0, L"XBGJ", L"2C25").Set(1, L"XBGJ", L"2C25");
    beam.Context().runScripts = true;
    EXPECT_EQ(1, beam.Analysis().Calculate(&beam.Context()));
    NDataModelDataSet& rows = beam.access.m_result;
    ASSERT_EQ(2, rows.GetRowCount()); // a first span and a last span
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(6300, numbertext::Integer(rows.GetAsString(L"CD", row)));
        EXPECT_EQ(2, numbertext::Integer(rows.GetAsString(L"GS", row)));
    }
}

} // namespace
} // namespace bottomtest
