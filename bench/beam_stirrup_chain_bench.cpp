// The stirrup pass of a six-span frame beam with C10@100/200(4) on every span,
// rectangular and as a "T形" section (two passes of pieces with the flange
// sizes, the section values reloaded for each cell), on the real engine.
// Counters: script runs per beam, and the share of the time spent outside the
// script runs (rule walk, parameter lists, section reload).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

typedef std::chrono::steady_clock Clock;

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/beam";
}

const wchar_t* const kFlanges =
    L"002|<DataSet><Row><Col name=\"parmName\">YBWSCD</Col><Col name=\"ParmValue\">450</Col></Row>"
    L"<Row><Col name=\"parmName\">YBWSGD</Col><Col name=\"ParmValue\">120</Col></Row></DataSet>";

class SixSpans : public CBizDataAccess
{
public:
    explicit SixSpans(const wchar_t* shape)
    {
        static const wchar_t* const kFields[] = {L"kh", L"KC", L"JM", L"A1", L"A2",  L"A3",
                                                 L"A4", L"BG", L"KJ", L"jygj", L"jmlxnr"};
        for (const wchar_t* f : kFields) input.AddField(f, 15, 0);
        for (int i = 0; i < 6; ++i) {
            const int row = input.InsertRow(0);
            const std::wstring kh = std::to_wstring(i + 1);
            const wchar_t* values[] = {kh.c_str(), L"6000", L"300*600", L"150", L"150", L"150",
                                       L"150",     L"0",    L"C10@100/200(4)", L"", kFlanges};
            for (size_t f = 0; f < std::size(kFields); ++f) input.SetAsString(kFields[f], row, values[f]);
        }
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"DJ", L"errortype"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
        parms.Add(L"bhc", L"25");
        parms.Add(L"JMLX", shape);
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

// The real context, timing its script runs.
class TimedContext : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString& script, CParms& in) override
    {
        const Clock::time_point start = Clock::now();
        const int ran = CBizContext_PF_LIANG::ImpMacro(script, in);
        inScripts += Clock::now() - start;
        ++runs;
        return ran;
    }
    Clock::duration inScripts{};
    int runs = 0;
};

void StirrupPass(benchmark::State& state, const wchar_t* shape)
{
    static bool loaded = false;
    if (!loaded) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
        loaded = true;
    }
    Clock::duration total{}, inScripts{};
    int runs = 0, rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SixSpans access(shape);
        TimedContext context;
        context.Attach(&access);
        context.Init();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        CPF_LIANG_GJAnalyse analysis;
        analysis.Calculate(&context);
        total += Clock::now() - start;
        inScripts += context.inScripts;
        runs = context.runs;
        rows = access.result.GetRowCount();
    }
    state.counters["script_runs"] = runs;
    state.counters["rows"] = rows;
    state.counters["outside_runs_pct"] =
        total.count() > 0 ? 100.0 * static_cast<double>((total - inScripts).count()) / total.count() : 0;
}

void BM_SixSpanStirrupPassRectangular(benchmark::State& s) { StirrupPass(s, L"矩形"); }
void BM_SixSpanStirrupPassTShape(benchmark::State& s) { StirrupPass(s, L"T形"); }
BENCHMARK(BM_SixSpanStirrupPassRectangular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixSpanStirrupPassTShape)->Unit(benchmark::kMillisecond);

} // namespace
namespace {

// The same passes with runs that answer at once: the time of the pass itself
// without the scripts' own (and without their effect on caches and heap).
class NoRuns : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString&, CParms&) override { return 1; }
};

void PassWithoutScripts(benchmark::State& state, const wchar_t* shape)
{
    SixSpans access(shape);
    NoRuns context;
    context.Attach(&access);
    context.Init();
    for (auto _ : state) {
        CPF_LIANG_GJAnalyse analysis;
        benchmark::DoNotOptimize(analysis.Calculate(&context));
    }
}

void BM_SixSpanStirrupPassRectangularWithoutScripts(benchmark::State& s) { PassWithoutScripts(s, L"矩形"); }
void BM_SixSpanStirrupPassTShapeWithoutScripts(benchmark::State& s) { PassWithoutScripts(s, L"T形"); }
BENCHMARK(BM_SixSpanStirrupPassRectangularWithoutScripts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixSpanStirrupPassTShapeWithoutScripts)->Unit(benchmark::kMicrosecond);

} // namespace
