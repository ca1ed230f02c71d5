// Merging identical result rows of a long beam: every row is compared with
// every later one.
#include <benchmark/benchmark.h>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANGBiz.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
// The test's result-row data access, so both measure and check the same rows.
#include "../tests/beam/ResultRows.h"

namespace {

// 50 spans with 10 rows each: ordinals 1 to 5 repeat in every span (250 rows
// merge into 5), ordinals 6 to 10 have a diameter of their own span (250 stay).
void FillLongBeam(beamtest::ResultRows& rows)
{
    for (int span = 50; span >= 1; --span)
        for (int seq = 1; seq <= 10; ++seq) rows.Add(span, 4, 59.21, seq <= 5 ? 25.0 : 10.0 + span, seq);
}

void BM_MergeIdenticalRows(benchmark::State& state)
{
    beamtest::ResultRows rows;
    FillLongBeam(rows);
    const NDataModelDataSet original = rows.m_result;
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
