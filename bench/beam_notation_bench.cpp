// Notation checks and row reads of the beam top and support bars, run for every
// span text of every beam.
#include <benchmark/benchmark.h>

#include "beam/CPF_LIANG_KZJRegularExp.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "frame/CBizContext.h"
#include "platform/base/CParms.h"

namespace {

// One span whose top and right-support texts are given.
class OneSpanContext : public CBizContext
{
public:
    OneSpanContext(const wchar_t* top, const wchar_t* right) : m_top(top), m_right(right) { m_nComType = 111; }
    int GetRowCount() override { return 1; }
    CString GetValue(int row, const CString& field) override
    {
        if (field == L"SBKZGJ") return m_top;
        if (field == L"SBYZZGJ") return m_right;
        return L"";
    }
    CParms* GetParms(const int*) override { return &m_parms; }
    int ImpMacro(const CString&, CParms&) override { return 0; }

private:
    CString m_top, m_right;
    CParms m_parms;
};

void CheckTopBars(benchmark::State& state, const wchar_t* text)
{
    OneSpanContext ctx(text, L"");
    CPF_LIANG_KZJRegularExp parser(&ctx);
    parser.Check(0); // warm the pattern cache
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Check(0));
}

void BM_KZJCheckRows(benchmark::State& state) { CheckTopBars(state, L"4C25+2C22/2C20"); }
BENCHMARK(BM_KZJCheckRows);

void BM_KZJCheckRowCounts(benchmark::State& state) { CheckTopBars(state, L"4C25+2C22 4/2"); }
BENCHMARK(BM_KZJCheckRowCounts);

void BM_YZZFJRowItems(benchmark::State& state)
{
    OneSpanContext ctx(L"", L"4C25+2C22 2/4 -3000/2500");
    CPF_LIANG_YZZFJRegularExp parser(&ctx);
    CStringArray items;
    parser.GetRowItems(0, 2, items);
    for (auto _ : state)
    {
        items.RemoveAll();
        parser.GetRowItems(0, 2, items);
        benchmark::DoNotOptimize(items.GetSize());
    }
}
BENCHMARK(BM_YZZFJRowItems);

} // namespace
