// One bar group's script run of a beam: the context's run (unit weight, lap
// form and length, script lookup, substitution, the run, the result row and
// its figure parameters) against the macro engine's run of the same text and
// list, both on the fast path. The list is the fixture beam's full template.
#include <benchmark/benchmark.h>

#include <string>

#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

const wchar_t* const kScript = L"梁\\上部通长筋.js";

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/beam";
}

// The fixture beam's context, made once: the project stays open for the whole run.
CBizContext_PF_LIANG& Context()
{
    static CBizDataAccess_Com* access = nullptr;
    static CBizContext_PF_LIANG* ctx = nullptr;
    if (!ctx) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
        access = new CBizDataAccess_Com(1, 111);
        ctx = new CBizContext_PF_LIANG;
        ctx->Attach(access);
        ctx->Init();
    }
    return *ctx;
}

// A top bar group of span 0 as a bar builder hands it over.
CParms Group(CBizContext_PF_LIANG& ctx)
{
    CParms in = ctx.GetScriptParms();
    ctx.SetSpanParms(0, 0, in);
    ctx.SetSupportParms(in, 0, 0);
    in.SetValue(L"GJLB", L"1.上部通长筋");
    in.SetValue(L"JB", L"C");
    in.SetValue(L"d", L"25");
    in.SetValue(L"MGZ", std::to_wstring(ctx.GetMGZ(25, L"C")));
    in.Add(L"zs", L"2", L"根数", 2);
    // The run's own values a top-bar builder adds besides the template.
    static const wchar_t* const kRunValues[] = {
        L"ztype",   L"ytype",   L"srcd1",   L"srcd2",    L"srcd3",    L"clsrcd1", L"clsrcd2", L"clsrcdz",
        L"clsrcdy", L"srcdz",   L"srcdy",   L"gc1",      L"gc2",      L"Lnz",     L"xbpjfs",  L"fjpjfs",
        L"zLeanAng", L"yLeanAng", L"srcddjz", L"srcddjy", L"ZJSL",    L"kc",      L"kc1",     L"kc2",
        L"ln1",     L"ln2"};
    for (const wchar_t* name : kRunValues) in.Add(name, L"0", CString(), 2);
    ctx.BuildIndexParms(0, 1, 1, in);
    return in;
}

void BM_BeamContextImpMacro(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_PF_LIANG& ctx = Context();
    const CParms group = Group(ctx);
    state.counters["parameters"] = group.GetCount();
    for (auto _ : state) {
        CParms in = group;
        if (!ctx.ImpMacro(kScript, in)) {
            state.SkipWithError(CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8().c_str());
            break;
        }
        // Keep the result table at one row, as a beam's few dozen rows would be.
        ctx.GetResultDataSet()->DeleteRow(1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ManagerExecuteScript(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_PF_LIANG& ctx = Context();
    // The list and text as the context hands them to the engine.
    CParms group = Group(ctx);
    group.Add(L"GJBZ", L"3.85", L"钢筋理论重量", 2);
    group.SetValue(L"DJXS", L"2");
    group.SetValue(L"DJ", L"10*d");
    CString text = LoadMacroScripts(kScript, L"构件法\\平法宏");
    ctx.SubstituteParmExpressions(text, group);
    state.counters["parameters"] = group.GetCount();
    CMacroImpManager* manager = CMacroImpManager::Instance();
    for (auto _ : state) {
        CParms in = group;
        CParms out;
        ctx.BuildResultParms(out);
        if (!manager->ExecuteScript(text, in, out, 1)) {
            state.SkipWithError(manager->GetLastErrorInfo().ToUtf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ManagerExecuteScript)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeamContextImpMacro)->Unit(benchmark::kMicrosecond);

} // namespace
