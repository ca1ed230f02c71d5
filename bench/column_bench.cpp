// Costs of the column context: filling a floor's parameters (once per bar
// group), building the context of a tall column, and a rule-script run through
// the context against the bare engine run of the same text and list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ColumnBenchProject.h"
#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

using namespace columnbench;

void BM_CopyTemplate(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    state.counters["parameters"] = ctx->GetRowParms(15)->GetCount();
    for (auto _ : state) {
        CParms t(*ctx->GetRowParms(15));
        benchmark::DoNotOptimize(t.GetCount());
    }
}
BENCHMARK(BM_CopyTemplate);

// The template copy an analysis makes, then the floor filled in.
void BM_AddFloorParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    for (auto _ : state) {
        CParms t(*ctx->GetRowParms(15));
        ctx->AddFloorParms(15, t);
        benchmark::DoNotOptimize(t.GetCount());
    }
}
BENCHMARK(BM_AddFloorParms);

void BM_Init(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    for (auto _ : state) {
        CBizContext_PF_ZHU ctx;
        ctx.Attach(&access);
        ctx.Init();
        benchmark::DoNotOptimize(ctx.GetFloorTable().GetRowCount());
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

CParms Group(CBizContext_PF_ZHU& ctx)
{
    CParms p;
    ctx.AddRowParms(15, p);
    ctx.AddFloorParms(15, p);
    p.Add(L"GJLB", L"15.角筋 1", L"", 1);
    p.Add(L"JB", L"C", L"", 1);
    p.Add(L"d", L"25", L"", 2);
    p.Add(L"count", L"4", L"", 2);
    p.Add(L"RowNum", 15, L"", 2);
    return p;
}

void BM_ImpMacro(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const CParms group = Group(*ctx);
    for (auto _ : state) {
        CParms p(group);
        if (ctx->ImpMacro(kScript, p) != 1)
            return state.SkipWithError(("script failed: " + CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8()).c_str());
        if (access.result.GetRowCount() > 1000) access.result.Reset();
    }
}
BENCHMARK(BM_ImpMacro)->Unit(benchmark::kMicrosecond);

// The bare run of the same text with the same list on the shared engine.
void BM_ExecuteScript(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    CParms group = Group(*ctx);
    group.Add(L"GJBZ", L"3.85", L"", 2);
    const CString text = LoadMacroScripts(kScript, L"构件法\\平法宏");
    if (text.IsEmpty()) return state.SkipWithError("no script");
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (auto _ : state) {
        CParms p(group);
        CParms out;
        ctx->BuildResultParms(out);
        if (engine->ExecuteScript(text, p, out, 1) != 1)
            return state.SkipWithError(("script failed: " + engine->GetLastErrorInfo().ToUtf8()).c_str());
    }
}
BENCHMARK(BM_ExecuteScript)->Unit(benchmark::kMicrosecond);

// A B-side bar group on the 15th floor, lapped with the bars above.
CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell BSideCell()
{
    CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell cell;
    cell.SetBarSpec(L"C25");
    cell.ParseDiameter();
    cell.m_nCount = 4;
    cell.m_nRow = 15;
    cell.SetUpperLapSpec(L"C22");
    return cell;
}

// The parameters of one B-side bar group: the row's template, then the
// cell's own steps (result template, name, input, lengths, laps).
void BM_BSideCellParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const auto cell = BSideCell();
    state.counters["parameters"] = ctx->GetRowParms(15)->GetCount();
    for (auto _ : state) {
        CParms p;
        ctx->AddRowParms(15, p);
        cell.AddResultParms(ctx.get(), p);
        benchmark::DoNotOptimize(p.GetCount());
    }
}
BENCHMARK(BM_BSideCellParms)->Unit(benchmark::kMicrosecond);

// The same with the row's list built once and copied: the cell's own steps.
void BM_BSideCellOwnSteps(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const auto cell = BSideCell();
    CParms row;
    ctx->AddRowParms(15, row);
    for (auto _ : state) {
        CParms p(row);
        cell.AddResultParms(ctx.get(), p);
        benchmark::DoNotOptimize(p.GetCount());
    }
}
BENCHMARK(BM_BSideCellOwnSteps)->Unit(benchmark::kMicrosecond);

// The context with its script run counted, not run.
class CountingContext : public CBizContext_PF_ZHU
{
public:
    int ImpMacro(const CString&, CParms&) override
    {
        ++runs;
        return 1;
    }
    long long runs = 0;
};

// The corner, H-side and B-side entries of a 30-storey frame column with all
// three texts: checks, cells, passes, chains and parameters, all but the
// script run. The figure to read is the time per cell.
void BM_FrameColumnSideEntries(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    for (int r = 1; r <= access.input.GetRowCount(); ++r) {
        access.input.SetAsString(L"jj", r, L"4C25");
        access.input.SetAsString(L"hbzbj", r, L"2C22");
        access.input.SetAsString(L"bbzbj", r, r == access.input.GetRowCount() ? L"#3C22" : L"3C22");
    }
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long cells = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        {
            CPF_KJZHU_JJAnalyse corner(&ctx);
            corner.Analyse(&ctx);
            CPF_KJZHU_HZJAnalyse hSide(&ctx);
            hSide.Analyse(&ctx);
            CPF_KJZHU_BZJAnalyse bSide(&ctx);
            bSide.Analyse(&ctx);
        }
        cells = ctx.runs - before;
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["per_cell_us"] = benchmark::Counter(static_cast<double>(cells) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameColumnSideEntries)->Unit(benchmark::kMillisecond);

} // namespace
