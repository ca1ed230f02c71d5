// The demo's wizard components end to end through the entry, on an in-memory
// copy of the demo project with the real script engine: the corbel column NZ1,
// the slab LB1, the pile cap CT1, the isolated footing DJ1, the stair flight AT1,
// the wall Q2 and the lintel GL1. Counters: the first runs (without the shared
// scripts) and the engine runs per component, the share of the time inside all
// runs, and the share inside the first runs of candidates that do not apply.
#include <benchmark/benchmark.h>

#include <chrono>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"

// The engine's runs timed where the calculation makes them.
#include "ScriptRunClock.h"

namespace {

bool OpenDemo()
{
    static int opened = -1;
    if (opened < 0) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        opened = db->OpenMemory() && CProjectFolderLoader::LoadFolder(*db, CString(TAVRIN_DEMO_DIR)) ? 1 : 0;
    }
    return opened == 1;
}

void TimeComponent(benchmark::State& state, int comId, int comType)
{
    if (!OpenDemo()) return state.SkipWithError("demo project not loaded");
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"CD", L"ZZ"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    scriptclock::Clock::duration total{};
    scriptclock::Reset();
    for (auto _ : state) {
        rows.Reset();
        for (const wchar_t* f : {L"GJLB", L"CD", L"ZZ"}) rows.AddField(f, 15, 0);
        const scriptclock::Clock::time_point start = scriptclock::Clock::now();
        if (!CComponentExcute::Instance()->ExeCalculateComponent(comId, comType)) return state.SkipWithError("failed");
        total += scriptclock::Clock::now() - start;
    }
    const double seconds = std::chrono::duration<double>(total).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = rows.GetRowCount();
    state.counters["first_runs"] = static_cast<double>(scriptclock::firstRuns) / n;
    state.counters["engine_runs"] = static_cast<double>(scriptclock::engineRuns) / n;
    state.counters["in_runs_%"] = 100.0 * std::chrono::duration<double>(scriptclock::inRuns).count() / seconds;
    state.counters["in_na_first_runs_%"] = 100.0 * std::chrono::duration<double>(scriptclock::inSkipped).count() / seconds;
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
}

void BM_DemoCorbelNZ1(benchmark::State& state)
{
    TimeComponent(state, 1041, 241);
}
BENCHMARK(BM_DemoCorbelNZ1)->Unit(benchmark::kMillisecond);

void BM_DemoSlabLB1(benchmark::State& state)
{
    TimeComponent(state, 1004, 411);
}
BENCHMARK(BM_DemoSlabLB1)->Unit(benchmark::kMillisecond);

void BM_DemoPileCapCT1(benchmark::State& state)
{
    TimeComponent(state, 1051, 531);
}
BENCHMARK(BM_DemoPileCapCT1)->Unit(benchmark::kMillisecond);

void BM_DemoLintelGL1(benchmark::State& state)
{
    TimeComponent(state, 1071, 142);
}
BENCHMARK(BM_DemoLintelGL1)->Unit(benchmark::kMillisecond);

void BM_DemoStairAT1(benchmark::State& state)
{
    TimeComponent(state, 1006, 613);
}
BENCHMARK(BM_DemoStairAT1)->Unit(benchmark::kMillisecond);

// The wall Q2: 57 candidates (52 of them vertical), 6 applying.
void BM_DemoWallQ2(benchmark::State& state)
{
    TimeComponent(state, 1061, 311);
}
BENCHMARK(BM_DemoWallQ2)->Unit(benchmark::kMillisecond);

void BM_DemoFootingDJ1(benchmark::State& state)
{
    TimeComponent(state, 1005, 521);
}
BENCHMARK(BM_DemoFootingDJ1)->Unit(benchmark::kMillisecond);

} // namespace
