// Drawn post-cast strip: the merge of equal result rows over 500 rows of which
// half fold into the others, and the demo's strip HJD1 end to end through the
// graphic entry on an in-memory copy of the demo with the real script engine,
// beside the crossing XML parsing that calculation does.
#include <benchmark/benchmark.h>

#include "DrawnDemoBench.h"

#include "graphic/CGraphHjd_Biz.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CHjdDataSetOpr.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

class MergingStrip : public CGraphHjd_Biz
{
public:
    explicit MergingStrip(NDataModelDataSet* rows)
    {
        m_pResultDataSet = rows;
        SetOrAddParm(L"HBGJ", L"1", L"", 1);
    }
};

// 250 distinct bars (by category and diameter), each written twice.
NDataModelDataSet ResultRows()
{
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"JSGS", L"WG", L"DJ", L"cadhandle"}) rows.AddField(f, 15, 0);
    for (const wchar_t* f : {L"INDEX1", L"DJXS", L"JTGS", L"JT", L"GS"}) rows.AddField(f, 3, 0);
    for (const wchar_t* f : {L"ZJ", L"ZZ"}) rows.AddField(f, 6, 0);
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < 250; ++i) {
            const int r = rows.InsertRow(0);
            rows.SetAsString(L"GJLB", r, L"板内上部横向加强筋");
            rows.SetAsString(L"GJJB", r, L"C");
            rows.SetAsString(L"JSGS", r, L"6000+2*420");
            rows.SetAsString(L"WG", r, L"0");
            rows.SetAsString(L"DJ", r, L"0");
            rows.SetAsString(L"cadhandle", r, L"3C2E");
            rows.SetAsInteger(L"INDEX1", r, 5 + i % 22);
            rows.SetAsInteger(L"DJXS", r, 1);
            rows.SetAsInteger(L"JTGS", r, 0);
            rows.SetAsInteger(L"JT", r, 1);
            rows.SetAsInteger(L"GS", r, 6);
            rows.SetAsFloat(L"ZJ", r, 6 + i / 22 * 2);
            rows.SetAsFloat(L"ZZ", r, 7.596);
        }
    }
    return rows;
}

void BM_MergeResultRows500HalfMerge(benchmark::State& state)
{
    const NDataModelDataSet prepared = ResultRows();
    int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NDataModelDataSet rows = prepared;
        state.ResumeTiming();
        MergingStrip strip(&rows);
        benchmark::DoNotOptimize(strip.MergeResultRows());
        left = rows.GetRowCount();
    }
    state.counters["rows_left"] = left;
}
BENCHMARK(BM_MergeResultRows500HalfMerge)->Unit(benchmark::kMillisecond);

void BM_DemoPostCastStripHJD1(benchmark::State& state)
{
    benchdrawn::TimeDrawnDemoComponent(state, 1082, 2, L"5C1E");
}
BENCHMARK(BM_DemoPostCastStripHJD1)->Unit(benchmark::kMillisecond);

// The crossing XML parsing inside one HJD1 calculation: its slab crossing's
// document split once for the vector rows and once per input row for the bar.
void BM_DemoPostCastStripHJD1CrossingXml(benchmark::State& state)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory() || !CProjectFolderLoader::LoadFolder(*db, CString(TAVRIN_DEMO_DIR)))
        return state.SkipWithError("demo project not loaded");
    CParms* parms = CAccessComponentsGjTable::Instance()->GetComponentParms(1082);
    const CParm* crossing = parms ? parms->GetParm(L"bhjd") : nullptr;
    if (!crossing) return state.SkipWithError("HJD1 has no crossing");
    const CString xml = crossing->GetInvalidMsg();
    const int inputRows = 2;
    CHjdDataSetOpr* opr = CHjdDataSetOpr::Instance();
    for (auto _ : state) {
        CVectorParmsTable vectors;
        vectors.InitFieldStr();
        benchmark::DoNotOptimize(opr->GetDataSet(xml, opr->GetMainFaceDataSet(), &vectors));
        for (int r = 0; r < inputRows; ++r) {
            NDataModelDataSet other;
            benchmark::DoNotOptimize(opr->GetDataSet(xml, opr->GetMainFaceDataSet(), &other));
        }
    }
}
BENCHMARK(BM_DemoPostCastStripHJD1CrossingXml)->Unit(benchmark::kMicrosecond);

} // namespace
