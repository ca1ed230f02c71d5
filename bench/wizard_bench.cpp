// The wizard engine's preparation of a component with 150 parameters and 30
// drawing-parameter rows, and its bar-text parsers over a table of mixed texts.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "macro/CMacroImpManager.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_RegularExp.h"
#include "WizardBenchComponent.h"

namespace {

class Component : public WizardBenchComponent
{
public:
    Component() : WizardBenchComponent(241, 2)
    {
        for (int i = 0; i < 30; ++i) {
            const int row = input.InsertRow(0);
            input.SetAsString(L"parmName", row, CString((L"h" + std::to_wstring(i)).c_str()));
            input.SetAsString(L"ParmValue", row, CString(std::to_wstring(100 + i).c_str()));
            input.SetAsInteger(L"DataType", row, 2);
        }
        static const wchar_t* const kSettings[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6",
                                                   L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6",
                                                   L"GJJSGZ", L"GJ_rule", L"GJWG", L"ZJWG", L"TQD"};
        for (const wchar_t* s : kSettings) base.Add(s, L"35*d", L"", 1);
        for (int i = static_cast<int>(std::size(kSettings)); i < 150; ++i)
            base.Add(CString((L"p" + std::to_wstring(i)).c_str()), CString(std::to_wstring(i).c_str()), L"", 2);
    }
};

void BM_WizardPrepare(benchmark::State& state)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(WizardFixtureDir().c_str()));
    Component component;
    for (auto _ : state) {
        state.PauseTiming();
        component.parms = component.base; // each calculation starts from the stored parameters
        state.ResumeTiming();
        CXDF_Biz biz;
        biz.SetDataAccess(&component);
        biz.Prepare();
        benchmark::DoNotOptimize(biz.GetWorkParms().GetCount());
    }
    db->Close();
}
BENCHMARK(BM_WizardPrepare)->Unit(benchmark::kMicrosecond);

void BM_WizardParsers(benchmark::State& state)
{
    static const wchar_t* const kTexts[] = {
        L"2C25",        L"C12@200",      L"G4C12",       L"N2C25@150",   L"N2C16#250",    L"A8@100/200(2)",
        L"C10@150*300", L"3C12",         L"C12.5",       L"C12 -200",    L"4C16",         L"A8@100",
        L"abc",         L"c12@200",      L"10C20",       L"B14@180",     L"N4C18",        L"A10@100(4)/200(4)",
        L"C8@150*150",  L"2C25xyz",      L"G2C12",       L"D32",         L"A6@200",       L"12C28@100"};
    CParms parms;
    parms.Add(L"gjsl", L"2");
    int n = 0;
    for (auto _ : state) {
        for (const wchar_t* text : kTexts) {
            const int form = (n++ % 8) + 1;
            benchmark::DoNotOptimize(CXDF_RegularExp::ParseByForm(tavrin::ItemForm(form), text, &parms));
        }
    }
    state.counters["per_parse_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * std::size(kTexts) / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WizardParsers)->Unit(benchmark::kMicrosecond);

// The item step against the two runs it makes: a component with about 150
// working parameters and the fixture's applicable and not-applicable rules.
class ItemBench
{
public:
    ItemBench()
    {
        CProjectDatabase* db = CProjectDatabase::Instance();
        db->OpenMemory();
        CProjectFolderLoader::LoadFolder(*db, CString(WizardFixtureDir().c_str()));
        component.base.Add(L"bc", L"3000", L"", 2);
        component.base.Add(L"zj", L"4C12", L"", 1);
        component.parms = component.base;
        component.input.Reset();
        biz.SetDataAccess(&component);
        biz.Prepare();
    }
    ~ItemBench() { CProjectDatabase::Instance()->Close(); }

    // The list and text a run of the script sees, as the item step builds them.
    void RunList(const wchar_t* script, CParms& list, CString& text)
    {
        list = biz.GetWorkParms();
        CXDF_RegularExp::ParseByForm(tavrin::ItemForm(1), L"4C12", &parsed);
        list.Append(parsed);
        list.SetValue(L"GJLB", L"直筋");
        list.Add(L"GJBZ", L"0.888", L"", 2);
        text = LoadMacroScripts(script, L"向导法宏");
    }

    Component component;
    CXDF_Biz biz;
    CParms parsed;
};

void BM_ItemStepApplicable(benchmark::State& state)
{
    ItemBench b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.biz.ImpMacro_XDF(L"zj", L"直筋", L"测试\\适用.js", 1));
        if (b.component.result.GetRowCount() > 1000) b.component.result.Reset();
    }
    state.counters["working_parms"] = b.biz.GetWorkParms().GetCount();
}
BENCHMARK(BM_ItemStepApplicable)->Unit(benchmark::kMicrosecond);

void BM_TwoRunsApplicable(benchmark::State& state)
{
    ItemBench b;
    CParms list;
    CString text;
    b.RunList(L"测试\\适用.js", list, text);
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (auto _ : state) {
        CParms first, second;
        CXDF_Biz::BuildResultParms(first);
        CXDF_Biz::BuildResultParms(second);
        benchmark::DoNotOptimize(engine->ExecuteScriptWithShare(L"", text, list, first, 0));
        benchmark::DoNotOptimize(engine->ExecuteScript(text, list, second, 1));
    }
}
BENCHMARK(BM_TwoRunsApplicable)->Unit(benchmark::kMicrosecond);

void BM_ItemStepNotApplicable(benchmark::State& state)
{
    ItemBench b;
    for (auto _ : state) benchmark::DoNotOptimize(b.biz.ImpMacro_XDF(L"zj", L"直筋", L"测试\\不适用.js", 1));
}
BENCHMARK(BM_ItemStepNotApplicable)->Unit(benchmark::kMicrosecond);

void BM_FirstRunNotApplicable(benchmark::State& state)
{
    ItemBench b;
    CParms list;
    CString text;
    b.RunList(L"测试\\不适用.js", list, text);
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (auto _ : state) {
        CParms first;
        CXDF_Biz::BuildResultParms(first);
        benchmark::DoNotOptimize(engine->ExecuteScriptWithShare(L"", text, list, first, 0));
    }
}
BENCHMARK(BM_FirstRunNotApplicable)->Unit(benchmark::kMicrosecond);

} // namespace
