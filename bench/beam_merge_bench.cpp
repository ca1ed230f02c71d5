// Merging identical result rows of a long beam: every row is compared with
// every later one.
#include <benchmark/benchmark.h>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANGBiz.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

class Rows : public CBizDataAccess
{
public:
    int GetCalMode() override { return 1; }
    int GetComType() override { return 111; }
    CString Describe() override { return L"bench"; }
    NDataModelDataSet* GetInputDataSet() override { return nullptr; }
    NDataModelDataSet* GetResultDataSet() override { return &m_result; }
    CParms* GetParmsOf(int) override { return &m_parms; }
    CParms* GetParms() override { return &m_parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet m_result;
    CParms m_parms;
};

// 50 spans with 10 rows each: ordinals 1 to 5 repeat in every span (250 rows
// merge into 5), ordinals 6 to 10 have a diameter of their own span (250 stay).
NDataModelDataSet LongBeamRows()
{
    NDataModelDataSet rows;
    const struct { const wchar_t* name; int type; } fields[] = {
        {L"INDEX0", 3}, {L"INDEX1", 3}, {L"INDEX2", 3}, {L"GJLB", 15}, {L"GJJB", 15}, {L"JSGS", 15},
        {L"WG", 15},    {L"DJ", 15},    {L"DJXS", 3},   {L"JTGS", 3},  {L"JT", 3},    {L"ZJ", 6},
        {L"GS", 3},     {L"ZZ", 6},     {L"TH", 15},    {L"CD", 6},    {L"GSMS", 15}, {L"JTParms", 15},
    };
    for (const auto& f : fields) rows.AddField(f.name, f.type);
    for (int span = 50; span >= 1; --span) {
        for (int seq = 1; seq <= 10; ++seq) {
            int row = rows.InsertRow(0);
            rows.SetAsInteger(L"INDEX1", row, 1);
            rows.SetAsInteger(L"INDEX2", row, span);
            rows.SetAsInteger(L"INDEX0", row, span * 10000 + 100 + seq);
            CString name;
            name.Format(L"%d.上通长筋%2d", span, seq);
            rows.SetAsString(L"GJLB", row, name);
            rows.SetAsString(L"GJJB", row, L"C");
            rows.SetAsString(L"JSGS", row, L"6000+2*35*d");
            rows.SetAsString(L"WG", row, L"0");
            rows.SetAsString(L"DJ", row, L"0");
            rows.SetAsInteger(L"DJXS", row, 1);
            rows.SetAsInteger(L"JT", row, 18);
            rows.SetAsFloat(L"ZJ", row, seq <= 5 ? 25.0 : 10.0 + span);
            rows.SetAsInteger(L"GS", row, 4);
            rows.SetAsFloat(L"ZZ", row, 59.21);
            rows.SetAsString(L"TH", row, L"18");
        }
    }
    return rows;
}

void BM_MergeIdenticalRows(benchmark::State& state)
{
    const NDataModelDataSet original = LongBeamRows();
    Rows rows;
    CBizContext_PF_LIANG context;
    context.Attach(&rows);
    context.GetScriptParms().Add(L"HBGJ", L"1");
    CPF_LIANGBiz biz;
    for (auto _ : state) {
        state.PauseTiming();
        rows.m_result = original;
        state.ResumeTiming();
        biz.MergeIdenticalRows(&context);
    }
    state.counters["rows_after"] = rows.m_result.GetRowCount();
}
BENCHMARK(BM_MergeIdenticalRows)->Unit(benchmark::kMillisecond);

} // namespace
