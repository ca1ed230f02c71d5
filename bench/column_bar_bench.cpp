// The B-side notation check every floor text passes through twice per column
// (the count pass at the start and the analysis), and the split of a text
// with a core group, with the pattern cache warm.
#include <benchmark/benchmark.h>

#include "column/CPF_ZHU_BZJRegularExp.h"
#include "frame/CBizContext.h"
#include "platform/mfc/CStringArray.h"

namespace {

const wchar_t* const kTexts[] = {L"4B25+2B22", L"#4B25+2B22+2B20", L"4B25+*2B22(2B20+2B18)"};

// One floor row holding the text under test.
class OneRow : public CBizContext
{
public:
    explicit OneRow(const wchar_t* text) : m_text(text) {}
    int GetRowCount() override { return 1; }
    CString GetValue(int, const CString&) override { return m_text; }
    int ImpMacro(const CString&, CParms&) override { return 0; }

private:
    CString m_text;
};

void BM_CheckBSideText(benchmark::State& state)
{
    OneRow row(kTexts[state.range(0)]);
    CPF_ZHU_BZJRegularExp parser(&row);
    if (!parser.Check(0)) return state.SkipWithError("text rejected");
    for (auto _ : state) benchmark::DoNotOptimize(parser.Check(0));
}
BENCHMARK(BM_CheckBSideText)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SplitWithCore(benchmark::State& state)
{
    OneRow row(kTexts[2]);
    CPF_ZHU_BZJRegularExp parser(&row);
    for (auto _ : state)
    {
        CStringArray items;
        parser.Split(0, items);
        benchmark::DoNotOptimize(items.GetSize());
    }
}
BENCHMARK(BM_SplitWithCore)->Unit(benchmark::kMicrosecond);

} // namespace
