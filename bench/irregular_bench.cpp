// Irregular slabs: one bar group's run through the context against the macro
// engine's run of the same text and list, the slab cell's parameter list with
// a long bar-setting list, and graphic-method slabs of 25 to 100 rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frame/CBizDataAccess_Com.h"
#include "frame/CBizDataAccess_Graph.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/CPF_YIXINGBiz.h"
#include "irregular/CPF_YIXING_Analyse.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

const wchar_t* const kScript = L"测试\\输出.js";

void LoadFixture()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString((std::string(TAVRIN_DEMO_DIR) + "/../tests/fixtures/irregular").c_str()));
}

// The fixture slab with one row and settings enough for a bar-setting list of
// about 150 parameters.
CBizDataAccess_Com& Access()
{
    static CBizDataAccess_Com* access = nullptr;
    if (!access) {
        LoadFixture();
        access = new CBizDataAccess_Com(4131, 413);
        CParms* parms = access->GetParms();
        for (int i = 0; parms->GetCount() < 117; ++i) {
            CString name;
            name.Format(L"setting%d", i);
            parms->Add(name, L"1", CString(), 2);
        }
        NDataModelDataSet* input = access->GetInputDataSet();
        const int r = input->InsertRow(0);
        for (const auto& f : {std::make_pair(L"gjxx", L"C10@200"), std::make_pair(L"gjlb", L"1"),
                              std::make_pair(L"zzlx", L"1"), std::make_pair(L"yzlx", L"1"),
                              std::make_pair(L"bzjc", L"3600"), std::make_pair(L"fbfw", L"6000")})
            input->SetAsString(f.first, r, f.second);
    }
    return *access;
}

CBizContext_PF_YIXING& Context()
{
    static CBizContext_PF_YIXING* ctx = nullptr;
    if (!ctx) {
        ctx = new CBizContext_PF_YIXING;
        ctx->Attach(&Access());
        ctx->Init();
    }
    return *ctx;
}

// A bar group's list as the slab cell builds it, with the figures the script returns.
CParms Group(CBizContext_PF_YIXING& ctx)
{
    CPF_YIXING_Analyse::CYIXING_Matrix m;
    m.AddItem(0, 0, L"C10@200");
    CParms in;
    m.GetAt(0)->GetInputParams(&ctx, in, 0);
    in.Add(L"t_gs", L"31", CString(), 2);
    in.Add(L"t_cd", L"3900", CString(), 2);
    in.Add(L"t_zz", L"74.6", CString(), 2);
    return in;
}

void BM_IrregularManagerExecuteScript(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_PF_YIXING& ctx = Context();
    CParms group = Group(ctx);
    group.Add(L"GJBZ", L"0.617", L"钢筋理论重量", 2);
    CString text = LoadMacroScripts(kScript, L"向导法宏");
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

void BM_IrregularContextImpMacro(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_PF_YIXING& ctx = Context();
    const CParms group = Group(ctx);
    state.counters["parameters"] = group.GetCount();
    for (auto _ : state) {
        CParms in = group;
        if (!ctx.ImpMacro(kScript, in)) {
            state.SkipWithError(CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8().c_str());
            break;
        }
        ctx.GetResultDataSet()->DeleteRow(1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SlabCellGetInputParams(benchmark::State& state)
{
    CBizContext_PF_YIXING& ctx = Context();
    CPF_YIXING_Analyse::CYIXING_Matrix m;
    m.AddItem(0, 0, L"C10@200");
    state.counters["bar_settings"] = ctx.m_barParms.GetCount();
    for (auto _ : state) {
        CParms list;
        m.GetAt(0)->GetInputParams(&ctx, list, 0);
        benchmark::DoNotOptimize(list);
    }
}

// A graphic-method slab of n distribution-bar rows, the first with the bar.
void BM_GraphicSlab(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    LoadFixture();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        NDataModelDataSet* input = new NDataModelDataSet;
        for (const wchar_t* f : {L"gjxx", L"gjlb", L"fbfw", L"zzlx", L"yzlx", L"bzjc", L"gs", L"index"})
            input->AddField(f, 15, 0);
        for (int i = 0; i < n; ++i) {
            const int r = input->InsertRow(0);
            input->SetAsString(L"gjxx", r, i == 0 ? L"C10@200" : L"");
            input->SetAsString(L"gjlb", r, L"7");
            input->SetAsString(L"fbfw", r, L"1000");
            input->SetAsString(L"gs", r, L"1");
        }
        CalHeaderInfo_ header;
        header.ComID = 4131;
        header.FloorID = 2;
        header.Handles = L"A1";
        std::unique_ptr<CBizDataAccess_Graph> access(new CBizDataAccess_Graph(header, input, CParms()));
        state.ResumeTiming();
        CPF_YIXINGBiz biz;
        biz.SetDataAccess(access.get());
        biz.ExeCalculate();
        state.counters["rows"] = access->GetResultDataSet()->GetRowCount();
    }
}

BENCHMARK(BM_IrregularManagerExecuteScript)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IrregularContextImpMacro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlabCellGetInputParams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphicSlab)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
