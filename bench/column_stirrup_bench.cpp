// Column stirrups: both passes of a 30-storey frame column (C10@100/200 of
// 4*4 legs and a joint-core notation on every storey: 90 + 90 rule hits) on a
// context whose script run only counts, and one parameter list of a middle row.
#include <benchmark/benchmark.h>

#include "ColumnBenchProject.h"
#include "column/CPF_KJZHU_GJAnalyse.h"

namespace {

using namespace columnbench;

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

// Storeys 1 to 30 with their stirrups; the foundation layer has none.
void AddStirrupTexts(BenchAccess& access)
{
    access.input.AddField(L"kj", 15, 0);
    access.input.AddField(L"kjzh", 15, 0);
    for (int r = 2; r <= access.input.GetRowCount(); ++r) {
        access.input.SetAsString(L"kj", r, L"C10@100/200");
        access.input.SetAsString(L"kjzh", r, L"4*4");
        access.input.SetAsString(L"jdygj", r, L"C10@100");
    }
}

void BM_FrameColumnStirrups(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    AddStirrupTexts(access);
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_KJZHU_GJAnalyse stirrups(&ctx);
        stirrups.Analyse(&ctx);
        stirrups.AnalyseJointCoreStirrups(&ctx);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_FrameColumnStirrups)->Unit(benchmark::kMillisecond);

void BM_BuildStirrupParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    AddStirrupTexts(access);
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell cell;
    cell.m_nRow = 15;
    cell.m_strGrade = L"C";
    cell.m_fDiameter = 10;
    cell.m_nJj = 100;
    cell.m_nFjmjj = 200;
    cell.m_nLegs = 4;
    CParms row;
    ctx.AddRowParms(15, row);
    for (auto _ : state) {
        state.PauseTiming();
        CParms parms(row);
        state.ResumeTiming();
        cell.BuildStirrupParms(&ctx, parms);
        benchmark::DoNotOptimize(parms.GetCount());
    }
}
BENCHMARK(BM_BuildStirrupParms)->Unit(benchmark::kMicrosecond);

} // namespace
