// The wall's row post-processing over 500 result rows (half of them fold or
// regroup), and one bar group's run through the wall context against the
// macro engine's run of the same text and list.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQAnalyse.h"
#include "wall/CJLQBiz.h"

namespace {

const wchar_t* const kScript = L"剪力墙\\水平钢筋\\水平内侧钢筋.js|剪力墙\\水平钢筋\\水平内侧钢筋图号.js";

std::string FixtureDir()
{
    return std::string(TAVRIN_DEMO_DIR) + "/../tests/fixtures/wall";
}

CBizDataAccess_Com& Access()
{
    static CBizDataAccess_Com* access = nullptr;
    if (!access) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
        access = new CBizDataAccess_Com(3001, 313);
        access->GetParms()->Add(L"pjzsz", L"1", CString(), 2);
    }
    return *access;
}

// 500 rows: 250 of one bar in two lengths (they regroup and fold), 250 of a
// diameter each (they stay).
void Fill(NDataModelDataSet& rows)
{
    for (int i = 0; i < 500; ++i) {
        const int r = rows.InsertRow(0);
        const bool same = i % 2 == 0;
        rows.SetAsString(L"GJLB", r, same ? L"2~4.水平内侧钢筋" : L"2~4.拉筋");
        rows.SetAsInteger(L"INDEX0", r, i + 1);
        rows.SetAsInteger(L"INDEX1", r, same ? 1 : 5);
        rows.SetAsString(L"GJJB", r, L"C");
        rows.SetAsFloat(L"ZJ", r, same ? 12.0 : 6.0 + i);
        rows.SetAsInteger(L"GS", r, 31);
        rows.SetAsFloat(L"CD", r, same ? 7170.0 + (i % 4) : 362.8);
        rows.SetAsFloat(L"ZZ", r, 197.37);
        rows.SetAsInteger(L"TH", r, 1);
        rows.SetAsInteger(L"JT", r, 1);
    }
}

void BM_WallRegroupAndFold(benchmark::State& state)
{
    CBizDataAccess_Com& access = Access();
    CJLQBiz biz;
    biz.SetDataAccess(&access);
    biz.CreateContext();
    NDataModelDataSet* rows = access.GetResultDataSet();
    if (!rows) return state.SkipWithError("fixture wall not loaded");
    for (auto _ : state) {
        state.PauseTiming();
        rows->Reset();
        Fill(*rows);
        state.ResumeTiming();
        biz.RegroupRows();
        biz.MergeSameRows(biz.GetContext());
    }
    state.counters["rows_after"] = rows->GetRowCount();
}

// The first span's group as the inner horizontal handler hands it over.
CParms Group(CBizContext_JLQ& ctx)
{
    CJLQAnalyse::CJLQ_MatrixCell cell;
    cell.m_strGrade = L"C";
    cell.m_fDiameter = 12;
    cell.m_nSpacing = cell.m_nSpacing2 = 200;
    CParms in;
    cell.BuildCellParms(&ctx, in);
    return in;
}

CBizContext_JLQ& Context()
{
    static CBizContext_JLQ* ctx = nullptr;
    if (!ctx) {
        ctx = new CBizContext_JLQ;
        ctx->Attach(&Access());
        ctx->Init();
    }
    return *ctx;
}

void BM_WallContextImpMacro(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_JLQ& ctx = Context();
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

void BM_WallManagerExecuteScript(benchmark::State& state)
{
    CScriptControl::SetRunMode(CScriptControl::FastPath);
    CBizContext_JLQ& ctx = Context();
    CParms group = Group(ctx);
    group.Add(L"GJBZ", L"0.888", L"钢筋理论重量", 2);
    CString text = LoadMacroScripts(kScript, L"图形法钢筋");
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

BENCHMARK(BM_WallRegroupAndFold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallManagerExecuteScript)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallContextImpMacro)->Unit(benchmark::kMicrosecond);

} // namespace
