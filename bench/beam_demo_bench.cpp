// The demo frame beam KL1 (component 1001) and foundation main beam JZL1
// (component 1011) end to end through the calculation entry on the real
// engine, KL1 on the fast and the plain script path, and their script runs
// alone (the same runs with the same parameters, replayed through
// the beam context), so that their share of a beam shows.
// Counters: result rows and script runs per beam.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"
#include "beam/CPF_LIANG_DJAnalyse.h"
#include "beam/CPF_LIANG_FJGJAnalyse.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"
#include "beam/CPF_LIANG_JLJAnalyse.h"
#include "beam/CPF_LIANG_JYJAnalyse.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_NJAnalyse.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"
#include "frame/CBizDataAccess_Com.h"
#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"

namespace {

std::string DemoDir()
{
    return TAVRIN_DEMO_DIR;
}

// The demo project in memory, logs in a folder of their own.
void LoadDemo()
{
    static bool loaded = false;
    if (loaded) return;
    char folder[] = "/tmp/tavrin-bench-demo-XXXXXX";
    if (mkdtemp(folder)) setenv("TAVRIN_SYSDATA", folder, 1);
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(DemoDir().c_str()));
    loaded = true;
}

void AddResultFields(NDataModelDataSet& rows)
{
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"DJ", L"ZZ", L"errortype"})
        rows.AddField(f, 15, 0);
}

void RunBeam(benchmark::State& state, CScriptControl::RunMode mode, long id, int type)
{
    LoadDemo();
    CScriptControl::SetRunMode(mode);
    NDataModelDataSet rows;
    AddResultFields(rows);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    CComponentExcute::Instance()->ExeCalculateComponent(id, type); // warm the engine and the caches
    const unsigned long before = CScriptControl::TotalStats().preludeRuns;
    long made = 0;
    for (auto _ : state) {
        while (rows.GetRowCount() > 0) rows.DeleteRow(rows.GetRowCount());
        CComponentExcute::Instance()->ExeCalculateComponent(id, type);
        made += rows.GetRowCount();
    }
    const double beams = static_cast<double>(state.iterations());
    state.counters["rows/beam"] = made / beams;
    if (mode == CScriptControl::FastPath)
        state.counters["fast script runs/beam"] = (CScriptControl::TotalStats().preludeRuns - before) / beams;
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    CScriptControl::SetRunMode(CScriptControl::FastPath);
}

void BM_KL1EndToEndFastPath(benchmark::State& state) { RunBeam(state, CScriptControl::FastPath, 1001, 111); }
BENCHMARK(BM_KL1EndToEndFastPath)->Unit(benchmark::kMillisecond);

void BM_KL1EndToEndPlainPath(benchmark::State& state) { RunBeam(state, CScriptControl::WholeText, 1001, 111); }
BENCHMARK(BM_KL1EndToEndPlainPath)->Unit(benchmark::kMillisecond);

void BM_JZL1EndToEnd(benchmark::State& state) { RunBeam(state, CScriptControl::FastPath, 1011, 131); }
BENCHMARK(BM_JZL1EndToEnd)->Unit(benchmark::kMillisecond);

// A beam context that keeps every script run the coordinator asks for.
class RecordingContext : public CBizContext_PF_LIANG
{
public:
    struct Run
    {
        CString script;
        CParms in;
        bool lnz;
    };
    int ImpMacro(const CString& script, CParms& in) override { return Keep(script, in, false); }
    int ImpMacroLnz(const CString& script, CParms& in) override { return Keep(script, in, true); }
    int Replay(Run& run)
    {
        CParms in = run.in;
        return run.lnz ? CBizContext_PF_LIANG::ImpMacroLnz(run.script, in) : CBizContext_PF_LIANG::ImpMacro(run.script, in);
    }
    std::vector<Run> runs;

private:
    int Keep(const CString& script, CParms& in, bool lnz)
    {
        runs.push_back({script, in, lnz});
        return 1;
    }
};

// Records the runs that analyses(context) asks for on beam id, then replays
// them for each iteration, emptying the result rows between beams outside the
// timing.
template <typename Analyses>
void RecordAndReplay(benchmark::State& state, long id, int type, Analyses analyses)
{
    LoadDemo();
    CBizDataAccess_Com access(id, type);
    RecordingContext context;
    context.Attach(&access);
    context.Init();
    analyses(&context);
    NDataModelDataSet* result = access.GetResultDataSet();
    for (auto _ : state) {
        for (RecordingContext::Run& run : context.runs) context.Replay(run);
        state.PauseTiming();
        while (result && result->GetRowCount() > 0) result->DeleteRow(result->GetRowCount());
        state.ResumeTiming();
    }
    state.counters["script runs/beam"] = static_cast<double>(context.runs.size());
}

void BM_KL1ScriptRunsOnly(benchmark::State& state)
{
    RecordAndReplay(state, 1001, 111, [](RecordingContext* context) {
        // The analyses of a frame beam in the driver's order, so that every run of
        // the beam is replayed.
        CPF_LIANG_DJAnalyse hangers;
        hangers.Calculate(context);
        hangers.CalculateGraphic(context);
        CPF_LIANG_GZJAnalyse sides;
        sides.Calculate(context);
        sides.CalculateSpecialSection(context);
        CPF_LIANG_LJAnalyse ties;
        ties.Calculate(context);
        CPF_LIANG_NJAnalyse torsion;
        torsion.Calculate(context);
        torsion.CalculateSpecialSection(context);
        CPF_LIANG_JYJAnalyse haunches;
        haunches.Calculate(context);
        CPF_LIANG_SBPJAnalyse coordinator;
        coordinator.Calculate(context);
        CPF_LIANG_JLJAnalyse erection;
        erection.Calculate(context);
        CPF_LIANG_GJAnalyse stirrups;
        stirrups.Calculate(context);
        stirrups.CalculateSpecialSection(context);
        stirrups.CalculateOtherStirrups(context);
        CPF_LIANG_FJGJAnalyse additional;
        additional.Calculate(context);
        additional.CalculateGraphic(context);
    });
}
BENCHMARK(BM_KL1ScriptRunsOnly)->Unit(benchmark::kMillisecond);

// JZL1's runs: the foundation-beam coordinator, the erection bars and the
// stirrups, as the driver calls them for a foundation main beam (its other
// texts are empty).
void BM_JZL1ScriptRunsOnly(benchmark::State& state)
{
    RecordAndReplay(state, 1011, 131, [](RecordingContext* context) {
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        coordinator.Calculate(context);
        CPF_LIANG_JLJAnalyse erection;
        erection.Calculate(context);
        CPF_LIANG_GJAnalyse stirrups;
        stirrups.Calculate131(context);
        stirrups.CalculateSpecialSection131(context);
        stirrups.CalculateOtherStirrups(context);
    });
}
BENCHMARK(BM_JZL1ScriptRunsOnly)->Unit(benchmark::kMillisecond);

} // namespace
