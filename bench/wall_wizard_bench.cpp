// The wizard wall handler's own work, its script runs replaced by a counting
// step: a twice-lapped wall (312) with three "/" parts in its inner horizontal
// and vertical bars, an arc concealed column on the left, an L-shaped one on
// the right and an opening, so every part tries the 88 vertical candidates and
// the end-type and opening tables. And the count of one bar part.
#include <benchmark/benchmark.h>

#include <iterator>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_JLQBiz.h"

namespace {

class Wall : public CBizDataAccess
{
public:
    Wall()
    {
        input.AddField(L"parmName", 15, 0);
        input.AddField(L"ParmValue", 15, 0);
        input.AddField(L"DataType", 3, 0);
        for (const wchar_t* c : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ"}) result.AddField(c, 15, 0);
        struct Row { const wchar_t* name; const wchar_t* value; int type; };
        const Row rows[] = {
            {L"TQD", L"C30", 1},          {L"MG1", L"35*d", 1},         {L"MG2", L"33*d", 1},
            {L"MG3", L"40*d", 1},         {L"MG4", L"48*d", 1},         {L"DJ1", L"49*d", 1},
            {L"DJ2", L"46*d", 1},         {L"DJ3", L"56*d", 1},         {L"DJ4", L"68*d", 1},
            {L"KZDJ", L"2", 2},           {L"bhc", L"15", 2},           {L"d_length", L"9", 2},
            {L"qh", L"250", 2},           {L"qc", L"6000", 2},          {L"cg", L"3600", 2},
            {L"PMLX", L"31202", 2},       {L"WDQX", L"31135", 2},       {L"ZDQX", L"31120", 2},
            {L"YDQX", L"31127", 2},       {L"ps", L"2", 2},             {L"spj1", L"C10@200", 1},
            {L"spj2", L"2C10@200/C12@150/3C10@100", 1},                 {L"zj1", L"C12@200", 1},
            {L"zj2", L"C12@200/2C14@150/C10@100", 1},                   {L"cj", L"C12@200", 1},
            {L"lj", L"A6@600*600", 1},    {L"dkjqj", L"2C14", 1},       {L"zqcd", L"1500", 2},
            {L"yqcd", L"1500", 2},        {L"zaz", L"400", 2},          {L"yaz", L"400", 2},
            {L"dkk", L"1200", 2},         {L"axsz", L"400+400", 1},
        };
        for (const Row& r : rows) parms.Add(r.name, r.value, L"", r.type);
        // A real component carries its family's other settings too.
        for (int i = 0; i < 60; ++i) parms.Add(CString(L"p") + IntToCString(i), IntToCString(i), L"", 2);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 312; }
    CString Describe() override { return L"bench wall"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 1; }
    int GetFloorId() override { return 1; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input, result;
    CParms parms;
};

class CountingWall : public CXDF_JLQBiz
{
public:
    int ImpMacro(CParms&, const CString&, const CString&) override
    {
        ++runs;
        return 1;
    }
    long long runs = 0;
};

// The handler's own work alone: parts, markers, tables and script-list texts,
// every item counted where the item step would start.
class ItemCountingWall : public CXDF_JLQBiz
{
public:
    int ImpMacro_XDF(const CString&, const CString&, const CString& script, int) override
    {
        ++items;
        chars += script.GetLength();
        return 1;
    }
    long long items = 0, chars = 0;
};

void BM_WallHandlerOwnWork(benchmark::State& state)
{
    long long items = 0;
    Wall access;
    for (auto _ : state) {
        ItemCountingWall biz;
        biz.SetDataAccess(&access);
        biz.ExeCalculate();
        items = biz.items;
        benchmark::DoNotOptimize(biz.chars);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_WallHandlerOwnWork)->Unit(benchmark::kMillisecond);

// With the base item step (a copy of the working parameters, the bar parsed,
// the anchorage) for every item that is not skipped.
void BM_WallHandlerTwoLapThreeParts(benchmark::State& state)
{
    long long runs = 0;
    Wall access;
    for (auto _ : state) {
        CountingWall biz;
        biz.SetDataAccess(&access);
        biz.ExeCalculate();
        runs = biz.runs;
    }
    state.counters["script_runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_WallHandlerTwoLapThreeParts)->Unit(benchmark::kMillisecond);

void BM_GetPartCount(benchmark::State& state)
{
    const CString parts[] = {L"2C10@200", L"C12@150", L"12B12-100", L"B12|200", L"", L"A6"};
    double sum = 0;
    for (auto _ : state)
        for (const CString& p : parts) sum += CXDF_JLQBiz::GetPartCount(p);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(parts)));
}
BENCHMARK(BM_GetPartCount)->Unit(benchmark::kMicrosecond);

} // namespace
