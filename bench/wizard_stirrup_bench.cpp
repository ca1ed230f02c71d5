#include <benchmark/benchmark.h>

#include <string>

#include "../tests/wizard/RecordingOwner.h"
#include "wizard/CXDF_CellAnalyse.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/CXDF_GJRegularExp.h"

namespace {

// Twenty stirrup texts of every form, as surveyors write them, and a few that match nothing.
const wchar_t* const kNotations[] = {
    L"A8@100/200(2)",        L"A8@100(4)/200(2)",          L"10A8@100/200(4-2)",     L"A8",
    L"A10@100(4)+A8@200(2)", L"10A8@100/8A8@150/A8@200(4)", L"C10-150(4)",            L"A8@150",
    L"12C12@100/200(6-3)",   L"A8-100/200",                 L"C8@100(4-1)+C8@200(4)", L"B12.5@120(4)",
    L"10A8",                 L"C10@100(5)",                 L"a8@100",                L"A8@100(4-12)",
    L"A8@100(",              L"8C10@100/6C10@150/C10@200",  L"C12@100/200(6-2)",      L"A10@100+A8@200",
};

void BM_SplitSpecsByZone(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (const wchar_t* text : kNotations)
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
        for (const wchar_t* text : kNotations)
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
