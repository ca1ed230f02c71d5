// Drawn minor members: a sump pit of sixty input rows and the eaves of section
// 80515 with every bar code set, each through a counting owner (no script
// runs), and the demo's coping YD1 end to end through the graphic entry on an
// in-memory copy of the demo with the real script engine.
#include <benchmark/benchmark.h>

#include "DrawnDemoBench.h"

#include "graphic/CGraphJsj_Biz.h"
#include "graphic/CGraphYG_Biz.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

// Any drawn class whose script runs are counted, not run.
template <class Base>
class Counting : public Base
{
public:
    int ImpMacro(CParms&, const CString&, const CString&) override
    {
        ++runs;
        return 1;
    }
    void UseRows(NDataModelDataSet* rows) { this->m_pInputDataSet = rows; }
    long long runs = 0;
};

void BM_SumpPit60Rows(benchmark::State& state)
{
    // Every kind of pit bar, the pit sides and the shallow side varied row by row.
    const wchar_t* const kinds[] = {L"1", L"2", L"3", L"4", L"5", L"6"};
    const wchar_t* const slopes[] = {L"1.5707963267949", L"0.5"};
    NDataModelDataSet rows;
    for (const wchar_t* field : {L"gjlb", L"gjxx", L"pd1", L"pd2", L"hd", L"h1", L"h2", L"jpk1", L"jpk2", L"Ln",
                                 L"Ln1", L"Ln2", L"gjdd", L"gs"})
        rows.AddField(field, 15, 0);
    for (int i = 0; i < 60; ++i) {
        const int r = rows.InsertRow(0);
        rows.SetAsString(L"gjlb", r, kinds[i % 6]);
        rows.SetAsString(L"gjxx", r, i % 2 ? L"C12@200" : L"C14@150");
        rows.SetAsString(L"pd1", r, slopes[i % 2]);
        rows.SetAsString(L"pd2", r, slopes[(i / 2) % 2]);
        for (const wchar_t* f : {L"hd", L"h1", L"h2"}) rows.SetAsString(f, r, L"500");
        for (const wchar_t* f : {L"jpk1", L"jpk2"}) rows.SetAsString(f, r, L"300");
        for (const wchar_t* f : {L"Ln", L"Ln1", L"Ln2"}) rows.SetAsString(f, r, L"1800");
        rows.SetAsString(L"gjdd", r, i % 3 ? L"1" : L"2");
        rows.SetAsString(L"gs", r, L"8");
    }
    long long runs = 0;
    for (auto _ : state) {
        Counting<CGraphJsj_Biz> pit;
        pit.SetOrAddParm(L"JCTQD", L"C30", L"", 1);
        pit.SetOrAddParm(L"mgcd", L"LaE+100", L"", 1);
        pit.SetOrAddParm(L"wzcd", L"15*d", L"", 1);
        pit.UseRows(&rows);
        benchmark::DoNotOptimize(pit.CalcByType());
        runs = pit.runs;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_SumpPit60Rows)->Unit(benchmark::kMicrosecond);

void BM_Eaves80515EveryCode(benchmark::State& state)
{
    const wchar_t* const codes[][2] = {
        {L"xtslj", L"C10@150"},     {L"xtdbfbj", L"A6@200"},   {L"ybj", L"2C12+2C10"},
        {L"xbj", L"C8@200"},        {L"xtzbfbj", L"2C10@200"}, {L"fLtytgzjcgj", L"3C12"},
        {L"rzjtytgzjcgj", L"3C14"}, {L"zdybdfbj", L"A6@250"},  {L"qtslj", L"C8@200"},
        {L"qbzj", L"4C12+2C10"},    {L"ZYC", L"400"},          {L"VectorID_Gj", L"80515"},
    };
    long long runs = 0;
    for (auto _ : state) {
        Counting<CGraphYG_Biz> eaves;
        for (const auto& c : codes) eaves.SetOrAddParm(c[0], c[1], L"", 1);
        benchmark::DoNotOptimize(eaves.CalcByType());
        runs = eaves.runs;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_Eaves80515EveryCode)->Unit(benchmark::kMicrosecond);

void BM_DemoCopingYD1(benchmark::State& state)
{
    benchdrawn::TimeDrawnDemoComponent(state, 1087, 2, L"3B2D");
}
BENCHMARK(BM_DemoCopingYD1)->Unit(benchmark::kMillisecond);

} // namespace
