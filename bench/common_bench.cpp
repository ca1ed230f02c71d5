// Costs of the common functions that run for every bar item and every script run.
#include <benchmark/benchmark.h>

#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "platform/base/CParms.h"

namespace {

CParms TypicalSettings()
{
    CParms p;
    const wchar_t* names[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6", L"MGB1", L"MGB2", L"MGB3"};
    const wchar_t* values[] = {L"30*d", L"34*d", L"35*d", L"37*d", L"39*d", L"30*d", L"33*d", L"38*d", L"40*d"};
    for (int i = 0; i < 9; ++i)
        p.Add(names[i], values[i], L"", 1);
    p.Add(L"d", L"28", L"直径", 2);
    p.Add(L"JB", L"C", L"钢筋级别", 1);
    return p;
}

void BM_GetMGZ(benchmark::State& state)
{
    CParms parms = TypicalSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(CGetTZSheet::GetMGZ(parms));
}
BENCHMARK(BM_GetMGZ);

// A context's list carries many more parameters than the anchorage settings.
void BM_GetMGZ_LongList(benchmark::State& state)
{
    CParms parms;
    for (int i = 0; i < 120; ++i)
        parms.Add(CString(L"p") + CString(std::to_wstring(i)), L"1", L"", 1);
    parms.Append(TypicalSettings());
    for (auto _ : state)
        benchmark::DoNotOptimize(CGetTZSheet::GetMGZ(parms));
}
BENCHMARK(BM_GetMGZ_LongList);

void BM_Split(benchmark::State& state)
{
    const CString text = L"2C25|4C22|2C20|2C18";
    CStringArray out;
    for (auto _ : state) {
        out.RemoveAll();
        benchmark::DoNotOptimize(QVCommon::Split(text, L"|", out));
    }
}
BENCHMARK(BM_Split);

void BM_IsNumeric(benchmark::State& state)
{
    const CString texts[] = {L"1250.5", L"4C25", L"-0.25", L"05"};
    for (auto _ : state)
        for (const CString& t : texts)
            benchmark::DoNotOptimize(QVCommon::IsNumeric(t));
}
BENCHMARK(BM_IsNumeric);

} // namespace
