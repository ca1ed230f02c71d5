// Drawn footings and caps: the cap's formula texts over twenty formulas, a
// strip footing of forty input rows through a counting owner (no script runs),
// and the demo's isolated footing DJ2 and pile cap CT2 end to end through the
// graphic entry on an in-memory copy of the demo with the real script engine.
#include <benchmark/benchmark.h>

#include "DrawnDemoBench.h"

#include <string>

#include "graphic/CGraphYLSTJBiz.h"
#include "graphic/CGraphZHM_BIZ.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

const wchar_t* const kCapFormulas[] = {
    L"B-2*bhc+2*(T-2*bhc)",          L"2*(H-2*bhc)+2*WG180",        L"max(B,H)/(2*T)+15*d",
    L"2*3.142*Math.sqrt(B)+MGZ",     L"(B1+H1)*2+min(T,T1)",        L"ZTD*3.142-2*bhc",
    L"Math.sin(0.5)*ZXD+Math.cos(0.5)*ZMD", L"2*T1+T+PBH",          L"B-2*bhc+2*15*d",
    L"H-2*bhc+2*15*d",               L"(ZMD-2*bhc)*3.142+MGZ",      L"2*(B1-2*bhc)+2*(T-2*bhc)+2*WG180",
    L"Math.sqrt(B*B+H*H)-2*bhc",     L"MGZ+T-bhc+12*d",             L"(B-B1)/2+MGZ",
    L"2*(ZTD+T)-8*bhc+2*WG180",      L"max(T-2*bhc,300)+2*MGZ",     L"B/(2*S)+1",
    L"T1*2+ZXD/2",                   L"3.142*(ZMD-2*bhc)+DJZ",
};

void BM_CapFormulaText(benchmark::State& state)
{
    CGraphZHM_BIZ cap;
    for (auto _ : state)
        for (const wchar_t* formula : kCapFormulas) cap.BuildFormulaText(formula);
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_CapFormulaText)->Unit(benchmark::kMicrosecond);

// A strip footing whose script runs are counted, not run.
class CountingStrip : public CGraphYLSTJBiz
{
public:
    explicit CountingStrip(NDataModelDataSet* rows)
    {
        m_nComType = 513;
        m_pInputDataSet = rows;
        for (const wchar_t* name : {L"TQD", L"MGZ", L"jj", L"GJLB", L"b", L"h", L"bhc", L"JCTQD"})
            m_parms.Add(name, L"40");
        m_parms.Add(L"sljcdsz", L"jck-2*bhc");
        m_parms.Add(L"yjmg", L"LlE(Ll)+max(a,b)");
    }
    int ImpMacro(CParms&, const CString&, const CString&) override
    {
        ++runs;
        return 1;
    }
    CString GetCombinedType(int) override { return L"1"; }
    long long runs = 0;
};

void BM_StripFooting40Rows(benchmark::State& state)
{
    const wchar_t* const kinds[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"7"};
    const wchar_t* const bars[] = {L"2C20+2C22", L"3C25", L"C12@200", L"C8@250", L"A8@200(4)", L"G2C12", L"A6@400"};
    NDataModelDataSet rows;
    for (const wchar_t* field : {L"GJLB", L"gjxx", L"Ln", L"ln", L"gs", L"fbfw", L"tjdlcd"}) rows.AddField(field, 15, 0);
    for (int i = 0; i < 40; ++i) {
        const int r = rows.InsertRow(0);
        rows.SetAsString(L"GJLB", r, kinds[i % 7]);
        rows.SetAsString(L"gjxx", r, bars[i % 7]);
        rows.SetAsString(L"Ln", r, L"1500");
        rows.SetAsString(L"ln", r, L"1200");
        rows.SetAsString(L"gs", r, L"2");
        rows.SetAsString(L"fbfw", r, L"6000");
        rows.SetAsString(L"tjdlcd", r, L"700");
    }
    long long runs = 0;
    for (auto _ : state) {
        CountingStrip strip(&rows);
        benchmark::DoNotOptimize(strip.CalcByType());
        runs = strip.runs;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_StripFooting40Rows)->Unit(benchmark::kMicrosecond);

void BM_DemoFootingDJ2(benchmark::State& state)
{
    benchdrawn::TimeDrawnDemoComponent(state, 1084, 1, L"3A0C");
}
BENCHMARK(BM_DemoFootingDJ2)->Unit(benchmark::kMillisecond);

void BM_DemoPileCapCT2(benchmark::State& state)
{
    benchdrawn::TimeDrawnDemoComponent(state, 1083, 1, L"3C4E");
}
BENCHMARK(BM_DemoPileCapCT2)->Unit(benchmark::kMillisecond);

} // namespace
