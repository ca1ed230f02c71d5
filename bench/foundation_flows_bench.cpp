// The foundation handler's own work, with the script runs recorded instead of
// run: the spliced precast pile's mesh groups over a WP table of ten mesh
// types of twenty rows each, all seven pairs given; and the column-strip raft
// with its through bars given (preparation, support-bar choice, items).
#include <benchmark/benchmark.h>

#include <string>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessWpTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_JCBiz.h"

namespace {

std::string FixtureDir()
{
    std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/../tests/fixtures/wizard";
}

// Counts the runs a flow asks for and runs none.
class RecordingJC : public CXDF_JCBiz
{
public:
    int ImpMacro(CParms& parms, const CString&, const CString&) override
    {
        runs += parms.GetCount() > 0;
        return 1;
    }
    long long runs = 0;
};

class Component : public CBizDataAccess
{
public:
    explicit Component(int type) : type(type)
    {
        input.AddField(L"parmName", 15, 0);
        input.AddField(L"ParmValue", 15, 0);
        input.AddField(L"DataType", 3, 0);
    }
    void Add(const wchar_t* name, const wchar_t* value)
    {
        const int row = input.InsertRow(0);
        input.SetAsString(L"parmName", row, name);
        input.SetAsString(L"ParmValue", row, value);
        input.SetAsInteger(L"DataType", row, 1);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return type; }
    CString Describe() override { return L"bench"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 1; }
    int GetFloorId() override { return 1; }
    int GetVectorParms(CParms&, int) override { return 0; }

    int type;
    NDataModelDataSet input, result;
    CParms parms;
};

bool OpenProject()
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory() || !CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()))) return false;
    db->Exec(L"DELETE FROM wp_mesh");
    std::wstring sql = L"INSERT INTO wp_mesh (parmtype, seq, parmName, ParmValue, DataType) VALUES ";
    for (int type = 1; type <= 10; ++type)
        for (int i = 1; i <= 20; ++i) {
            const std::wstring name = i == 1 ? L"hxj" : i == 2 ? L"zxj" : L"p" + std::to_wstring(i);
            const std::wstring value = i <= 2 ? L"A6@50" : std::to_wstring(type * 100 + i);
            sql += (type == 1 && i == 1 ? L"('" : L", ('") + std::to_wstring(type) + L"', " + std::to_wstring(i) + L", '" +
                   name + L"', '" + value + L"', " + (i <= 2 ? L"1" : L"2") + L")";
        }
    return db->Exec(CString(sql.c_str())) == 1;
}

template <class Flow>
void TimeFlow(benchmark::State& state, Component& component, Flow flow)
{
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        component.parms.RemoveAll();
        RecordingJC biz;
        biz.SetDataAccess(&component);
        biz.Prepare();
        state.ResumeTiming();
        flow(biz);
        runs += biz.runs;
    }
    state.counters["script_runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}

void BM_SplicedPileMeshes(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("fixture project not loaded");
    Component pile(552);
    const wchar_t* const pairs[][3] = {{L"SWP1", L"SWNUM1", L"WP1"}, {L"SWP2", L"SWNUM2", L"WP2"},
                                       {L"SWP6", L"SWNUM3", L"WP6"}, {L"ZWP5", L"ZWNUM1", L"WP5"},
                                       {L"ZWP6", L"ZWNUM2", L"WP6"}, {L"XWP5", L"XWNUM1", L"WP5"},
                                       {L"XWP3", L"XWNUM2", L"WP10"}};
    for (const auto& p : pairs) {
        pile.Add(p[0], p[2]);
        pile.Add(p[1], L"2");
    }
    TimeFlow(state, pile, [](RecordingJC& biz) { biz.CalcSplicedPileMeshes(); });
    CAccessWpTable::Release();
    CProjectDatabase::Instance()->Close();
}
BENCHMARK(BM_SplicedPileMeshes)->Unit(benchmark::kMicrosecond);

void BM_ColumnStripRaft(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("fixture project not loaded");
    Component raft(562);
    for (const wchar_t* bar : {L"dxxgtj", L"dyxgtj", L"txxgtj", L"tyxgtj"}) raft.Add(bar, L"C20@200");
    for (const wchar_t* bar : {L"cmgzzj", L"ugzfbj", L"zjxxgj", L"zjyxgj"}) raft.Add(bar, L"C12@200");
    raft.Add(L"CJ", L"C12");
    raft.Add(L"zwzcd2", L"max(jcl,15*d)");
    TimeFlow(state, raft, [](RecordingJC& biz) { biz.CalcColumnStripRaft(); });
    CProjectDatabase::Instance()->Close();
}
BENCHMARK(BM_ColumnStripRaft)->Unit(benchmark::kMicrosecond);

} // namespace
