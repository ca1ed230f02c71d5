#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "MacroTestSupport.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/CMacroImplement.h"
#include "platform/os/CodePage.h"

using namespace macrotest;
namespace fs = std::filesystem;

namespace {

const wchar_t kSeparator[] = L"\r\n//***************************************\r\n";

class MacroImplement : public ::testing::TestWithParam<CScriptControl::RunMode>
{
protected:
    MacroImplement() : m_guard(GetParam()) {}
    ModeGuard m_guard;
};

CParms Outputs(std::initializer_list<const wchar_t*> names)
{
    CParms p;
    for (const wchar_t* n : names)
        p.Add(n, L"old");
    return p;
}

TEST_P(MacroImplement, PacksAndUnpacksOutputs)
{
    struct Case
    {
        const char* name;
        const wchar_t* script;
        std::initializer_list<const wchar_t*> outputs;
        int result;
        std::vector<const wchar_t*> values;   // after the run, in output order
        const wchar_t* packed;                 // the script's ExecuteScript, null when unset
        const wchar_t* error;                  // last error; a prefix when it ends in "*"
    } cases[] = {
        { "number and text", L"a = 1; b = 'x';", { L"a", L"b" }, 1, { L"1", L"x" }, L"1}{x", nullptr },
        { "single number", L"a = 0.5;", { L"a" }, 1, { L"0.5" }, L"0.5", nullptr },
        { "single big number", L"a = 1e21;", { L"a" }, 1, { L"1e+21" }, L"1e+21", nullptr },
        { "single empty text", L"a = '';", { L"a" }, 0, { L"old" }, L"", L"参数获取错误" },
        { "value holding }{", L"a = 'p}{q'; b = 2;", { L"a", L"b" }, 0, { L"old", L"old" }, L"p}{q}{2", L"参数获取错误" },
        { "empty pieces stay", L"a = ''; b = ''; c = 'z';", { L"a", L"b", L"c" }, 1, { L"", L"", L"z" }, L"}{}{z", nullptr },
        { "braces beside the separator", L"a = 'x}'; b = '{';", { L"a", L"b" }, 1, { L"x}", L"{" }, L"x}}{{", nullptr },
        { "separators run together", L"a = 'x}{'; b = 1;", { L"a", L"b" }, 0, { L"old", L"old" }, L"x}{}{1", L"参数获取错误" },
        { "no outputs", L"a = 1;", {}, 0, {}, nullptr, L"Error: *" },
        { "undefined output", L"a = 1;", { L"a", L"nosuch" }, 0, { L"old", L"old" }, nullptr, L"Error: *" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CMacroImplement engine;
        CParms in;
        CParms out = Outputs(k.outputs);
        EXPECT_EQ(k.result, engine.ExecuteScript(k.script, in, out, 0));
        for (size_t i = 0; i < k.values.size(); ++i)
            EXPECT_EQ(CString(k.values[i]), out.GetAt(static_cast<int>(i))->GetParmValue());
        CString error = engine.GetLastErrorInfo();
        if (!k.error) {
            EXPECT_TRUE(error.IsEmpty()) << error.ToUtf8();
        } else if (CString(k.error).Right(1) == L"*") {
            EXPECT_EQ(0, error.Find(CString(k.error).Left(CString(k.error).GetLength() - 1))) << error.ToUtf8();
        } else {
            EXPECT_EQ(CString(k.error), error);
        }
        CString packed;
        EXPECT_EQ(k.packed != nullptr, engine.EvalParam(L"ExecuteScript", packed) == 1);
        if (k.packed) {
            EXPECT_EQ(CString(k.packed), packed);
        }
    }
}

TEST_P(MacroImplement, AssemblesTheRunTextPieceByPiece)
{
    CMacroImplement engine;
    engine.AddShareScript(L"function f() { return 1; }");
    engine.AddShareScript(L"function g() { return 2; }");
    EXPECT_EQ(CString(L"\r\nfunction f() { return 1; }\r\nfunction g() { return 2; }"), engine.GetShareScript());
    CParms in;
    in.Add(L"n", L"3", L"", CParm::NUMBER);
    in.Add(L"t", L"a\"b", L"", CParm::TEXT);
    CParms out = Outputs({ L"a", L"b", L"c" });
    ASSERT_EQ(1, engine.ExecuteScript(L"a = f(); b = g() + n; c = t;", in, out, 0)) << engine.GetLastErrorInfo().ToUtf8();
    CString expected = CString(kSeparator) + engine.GetShareScript() + L"\r\n" + in.GetParmMacro() + L"\r\n" +
                       L"a = f(); b = g() + n; c = t;" + L"\r\n" + L"ExecuteScript = a+\"}\"+\"{\"+b+\"}\"+\"{\"+c";
    EXPECT_EQ(expected, engine.GetScriptsIntegrity());
    EXPECT_EQ(CString(L"1"), out.GetAt(0)->GetParmValue());
    EXPECT_EQ(CString(L"5"), out.GetAt(1)->GetParmValue());
    EXPECT_EQ(CString(L"a\"b"), out.GetAt(2)->GetParmValue());

    engine.ResetShareScript();
    EXPECT_TRUE(engine.GetShareScript().IsEmpty());
    CParms none;
    CParms one = Outputs({ L"a" });
    EXPECT_EQ(1, engine.ExecuteScript(L"a = 7;", none, one, 0));
    EXPECT_EQ(CString(kSeparator) + L"\r\n\r\na = 7;\r\nExecuteScript = a", engine.GetScriptsIntegrity());
}

// One engine keeps its run text from run to run and writes each run's parts
// over the last one's: every run's text is still the one its pieces make, whether
// the inputs grow or shrink, the outputs come or go or the share script changes.
TEST_P(MacroImplement, ReusedRunTextIsAssembledAfreshEveryRun)
{
    struct Step
    {
        const char* name;
        const wchar_t* share;   // added before the run; null: unchanged; "" resets
        int inputs;             // numbers n0, n1, ... declared
        const wchar_t* lap;     // DJ's value, with a NUMBER that evaluates it; null: none
        std::initializer_list<const wchar_t*> outputs;   // empty: the run reading each output alone
    } steps[] = {
        {"long inputs", L"function f() { return 1; }", 40, nullptr, {L"a", L"b", L"c"}},
        {"short inputs", nullptr, 2, nullptr, {L"a"}},
        {"no outputs packed", nullptr, 5, nullptr, {}},
        {"share script grows", L"var s = '共享';", 1, nullptr, {L"a", L"b"}},
        {"lap formula taken", nullptr, 3, L"35*d", {L"a"}},
        {"share script reset", L"", 0, nullptr, {L"a"}},
        {"long again", L"function g() { return 2; }", 30, nullptr, {L"a", L"b"}},
    };
    CMacroImplement engine;
    for (const Step& k : steps) {
        if (k.share && !*k.share)
            engine.ResetShareScript();
        else if (k.share)
            engine.AddShareScript(k.share);
        CParms in;
        for (int i = 0; i < k.inputs; ++i)
            in.Add(CString(L"n") + IntToCString(i), IntToCString(i * 7), L"", CParm::NUMBER);
        if (k.lap) {
            in.Add(L"d", L"25", L"", CParm::NUMBER);
            in.Add(L"DJ", k.lap, L"", CParm::FORMULA);
            in.Add(L"lap", L"eval(DJ)", L"", CParm::NUMBER);
        }
        CParms out;
        for (const wchar_t* n : k.outputs)
            out.Add(n, L"old");
        const wchar_t* script = L"a = 1; b = 2; c = 3;";
        if (k.outputs.size() == 0)
            engine.ExecuteScriptOld(script, in, out, 0);
        else
            engine.ExecuteScript(script, in, out, 0);
        CString expected = CString(kSeparator) + engine.GetShareScript() + L"\r\n" + in.GetParmMacro() + L"\r\n" + script;
        if (k.outputs.size() != 0) {
            expected += L"\r\nExecuteScript = ";
            for (int i = 0; i < out.GetCount(); ++i)
                expected += (i > 0 ? L"+\"}\"+\"{\"+" : L"") + out.GetAt(i)->GetParmName();
        }
        EXPECT_EQ(expected, engine.GetScriptsIntegrity()) << k.name;
    }
}

TEST_P(MacroImplement, ScriptErrorsGiveTheHostText)
{
    CMacroImplement engine;
    engine.AddShareScript(L"function f() {\r\n  return missing;\r\n}");
    CParms in;
    CParms out = Outputs({ L"a" });
    // The line is told within the part of the run it lies in: the share script
    // (which starts with its own line break) or the rule script.
    EXPECT_EQ(0, engine.ExecuteScript(L"var a = 1;\r\na = f();", in, out, 0));
    EXPECT_EQ(CString(L"Error: identifier 'missing' undefined,   return missing;; in line 3 of the shared scripts"),
              engine.GetLastErrorInfo());
    EXPECT_EQ(CString(L"old"), out.GetAt(0)->GetParmValue());

    EXPECT_EQ(0, engine.ExecuteScript(L"var a = 1;\r\nthrow 'stop';", in, out, 0));
    EXPECT_EQ(CString(L"Error: Exception thrown and not caught, throw 'stop';; in line 2 of the rule script"),
              engine.GetLastErrorInfo());
    engine.SetRuleName(L"梁\\stop.js");
    EXPECT_EQ(0, engine.ExecuteScript(L"var a = 1;\r\nthrow 'stop';", in, out, 0));
    EXPECT_EQ(CString(L"Error: Exception thrown and not caught, throw 'stop';; in line 2 of 梁\\stop.js"),
              engine.GetLastErrorInfo());
    // A share script grown by lines moves the rule down the run: its line is
    // still told within the rule, and one of the shared scripts within them.
    engine.AddShareScript(L"function g() {\r\n  return 1;\r\n}");
    EXPECT_EQ(0, engine.ExecuteScript(L"var a = 1;\r\nthrow 'stop';", in, out, 0));
    EXPECT_EQ(CString(L"Error: Exception thrown and not caught, throw 'stop';; in line 2 of 梁\\stop.js"),
              engine.GetLastErrorInfo());
    EXPECT_EQ(0, engine.ExecuteScript(L"var a = 1;\r\na = f();", in, out, 0));
    EXPECT_EQ(CString(L"Error: identifier 'missing' undefined,   return missing;; in line 3 of the shared scripts"),
              engine.GetLastErrorInfo());
    engine.SetRuleName(L"");

    // A long source line: its first 256 characters are kept, a cut is
    // marked, and the line the error lies in is never what is cut.
    CString kept;
    for (int xs : {198, 199, 400}) {
        const CString line = L"var a = '" + CString(L'x', xs) + L"' + nosuch;";
        const CString text = L"Error: identifier 'nosuch' undefined, " + line;
        kept = text.GetLength() <= 256 ? text : text.Left(256) + L"\u2026";
        EXPECT_EQ(0, engine.ExecuteScript(line));
        EXPECT_EQ(kept + L"; in line 1", engine.GetLastErrorInfo()) << xs;
    }

    // A later success keeps the last error.
    EXPECT_EQ(1, engine.ExecuteScript(L"var ok = 1;"));
    EXPECT_EQ(kept + L"; in line 1", engine.GetLastErrorInfo());
}

// Keeps every core busy while it lives, so that runs are cut off by the
// scheduler at any point and the limit strikes at any instruction of a loop.
class BusyMachine
{
public:
    BusyMachine()
    {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyMachine()
    {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// A run the time limit stops is told where it stopped: in the rule script at
// its own line and text; in a shared function or in an input value as stopped
// there, in the run of the rule script, never with that line as the rule's.
// The limit counts the engine's own work too, and a stopped run leaves the next
// one a new engine to make: a short run first makes it, so that the runaway
// meets its limit in the runaway part however busy the machine is.
TEST_P(MacroImplement, TimeLimitStopIsToldWhereItStruck)
{
    const CString rule = L"梁\\停.js";
    const CString stopped = L"Error: rule script stopped after 0.2 s (time limit)";
    struct Case
    {
        const char* name;
        const wchar_t* script;
        const wchar_t* input;   // the value of the one number input "n"
        CString says;
        CString orSays;         // where the run may also be told as stopped
    } cases[] = {
        {"self-jumping loop", L"for(;;){}", L"1", stopped + L", for(;;){}; in line 1 of " + rule, CString()},
        {"loop after a comment", L"// waits for nothing\r\nwhile (true) {}", L"1",
         stopped + L", while (true) {}; in line 2 of " + rule, CString()},
        {"loop with a body", L"var k = 0;\r\nwhile (k >= 0) { k = k + n; }", L"1",
         stopped + L", while (k >= 0) { k = k + n; }; in line 2 of " + rule, CString()},
        {"shared function", L"var k = n;\r\nspin();", L"1",
         stopped + L" in line 3 of the shared scripts, in the run of " + rule, CString()},
        // Joining a huge array runs no instruction: the allocator stops it, or
        // the engine meets the refused allocation in its own work, goes on and
        // the run fails with no line.
        {"input value", L"var k = n;", L"Math.max(Array(99999999))",
         stopped + L" in line 1 of the input values, in the run of " + rule, stopped + L", in the run of " + rule},
    };
    TimeLimitGuard limit(0.2);
    CMacroImplement engine;
    engine.AddShareScript(L"function spin() {\r\n  for (;;) {}\r\n}");
    engine.SetRuleName(rule);
    BusyMachine busy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CParms in;
        in.Add(L"n", c.input, L"", CParm::NUMBER);
        for (int run = 0; run < 3; ++run) {
            CParms one;
            one.Add(L"n", L"1", L"", CParm::NUMBER);
            CParms out = Outputs({ L"k" });
            ASSERT_EQ(1, engine.ExecuteScript(L"k = n;", one, out, 0)) << engine.GetLastErrorInfo().ToUtf8();
            EXPECT_EQ(0, engine.ExecuteScript(c.script, in, out, 0));
            const CString told = engine.GetLastErrorInfo();
            EXPECT_TRUE(told == c.says || (!c.orSays.IsEmpty() && told == c.orSays)) << told.ToUtf8();
        }
    }
}

TEST_P(MacroImplement, ASyntaxErrorInTheShareScriptFailsEveryRun)
{
    CMacroImplement engine;
    engine.AddShareScript(L"function broken( {");
    CParms in;
    for (int run = 0; run < 2; ++run) {
        CParms out = Outputs({ L"a" });
        EXPECT_EQ(0, engine.ExecuteScript(L"a = 1;", in, out, 0));
        EXPECT_EQ(0, engine.GetLastErrorInfo().Find(L"Error: ")) << engine.GetLastErrorInfo().ToUtf8();
        EXPECT_NE(-1, engine.GetLastErrorInfo().Find(L"; in line ")) << engine.GetLastErrorInfo().ToUtf8();
    }
}

TEST_P(MacroImplement, RunsDoNotSeeEachOthersGlobals)
{
    CMacroImplement engine;
    CParms in;
    CParms out = Outputs({ L"a" });
    ASSERT_EQ(1, engine.ExecuteScript(L"a = 1; leftover = 2; Math.max = function () { return 0; };", in, out, 0));
    CString value;
    EXPECT_EQ(1, engine.EvalParam(L"leftover", value));
    EXPECT_EQ(CString(L"2"), value);
    ASSERT_EQ(1, engine.ExecuteScript(L"a = typeof leftover + Math.max(1, 2);", in, out, 0));
    EXPECT_EQ(CString(L"undefined2"), out.GetAt(0)->GetParmValue());
    EXPECT_EQ(0, engine.EvalParam(L"leftover", value));
    EXPECT_EQ(CString(L"参数leftover不存在"), engine.GetLastErrorInfo());
    EXPECT_EQ(CString(L"2"), value);   // unchanged on failure
}

TEST_P(MacroImplement, OlderRunReadsEachOutput)
{
    CMacroImplement engine;
    CParms in;
    in.Add(L"n", L"4", L"", CParm::NUMBER);
    CParms out = Outputs({ L"a", L"b" });
    ASSERT_EQ(1, engine.ExecuteScriptOld(L"a = n * 2; b = 'x}{y';", in, out, 0));
    EXPECT_EQ(CString(L"8"), out.GetAt(0)->GetParmValue());
    EXPECT_EQ(CString(L"x}{y"), out.GetAt(1)->GetParmValue());
    EXPECT_EQ(CString(kSeparator) + L"\r\n" + in.GetParmMacro() + L"\r\na = n * 2; b = 'x}{y';", engine.GetScriptsIntegrity());

    CParms partly = Outputs({ L"a", L"nosuch", L"b" });
    EXPECT_EQ(0, engine.ExecuteScriptOld(L"a = 1; b = 2;", in, partly, 0));
    EXPECT_EQ(CString(L"参数:nosuch获取错误"), engine.GetLastErrorInfo());
    EXPECT_EQ(CString(L"1"), partly.GetAt(0)->GetParmValue());
    EXPECT_EQ(CString(L"old"), partly.GetAt(2)->GetParmValue());
}

TEST_P(MacroImplement, CodeOnlyAndFileRuns)
{
    CMacroImplement engine;
    CString out = L"untouched";
    EXPECT_EQ(0, engine.ExecuteFun(L"function h() { return 3; }", L"x", L"y", out));
    EXPECT_EQ(CString(L"untouched"), out);
    CString value;
    EXPECT_EQ(1, engine.EvalParam(L"h()", value));
    EXPECT_EQ(CString(L"3"), value);

    CParms in = BarInputs();
    CParms results = Outputs({ L"cd" });
    engine.ExecuteScript(L"nosuch");
    CString before = engine.GetLastErrorInfo();
    EXPECT_EQ(0, engine.ExecuteScriptFromFile(CString((ScriptsDir() + "/rules/none.js").c_str()), in, results));
    EXPECT_EQ(before, engine.GetLastErrorInfo());

    fs::path file = fs::path(SysDataDir()) / "rule.js";
    std::ofstream(file) << "cd = Lnz + 1;";
    EXPECT_EQ(1, engine.ExecuteScriptFromFile(CString(file.string().c_str()), in, results));
    EXPECT_EQ(CString(L"6001"), results.GetAt(0)->GetParmValue());
}

TEST_P(MacroImplement, CalScriptLogFollowsTheSwitchAndTheCaller)
{
    fs::path log = fs::path(SysDataDir()) / "CalScript.log";
    CLogFileContent* sw = CLogFileContent::Instance();
    CString old = sw->GetCalsripValue();
    CMacroImplement engine;
    CParms in;
    CParms out = Outputs({ L"a" });
    struct Case { const wchar_t* sw; int log; bool written; } cases[] = {
        { L"0", 1, false }, { L"1", 0, false }, { L"1", 1, true },
    };
    for (const Case& k : cases) {
        fs::remove(log);
        sw->SetCalsripValue(k.sw);
        EXPECT_EQ(1, engine.ExecuteScript(L"a = '日志';", in, out, k.log));
        EXPECT_EQ(k.written, fs::exists(log));
        EXPECT_FALSE(engine.GetScriptsIntegrity().IsEmpty());
        if (k.written) {
            std::ifstream f(log, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            EXPECT_NE(std::string::npos, text.find("a = '日志';"));
        }
    }
    sw->SetCalsripValue(old);
    fs::remove(log);
}

// The log holds every assembled text whole, share script and all, in the ANSI
// code page; the share script's head is converted once per engine, and again
// after the share script changed.
TEST_P(MacroImplement, CalScriptLogHoldsEveryAssembledTextWhole)
{
    fs::path log = fs::path(SysDataDir()) / "CalScript.log";
    CLogFileContent* sw = CLogFileContent::Instance();
    CString old = sw->GetCalsripValue();
    sw->SetCalsripValue(L"1");
    fs::remove(log);
    CMacroImplement engine;
    engine.AddShareScript(L"// 共享\r\nfunction half(x) { return x / 2; }");
    std::string expected;
    const wchar_t* scripts[] = { L"a = half(d) + '钢';", L"a = d;", L"a = half(d);" };
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            engine.AddShareScript(L"var extra = '新';");
        CParms in;
        in.Add(L"d", 10 * (i + 1), L"直径");
        CParms out = Outputs({ L"a" });
        EXPECT_EQ(1, engine.ExecuteScript(scripts[i], in, out, 1));
        expected += CodePage::WideToAnsi(engine.GetScriptsIntegrity().str());
    }
    std::ifstream f(log, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(expected, text);
    EXPECT_NE(std::string::npos, text.find("var extra"));
    sw->SetCalsripValue(old);
    fs::remove(log);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, MacroImplement,
                         ::testing::Values(CScriptControl::FastPath, CScriptControl::WholeText));

} // namespace
