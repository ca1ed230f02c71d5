// The folded beam of the beam-like member handler on a component of 150
// parameters: its preparation with a dense-zone formula (one engine made and
// run), and the whole type-114 calculation with its bar texts given and the
// script runs recorded instead of run (cell and stirrup analyses included).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "wizard/CXDF_LianBiz.h"
#include "WizardBenchComponent.h"

namespace {

struct Bar
{
    const wchar_t* name;
    const wchar_t* value;
};
const Bar kFoldedBeam[] = {
    {L"JM", L"300*700"},          {L"KZDJ", L"2"},           {L"stcj", L"2C25"},
    {L"xpj", L"4C22 2/2"},        {L"zspj", L"6C25 4/2"},     {L"yspj", L"4C25"},
    {L"yj", L"N4C16"},            {L"lj", L"A6@400"},         {L"dj", L"2C18#250"},
    {L"jtj", L"2C16"},            {L"KJ", L"C10@100/200(2)"}, {L"cldjsl", L"6"},
    {L"fjkj", L"C10@100(2)"},     {L"sbzmcd", L"0.4*laE+Hc-bhc+15*d"},
    {L"xbzmcd", L"12*d"},         {L"srcd1", L"Ln/3"},        {L"srcd2", L"Ln/4"},
    {L"sbwzsccd", L"150"},        {L"jcmg", L"35*d"},         {L"jtmg", L"35*d"},
    {L"Lnz", L"3000"},            {L"Lny", L"2400"},
};

class FoldedBeam : public WizardBenchComponent
{
public:
    explicit FoldedBeam(bool denseZoneFormula) : WizardBenchComponent(114, 2)
    {
        for (const Bar& b : kFoldedBeam) base.Add(b.name, b.value, L"", 1);
        if (denseZoneFormula)
            base.Add(L"kjjmcd", L"kjjmcd = KZDJ == 1 ? Math.max(2 * Hb, 500) : Math.max(1.5 * Hb, 500);", L"", 1);
        for (int i = base.GetCount(); i < 150; ++i)
            base.Add(CString((L"p" + std::to_wstring(i)).c_str()), CString(std::to_wstring(i).c_str()), L"", 2);
    }
};

// The script runs counted, not run.
class RecordingLian : public CXDF_LianBiz
{
public:
    int ImpMacro(CParms& parms, const CString&, const CString&) override
    {
        benchmark::DoNotOptimize(parms.GetCount());
        ++runs;
        return 1;
    }
    int runs = 0;
};

// Times step on a freshly prepared handler of the folded beam, per iteration.
template <class Biz, class Step>
void TimePrepared(benchmark::State& state, bool denseZoneFormula, Step step)
{
    if (!OpenWizardFixture()) return state.SkipWithError("fixture project not loaded");
    FoldedBeam component(denseZoneFormula);
    for (auto _ : state) {
        state.PauseTiming();
        component.parms = component.base; // each calculation starts from the stored parameters
        Biz biz;
        biz.SetDataAccess(&component);
        biz.Prepare();
        state.ResumeTiming();
        step(biz);
    }
    CProjectDatabase::Instance()->Close();
}

void BM_FoldedBeamPrepare(benchmark::State& state)
{
    TimePrepared<CXDF_LianBiz>(state, true, [](CXDF_LianBiz& biz) {
        biz.PrepareFoldedBeam();
        benchmark::DoNotOptimize(biz.GetWorkParms().GetCount());
    });
}
BENCHMARK(BM_FoldedBeamPrepare)->Unit(benchmark::kMicrosecond);

void BM_FoldedBeam114Recorded(benchmark::State& state)
{
    int runs = 0;
    TimePrepared<RecordingLian>(state, false, [&runs](RecordingLian& biz) {
        biz.CalcByType();
        runs = biz.runs;
    });
    state.counters["recorded_runs"] = runs;
}
BENCHMARK(BM_FoldedBeam114Recorded)->Unit(benchmark::kMicrosecond);

} // namespace
