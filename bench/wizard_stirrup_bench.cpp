#include <benchmark/benchmark.h>

#include <string>

#include "../tests/wizard/RecordingOwner.h"
#include "StirrupNotations.h"
#include "wizard/CXDF_CellAnalyse.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/CXDF_GJRegularExp.h"

namespace {

using benchnotations::kStirrupNotations;

void BM_SplitSpecsByZone(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (const wchar_t* text : kStirrupNotations)
        {
            CXDF_GJRegularExp re;
            CStringArray out;
            re.SplitSpecsByZone(text, out);
            benchmark::DoNotOptimize(out.GetSize());
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_SplitSpecsByZone)->Unit(benchmark::kMicrosecond);

void BM_ParseNotationAndSpacingTypes(benchmark::State& state)
{
    tavrin_test::RecordingOwner owner;
    for (auto _ : state)
    {
        for (const wchar_t* text : kStirrupNotations)
        {
            CXDF_GJAnalyse a(&owner);
            a.ParseNotation(text);
            a.SetCellSpacingTypes();
            benchmark::DoNotOptimize(a.GetCells().GetSize());
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_ParseNotationAndSpacingTypes)->Unit(benchmark::kMicrosecond);

void BM_AnalyseRightSupportBars(benchmark::State& state)
{
    tavrin_test::RecordingOwner owner;
    owner.record = false;
    owner.parms.Add(L"yspj", L"4B25+2B22/4B25/2B20");
    owner.parms.Add(L"stcj", L"2B25/2B25");
    for (auto _ : state)
    {
        CXDF_CellAnalyse a(&owner);
        benchmark::DoNotOptimize(a.AnalyseRightSupportBars());
    }
}
BENCHMARK(BM_AnalyseRightSupportBars)->Unit(benchmark::kMicrosecond);

// One stirrup cell through the counted runner: list copy, inputs and leg-shape runs (recorded, not run).
void BM_CountedLegScripts(benchmark::State& state)
{
    tavrin_test::RecordingOwner owner;
    owner.record = false;
    for (int i = 0; i < 150; ++i)
        owner.parms.Add(CString((L"p" + std::to_wstring(i)).c_str()), L"1");
    owner.parms.Add(L"sbj", L"4C20");
    CXDF_GJAnalyse a(&owner);
    a.ParseNotation(L"A8@100/200(4)");
    for (auto _ : state)
        a.RunCountedLegScripts(a.GetCells()[0], L"箍筋", L"承台\\矩形承台\\箍筋.js");
}
BENCHMARK(BM_CountedLegScripts)->Unit(benchmark::kMicrosecond);

} // namespace
