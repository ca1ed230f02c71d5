// The rectangular pile cap's own work, with every bar text given and the
// script runs recorded instead of run: preparation, derived parameters, the
// support-bar choice, the "+" splits and the item list of one calculation.
#include <benchmark/benchmark.h>

#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "wizard/CXDF_JCBiz.h"
#include "WizardBenchComponent.h"

namespace {

class PileCap : public WizardBenchComponent
{
public:
    PileCap() : WizardBenchComponent(531, 1)
    {
        for (const wchar_t* f : {L"GJLB", L"CD", L"ZZ"}) result.AddField(f, 15, 0);
        static const wchar_t* const kBars[][2] = {
            {L"xpj", L"C16@150+C12@150"}, {L"ypj", L"C16@150"},  {L"zpj", L"C12@200"},  {L"scxj", L"C12@200"},
            {L"sspj", L"C12@200"},        {L"xczj", L"C14@200"}, {L"xspj", L"C14@200"}, {L"zspj", L"C12@200"},
            {L"sbj", L"5C20"},            {L"xbj", L"5C25"},     {L"yj", L"2C14"},      {L"lj", L"A6@400"},
            {L"hdj", L"C14@150"},         {L"zdj", L"C14@150"},  {L"cbhj", L"C12@200"}, {L"CJ", L"C12"},
            {L"kj", L"C10@200(4)"},       {L"PJLX", L"53102"},   {L"A", L"2400"},       {L"B", L"1600"},
            {L"h", L"1000"},
        };
        for (const auto& b : kBars) base.Add(b[0], b[1], L"", 1);
    }
};

// Counts the script runs the flow asks for instead of running them.
class CountingJC : public CXDF_JCBiz
{
public:
    int ImpMacro(CParms& parms, const CString&, const CString&) override
    {
        ++runs;
        benchmark::DoNotOptimize(parms.GetCount());
        return 1;
    }
    long long runs = 0;
};

void BM_RectPileCapFlow(benchmark::State& state)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(WizardFixtureDir().c_str()));
    PileCap component;
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        component.parms = component.base; // each calculation starts from the stored parameters
        state.ResumeTiming();
        CountingJC biz;
        biz.SetDataAccess(&component);
        biz.ExeCalculate();
        runs += biz.runs;
    }
    state.counters["script_runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
    db->Close();
}
BENCHMARK(BM_RectPileCapFlow)->Unit(benchmark::kMicrosecond);

} // namespace
