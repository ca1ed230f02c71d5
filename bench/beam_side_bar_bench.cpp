// The side-bar text of every span is read with capture history by the side
// structural and torsion bars, and again by the ties, which also count the
// side-bar rows of every span through two temporary matrices.
#include <benchmark/benchmark.h>

#include <string>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GZJRegularExp.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_NJRegularExp.h"
#include "frame/CBizDataAccess_Com.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"

namespace {

std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/beam";
}

// The fixture's six-span beam with side bars, made once.
CBizContext_PF_LIANG& SixSpans()
{
    static CBizDataAccess_Com* access = nullptr;
    static CBizContext_PF_LIANG* ctx = nullptr;
    if (!ctx) {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(FixtureDir().c_str()));
        access = new CBizDataAccess_Com(8000, 111);
        ctx = new CBizContext_PF_LIANG;
        ctx->Attach(access);
        ctx->Init();
    }
    return *ctx;
}

template <class Parser>
void GetItems(benchmark::State& state)
{
    Parser parser(nullptr);
    const CString text = L"G4C12[1-3]+N2C14+G2C12";
    CStringArray items;
    parser.GetItemsOf(text, items); // warm the pattern cache
    for (auto _ : state) {
        items.RemoveAll();
        parser.GetItemsOf(text, items);
        benchmark::DoNotOptimize(items.GetSize());
    }
}

void BM_GZJGetItems(benchmark::State& state) { GetItems<CPF_LIANG_GZJRegularExp>(state); }
BENCHMARK(BM_GZJGetItems);

void BM_NJGetItems(benchmark::State& state) { GetItems<CPF_LIANG_NJRegularExp>(state); }
BENCHMARK(BM_NJGetItems);

void BM_CountSideBarRows(benchmark::State& state)
{
    CBizContext_PF_LIANG& ctx = SixSpans();
    CPF_LIANG_LJAnalyse::CLIANG_LJMatrix ties(&ctx);
    for (int span = 0; span < ctx.GetRowCount(); ++span) ties.AddCell(0, span, L"A6");
    ties.CountSideBarRows(&ctx);
    for (auto _ : state) {
        ties.CountSideBarRows(&ctx);
        benchmark::DoNotOptimize(ties.Cell(0)->m_nRowCount);
    }
    if (ties.Cell(0)->m_nRowCount != 6) state.SkipWithError("the fixture beam did not load");
}
BENCHMARK(BM_CountSideBarRows)->Unit(benchmark::kMicrosecond);

// The ties' rows and their spacing from the stirrups (one stirrup check per tie cell).
void BM_CountRowsAndDefaultSpacing(benchmark::State& state)
{
    CBizContext_PF_LIANG& ctx = SixSpans();
    CPF_LIANG_LJAnalyse::CLIANG_LJMatrix ties(&ctx);
    for (int span = 0; span < ctx.GetRowCount(); ++span) ties.AddCell(0, span, L"A6");
    for (auto _ : state) {
        for (int i = 0; i < ties.GetSize(); ++i) ties.Cell(i)->m_nSecondSpacing = 0;
        ties.CountSideBarRows(&ctx);
        ties.SetDefaultSpacing();
        benchmark::DoNotOptimize(ties.Cell(0)->m_nSecondSpacing);
    }
    if (ties.Cell(0)->m_nSecondSpacing != 400) state.SkipWithError("the stirrups gave no spacing");
}
BENCHMARK(BM_CountRowsAndDefaultSpacing)->Unit(benchmark::kMicrosecond);

} // namespace
