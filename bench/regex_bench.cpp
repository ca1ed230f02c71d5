#include <benchmark/benchmark.h>

#include "platform/base/CQvRegex.h"

namespace {

// The beam top-bar notation: rows joined by "/", items by "+", each item an
// optional shape prefix, count, grade letter and diameter, maybe in parentheses.
const CString kTopBars =
    L"((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+"
    L"[A-G]\\d+\\))))*(/((([1-5]-)?\\d+[A-G]\\d+)|(\\(([1-5]-)?\\d+[A-G]\\d+\\)))(\\+((([1-5]-)?\\d+[A-G]\\d+)|"
    L"(\\(([1-5]-)?\\d+[A-G]\\d+\\))))*)*";
const CString kText = L"4C25+2C22/2C20";

void BM_CheckValueTopBars(benchmark::State& state)
{
    CQvRegex::checkValue(kTopBars, kText, 0); // warm the cache
    for (auto _ : state)
        benchmark::DoNotOptimize(CQvRegex::checkValue(kTopBars, kText, 0));
}
BENCHMARK(BM_CheckValueTopBars);

void BM_GetValueCapturesRowCounts(benchmark::State& state)
{
    const CString pattern = L"(\\d+[A-G]\\d+)(?>\\+(\\d+[A-G]\\d+))*(?>\\s+(\\d+|\\(-\\d+\\))(?>/(\\d+|\\(-\\d+\\)))*)?";
    const CString text = L"4C25+2C22+2C20 3/(-2)/1";
    CQvWhat what;
    for (auto _ : state)
    {
        CQvRegex::getValue(pattern, text, what, CQvRegex::match_extra);
        benchmark::DoNotOptimize(what.size());
    }
}
BENCHMARK(BM_GetValueCapturesRowCounts);

} // namespace
