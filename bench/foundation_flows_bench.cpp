// The foundation handler's own work, with the script runs recorded instead of
// run: the spliced precast pile's mesh groups over a WP table of ten mesh
// types of twenty rows each, all seven pairs given; and the column-strip raft
// with its through bars given (preparation, support-bar choice, items).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/CParms.h"
#include "platform/steel/CAccessWpTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "wizard/CXDF_JCBiz.h"
#include "WizardBenchComponent.h"

namespace {

// Counts the runs a flow asks for and runs none.
class RecordingJC : public CXDF_JCBiz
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

bool OpenProject()
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory() || !CProjectFolderLoader::LoadFolder(*db, CString(WizardFixtureDir().c_str()))) return false;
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
void TimeFlow(benchmark::State& state, WizardBenchComponent& component, Flow flow)
{
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        component.parms = component.base; // each calculation starts from the stored parameters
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
    WizardBenchComponent pile(552, 1);
    const wchar_t* const pairs[][3] = {{L"SWP1", L"SWNUM1", L"WP1"}, {L"SWP2", L"SWNUM2", L"WP2"},
                                       {L"SWP6", L"SWNUM3", L"WP6"}, {L"ZWP5", L"ZWNUM1", L"WP5"},
                                       {L"ZWP6", L"ZWNUM2", L"WP6"}, {L"XWP5", L"XWNUM1", L"WP5"},
                                       {L"XWP3", L"XWNUM2", L"WP10"}};
    for (const auto& p : pairs) {
        pile.base.Add(p[0], p[2], L"", 1);
        pile.base.Add(p[1], L"2", L"", 2);
    }
    TimeFlow(state, pile, [](RecordingJC& biz) { biz.CalcSplicedPileMeshes(); });
    CAccessWpTable::Release();
    CProjectDatabase::Instance()->Close();
}
BENCHMARK(BM_SplicedPileMeshes)->Unit(benchmark::kMicrosecond);

void BM_ColumnStripRaft(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("fixture project not loaded");
    WizardBenchComponent raft(562, 1);
    for (const wchar_t* bar : {L"dxxgtj", L"dyxgtj", L"txxgtj", L"tyxgtj"}) raft.base.Add(bar, L"C20@200", L"", 1);
    for (const wchar_t* bar : {L"cmgzzj", L"ugzfbj", L"zjxxgj", L"zjyxgj"}) raft.base.Add(bar, L"C12@200", L"", 1);
    raft.base.Add(L"CJ", L"C12", L"", 1);
    raft.base.Add(L"zwzcd2", L"max(jcl,15*d)", L"", 4);
    TimeFlow(state, raft, [](RecordingJC& biz) { biz.CalcColumnStripRaft(); });
    CProjectDatabase::Instance()->Close();
}
BENCHMARK(BM_ColumnStripRaft)->Unit(benchmark::kMicrosecond);

} // namespace
