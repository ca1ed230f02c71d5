// The bottom bars of a six-span frame beam joined up to the stock length
// ("xbpjfs" "3"): notation, pipeline, measuring and calculating every run on
// the real engine. Counters: script runs of the measuring pass and in all.
#include <benchmark/benchmark.h>

#include <string>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/beam";
}

// Six spans of 6000 with bottom bars that join into runs of two spans at 13 m.
class SixSpans : public CBizDataAccess
{
public:
    SixSpans()
    {
        static const wchar_t* const kFields[] = {L"kh", L"KC", L"JM", L"A1", L"A2", L"A3", L"A4", L"BG", L"XBGJ"};
        static const wchar_t* const kBottom[] = {L"4C25", L"2C25", L"4C25", L"4C25", L"2C25/2C22", L"4C25"};
        for (const wchar_t* f : kFields) input.AddField(f, 15, 0);
        for (int i = 0; i < 6; ++i) {
            const int row = input.InsertRow(0);
            const wchar_t* values[] = {std::to_wstring(i + 1).c_str(), L"6000", L"300*600", L"150", L"150",
                                       L"150", L"150", L"0", kBottom[i]};
            for (size_t f = 0; f < std::size(kFields); ++f) input.SetAsString(kFields[f], row, values[f]);
        }
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"DJ", L"errortype"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
        parms.Add(L"xbpjfs", L"3");
        parms.Add(L"d_length", L"13");
        parms.Add(L"lap", L"500");
        parms.Add(L"DJXS", L"");
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 111; }
    CString Describe() override { return L"six-span frame beam"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;
};

void BM_SixSpanBottomBarsJoinedToStockLength(benchmark::State& state)
{
    static bool loaded = false;
    if (!loaded) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
        loaded = true;
    }
    int measured = 0, rows = 0;
    for (auto _ : state) {
        SixSpans access;
        CBizContext_PF_LIANG context;
        context.Attach(&access);
        context.Init();
        CPF_LIANG_XBGJAnalyse analysis;
        analysis.m_pMatrix = analysis.BuildMatrix(&context);
        analysis.Calculate(&context);
        measured = analysis.GetMeasureCount();
        rows = access.result.GetRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["measuring_runs"] = measured;
    state.counters["script_runs"] = measured + rows;
}
BENCHMARK(BM_SixSpanBottomBarsJoinedToStockLength)->Unit(benchmark::kMillisecond);

} // namespace
