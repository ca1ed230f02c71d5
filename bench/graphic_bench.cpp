// The graphic method: the stirrup analysis of drawn components over twenty
// notations with a recording owner, and the demo's drawn lintel GL1 end to end
// through the graphic entry on an in-memory copy of the demo with the real
// script engine (counter: the share of the time inside the script runs).
#include <benchmark/benchmark.h>

#include <chrono>

#include "graphic/CGraph_Biz.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CalHeaderInfo_.h"

#include "ScriptRunClock.h"
#include "StirrupNotations.h"

namespace {

using benchnotations::kStirrupNotations;

// A lintel owner whose script runs are counted, not run.
class CountingLintel : public CGraph_Biz
{
public:
    CountingLintel()
    {
        m_nComType = 142;
        for (const wchar_t* name : {L"TQD", L"MGZ", L"jj", L"GJLB", L"b", L"h"}) m_parms.Add(name, L"0");
        m_parms.Add(L"kj", L"");
    }
    int ImpMacro(CParms&, const CString&, const CString&) override
    {
        ++runs;
        return 1;
    }
    CString GetCombinedType(int) override { return L"1"; }
    long long runs = 0;
};

void BM_GraphicStirrupsSplit(benchmark::State& state)
{
    CountingLintel owner;
    for (auto _ : state) {
        for (const wchar_t* text : kStirrupNotations) {
            owner.GetWorkParms().SetValue(L"kj", text);
            CGraph_GJAnalyse analysis(&owner);
            benchmark::DoNotOptimize(analysis.AnalyseSplit());
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
    state.counters["runs_per_notation"] = static_cast<double>(owner.runs) / (state.iterations() * 20.0);
}
BENCHMARK(BM_GraphicStirrupsSplit)->Unit(benchmark::kMicrosecond);

void BM_DemoLintelGL1(benchmark::State& state)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory() || !CProjectFolderLoader::LoadFolder(*db, CString(TAVRIN_DEMO_DIR)))
        return state.SkipWithError("demo project not loaded");
    NDataModelDataSet rows;
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    CalHeaderInfo_ header;
    header.ComID = 1081;
    header.FloorID = 1;
    header.Handles = L"2F1A";
    scriptclock::Clock::duration total{};
    scriptclock::Reset();
    for (auto _ : state) {
        rows.Reset();
        NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(1081);
        NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
        const scriptclock::Clock::time_point start = scriptclock::Clock::now();
        if (!CComponentExcute::Instance()->ExeCalculateGraphics(header, copy, CParms()))
            return state.SkipWithError("failed");
        total += scriptclock::Clock::now() - start;
    }
    const double seconds = std::chrono::duration<double>(total).count();
    state.counters["rows"] = rows.GetRowCount();
    state.counters["in_runs_%"] = 100.0 * std::chrono::duration<double>(scriptclock::inRuns).count() / seconds;
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
}
BENCHMARK(BM_DemoLintelGL1)->Unit(benchmark::kMillisecond);

} // namespace
