// The demo's wizard components end to end through the entry, on an in-memory
// copy of the demo project with the real script engine: the corbel column NZ1,
// the slab LB1, the pile cap CT1 and the isolated footing DJ1. Counters: the
// first runs (without the shared scripts) and the engine runs per component,
// the share of the time inside all runs, and the share inside the first runs
// of candidates that do not apply.
#include <benchmark/benchmark.h>

#include <chrono>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"

// The engine's runs timed where the calculation makes them: the link wraps both
// runs of CMacroImpManager for this benchmark only (see CMakeLists.txt).
namespace {
using Clock = std::chrono::steady_clock;
Clock::duration g_inRuns{};
Clock::duration g_inSkipped{};
long long g_engineRuns = 0;
long long g_firstRuns = 0;
} // namespace

extern "C" int __real__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(CMacroImpManager*, const CString&,
                                                                                CParms&, CParms&, int);
extern "C" int __wrap__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(CMacroImpManager* self,
                                                                                const CString& script, CParms& in,
                                                                                CParms& out, int log)
{
    const Clock::time_point start = Clock::now();
    const int ran = __real__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(self, script, in, out, log);
    g_inRuns += Clock::now() - start;
    ++g_engineRuns;
    return ran;
}

extern "C" int __real__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(
    CMacroImpManager*, const CString&, const CString&, CParms&, CParms&, int);
extern "C" int __wrap__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(
    CMacroImpManager* self, const CString& share, const CString& script, CParms& in, CParms& out, int log)
{
    const Clock::time_point start = Clock::now();
    const int ran =
        __real__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(self, share, script, in, out, log);
    const Clock::duration spent = Clock::now() - start;
    g_inRuns += spent;
    if (ran) g_inSkipped += spent;
    ++g_firstRuns;
    return ran;
}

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
    Clock::duration total{};
    g_inRuns = g_inSkipped = {};
    g_engineRuns = g_firstRuns = 0;
    for (auto _ : state) {
        rows.Reset();
        for (const wchar_t* f : {L"GJLB", L"CD", L"ZZ"}) rows.AddField(f, 15, 0);
        const Clock::time_point start = Clock::now();
        if (!CComponentExcute::Instance()->ExeCalculateComponent(comId, comType)) return state.SkipWithError("failed");
        total += Clock::now() - start;
    }
    const double seconds = std::chrono::duration<double>(total).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = rows.GetRowCount();
    state.counters["first_runs"] = static_cast<double>(g_firstRuns) / n;
    state.counters["engine_runs"] = static_cast<double>(g_engineRuns) / n;
    state.counters["in_runs_%"] = 100.0 * std::chrono::duration<double>(g_inRuns).count() / seconds;
    state.counters["in_na_first_runs_%"] = 100.0 * std::chrono::duration<double>(g_inSkipped).count() / seconds;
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

void BM_DemoFootingDJ1(benchmark::State& state)
{
    TimeComponent(state, 1005, 521);
}
BENCHMARK(BM_DemoFootingDJ1)->Unit(benchmark::kMillisecond);

} // namespace
