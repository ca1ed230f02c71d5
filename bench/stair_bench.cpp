// The stair handler's flow of a FT to LT flight (type 614) with ten bar texts
// and section type 61412: 126 items through the item step, 28 reserved names,
// five support-bar choices and the index lookups of the rows, with the script
// runs replaced by a step that only takes the row's index number.
#include <benchmark/benchmark.h>

#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "wizard/CXDF_LTBiz.h"
#include "WizardBenchComponent.h"

namespace {

// Its bar texts are drawing rows and also stored parameters, which no run resets.
class Flight : public WizardBenchComponent
{
public:
    Flight() : WizardBenchComponent(614, 2)
    {
        static const wchar_t* const kBars[][2] = {
            {L"Azzsj1", L"C10@150"}, {L"Azzsj2", L"C12@150"}, {L"Atbxj1", L"C12@120"}, {L"Afbj", L"A8@250"},
            {L"Bzzsj1", L"C10@150"}, {L"Btbxj1", L"C12@120"}, {L"ptxhj", L"C10@200"}, {L"pbfbj", L"A8@250"},
            {L"zzstcj", L"C10@200"}, {L"xbfbj", L"A8@250"},
        };
        for (const auto& bar : kBars) {
            AddInput(bar[0], bar[1], 1);
            parms.Add(bar[0], bar[1], L"", 1);
        }
        AddInput(L"CJ", L"C8", 1);
        AddInput(L"PMLX", L"61412", 2);
    }
};

// Every run counts as a written row: it takes its index number.
class CountingStair : public CXDF_LTBiz
{
public:
    int ImpMacro(CParms&, const CString&, const CString& name) override
    {
        ++runs;
        index += GetNextRowIndex(name);
        return 1;
    }
    long long runs = 0, index = 0;
};

void BM_StairFlightFtoLFlow(benchmark::State& state)
{
    if (!OpenWizardFixture()) return state.SkipWithError("fixture project not loaded");
    Flight flight;
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CountingStair stair;
        stair.SetDataAccess(&flight);
        stair.Prepare();
        state.ResumeTiming();
        stair.CalcByType();
        runs += stair.runs;
        benchmark::DoNotOptimize(stair.index);
    }
    state.counters["runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
    CProjectDatabase::Instance()->Close();
}
BENCHMARK(BM_StairFlightFtoLFlow)->Unit(benchmark::kMillisecond);

} // namespace
