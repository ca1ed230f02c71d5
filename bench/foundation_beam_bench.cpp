// Foundation beams' bottom runs: the rule choice of the main-beam chain alone
// over many varied runs, and the joins and section codes of a 20-span beam
// with two rows of mid-span bars and support bars on both sides of every support.
// Their top bars: a six-span main beam joined up to the stock length on the
// real engine, measuring and calculating every run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"
#include "beam/CPF_JCZLIANG_SBGJAnalyse.h"
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"
#include "beam/CPF_JCZLIANG_YZZFJAnalyse.h"
#include "beam/CPF_JCZLIANG_ZZZFJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/beam";
}

void LoadProject()
{
    static bool loaded = false;
    if (loaded) return;
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
    loaded = true;
}

// A foundation beam of n spans; widths alternate 500 and 400 (leftwidth 250
// and 200), every span carries two rows of mid-span bars and support bars at
// both ends; pile caps at every third support.
class FoundationBeam : public CBizDataAccess
{
public:
    FoundationBeam(int type, int spans) : m_type(type)
    {
        static const wchar_t* const kFields[] = {L"kh",  L"KC",        L"JM",     L"A1",      L"A2",      L"A3",
                                                 L"A4",  L"BG",        L"jd",     L"SBKZGJ",  L"SBZZZGJ", L"SBYZZGJ",
                                                 L"XBGJ", L"leftwidth", L"zzzType", L"yzzType"};
        for (const wchar_t* f : kFields) input.AddField(f, 15, 0);
        for (int i = 0; i < spans; ++i)
        {
            const int row = input.InsertRow(0);
            const bool wide = i % 2 == 0;
            const std::wstring kh = std::to_wstring(i + 1);
            const wchar_t* values[] = {kh.c_str(),  L"6000", wide ? L"500*900" : L"400*900", L"250", L"250", L"250",
                                       L"250",      L"0",    L"0",      L"2C22/4C25",  L"4C25 -1800", L"4C25/2C22",
                                       L"4C22",     wide ? L"250" : L"200", i % 3 == 0 ? L"4" : L"1",
                                       i % 3 == 2 ? L"4" : L"1"};
            for (size_t f = 0; f < std::size(kFields); ++f) input.SetAsString(kFields[f], row, values[f]);
        }
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"DJ", L"errortype"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
        parms.Add(L"xbtcj", L"");
        parms.Add(L"bhc", L"40");
        parms.Add(L"jcsrcd1", L"Ln/3");
        parms.Add(L"jcsrcd2", L"Ln/4");
        parms.Add(L"jcsrcd3", L"Ln/4");
        parms.Add(L"DJXS", L"");
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"foundation beam"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;

private:
    int m_type;
};

void BM_ChooseMainBeamMidSpanScript(benchmark::State& state)
{
    LoadProject();
    FoundationBeam access(131, 6);
    CBizContext_PF_LIANG context;
    context.Attach(&access);
    context.Init();
    static const wchar_t* const kW[] = {L"Z", L"A", L"B", L"C", L"H", L"K"};
    static const wchar_t* const kH[] = {L"Z", L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J", L"K", L"L"};
    static const wchar_t* const kCodes[] = {L"0", L"1", L"2", L"3"};
    static const wchar_t* const kFlags[] = {L"1", L"2"};
    std::mt19937 random(17);
    std::vector<std::unique_ptr<CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell>> runs;
    for (int i = 0; i < 10000; ++i)
    {
        auto run = std::make_unique<CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell>();
        const int first = static_cast<int>(random() % 6);
        run->SetSpan(first);
        run->SetLastSpan(first + static_cast<int>(random() % (6 - first)));
        run->SetRow(1 + static_cast<int>(random() % 2));
        // Mostly plain runs, as beams have them.
        run->m_strWidthLetter = random() % 4 ? L"Z" : kW[random() % 6];
        run->m_strHeightLetter = random() % 4 ? L"Z" : kH[random() % 13];
        run->m_strCantileverCode = kCodes[random() % 4];
        run->m_uEndMask = random() % 4;
        run->m_strLeftEndFlag = kFlags[random() % 2];
        run->m_strRightEndFlag = kFlags[random() % 2];
        runs.push_back(std::move(run));
    }
    int chosen = 0;
    for (auto _ : state)
    {
        chosen = 0;
        for (auto& run : runs) chosen += !CPF_JCZLIANG_KZJAnalyse::ChooseScript131(&context, run.get()).IsEmpty();
        benchmark::DoNotOptimize(chosen);
    }
    state.counters["runs"] = static_cast<double>(runs.size());
    state.counters["with_script"] = chosen;
    state.counters["us_per_run"] =
        benchmark::Counter(static_cast<double>(runs.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChooseMainBeamMidSpanScript)->Unit(benchmark::kMicrosecond);

void BM_JoinsAndSectionCodes20Spans(benchmark::State& state)
{
    LoadProject();
    FoundationBeam access(131, 20);
    CBizContext_PF_LIANG context;
    context.Attach(&access);
    context.Init();
    int runs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CPF_JCZLIANG_KZJAnalyse mid;
        CPF_JCZLIANG_ZZZFJAnalyse left;
        CPF_JCZLIANG_YZZFJAnalyse right;
        mid.m_pMatrix = mid.BuildMatrix(&context);
        left.m_pMatrix = left.BuildSupportMatrix(&context);
        right.m_pMatrix = right.BuildSupportMatrix(&context);
        auto* m = static_cast<CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix*>(mid.m_pMatrix);
        CPF_LIANG_Analyse::PairSupportRuns(left.m_pMatrix, right.m_pMatrix);
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        state.ResumeTiming();

        CPF_JCZLIANG_KZJAnalyse::MergeCoveringSupportBars(m, left.m_pMatrix, right.m_pMatrix);
        m->JoinSupportBarsAtEnds(left.m_pMatrix, right.m_pMatrix);
        m->SetNeighbourExtensions();
        CPF_JCZLIANG_KZJAnalyse::ExtendRightOverSupportBars(m, right.m_pMatrix);
        CPF_JCZLIANG_KZJAnalyse::ExtendLeftOverSupportBars(m, left.m_pMatrix);
        CPF_JCZLIANG_KZJAnalyse::JoinRunsOverSpan(m);
        coordinator.DeriveSectionCodes(m, left.m_pMatrix, right.m_pMatrix);
        runs = static_cast<int>(m->m_Cells.GetSize());
        benchmark::DoNotOptimize(runs);
    }
    state.counters["mid_runs_after"] = runs;
}
BENCHMARK(BM_JoinsAndSectionCodes20Spans)->Unit(benchmark::kMillisecond);

// A context whose script runs are recorded, not run: the coordinator's own
// work is what is timed.
class RecordingContext : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString&, CParms&) override { return ++runs, 1; }
    int ImpMacroLnz(const CString&, CParms&) override { return ++runs, 1; }
    int runs = 0;
};

void BM_CoordinatorTwelveSpanMainBeam(benchmark::State& state)
{
    LoadProject();
    FoundationBeam access(131, 12);
    access.parms.Add(L"sbpjfs", L"2");
    int runs = 0;
    for (auto _ : state)
    {
        RecordingContext context;
        context.Attach(&access);
        context.Init();
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        coordinator.Calculate(&context);
        runs = context.runs;
        benchmark::DoNotOptimize(runs);
    }
    state.counters["script_runs"] = runs;
}
BENCHMARK(BM_CoordinatorTwelveSpanMainBeam)->Unit(benchmark::kMillisecond);

void BM_ContextInitTwelveSpans(benchmark::State& state)
{
    LoadProject();
    FoundationBeam access(131, 12);
    for (auto _ : state)
    {
        RecordingContext context;
        context.Attach(&access);
        context.Init();
        benchmark::DoNotOptimize(context.runs);
    }
}
BENCHMARK(BM_ContextInitTwelveSpans)->Unit(benchmark::kMillisecond);

// Six spans of top bars in two rows ("4C22/2C20"), "sbpjfs" "3" with a stock
// length of 13 m: every run and joined copy measured by its script (at most
// once each), then every run calculated. No pile caps, so the ordinary groups
// choose both the measuring and the calculating scripts.
void BM_SixSpanMainBeamTopBarsJoinedToStockLength(benchmark::State& state)
{
    LoadProject();
    int measured = 0, rows = 0;
    for (auto _ : state)
    {
        FoundationBeam access(131, 6);
        for (int row = 1; row <= 6; ++row)
        {
            access.input.SetAsString(L"XBGJ", row, L"4C22/2C20");
            access.input.SetAsString(L"zzzType", row, L"1");
            access.input.SetAsString(L"yzzType", row, L"1");
        }
        access.parms.Add(L"sbpjfs", L"3");
        access.parms.Add(L"d_length", L"13");
        access.parms.Add(L"lap", L"500");
        CBizContext_PF_LIANG context;
        context.Attach(&access);
        context.Init();
        CPF_JCZLIANG_SBGJAnalyse analysis;
        analysis.m_pMatrix = analysis.BuildMatrix(&context);
        analysis.Calculate131(&context);
        measured = analysis.GetMeasureCount();
        rows = access.result.GetRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["measuring_runs"] = measured;
    state.counters["rows"] = rows;
    state.counters["script_runs"] = measured + rows;
}
BENCHMARK(BM_SixSpanMainBeamTopBarsJoinedToStockLength)->Unit(benchmark::kMillisecond);

} // namespace
