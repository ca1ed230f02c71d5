// Costs of the column context: filling a floor's parameters (once per bar
// group), building the context of a tall column, and a rule-script run through
// the context against the bare engine run of the same text and list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

const int kFloors = 30;
const wchar_t* const kScript = L"柱\\测试\\纵筋.js";
const wchar_t* const kScriptText =
    L"// Straight bars of one floor: the count given, one storey's clear height long.\n"
    L"JB = \"C\"; d = 25; GJSL = count; cd = Hn; gjth = 1;\n"
    L"GJ_weight = GJSL * cd / 1000 * GJBZ;\n"
    L"expression = \"Hn\"; DJ = \"0\";\n";

// A 30-storey project: its floors, bar weights, lap forms and the one rule script.
bool OpenProject()
{
    static bool opened = false;
    if (opened) return true;
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory()) return false;
    CString sql = L"INSERT INTO floor (id, lcmc, seq, bg, cg) VALUES (100, '0', 0, -1.5, 1.5)";
    for (int f = 1; f <= kFloors; ++f) {
        CString row;
        row.Format(L", (%d, '%d', %d, %d.0, 3.0)", 100 + f, f, f, 3 * (f - 1));
        sql += row;
    }
    db->Exec(sql);
    db->Exec(L"INSERT INTO specific_gravity (jb, d, weight) VALUES ('C', 25, 3.85)");
    db->Exec(L"INSERT INTO steel_diagram (id, name, formula, is_gj) VALUES (1, '直筋', 'cd', 0)");
    db->Exec(L"INSERT INTO lap_form (floor_id, com_type, seq, zjfw, value) VALUES (NULL, NULL, 1, '6-14', '2'), "
             L"(NULL, NULL, 2, '16-25', '1')");
    if (!CAccessMacrosTable::Instance()->SetMacroContent(CString(L"构件法\\平法宏\\") + kScript, kScriptText))
        return false;
    opened = true;
    return true;
}

