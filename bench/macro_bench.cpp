// A rule-script run through the shared engine, as every result row of a
// calculation makes one: a 4 KB prelude, 25 inputs and the 21 result outputs,
// by the fast path (prelude from bytecode, fresh global environment per run)
// and by whole texts (fresh heap, whole text compiled per run).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/CBizContext.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CMacroImplement.h"

namespace {

// An absolute path: __FILE__ is relative under a compiler cache.
std::string FixtureDir()
{
    return TAVRIN_FIXTURES "/scripts/";
}

CString ReadText(const std::string& relative)
{
    std::ifstream in(FixtureDir() + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return CString(s.str());
}

// The fixture prelude, grown to about 4 KB with more helpers of the same kind.
void FillStore()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    CProjectDatabase::Instance()->OpenMemory();
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    CString xs = ReadText("平法宏/xs.js");
    int total = 0;
    for (const char* name : { "L.js", "Lw.js", "gjgs.js" }) {
        CString text = ReadText(std::string("平法宏/") + name);
        total += text.GetLength();
        store->SetMacroContent(CString(L"平法宏\\") + CString(name), text);
    }
    for (int i = 0; total + xs.GetLength() < 4000; ++i) {
        CString f;
        f.Format(L"\r\n// Extra bend allowance %d.\r\nfunction wq%d(d, angle)\r\n{\r\n"
                 L"    if (angle <= 45) return 0.5 * d;\r\n    if (angle <= 90) return 2 * d;\r\n"
                 L"    return 2.5 * d + %d;\r\n}\r\n", i, i, i);
        xs += f;
    }
    store->SetMacroContent(L"平法宏\\xs.js", xs);
    store->SetMacroContent(L"rules\\zj.js", ReadText("rules/zj.js"));
}

CParms Inputs()
{
    CParms p;
    const wchar_t* numbers[][2] = {
        { L"d", L"25" },    { L"kzdj", L"2" },  { L"hc", L"600" },  { L"c", L"25" },     { L"Lnz", L"6000" },
        { L"sl", L"4" },    { L"xh", L"3" },    { L"b", L"300" },   { L"h", L"600" },    { L"d_length", L"9" },
        { L"MGZ", L"0" },   { L"zjj", L"100" }, { L"Hb", L"600" },  { L"BG", L"0" },     { L"R", L"0" },
        { L"jd", L"0" },    { L"ztype", L"1" }, { L"ytype", L"1" }, { L"GJJSGZ", L"1" }, { L"GJ_rule", L"0" },
    };
    for (auto& n : numbers)
        p.Add(n[0], n[1], L"", CParm::NUMBER);
    p.Add(L"JB", L"HRB400", L"", CParm::TEXT);
    p.Add(L"DJ", L"1*35*d", L"", CParm::TEXT);
    p.Add(L"A1", L"", L"", CParm::TEXT);
    p.Add(L"GJWG", L"135", L"", CParm::TEXT);
    p.Add(L"ZJWG", L"90", L"", CParm::TEXT);
    return p;
}

// The 21 outputs every result row is read from.
CParms Outputs()
{
    CParms p;
    CBizContext::AddResultOutputs(p);
    return p;
}

void RunRule(benchmark::State& state, CScriptControl::RunMode mode)
{
    FillStore();
    CScriptControl::SetRunMode(mode);
    CMacroImpManager* manager = CMacroImpManager::Instance();
    CString script = LoadMacroScripts(L"zj.js", L"rules");
    CParms in = Inputs();
    state.counters["prelude_chars"] = manager->GetShareScript().GetLength();
    for (auto _ : state) {
        CParms out = Outputs();
        if (!manager->ExecuteScript(script, in, out, 0)) {
            state.SkipWithError(manager->GetLastErrorInfo().ToUtf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
    CScriptControl::SetRunMode(CScriptControl::FastPath);
}

void BM_RuleScriptRun_FastPath(benchmark::State& state) { RunRule(state, CScriptControl::FastPath); }
void BM_RuleScriptRun_WholeText(benchmark::State& state) { RunRule(state, CScriptControl::WholeText); }

BENCHMARK(BM_RuleScriptRun_FastPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuleScriptRun_WholeText)->Unit(benchmark::kMicrosecond);

} // namespace
