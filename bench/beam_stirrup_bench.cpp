// The stirrup notation check runs for every span text of every beam, in the
// stirrup pass, the special-section pass and each span spacing of the ties;
// every accepted text then becomes cells.
#include <benchmark/benchmark.h>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GJRegularExp.h"

namespace {

// One span whose stirrup text is given.
class OneSpanBeam : public CBizContext_PF_LIANG
{
public:
    explicit OneSpanBeam(const wchar_t* stirrups) : m_text(stirrups) {}
    int GetRowCount() override { return 1; }
    CString GetValue(int, const CString& field) override { return field == L"KJ" ? m_text : CString(); }

private:
    CString m_text;
};

void Check(benchmark::State& state, const wchar_t* text)
{
    OneSpanBeam ctx(text);
    CPF_LIANG_GJRegularExp parser(&ctx);
    parser.Check(0); // warm the pattern cache
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Check(0));
}

void AddCells(benchmark::State& state, const wchar_t* text)
{
    OneSpanBeam ctx(text);
    const CString stirrups(text);
    {
        CPF_LIANG_GJAnalyse::CLIANG_GJMatrix warm(&ctx, 0);
        warm.AddItem(0, 0, stirrups);
    }
    for (auto _ : state) {
        CPF_LIANG_GJAnalyse::CLIANG_GJMatrix matrix(&ctx, 0);
        matrix.AddItem(0, 0, stirrups);
        benchmark::DoNotOptimize(matrix.GetSize());
    }
}

void BM_GJCheckSpacing(benchmark::State& s) { Check(s, L"C10@100/200(2)"); }
void BM_GJCheckPlus(benchmark::State& s) { Check(s, L"C10@100(4)+C10@200(2)"); }
void BM_GJCheckThreeZones(benchmark::State& s) { Check(s, L"13C10@100/8C10@150/C10@200(4)"); }
void BM_GJCheckCount(benchmark::State& s) { Check(s, L"20C10"); }
void BM_GJCheckRejected(benchmark::State& s) { Check(s, L"C10@100/200(2)(2)"); }
BENCHMARK(BM_GJCheckSpacing);
BENCHMARK(BM_GJCheckPlus);
BENCHMARK(BM_GJCheckThreeZones);
BENCHMARK(BM_GJCheckCount);
BENCHMARK(BM_GJCheckRejected);

void BM_GJAddCellsSpacing(benchmark::State& s) { AddCells(s, L"C10@100/200(2)"); }
void BM_GJAddCellsPlus(benchmark::State& s) { AddCells(s, L"C10@100(4)+C10@200(2)"); }
void BM_GJAddCellsThreeZones(benchmark::State& s) { AddCells(s, L"13C10@100/8C10@150/C10@200(4)"); }
void BM_GJAddCellsCount(benchmark::State& s) { AddCells(s, L"20C10"); }
BENCHMARK(BM_GJAddCellsSpacing);
BENCHMARK(BM_GJAddCellsPlus);
BENCHMARK(BM_GJAddCellsThreeZones);
BENCHMARK(BM_GJAddCellsCount);

} // namespace