class BenchAccess : public CBizDataAccess
{
public:
    BenchAccess()
    {
        for (const wchar_t* f : {L"xh", L"cc", L"cg", L"dbg", L"dibg", L"jdg", L"jmcc", L"tqd", L"bhc", L"jdygj", L"bbzbj", L"hbzbj", L"jj"})
            input.AddField(f, 15, 0);
        for (int r = 0; r <= kFloors; ++r) {
            const int n = input.InsertRow(0);
            input.SetAsString(L"xh", n, std::to_wstring(r).c_str());
            input.SetAsString(L"cc", n, std::to_wstring(100 + r).c_str());
            input.SetAsString(L"cg", n, r == 0 ? L"1500" : L"3000");
            input.SetAsString(L"dbg", n, std::to_wstring(3 * r).c_str());
            input.SetAsString(L"dibg", n, r == 0 ? L"-1.5" : std::to_wstring(3 * r - 3).c_str());
            input.SetAsString(L"jdg", n, L"600");
            input.SetAsString(L"jmcc", n, L"600*600");
        }
        static const wchar_t* const kResult[] = {
            L"GJLB", L"GJJB", L"ZJ", L"GS", L"JT", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS", L"TH", L"JTParms",
            L"JTFormula", L"WG", L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype", L"DJXS",
            L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
        // A component list of the usual length: settings, laps, formulas and the rest.
        const wchar_t* settings[][2] = {
            {L"TQD", L"C30"}, {L"bhc", L"25"}, {L"GJ_rule", L"3"}, {L"GJJSGZ", L"4"}, {L"H_length", L"6"},
            {L"IsExistJc_G", L"1"}, {L"xlccd", L"a$Hn/3;b$Hn/6+Hc"},
            {L"slccd", L"a$Hn/6+Hc;b$Hn/6+Hc"}, {L"xlxcd", L"a$Hn/6+Hc;b$Hn/6"},
            {L"MG1", L"35*d"}, {L"MG2", L"35*d"}, {L"MG3", L"40*d"}, {L"MG4", L"40*d"}, {L"MG5", L"40*d"},
            {L"MG6", L"40*d"}, {L"DJ1", L"48*d"}, {L"DJ2", L"48*d"}, {L"DJ3", L"56*d"}, {L"DJ4", L"56*d"},
            {L"DJ5", L"56*d"}, {L"DJ6", L"56*d"}};
        for (auto& s : settings) parms.Add(s[0], s[1], L"", 2);
        for (int i = parms.GetCount(); i < 110; ++i)
            parms.Add((L"setting" + std::to_wstring(i)).c_str(), L"1", L"", 2);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 211; }
    CString Describe() override { return L"ComID : 1,ComType :211"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 101; }
    int GetFloorId() override { return 101; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;
};

std::unique_ptr<CBizContext_PF_ZHU> Context(BenchAccess& access)
{
    std::unique_ptr<CBizContext_PF_ZHU> ctx(new CBizContext_PF_ZHU);
    ctx->Attach(&access);
    ctx->Init();
    return ctx;
}

void BM_CopyTemplate(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    state.counters["parameters"] = ctx->GetRowParms(15)->GetCount();
    for (auto _ : state) {
        CParms t(*ctx->GetRowParms(15));
        benchmark::DoNotOptimize(t.GetCount());
    }
}
BENCHMARK(BM_CopyTemplate);

// The template copy an analysis makes, then the floor filled in.
void BM_AddFloorParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    for (auto _ : state) {
        CParms t(*ctx->GetRowParms(15));
        ctx->AddFloorParms(15, t);
        benchmark::DoNotOptimize(t.GetCount());
    }
}
BENCHMARK(BM_AddFloorParms);

void BM_Init(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    for (auto _ : state) {
        CBizContext_PF_ZHU ctx;
        ctx.Attach(&access);
        ctx.Init();
        benchmark::DoNotOptimize(ctx.GetFloorTable().GetRowCount());
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

CParms Group(CBizContext_PF_ZHU& ctx)
{
    CParms p;
    ctx.AddRowParms(15, p);
    ctx.AddFloorParms(15, p);
    p.Add(L"GJLB", L"15.角筋 1", L"", 1);
    p.Add(L"JB", L"C", L"", 1);
    p.Add(L"d", L"25", L"", 2);
    p.Add(L"count", L"4", L"", 2);
    p.Add(L"RowNum", 15, L"", 2);
    return p;
}

void BM_ImpMacro(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const CParms group = Group(*ctx);
    for (auto _ : state) {
        CParms p(group);
        if (ctx->ImpMacro(kScript, p) != 1)
            return state.SkipWithError(("script failed: " + CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8()).c_str());
        if (access.result.GetRowCount() > 1000) access.result.Reset();
    }
}
BENCHMARK(BM_ImpMacro)->Unit(benchmark::kMicrosecond);

// The bare run of the same text with the same list on the shared engine.
void BM_ExecuteScript(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    CParms group = Group(*ctx);
    group.Add(L"GJBZ", L"3.85", L"", 2);
    const CString text = LoadMacroScripts(kScript, L"构件法\\平法宏");
    if (text.IsEmpty()) return state.SkipWithError("no script");
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (auto _ : state) {
        CParms p(group);
        CParms out;
        ctx->BuildResultParms(out);
        if (engine->ExecuteScript(text, p, out, 1) != 1)
            return state.SkipWithError(("script failed: " + engine->GetLastErrorInfo().ToUtf8()).c_str());
    }
}
BENCHMARK(BM_ExecuteScript)->Unit(benchmark::kMicrosecond);

// A B-side bar group on the 15th floor, lapped with the bars above.
CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell BSideCell()
{
    CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell cell;
    cell.SetBarSpec(L"C25");
    cell.ParseDiameter();
    cell.m_nCount = 4;
    cell.m_nRow = 15;
    cell.SetUpperLapSpec(L"C22");
    return cell;
}

// The parameters of one B-side bar group: the row's template, then the
// cell's own steps (result template, name, input, lengths, laps).
void BM_BSideCellParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const auto cell = BSideCell();
    state.counters["parameters"] = ctx->GetRowParms(15)->GetCount();
    for (auto _ : state) {
        CParms p;
        ctx->AddRowParms(15, p);
        cell.AddResultParms(ctx.get(), p);
        benchmark::DoNotOptimize(p.GetCount());
    }
}
BENCHMARK(BM_BSideCellParms)->Unit(benchmark::kMicrosecond);

// The same with the row's list built once and copied: the cell's own steps.
void BM_BSideCellOwnSteps(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    auto ctx = Context(access);
    const auto cell = BSideCell();
    CParms row;
    ctx->AddRowParms(15, row);
    for (auto _ : state) {
        CParms p(row);
        cell.AddResultParms(ctx.get(), p);
        benchmark::DoNotOptimize(p.GetCount());
    }
}
BENCHMARK(BM_BSideCellOwnSteps)->Unit(benchmark::kMicrosecond);

// The context with its script run counted, not run.
class CountingContext : public CBizContext_PF_ZHU
{
public:
    int ImpMacro(const CString&, CParms&) override
    {
        ++runs;
        return 1;
    }
    long long runs = 0;
};

// The corner, H-side and B-side entries of a 30-storey frame column with all
// three texts: checks, cells, passes, chains and parameters, all but the
// script run. The figure to read is the time per cell.
void BM_FrameColumnSideEntries(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    for (int r = 1; r <= access.input.GetRowCount(); ++r) {
        access.input.SetAsString(L"jj", r, L"4C25");
        access.input.SetAsString(L"hbzbj", r, L"2C22");
        access.input.SetAsString(L"bbzbj", r, r == access.input.GetRowCount() ? L"#3C22" : L"3C22");
    }
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long cells = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        {
            CPF_KJZHU_JJAnalyse corner(&ctx);
            corner.Analyse(&ctx);
            CPF_KJZHU_HZJAnalyse hSide(&ctx);
            hSide.Analyse(&ctx);
            CPF_KJZHU_BZJAnalyse bSide(&ctx);
            bSide.Analyse(&ctx);
        }
        cells = ctx.runs - before;
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["per_cell_us"] = benchmark::Counter(static_cast<double>(cells) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameColumnSideEntries)->Unit(benchmark::kMillisecond);

} // namespace
