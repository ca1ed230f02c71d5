// Field lookups by name on a result-sized data set: 50 fields, 200 rows. Names
// are asked in another case than they were added, as the calculations do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/table/NDataModelDataSet.h"

namespace {

constexpr int kFields = 50;
constexpr int kRows = 200;

struct Fixture {
    NDataModelDataSet ds;
    std::vector<std::wstring> textNames;   // asked in upper case
    std::vector<std::wstring> intNames;

    Fixture()
    {
        for (int f = 0; f < kFields; ++f) {
            const bool isInt = f % 2 == 1;
            std::wstring name = (isInt ? L"Index" : L"parmName") + std::to_wstring(f);
            ds.AddField(name.c_str(), isInt ? 3 : 15, 0);
            std::wstring upper = name;
            for (wchar_t& c : upper)
                if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
            (isInt ? intNames : textNames).push_back(upper);
        }
        for (int r = 0; r < kRows; ++r) {
            const int row = ds.InsertRow(0);
            for (int f = 0; f < kFields; ++f) {
                if (f % 2 == 1)
                    ds.SetAsInteger(f, row, r * 100 + f);
                else
                    ds.SetAsString(f, row, L"4C25+2C22");
            }
        }
    }
};

Fixture& Data()
{
    static Fixture fx;
    return fx;
}

void BM_GetColNum(benchmark::State& state)
{
    Fixture& fx = Data();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fx.ds.GetColNum(fx.intNames[i].c_str()));
        if (++i == fx.intNames.size()) i = 0;
    }
}
BENCHMARK(BM_GetColNum);

void BM_GetAsIntegerByName(benchmark::State& state)
{
    Fixture& fx = Data();
    size_t f = 0;
    int row = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fx.ds.GetAsInteger(fx.intNames[f].c_str(), row));
        if (++f == fx.intNames.size()) f = 0;
        if (++row > kRows) row = 1;
    }
}
BENCHMARK(BM_GetAsIntegerByName);

void BM_GetAsStringByName(benchmark::State& state)
{
    Fixture& fx = Data();
    size_t f = 0;
    int row = 1;
    for (auto _ : state) {
        CString s = fx.ds.GetAsString(fx.textNames[f].c_str(), row);
        benchmark::DoNotOptimize(s);
        if (++f == fx.textNames.size()) f = 0;
        if (++row > kRows) row = 1;
    }
}
BENCHMARK(BM_GetAsStringByName);

// The same through a CString name, as callers holding field-name constants do.
void BM_GetAsStringByCStringName(benchmark::State& state)
{
    Fixture& fx = Data();
    std::vector<CString> names(fx.textNames.begin(), fx.textNames.end());
    size_t f = 0;
    int row = 1;
    for (auto _ : state) {
        CString s = fx.ds.GetAsString(names[f], row);
        benchmark::DoNotOptimize(s);
        if (++f == names.size()) f = 0;
        if (++row > kRows) row = 1;
    }
}
BENCHMARK(BM_GetAsStringByCStringName);

}  // namespace
