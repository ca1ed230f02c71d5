// The demo project's frame column KZ1 (four storeys, corner and side bars),
// and its shear wall Q1, calculated end to end through the entry, on an in-memory copy of the demo
// project with the real script engine. Its counters: the script runs per
// column and the share of the time spent inside them ("in_runs_%", the engine
// timed where the calculation calls it). The second benchmark replays the same
// runs alone in a tight loop, on the parameter lists the column gave them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"

// The engine's runs timed where the calculation makes them: the link wraps
// CMacroImpManager::ExecuteScript for this benchmark only (see CMakeLists.txt),
// and the wrapper, which the linker knows by the member's mangled name, takes
// the object as its first argument as the member does.
namespace {
using Clock = std::chrono::steady_clock;
Clock::duration g_inRuns{};
long long g_runs = 0;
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
    ++g_runs;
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

// One demo component through the entry per iteration, its script runs timed.
void TimeComponent(benchmark::State& state, int comId, int comType)
{
    if (!OpenDemo()) return state.SkipWithError("demo project not loaded");
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"CD", L"ZZ"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    Clock::duration total{};
    g_inRuns = {};
    g_runs = 0;
    for (auto _ : state) {
        rows.Reset();
        const Clock::time_point start = Clock::now();
        if (!CComponentExcute::Instance()->ExeCalculateComponent(comId, comType)) return state.SkipWithError("failed");
        total += Clock::now() - start;
    }
    state.counters["rows"] = rows.GetRowCount();
    state.counters["runs"] = static_cast<double>(g_runs) / static_cast<double>(state.iterations());
    state.counters["in_runs_%"] = 100.0 * std::chrono::duration<double>(g_inRuns).count() /
                                  std::chrono::duration<double>(total).count();
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
}

void BM_DemoColumn(benchmark::State& state)
{
    TimeComponent(state, 1002, 211);
}
BENCHMARK(BM_DemoColumn)->Unit(benchmark::kMillisecond);

// The demo's concealed column AZ1 the same way.
void BM_DemoConcealedColumn(benchmark::State& state)
{
    TimeComponent(state, 1021, 231);
}
BENCHMARK(BM_DemoConcealedColumn)->Unit(benchmark::kMillisecond);

// The demo's shear wall Q1 the same way.
void BM_DemoWall(benchmark::State& state)
{
    TimeComponent(state, 1003, 313);
}
BENCHMARK(BM_DemoWall)->Unit(benchmark::kMillisecond);

// The demo's irregular slab YXB1 and raft FB1 the same way.
void BM_DemoIrregularSlab(benchmark::State& state)
{
    TimeComponent(state, 1031, 413);
}
BENCHMARK(BM_DemoIrregularSlab)->Unit(benchmark::kMillisecond);

void BM_DemoIrregularRaft(benchmark::State& state)
{
    TimeComponent(state, 1032, 563);
}
BENCHMARK(BM_DemoIrregularRaft)->Unit(benchmark::kMillisecond);

// The column context with its script runs recorded and still run.
class RecordingContext : public CBizContext_PF_ZHU
{
public:
    struct Run
    {
        CString script;
        CParms parms;
    };
    int ImpMacro(const CString& script, CParms& parms) override
    {
        const int written = CBizContext_PF_ZHU::ImpMacro(script, parms);
        runs.push_back(Run{script, parms});
        return written;
    }
    std::vector<Run> runs;
};

void BM_DemoColumnScriptRuns(benchmark::State& state)
{
    if (!OpenDemo()) return state.SkipWithError("demo project not loaded");
    CBizDataAccess_Com access(1002, 211);
    RecordingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    CPF_KJZHU_JJAnalyse corner(&ctx);
    corner.Analyse(&ctx);
    CPF_KJZHU_HZJAnalyse h(&ctx);
    h.Analyse(&ctx);
    CPF_KJZHU_BZJAnalyse b(&ctx);
    b.Analyse(&ctx);
    CPF_KJZHU_QBZJAnalyse all(&ctx);
    all.Analyse(&ctx);
    // What the context hands the engine: the scripts' text and the lists as the run left them.
    std::vector<CString> texts;
    for (const auto& r : ctx.runs) texts.push_back(LoadMacroScripts(r.script, L"构件法\\平法宏"));
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (auto _ : state) {
        for (size_t k = 0; k < ctx.runs.size(); ++k) {
            CParms in(ctx.runs[k].parms);
            CParms out;
            ctx.BuildResultParms(out);
            if (!engine->ExecuteScript(texts[k], in, out, 0)) return state.SkipWithError("script failed");
        }
    }
    state.counters["runs"] = static_cast<double>(ctx.runs.size());
}
BENCHMARK(BM_DemoColumnScriptRuns)->Unit(benchmark::kMillisecond);

} // namespace
