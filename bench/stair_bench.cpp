// The stair handler's flow of a FT to LT flight (type 614) with ten bar texts
// and section type 61412: 126 items through the item step, 28 reserved names,
// five support-bar choices and the index lookups of the rows, with the script
// runs replaced by a step that only takes the row's index number.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_LTBiz.h"

namespace {

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/wizard";
}

class Flight : public CBizDataAccess
{
public:
    Flight()
    {
        input.AddField(L"parmName", 15, 0);
        input.AddField(L"ParmValue", 15, 0);
        input.AddField(L"DataType", 3, 0);
        static const wchar_t* const kBars[][2] = {
            {L"Azzsj1", L"C10@150"}, {L"Azzsj2", L"C12@150"}, {L"Atbxj1", L"C12@120"}, {L"Afbj", L"A8@250"},
            {L"Bzzsj1", L"C10@150"}, {L"Btbxj1", L"C12@120"}, {L"ptxhj", L"C10@200"}, {L"pbfbj", L"A8@250"},
            {L"zzstcj", L"C10@200"}, {L"xbfbj", L"A8@250"},
        };
        for (const auto& bar : kBars) {
            Add(bar[0], bar[1], 1);
            parms.Add(bar[0], bar[1], L"", 1);
        }
        Add(L"CJ", L"C8", 1);
        Add(L"PMLX", L"61412", 2);
    }
    void Add(const wchar_t* name, const wchar_t* value, int type)
    {
        const int row = input.InsertRow(0);
        input.SetAsString(L"parmName", row, name);
        input.SetAsString(L"ParmValue", row, value);
        input.SetAsInteger(L"DataType", row, type);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 614; }
    CString Describe() override { return L"bench flight"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 2; }
    int GetFloorId() override { return 2; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input, result;
    CParms parms;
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
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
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
    db->Close();
}
BENCHMARK(BM_StairFlightFtoLFlow)->Unit(benchmark::kMillisecond);

} // namespace
