#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/script/ScriptTextScan.h"
#include "support/SysDataFolder.h"

namespace {

// A limit of its own (0: none) for one test; the settings file's limit again afterwards.
struct TimeLimitGuard
{
    explicit TimeLimitGuard(double seconds) { CScriptControl::SetTimeLimit(seconds); }
    ~TimeLimitGuard() { CScriptControl::SetTimeLimit(-1); }
};

// Restores the process-wide run mode when a test ends.
struct ModeGuard
{
    explicit ModeGuard(CScriptControl::RunMode mode) : m_old(CScriptControl::GetRunMode()) { CScriptControl::SetRunMode(mode); }
    ~ModeGuard() { CScriptControl::SetRunMode(m_old); }
    CScriptControl::RunMode m_old;
};

struct Control
{
    Control()
    {
        EXPECT_EQ(S_OK, CScriptControl::CreateInstance(&c));
        EXPECT_EQ(S_OK, c->put_Language(L"JScript"));
    }
    ~Control() { c->Release(); }
    CScriptControl* operator->() { return c; }
    CScriptControl* c = nullptr;
};

const CScriptControl::RunMode kModes[] = { CScriptControl::FastPath, CScriptControl::WholeText };

class ScriptControlModes : public ::testing::TestWithParam<CScriptControl::RunMode>
{
protected:
    ScriptControlModes() : m_guard(GetParam()) {}
    ModeGuard m_guard;
};

CScriptVariant Eval(Control& c, const wchar_t* expr)
{
    CScriptVariant v;
    c->Eval(expr, &v);
    return v;
}

TEST_P(ScriptControlModes, EvalGivesTypedValuesWithScriptText)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"var i = 1; var h = 0.5; var big = 1e21; var t = 'x'; var b = true;"
                                         L" var n = null; var u; var a = [1, 2]; var neg = -3; var z = -0;"));
    struct Case { const wchar_t* expr; VARTYPE vt; const wchar_t* text; } cases[] = {
        { L"i", VT_I4, L"1" },        { L"h", VT_R8, L"0.5" },     { L"big", VT_R8, L"1e+21" },
        { L"t", VT_BSTR, L"x" },      { L"b", VT_BOOL, L"true" },  { L"n", VT_NULL, L"null" },
        { L"u", VT_EMPTY, L"" },      { L"a", VT_DISPATCH, L"1,2" }, { L"neg", VT_I4, L"-3" },
        { L"z", VT_R8, L"0" },        { L"i + h", VT_R8, L"1.5" }, { L"1/3", VT_R8, L"0.3333333333333333" },
        { L"0.1 + 0.2", VT_R8, L"0.30000000000000004" }, { L"123456789012", VT_R8, L"123456789012" },
        { L"t + i", VT_BSTR, L"x1" }, { L"Math.floor(2.7) + Math.max(1, 4) + Math.round(2.5)", VT_I4, L"9" },
        { L"eval('i + 2')", VT_I4, L"3" }, { L"Math.sqrt(16) + Math.pow(2, 3) + Math.abs(-1)", VT_I4, L"13" },
    };
    for (const Case& k : cases) {
        CScriptVariant v = Eval(c, k.expr);
        EXPECT_EQ(k.vt, v.vt) << k.expr;
        EXPECT_EQ(CString(k.text), v.ToText()) << k.expr;
    }
}

TEST_P(ScriptControlModes, UndefinedNameIsARunTimeError)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(L"var a = 1;\r\nvar b = nosuch + 1;"));
    CScriptError* e = c->get_Error();
    EXPECT_TRUE(e->HasError());
    EXPECT_EQ(2, e->Line());
    EXPECT_EQ(CString(L"var b = nosuch + 1;"), e->Text());
    EXPECT_NE(-1, e->Description().Find(L"nosuch"));
    // Statements before the failing one ran.
    EXPECT_EQ(CString(L"1"), Eval(c, L"a").ToText());

    CScriptVariant v;
    EXPECT_EQ(DISP_E_EXCEPTION, c->Eval(L"nosuch", &v));
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(DISP_E_EXCEPTION, c->Eval(L"a +", &v));
    EXPECT_TRUE(v.IsEmpty());
    // typeof of an unknown name is no error, as in JScript.
    EXPECT_EQ(CString(L"undefined"), Eval(c, L"typeof nosuch").ToText());
}

TEST_P(ScriptControlModes, ErrorObjectDescribesSyntaxAndThrownValues)
{
    Control c;
    struct Case { const wchar_t* text; long line; const wchar_t* lineText; const wchar_t* description; } cases[] = {
        { L"var a = 1;\r\nvar b = ;\r\n", 2, L"var b = ;", nullptr },
        { L"\r\n\r\nvar s = 'abc", 3, L"var s = 'abc", nullptr },
        { L"var a = 1;\n\nthrow new Error('钢筋直径错误');", 3, L"throw new Error('钢筋直径错误');", L"钢筋直径错误" },
        { L"var a = 1;\r\n  throw 'x';", 2, L"  throw 'x';", L"Exception thrown and not caught" },
        { L"function f() {\r\n  return g();\r\n}\r\nf();", 2, L"  return g();", nullptr },
    };
    for (const Case& k : cases) {
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(k.text)) << CString(k.text).ToUtf8();
        CScriptError* e = c->get_Error();
        EXPECT_EQ(k.line, e->Line()) << CString(k.text).ToUtf8();
        EXPECT_EQ(CString(k.lineText), e->Text());
        if (k.description)
            EXPECT_EQ(CString(k.description), e->Description());
        else
            EXPECT_FALSE(e->Description().IsEmpty());
        e->Clear();
        EXPECT_FALSE(e->HasError());
    }
}

TEST_P(ScriptControlModes, ResetForgetsGlobalsAndReplacedBuiltIns)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"var kept = 5; Math.max = function () { return -1; };"
                                         L" String.prototype.trim = null; Object.prototype.extra = 1; undeclared = 3;"));
    EXPECT_EQ(CString(L"-1"), Eval(c, L"Math.max(1, 2)").ToText());
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_TRUE(Eval(c, L"kept").IsEmpty());
    EXPECT_TRUE(Eval(c, L"undeclared").IsEmpty());
    EXPECT_EQ(CString(L"2"), Eval(c, L"Math.max(1, 2)").ToText());
    EXPECT_EQ(CString(L"a"), Eval(c, L"' a '.trim()").ToText());
    EXPECT_EQ(CString(L"undefined"), Eval(c, L"typeof ({}).extra").ToText());
}

// Runs of the fast path share built-in objects while no run changes them; every
// change of a built-in, however made, is gone at the next Reset, and the global
// object each run gets is the one a fresh environment has.
TEST_P(ScriptControlModes, NoChangeOfABuiltInReachesTheNextRun)
{
    const struct
    {
        const wchar_t* change;
        const wchar_t* check;     // evaluated after the next Reset
        const wchar_t* fresh;     // what it gives in a fresh environment
    } cases[] = {
        { L"Math.max = function () { return -1; };", L"Math.max(1, 2)", L"2" },
        { L"delete Math.PI;", L"typeof Math.PI", L"number" },
        { L"Object.freeze(Math);", L"Object.isFrozen(Math)", L"false" },
        { L"Object.prototype.extra = {};", L"typeof ({}).extra", L"undefined" },
        { L"Array.prototype.push(7);", L"Array.prototype.length + ',' + [][0]", L"0,undefined" },
        { L"Object.defineProperty(String.prototype, 'x', { get: function () { return 1; } });", L"typeof ''.x", L"undefined" },
        { L"Object.setPrototypeOf(Math, null);", L"Object.getPrototypeOf(Math) === Object.prototype", L"true" },
        { L"JSON.cache = [1]; Function.prototype.tag = 2;", L"typeof JSON.cache + typeof Math.max.tag", L"undefinedundefined" },
        { L"Error.prototype.name = 'E';", L"new TypeError('m').name + String(new Error('m'))", L"TypeErrorError: m" },
        { L"undefined = 5; NaN = 1; var Infinity = 0;", L"typeof undefined + isNaN(NaN) + (1 / 0)", L"undefinedtrueInfinity" },
        { L"var g = 1;", L"Object.prototype.toString.call(this) + typeof g", L"[object global]undefined" },
        // Taken out and put back as it was: the same entries but for their order.
        { L"var d = Object.getOwnPropertyDescriptor(Math, 'floor'); delete Math.floor; Object.defineProperty(Math, 'floor', d);",
          L"Object.getOwnPropertyNames(Math).indexOf('floor') < Object.getOwnPropertyNames(Math).indexOf('round')", L"true" },
        { L"var d = Object.getOwnPropertyDescriptor(JSON, 'stringify'); delete JSON.stringify; JSON.x = 1; delete JSON.x;"
          L" Object.defineProperty(JSON, 'stringify', d);",
          L"Object.getOwnPropertyNames(JSON).join()", L"parse,stringify" },
    };
    Control c;
    for (const auto& k : cases) {
        SCOPED_TRACE(CString(k.change).ToUtf8());
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(CString(k.fresh), Eval(c, k.check).ToText());
        ASSERT_EQ(S_OK, c->Reset());
        ASSERT_EQ(S_OK, c->ExecuteStatement(k.change));
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(CString(k.fresh), Eval(c, k.check).ToText());
    }
    // Runs that change no built-in share them.
    const unsigned long before = c->GetStats().sharedRuns;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(S_OK, c->Reset());
        ASSERT_EQ(S_OK, c->ExecuteStatement(L"var a = [1, 2]; a.push(Math.max(3, 4)); var o = { s: a.join('-') };"));
    }
    if (GetParam() == CScriptControl::FastPath) {
        EXPECT_EQ(before + 3, c->GetStats().sharedRuns);
    }
}

TEST_P(ScriptControlModes, ScriptsReachNothingOutside)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    for (const wchar_t* name : { L"print", L"alert", L"require", L"Duktape", L"process", L"module", L"load", L"console" })
        EXPECT_EQ(CString(L"undefined"), Eval(c, (CString(L"typeof ") + name).GetString()).ToText()) << CString(name).ToUtf8();
}

TEST_P(ScriptControlModes, AddCodeListsTheDefinedFunctions)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    ASSERT_EQ(S_OK, c->AddCode(L"function L(a, b) { return a + b; }\r\nvar x = 1;\r\nfunction 钢筋() { return L(1, 2); }"));
    CScriptProcedureCollection* p = c->get_Procedures();
    ASSERT_EQ(2, p->Count());
    EXPECT_EQ(CString(L"L"), p->Item(1)->Name());
    EXPECT_EQ(2, p->Item(1)->NumArgs());
    EXPECT_EQ(CString(L"钢筋"), p->Item(2)->Name());
    EXPECT_EQ(nullptr, p->Item(3));
    EXPECT_EQ(CString(L"3"), Eval(c, L"钢筋()").ToText());
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_EQ(0, c->get_Procedures()->Count());
}

TEST_P(ScriptControlModes, TextsKeepTheirCharacters)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    // A character outside the basic plane counts as two, as in JScript.
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"var s = '钢𝄞筋'; var n = s.length;"));
    EXPECT_EQ(CString(L"钢𝄞筋"), Eval(c, L"s").ToText());
    EXPECT_EQ(CString(L"4"), Eval(c, L"n").ToText());
    // Long enough to fill the conversion's buffer several times, characters of every width at every place.
    std::wstring many;
    for (int i = 0; i < 300; ++i)
        many += L"钢a𝄞é";
    ASSERT_EQ(S_OK, c->ExecuteStatement((L"var m = '" + many + L"'; var k = m.length;").c_str()));
    EXPECT_EQ(CString(many.c_str()), Eval(c, L"m").ToText());
    EXPECT_EQ(CString(L"1500"), Eval(c, L"k").ToText());
}

// A text run in a fresh scope, and what an expression gives after it.
struct RunCheck
{
    const wchar_t* text;
    CString check;
    const wchar_t* expected;
};

void ExpectRunChecks(const std::vector<RunCheck>& cases)
{
    Control c;
    for (const RunCheck& k : cases) {
        SCOPED_TRACE(CString(k.text).ToUtf8());
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(S_OK, c->ExecuteStatement(k.text));
        EXPECT_EQ(CString(k.expected), Eval(c, k.check).ToText());
    }
}

// Names of global code read and write the global object's properties as the
// language has it, whatever kind of property a name meets: accessors run,
// read-only ones keep their value (strict code fails), inherited ones are read
// from the prototype and written as own, with statements bind to their object.
TEST_P(ScriptControlModes, GlobalNamesFollowTheirProperties)
{
    const std::vector<RunCheck> cases = {
        { L"var log = ''; Object.defineProperty(this, 'acc', { get: function () { log += 'g'; return 7; },"
          L" set: function (v) { log += 's' + v; }, configurable: true }); acc = 5; var r = acc + acc;",
          L"log + r", L"s5gg14" },
        { L"Object.defineProperty(this, 'ro', { value: 1, writable: false }); ro = 2; var e = '';"
          L" try { (function () { 'use strict'; ro = 3; })(); } catch (x) { e = x.name; }",
          L"ro + e", L"1TypeError" },
        { L"Object.prototype.inh = 4; var r = inh; inh = 5;",
          L"r + ',' + inh + ',' + ({}).inh + ',' + this.hasOwnProperty('inh')", L"4,5,4,true" },
        { L"var v = 9; var o = { v: 1, f: function () { return this === o; } }; var r; with (o) { r = f(); v = v + 1; }",
          L"r + ',' + o.v + ',' + v", L"true,2,9" },
        { L"x = 1; var y = 2; eval('var z = 3'); var d = [delete x, delete y, delete z].join();",
          L"d + ',' + typeof x + ',' + y + ',' + typeof z", L"true,false,true,undefined,2,undefined" },
        { L"q = 1; var r1 = q; Object.defineProperty(this, 'q', { get: function () { return 2; } }); var r2 = q; q = 3;",
          L"r1 + ',' + r2 + ',' + q", L"1,2,2" },
        { L"var a = 1; Object.freeze(this); a = 2; b = 3;", L"a + ',' + typeof b", L"1,undefined" },
        // The global object's table grows while a value is read and written back.
        { L"var big = 1; function grow() { for (var i = 0; i < 300; i++) this['g' + i] = i; return 1; } big += grow();",
          L"big + ',' + g299", L"2,299" },
        { L"var self = function () { return this; }; var r = self() === this;", L"r", L"true" },
        // Names the global object lacks are looked for along a prototype chain of its own.
        { L"var base = Object.create(null); base.pp = 1; Object.setPrototypeOf(this, Object.create(base, { pa: {"
          L" get: function () { return 7; } } })); var r = pp + pa; var t = typeof toString; pp = 5;",
          L"r + t + Object.prototype.hasOwnProperty.call(this, 'pp') + base.pp", L"8undefinedtrue1" },
    };
    ExpectRunChecks(cases);
}

// Declarations make their global bindings as the language has it: those of
// global code cannot be deleted, those of eval code can; functions come before
// variables; a name an object's prototype holds, or a global object that takes
// no more properties, makes none.
TEST_P(ScriptControlModes, DeclarationsMakeTheirBindings)
{
    const wchar_t* describe = L"function (k) { var d = Object.getOwnPropertyDescriptor(this, k);"
                              L" return k + (d.writable ? 'w' : '') + (d.enumerable ? 'e' : '') + (d.configurable ? 'c' : '') +"
                              L" typeof d.value; }";
    const std::vector<RunCheck> cases = {
        { L"var a; var b = 2; function f() { return 1; }",
          CString(L"['a', 'b', 'f'].map(") + describe + L", this).join()", L"aweundefined,bwenumber,fwefunction" },
        { L"eval('var e1 = 1; function e2() {}');",
          CString(L"['e1', 'e2'].map(") + describe + L", this).join()", L"e1wecnumber,e2wecfunction" },
        { L"var z1; function z2() {} var z3 = 1;", L"Object.keys(this).filter(function (k) { return k[0] == 'z'; }).join()",
          L"z2,z1,z3" },
        { L"var toString; var own = this.hasOwnProperty('toString');", L"own + typeof toString", L"falsefunction" },
        { L"Object.preventExtensions(this); var r = ''; try { eval('var late = 1'); } catch (x) { r = x.name; }",
          L"r + typeof late", L"TypeErrorundefined" },
        { L"var o = {}; with (o) { var w = 5; }", L"('w' in o) + ',' + w + ',' + this.hasOwnProperty('w')", L"false,5,true" },
        { L"function g() { eval('var inner = 3'); return inner; } var gi = g();", L"gi + typeof inner", L"3undefined" },
    };
    ExpectRunChecks(cases);
}

TEST_P(ScriptControlModes, RunawayMemoryEndsTheRunNotTheProcess)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(L"var s = 'x';\r\nwhile (true) s = s + s;"));
    EXPECT_EQ(2, c->get_Error()->Line());
    // The engine goes on working after a reset.
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_EQ(S_OK, c->ExecuteStatement(L"var ok = 1;"));
    EXPECT_EQ(CString(L"1"), Eval(c, L"ok").ToText());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, ScriptControlModes, ::testing::ValuesIn(kModes));

TEST(ScriptControl, OnlyJScriptIsSpoken)
{
    Control c;
    EXPECT_EQ(S_OK, c->put_Language(L"jscript"));
    EXPECT_EQ(CO_E_CLASSSTRING, c->put_Language(L"VBScript"));
    EXPECT_EQ(CString(L"jscript"), c->get_Language());
}

// ---- the fast path against the whole text ------------------------------------

struct Outcome
{
    HRESULT hr = S_OK;
    CString description, text;
    long line = 0;
    std::vector<CString> values;
    unsigned long preludeRuns = 0;
    unsigned long literalRuns = 0;
    unsigned long nativeJoins = 0;
};

Outcome RunOnce(CScriptControl::RunMode mode, const std::wstring& prelude, const std::wstring& rest,
                const std::vector<const wchar_t*>& names)
{
    ModeGuard guard(mode);
    Control c;
    c->put_Prelude(prelude.c_str());
    Outcome o;
    // Two runs: the second must not see the first.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(S_OK, c->Reset());
        o.hr = c->ExecuteStatement((prelude + rest).c_str());
        CScriptError* e = c->get_Error();
        o.description = e->Description();
        o.text = e->Text();
        o.line = e->Line();
        if (run == 0)
            c->ExecuteStatement(L"leftOver = 1; Math.floor = function () { return 99; };");
    }
    for (const wchar_t* n : names) {
        CScriptVariant v;
        c->Eval(n, &v);
        o.values.push_back(v.IsEmpty() ? CString(L"<empty>") : v.ToText());
    }
    o.preludeRuns = c->GetStats().preludeRuns;
    o.literalRuns = c->GetStats().literalRuns;
    o.nativeJoins = c->GetStats().nativeJoins;
    return o;
}

void ExpectSameOutcome(const Outcome& whole, const Outcome& fast)
{
    EXPECT_EQ(whole.hr, fast.hr);
    EXPECT_EQ(whole.description, fast.description);
    EXPECT_EQ(whole.text, fast.text);
    EXPECT_EQ(whole.line, fast.line);
    EXPECT_EQ(whole.values, fast.values);
}

const wchar_t kHead[] = L"\r\n//***************************************\r\n\r\n";

struct SplitCase
{
    const char* name;
    const wchar_t* prelude;   // after the head
    const wchar_t* rest;
    unsigned long preludeRuns;   // of the two runs, how many took the prelude from bytecode
    unsigned long literalRuns;   // of those, how many set the leading literals directly
};

const SplitCase kSplitCases[] = {
    { "plain", L"function L(a) { return a * 2; }\r\nfunction get_dj()  { return DJ; }\r\n",
      L"\r\nvar DJ = '2*35*d';\r\nvar cd = L(3) + Math.floor(1.5); var r = get_dj();", 2, 2 },
    { "literal vars", L"var k = 5, s = 'a', neg = -1;\r\nvar none;\r\nfunction f() { return k; }\r\n",
      L"\r\nvar cd = f() + neg; var r = s + none;", 2, 2 },
    { "inputs as var declares them", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\nvar b = 'x';\r\nvar c = true;\r\nvar n = null;\r\nvar cd = f(); var r = ['a', 'b', 'c', 'n', 'cd']"
      L".map(function (k) { var d = Object.getOwnPropertyDescriptor(this, k); return k + d.writable + d.enumerable +"
      L" d.configurable + typeof d.value; }, this).join() + Object.keys(this).join() + delete a;", 2, 2 },
    { "rest redefines a prelude function", L"function f() { return 1; }\r\nfunction g() { return f(); }\r\n",
      L"\r\nfunction f() { return 2; }\r\nvar cd = g();", 2, 2 },
    { "rest redeclares an initialised var as function", L"var k = 5;\r\n",
      L"\r\nfunction k() { return 1; }\r\nvar cd = typeof k;", 0, 0 },
    { "prelude runs code", L"var k = Math.floor(2.5);\r\nfunction f() { return k; }\r\n",
      L"\r\nvar cd = f();", 0, 0 },
    { "prelude calls a rest function", L"var k = h();\r\n", L"\r\nfunction h() { return 7; }\r\nvar cd = k;", 0, 0 },
    { "strict prelude", L"'use strict';\r\nfunction f() { return 1; }\r\n", L"\r\nvar cd = f(); undeclared = 1;", 0, 0 },
    { "rest continues the prelude", L"var k = 1\r\n", L"\r\n(function () { cd = 3; })()", 0, 0 },
    { "else after prelude", L"function f() {}\r\n", L"\r\nelse cd = 1;", 0, 0 },
    { "syntax error in prelude", L"function f() { return 1;\r\n", L"\r\nvar cd = 1;", 0, 0 },
    { "syntax error in rest", L"function f() { return 1; }\r\n", L"\r\nvar cd = 1;\r\nvar r = ;", 0, 0 },
    { "run-time error in rest", L"function f() { return q; }\r\n", L"\r\nvar cd = 1;\r\nvar r = f();", 2, 2 },
    { "regex and strings in bodies", L"function f(s) { return s.replace(/[}{]/g, '}') + \"{\" + (4 / 2); }\r\n",
      L"\r\nvar r = f('a{b}');", 2, 2 },
    { "comment at end without break", L"function f() { return 1; } // end", L"\r\nvar cd = f();", 2, 2 },
    { "empty rest", L"function f() { return 1; }\r\n", L"", 2, 2 },
    { "rest of only inputs and packing", L"function get_MGZ()  { return MGZ; }\r\n",
      L"\r\nvar MGZ = 3;\r\n\r\n\r\nExecuteScript = cd+\"}\"+\"{\"+r", 2, 2 },
    { "packing names a missing variable", L"function f() { return 1; }\r\n", L"\r\n\r\n\r\nExecuteScript = nosuch", 2, 2 },
    // The leading literal declarations of the rest.
    { "input named like a rest function", L"function f() { return 1; }\r\n",
      L"\r\nvar k = 5;\r\nfunction k() { return 1; }\r\nvar cd = typeof k;", 2, 0 },
    { "input named like a built-in", L"function f() { return 1; }\r\n",
      L"\r\nvar escape = 1;\r\nvar NaN = 5;\r\nvar cd = escape + ',' + NaN;", 2, 0 },
    { "input inherited from Object.prototype", L"function f() { return 1; }\r\n",
      L"\r\nvar constructor = 3;\r\nvar cd = delete constructor;", 2, 0 },
    { "input named like a prelude function", L"function f() { return 1; }\r\n", L"\r\nvar f = 3;\r\nvar cd = f;", 2, 0 },
    { "repeated input and delete", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\nvar a = 'x';\r\nvar cd = a + (delete a);", 2, 2 },
    { "numbers", L"function f() { return 1; }\r\n",
      L"\r\nvar a = -0;\r\nvar b = 1e21;\r\nvar c = .5;\r\nvar e = 5.;\r\nvar g = 0.1;\r\nvar h = -2.5e-3;\r\n"
      L"var cd = (1/a) + ',' + b + ',' + c + ',' + e + ',' + (g + 0.2) + ',' + h;", 2, 2 },
    { "whole numbers", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 0;\r\nvar b = 123456789012345;\r\nvar c = 999999999999999;\r\nvar d = 9007199254740993;\r\n"
      L"var e = 12345678901234567890123;\r\nvar g = -10;\r\nvar cd = [a, b, c, d, e, g, 1 / a].join();", 2, 2 },
    { "texts with escapes", L"function f() { return 1; }\r\n",
      L"\r\nvar s = \"a\\\"b\\\\c\\u4E2D\\x41\\n\\t钢\";\r\nvar t = '\\0';\r\nvar cd = s + s.length + t.length;", 2, 2 },
    { "octal-looking number ends the literals", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\nvar o = 010;\r\nvar cd = o + a;", 2, 2 },
    { "formula between literals", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\nvar b = a + 1;\r\nvar cd = 3;\r\nvar r = b;", 2, 2 },
    { "text statement after literals", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\n'use strict';\r\nundeclared = 5;\r\nvar cd = undeclared;", 2, 0 },
    // A literal the engine refuses fails the text where the whole text fails.
    { "number the engine refuses", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\r\nvar big = 1e99999999;\r\nvar cd = a;", 0, 0 },
    { "booleans and null", L"function f() { return 1; }\r\n",
      L"\r\nvar a = true;\r\nvar b = false;\r\nvar c = null;\r\nvar cd = a + ',' + b + ',' + c;", 2, 2 },
    // Every line terminator between the inputs counts for the lines of the rest.
    { "inputs split by every line terminator", L"function f() { return 1; }\r\n",
      L"\r\nvar a = 1;\u2028var b = 2;\rvar c = 3;\nvar e = 4;\u2029\r\n\r\r\nvar cd = a + b + c + e;\r\nvar r = nosuch;",
      2, 2 },
    // Where prelude and rest meet without a line break, tokens and comments run on.
    { "rest joined to a number", L"var k = 1", L"e5; var cd = k;", 0, 0 },
    { "rest joined to a line comment", L"function f() { return 1; } // end", L" var cd = f();", 0, 0 },
    { "line break split between them", L"function f() { return 1; }\r", L"\nvar a = 1;\r\nvar cd = nosuch;", 0, 0 },
    // U+180E is a blank to the engine.
    { "engine blank before a bracket", L"var k = 1", L"\r\n\u180E(function () { cd = 3; })()", 0, 0 },
    { "engine blank after function", L"var k = 5;\r\n", L"\r\nfunction\u180Ek() { return 1; }\r\nvar cd = typeof k;", 0, 0 },
    // The globals' order, as a for-in shows it: all functions, then the variables.
    { "rest function and prelude variable", L"var pv = 1;\r\nfunction f() { return 1; }\r\n",
      L"\r\nvar DJ = 'x';\r\nfunction g() {}\r\nvar r = ''; for (var k in this) r += k + ',';", 0, 0 },
    { "rest function and inputs", L"function f() { return 1; }\r\n",
      L"\r\nvar DJ = 'x';\r\nfunction g() {}\r\nvar r = ''; for (var k in this) r += k + ',';", 2, 0 },
    { "rest redefines a prelude function among variables", L"var pv = 1;\r\nfunction f() { return 1; }\r\n",
      L"\r\nvar DJ = 'x';\r\nfunction f() { return 2; }\r\nvar r = ''; for (var k in this) r += k + ','; var cd = f();", 2, 2 },
    // A declaration that fails does so before anything of the text ran.
    { "rest function that cannot be declared", L"function f() { return 1; }\r\n",
      L"\r\nvar r = 'x';\r\nfunction NaN() {}\r\nvar cd = 1;", 0, 0 },
    { "prelude function that cannot be declared", L"function NaN() {}\r\nfunction f() { return 1; }\r\n",
      L"\r\nvar r = 'x';\r\nvar cd = 1;", 0, 0 },
    // An ideograph newer than the engine's character tables is no name character.
    { "input name the engine cannot read", L"function f() { return 1; }\r\n",
      L"\r\nvar a\u9FF5 = 1;\r\nvar cd = 2;", 0, 0 },
};

TEST(ScriptControlFastPath, BehavesAsTheWholeText)
{
    const std::vector<const wchar_t*> names = { L"cd", L"r", L"leftOver", L"Math.floor(1.5)", L"ExecuteScript" };
    for (const SplitCase& k : kSplitCases) {
        std::wstring prelude = std::wstring(kHead) + k.prelude;
        Outcome fast = RunOnce(CScriptControl::FastPath, prelude, k.rest, names);
        Outcome whole = RunOnce(CScriptControl::WholeText, prelude, k.rest, names);
        SCOPED_TRACE(k.name);
        ExpectSameOutcome(whole, fast);
        EXPECT_EQ(0u, whole.preludeRuns);
        // The prelude path runs exactly when the split is safe and the rest compiles.
        EXPECT_EQ(k.preludeRuns, fast.preludeRuns);
        EXPECT_EQ(k.literalRuns, fast.literalRuns);
    }
}

// The closing statement that joins a run's outputs (ExecuteScript = a+"}"+"{"+b...)
// runs apart from the rest, joined without the engine's "+" where that cannot
// differ, else as its own bytecode at its own line.
struct ClosingCase
{
    const char* name;
    const wchar_t* rest;
    unsigned long literalRuns;   // of the two runs, how many took the fast path (0: the text does not compile)
    unsigned long nativeJoins;   // of those, how many joined the outputs without running the statement
};

const ClosingCase kClosingCases[] = {
    { "plain values joined",
      L"\r\nvar a = -0;\r\nvar b = 1e21;\r\nvar c = 'x}{y';\r\nvar t = true;\r\nvar n = null;\r\nvar cd = 1;\r\nvar u;\r\n"
      L"var small = 5e-324, big = 1.7976931348623157e308, nan = 0 / 0, neg = -1.5, sum = 0.1 + 0.2, e = '', w = '钢\\ud800';\r\n"
      L"var big1 = 9007199254740991, big2 = -9007199254740991, big3 = 9007199254740992, neg2 = -123;\r\n"
      L"ExecuteScript = a+\"}\"+\"{\"+b+\"}\"+\"{\"+c+\"}\"+\"{\"+t+\"}\"+\"{\"+n+\"}\"+\"{\"+u+\"}\"+\"{\"+nan+\"}\"+\"{\"+small"
      L"+\"}\"+\"{\"+big+\"}\"+\"{\"+neg+\"}\"+\"{\"+sum+\"}\"+\"{\"+e+\"}\"+\"{\"+w+\"}\"+\"{\"+cd"
      L"+\"}\"+\"{\"+big1+\"}\"+\"{\"+big2+\"}\"+\"{\"+big3+\"}\"+\"{\"+neg2", 2, 2 },
    { "only inputs and the closing statement", L"\r\nvar cd = 3;\r\nvar r = 'x';\r\nExecuteScript = cd + \"}\" + \"{\" + r", 2, 2 },
    { "single output keeps its type", L"\r\nvar cd = 2.5;\r\nvar r = typeof cd;\r\nExecuteScript = cd", 2, 2 },
    { "single output object is not converted",
      L"\r\nvar cd = 1;\r\nvar o = { valueOf: function () { cd = 9; return 1; } };\r\nExecuteScript = o", 2, 2 },
    { "target declared by the rule", L"\r\nvar cd = 2;\r\nvar ExecuteScript = 'old';\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 2 },
    { "target an input", L"\r\nvar ExecuteScript = 'in';\r\nvar cd = 2;\r\nExecuteScript = ExecuteScript+\"}\"+\"{\"+cd", 2, 2 },
    { "literal first", L"\r\nvar cd = 2;\r\ncd = cd * 2;\r\nExecuteScript = \"[\"+cd+cd", 2, 2 },
    // Anything that could run script code, fail or land elsewhere runs as bytecode.
    { "object with valueOf",
      L"\r\nvar cd = 1;\r\nvar o = { valueOf: function () { cd = cd + 1; return 7; } };\r\n"
      L"ExecuteScript = cd+\"}\"+\"{\"+o+\"}\"+\"{\"+cd", 2, 0 },
    { "missing output", L"\r\nvar cd = 1;\r\n\r\nExecuteScript = cd+\"}\"+\"{\"+nosuch", 2, 0 },
    { "output deleted by the rule", L"\r\nvar cd = 1;\r\nr = 2; delete r;\r\nExecuteScript = cd+\"}\"+\"{\"+r", 2, 0 },
    { "accessor defined by the rule",
      L"\r\nvar cd = 1;\r\nObject.defineProperty(this, 'g', { get: function () { cd = 5; return 3; } });\r\n"
      L"ExecuteScript = g+\"}\"+\"{\"+cd", 2, 0 },
    { "inherited output", L"\r\nvar cd = 1;\r\nObject.prototype.inh = 4;\r\nExecuteScript = inh+\"}\"+\"{\"+cd", 2, 0 },
    { "symbol output", L"\r\nvar cd = 1;\r\nvar s = Symbol('q');\r\nExecuteScript = cd+\"}\"+\"{\"+s", 2, 0 },
    { "target made non-writable",
      L"\r\nvar cd = 1;\r\nObject.defineProperty(this, 'ExecuteScript', { value: 'fixed', writable: false });\r\n"
      L"ExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "target an accessor",
      L"\r\nvar cd = 1;\r\nObject.defineProperty(this, 'ExecuteScript', { get: function () { return 'g'; }, "
      L"set: function (v) { cd = 'set ' + v; } });\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "target setter inherited",
      L"\r\nvar cd = 1;\r\nObject.defineProperty(Object.prototype, 'ExecuteScript', { set: function (v) { cd = v; } });\r\n"
      L"ExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "target a built-in that cannot change", L"\r\nvar cd = 1;\r\nvar r = 2;\r\nNaN = cd+\"}\"+\"{\"+r", 2, 0 },
    { "global object not extensible",
      L"\r\nvar cd = 1;\r\nObject.preventExtensions(this);\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "global object's prototype a proxy",
      L"\r\nvar cd = 1;\r\nObject.setPrototypeOf(this, new Proxy({}, { has: function () { cd = 'trap'; return false; } }));\r\n"
      L"ExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "join too long", L"\r\nvar cd = new Array(200000).join('x');\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    // Texts whose last line is no closing statement of its own run whole.
    { "two names first add numbers", L"\r\nvar cd = 1;\r\nvar r = 2;\r\nExecuteScript = cd+r+\"}\"+\"{\"+cd", 2, 0 },
    { "closing statement with a semicolon", L"\r\nvar cd = 1;\r\nExecuteScript = cd+\"}\"+\"{\"+cd;", 2, 0 },
    { "rule ends in an open comment", L"\r\nvar cd = 1;\r\n/* open\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 0, 0 },
    { "rule ends in an unfinished expression", L"\r\nvar cd = 1 +\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "rule ends in an open block", L"\r\nvar cd = 1;\r\nif (cd) {\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 0, 0 },
    { "rule ends in a condition", L"\r\nvar cd = 1;\r\nif (cd > 5)\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "rule ends in a label", L"\r\nvar cd = 1;\r\nL:\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "rule ends in an open string", L"\r\nvar cd = 1;\r\nvar r = 'a\\\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 0, 0 },
    { "rule ends in let", L"\r\nvar cd = 1;\r\nlet\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "rule ends in else", L"\r\nvar cd = 1;\r\nif (cd > 5) cd = 2; else\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
    { "rule fails before the closing statement", L"\r\nvar cd = 1;\r\nvar r = nosuch;\r\nExecuteScript = cd+\"}\"+\"{\"+cd", 2, 0 },
};

TEST(ScriptControlFastPath, ClosingStatementBehavesAsTheWholeText)
{
    const std::vector<const wchar_t*> names = {
        L"cd", L"r", L"ExecuteScript", L"typeof ExecuteScript",
        L"JSON.stringify(Object.getOwnPropertyDescriptor(this, 'ExecuteScript'))", L"String(NaN)" };
    const std::wstring prelude = std::wstring(kHead) + L"function f() { return 1; }\r\n";
    for (const ClosingCase& k : kClosingCases) {
        Outcome fast = RunOnce(CScriptControl::FastPath, prelude, k.rest, names);
        Outcome whole = RunOnce(CScriptControl::WholeText, prelude, k.rest, names);
        SCOPED_TRACE(k.name);
        ExpectSameOutcome(whole, fast);
        EXPECT_EQ(k.literalRuns, fast.literalRuns);
        EXPECT_EQ(k.nativeJoins, fast.nativeJoins);
    }
}

// Random texts made of pieces a prelude, inputs and rule scripts hold, joined by
// every kind of line break or none: the fast path must give what the whole text gives.
TEST(ScriptControlFastPath, RandomTextsBehaveAsTheWholeText)
{
    const std::vector<std::wstring> preludes = {
        L"function f(a) { return a * 2; }", L"function g() { return k; }", L"var pv = 3;", L"var pu;",
        L"var k = 'x', q = -1;", L"function NaN() {}", L"// note", L"/* block\r\n comment */", L"var k = 1",
        L"function h(s) { return s.replace(/[}{]/g, '}'); }", L"function DJ() { return 1; }", L"'use strict';",
        L"function r() { return nosuch; }", L";" };
    const std::vector<std::wstring> inputs = {
        L"var DJ = \"1*35*d\";", L"var d = 25;", L"var a = -0;", L"var k = 7;", L"var pv = 2;", L"var f = 1;",
        L"var NaN = 3;", L"var x = 1+2;", L"var o = 010;", L"var g = null;",
        // Literals the engine refuses or reads as Infinity.
        L"var big = 1e99999999;", L"var e = -.5e5555557775777777773;", L"var inf = 1e400;" };
    const std::vector<std::wstring> bodies = {
        L"cd = f(2);", L"function g2() { return 1; }", L"function f() { return 5; }", L"var cd = typeof k;", L"cd = g();",
        L"function k() {}", L"function NaN() {}", L"cd = r();", L"var cd = (1;", L"else cd = 1;", L"cd = d + DJ;",
        L"delete d;", L"(function () { cd = 3; })()", L"throw new Error('v' + cd);", L"function pv() {}",
        L"cd = this.DJ;", L"if (d) { function inner() {} }", L"var h = function hh() {};", L"'use strict'; cd = 1;" };
    const std::vector<std::wstring> joins = { L"\r\n", L"\n", L"\r", L" ", L"" };
    const std::vector<std::wstring> outputs = { L"cd", L"d", L"DJ", L"a", L"k", L"pv", L"nosuch", L"f",
                                                L"NaN", L"Infinity", L"undefined" };
    const wchar_t* dump = L"(function () { var s = ''; for (var n in this) s += n + '=' + "
                          L"(typeof this[n] == 'function' ? 'F' : this[n]) + ','; return s; })()";
    std::mt19937 rng(17);
    auto pick = [&rng](const std::vector<std::wstring>& v) { return v[rng() % v.size()]; };
    Control controls[2];
    unsigned long fastRuns = 0, nativeJoins = 0;
    for (int i = 0; i < 600; ++i) {
        std::wstring prelude = kHead;
        for (int j = rng() % 4; j > 0; --j)
            prelude += pick(preludes) + pick(joins);
        std::wstring rest = rng() % 8 ? L"\r\n" : pick(joins);
        for (int j = rng() % 4; j > 0; --j)
            rest += pick(inputs) + (rng() % 4 ? L"\r\n" : pick(joins));
        rest += L"\r\n";
        for (int j = rng() % 4; j > 0; --j)
            rest += pick(bodies) + pick(joins);
        // Most runs end in the statement that joins their outputs.
        if (rng() % 4) {
            rest += (rng() % 4 ? L"\r\n" : pick(joins)) + L"ExecuteScript = ";
            for (int j = rng() % 3; j >= 0; --j)
                rest += pick(outputs) + (j > 0 ? L"+\"}\"+\"{\"+" : L"");
        }
        Outcome o[2];
        for (CScriptControl::RunMode mode : kModes) {
            ModeGuard guard(mode);
            Control& c = controls[mode];
            c->put_Prelude(prelude.c_str());
            unsigned long before = c->GetStats().preludeRuns;
            unsigned long joinsBefore = c->GetStats().nativeJoins;
            ASSERT_EQ(S_OK, c->Reset());
            o[mode].hr = c->ExecuteStatement((prelude + rest).c_str());
            o[mode].description = c->get_Error()->Description();
            o[mode].text = c->get_Error()->Text();
            o[mode].line = c->get_Error()->Line();
            for (const wchar_t* expr : { dump, L"cd", L"ExecuteScript" })
                o[mode].values.push_back(Eval(c, expr).ToText());
            fastRuns += c->GetStats().preludeRuns - before;
            nativeJoins += c->GetStats().nativeJoins - joinsBefore;
        }
        SCOPED_TRACE(CString(prelude + L"\n--\n" + rest).ToUtf8());
        EXPECT_EQ(o[1].hr, o[0].hr);
        EXPECT_EQ(o[1].description, o[0].description);
        EXPECT_EQ(o[1].text, o[0].text);
        EXPECT_EQ(o[1].line, o[0].line);
        EXPECT_EQ(o[1].values, o[0].values);
    }
    // The comparison means something only while the fast path takes many of them.
    EXPECT_GT(fastRuns, 150u);
    EXPECT_GT(nativeJoins, 10u);
}

// Random input lists as the macro engine writes them, run with their
// declarations handed over beside the text, with the text read, and whole: the
// three must give the same results, errors and error lines.
TEST(ScriptControlFastPath, ListedInputsBehaveAsTheReadText)
{
    const std::vector<std::wstring> names = {
        L"d", L"b", L"DJ", L"cd", L"k", L"f", L"pv", L"NaN", L"escape", L"constructor", L"钢筋", L"await", L"of",
        L"var", L"x1", L"own", L"ExecuteScript", L"a", L"c", L"h", L"m", L"n", L"r", L"s", L"t", L"u", L"w" };
    const std::vector<std::wstring> numbers = {
        L"300", L"-0", L"", L"0.5", L"-2.5", L" 25 ", L"1e400", L"max(2950/6,600,500)", L"2.3*0", L"true", L"010",
        L"4C25", L"35*d", L"f(2)", L"-1.5e2", L".5", std::wstring(300, L'9'), L"2\r\n-1", L"1", L"25", L"3.85",
        L"-7", L"1000", L"0.001", L"12", L"560" };
    const std::vector<std::wstring> texts = {
        L"plain", L"a\"b\\c", L"x\r\ny\u2028z", std::wstring(L"n\0l", 3), std::wstring(1, static_cast<wchar_t>(0xD800)),
        L"钢", L"\U0001F600", L"\\u0041" };
    const std::vector<std::wstring> preludes = {
        L"function f(a) { return a * 2; }\r\nfunction max(a, b, c) { return Math.max(a, b, c); }\r\n",
        L"var pv = 3;\r\nfunction f(a) { return a + pv; }\r\nfunction max(a, b, c) { return a; }\r\n",
        L"function f() { return d; }\r\nfunction max() { return nosuch; }\r\n" };
    const std::vector<std::wstring> bodies = {
        L"cd = f(2) + d;", L"var cd = typeof k;", L"function k() {}", L"cd = nosuch;", L"var own = 1;\r\ncd = own;",
        L"throw new Error('v' + d);", L"cd = b + DJ;", L"delete d;", L"var cd = (1;", L"function x1() { return 2; }",
        L"ExecuteScript = cd+\"}\"+\"{\"+d" };
    const wchar_t* dump = L"(function () { var s = ''; for (var n in this) s += n + '=' + "
                          L"(typeof this[n] == 'function' ? 'F' : this[n]) + ','; return s; })()";
    std::mt19937 rng(56);
    auto pick = [&rng](const std::vector<std::wstring>& v) { return v[rng() % v.size()]; };
    // Listed, read, whole; kept from text to text as the macro engine keeps them.
    Control controls[3];
    const CScriptControl::RunMode modes[3] = { CScriptControl::FastPath, CScriptControl::FastPath,
                                               CScriptControl::WholeText };
    for (int i = 0; i < 600; ++i) {
        CParms in;
        for (int j = rng() % 7; j > 0; --j) {
            const int type = rng() % 3 == 0 ? CParm::TEXT : CParm::NUMBER;
            in.Add(CString(pick(names)), CString(pick(type == CParm::TEXT ? texts : numbers)), L"", type);
        }
        scriptscan::DeclarationList listed;
        const std::wstring inputs = in.GetParmMacro(&listed).str();
        const std::wstring prelude = std::wstring(kHead) + pick(preludes);
        std::wstring text = prelude + L"\r\n" + inputs + L"\r\n" + pick(bodies);
        if (rng() % 2)
            text += L"\r\nExecuteScript = cd+\"}\"+\"{\"+b";
        listed.begin += prelude.size() + 2;
        listed.end += prelude.size() + 2;
        Outcome o[3];
        for (int way = 0; way < 3; ++way) {
            ModeGuard guard(modes[way]);
            Control& c = controls[way];
            c->put_Prelude(prelude.c_str());
            ASSERT_EQ(S_OK, c->Reset());
            o[way].hr = c->ExecuteStatement(text.c_str(), way == 0 ? &listed : nullptr);
            o[way].description = c->get_Error()->Description();
            o[way].text = c->get_Error()->Text();
            o[way].line = c->get_Error()->Line();
            for (const wchar_t* expr : { dump, L"cd", L"d", L"DJ" })
                o[way].values.push_back(Eval(c, expr).ToText());
        }
        SCOPED_TRACE(CString(text).ToUtf8());
        for (int way = 0; way < 2; ++way) {
            EXPECT_EQ(o[2].hr, o[way].hr);
            EXPECT_EQ(o[2].description, o[way].description);
            EXPECT_EQ(o[2].text, o[way].text);
            EXPECT_EQ(o[2].line, o[way].line);
            EXPECT_EQ(o[2].values, o[way].values);
        }
    }
    // The comparison means something only while many texts take the list.
    EXPECT_GT(controls[0]->GetStats().listedRuns, 100u);
    EXPECT_EQ(0u, controls[1]->GetStats().listedRuns);
    EXPECT_EQ(controls[0]->GetStats().literalRuns, controls[1]->GetStats().literalRuns);
}

TEST(ScriptControlFastPath, CompiledRestsKeepTheirLinesAndTakeNewValues)
{
    std::wstring prelude = std::wstring(kHead) + L"function f(x) { return 2 * x; }\r\n";
    std::wstring body = L"\r\nvar cd = f(a);\r\nthrow new Error('v' + cd);";
    const std::wstring rests[] = {
        L"\r\nvar a = 1;\r\n" + body,
        L"\r\nvar a = 7;\r\n" + body,                  // same place: from the cache
        L"\r\nvar a = 7;\r\nvar z = 2;\r\n" + body,   // one line further down
    };
    std::vector<Outcome> results[2];
    for (CScriptControl::RunMode mode : kModes) {
        ModeGuard guard(mode);
        Control c;
        c->put_Prelude(prelude.c_str());
        for (const std::wstring& rest : rests) {
            EXPECT_EQ(S_OK, c->Reset());
            Outcome o;
            o.hr = c->ExecuteStatement((prelude + rest).c_str());
            o.description = c->get_Error()->Description();
            o.line = c->get_Error()->Line();
            o.text = c->get_Error()->Text();
            results[mode].push_back(o);
        }
        if (mode == CScriptControl::FastPath) {
            EXPECT_EQ(3u, c->GetStats().literalRuns);
            EXPECT_EQ(1u, c->GetStats().cachedRests);
        }
    }
    const wchar_t* descriptions[] = { L"v2", L"v14", L"v14" };
    const long lines[] = { 9, 9, 10 };
    for (int i = 0; i < 3; ++i) {
        for (int mode = 0; mode < 2; ++mode) {
            EXPECT_EQ(DISP_E_EXCEPTION, results[mode][i].hr);
            EXPECT_EQ(CString(descriptions[i]), results[mode][i].description);
            EXPECT_EQ(lines[i], results[mode][i].line);
            EXPECT_EQ(CString(L"throw new Error('v' + cd);"), results[mode][i].text);
        }
    }
}

// Rests are found by characters spread over them: two of one length that differ
// only between those characters still run their own code.
TEST(ScriptControlFastPath, RestsOfOneLengthRunTheirOwnCode)
{
    std::wstring prelude = std::wstring(kHead) + L"function f(x) { return x; }\r\n";
    const std::wstring filler(300, L'x');
    Control c;
    c->put_Prelude(prelude.c_str());
    for (wchar_t letter : { L'A', L'B', L'C', L'A' }) {
        for (size_t at : { size_t(1), size_t(150), size_t(298) }) {
            std::wstring text = filler;
            text[at] = letter;
            EXPECT_EQ(S_OK, c->Reset());
            ASSERT_EQ(S_OK, c->ExecuteStatement((prelude + L"\r\nvar a = 1;\r\nvar cd = f('" + text + L"');").c_str()));
            EXPECT_EQ(CString(text), Eval(c, L"cd").ToText());
        }
    }
    EXPECT_EQ(12u, c->GetStats().literalRuns);
    EXPECT_EQ(3u, c->GetStats().cachedRests);   // the second run of each 'A' text
}

// The prelude and the rests run from programs the heap keeps loaded: each run
// binds them to its own global scope, so what the prelude's functions and the
// rest read is that run's, whichever run loaded them, and also after a run that
// changed a built-in (which gives the next runs new built-ins).
TEST(ScriptControlFastPath, KeptProgramsSeeOnlyTheirOwnRun)
{
    const std::wstring prelude = std::wstring(kHead) + L"function seen() { return typeof leaked + ':' + a; }\r\n";
    const struct
    {
        const wchar_t* rest;
        const wchar_t* expected;   // the value of r after the run
    } runs[] = {
        { L"\r\nvar a = 1;\r\nleaked = 1; var r = seen();", L"number:1" },
        { L"\r\nvar a = 2;\r\nvar r = seen();", L"undefined:2" },
        { L"\r\nvar a = 3;\r\nleaked = 1; var r = seen(); Math.max = null;", L"number:3" },
        { L"\r\nvar a = 4;\r\nvar r = seen() + typeof Math.max;", L"undefined:4function" },
        { L"\r\nvar a = 5;\r\nleaked = 1; var r = seen();", L"number:5" },
        { L"\r\nvar a = 6;\r\nvar r = seen() + typeof Math.max;", L"undefined:6function" },
    };
    ModeGuard guard(CScriptControl::FastPath);
    Control c;
    c->put_Prelude(prelude.c_str());
    for (const auto& run : runs) {
        SCOPED_TRACE(CString(run.rest).ToUtf8());
        ASSERT_EQ(S_OK, c->Reset());
        ASSERT_EQ(S_OK, c->ExecuteStatement((prelude + run.rest).c_str()));
        EXPECT_EQ(CString(run.expected), Eval(c, L"r").ToText());
    }
    EXPECT_EQ(6u, c->GetStats().literalRuns);
}

// The prelude's functions and values are made once and shared by the runs like
// the built-ins: whatever a run does to them, the next run gets them as the
// prelude makes them.
TEST(ScriptControlFastPath, PreludeDeclarationsAreFreshForEveryRun)
{
    const std::wstring prelude = std::wstring(kHead) + L"var pv = 3;\r\nfunction f() { return pv; }\r\n";
    const wchar_t* check = L"\r\nvar a = 1;\r\nvar r = f() + ',' + pv + ',' + typeof f.tag + ',' + typeof new f().x + ',' + "
                           L"Object.keys(this).join(' ');";
    const wchar_t* fresh = L"3,3,undefined,undefined,performance f pv a r";
    const wchar_t* changes[] = {
        L"\r\nvar a = 1;\r\nf.tag = 5;",
        L"\r\nvar a = 1;\r\nf.prototype.x = 2;",
        L"\r\nvar a = 1;\r\nf.prototype = { x: 1 };",
        L"\r\nvar a = 1;\r\npv = 9; f = null;",
        L"\r\nvar a = 1;\r\nObject.defineProperty(f, 'name', { value: 'g' }); Object.freeze(f);",
        L"\r\nvar a = 1;\r\ndelete f.prototype.constructor;",
    };
    ModeGuard guard(CScriptControl::FastPath);
    Control c;
    c->put_Prelude(prelude.c_str());
    for (const wchar_t* change : changes) {
        SCOPED_TRACE(CString(change).ToUtf8());
        for (const wchar_t* rest : { check, change, check, check }) {
            ASSERT_EQ(S_OK, c->Reset());
            ASSERT_EQ(S_OK, c->ExecuteStatement((prelude + rest).c_str()));
            if (rest == check) {
                EXPECT_EQ(CString(fresh).ToUtf8(), Eval(c, L"r").ToText().ToUtf8());
            }
        }
    }
    EXPECT_EQ(24u, c->GetStats().literalRuns);
}

// A second text run without a Reset finds the first one's globals: its inputs
// are declared again as the whole text would, whatever earlier runs saw unbound.
TEST(ScriptControlFastPath, TextsRunOnOneScopeSeeTheirInputsDeclared)
{
    const std::wstring prelude = std::wstring(kHead) + L"function f() { return a; }\r\n";
    const wchar_t* rests[] = { L"\r\nvar a = 1;\r\nObject.defineProperty(this, 'a', { writable: false }); var r = f();",
                               L"\r\nvar a = 2;\r\nvar r = f() + ',' + delete a;" };
    CString results[2];
    for (CScriptControl::RunMode mode : kModes) {
        ModeGuard guard(mode);
        Control c;
        c->put_Prelude(prelude.c_str());
        for (int fresh = 0; fresh < 3; ++fresh) {   // the names are seen unbound first
            ASSERT_EQ(S_OK, c->Reset());
            ASSERT_EQ(S_OK, c->ExecuteStatement((prelude + rests[0]).c_str()));
        }
        EXPECT_EQ(S_OK, c->ExecuteStatement((prelude + rests[1]).c_str()));
        results[mode] = Eval(c, L"r").ToText();
    }
    EXPECT_EQ(CString(L"1,false").ToUtf8(), results[CScriptControl::WholeText].ToUtf8());
    EXPECT_EQ(results[CScriptControl::WholeText].ToUtf8(), results[CScriptControl::FastPath].ToUtf8());
}

// The inputs' names are kept as engine strings from run to run of one heap:
// through collections, a run that fails on the heap limit, a change of
// prelude, a table of names cleared for its size and a heap made anew, every
// run still defines its inputs as the whole text does.
TEST(ScriptControlFastPath, KeptInputNamesServeEveryRunOfTheirHeap)
{
    const std::wstring preludes[] = { std::wstring(kHead) + L"function f() { return 1; }\r\n",
                                      std::wstring(kHead) + L"var n7 = 7;\r\nfunction g() { return 2; }\r\n" };
    // The closing statement joins its names as kept engine strings, made again when the table is cleared.
    const std::wstring body = L"\r\nvar r = ''; for (var k in this) r += k + '=' + this[k] + ','; r += delete n3;"
                              L"\r\nExecuteScript = r+\"}\"+\"{\"+n3";
    const std::wstring runaway = L"\r\nvar s = 'x';\r\nwhile (true) s = s + s;";
    // The runaway run ends on the heap limit in both modes, however slow the
    // machine: with a time limit, a loaded one can stop one mode on the clock.
    TimeLimitGuard noLimit(0);
    std::mt19937 random(56);
    Control controls[2];
    for (int mode = 0; mode < 2; ++mode)
        controls[mode]->put_Prelude(preludes[0].c_str());
    int prelude = 0;
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        if (run == 15 || run == 30) {
            prelude = 1 - prelude;
            for (Control& c : controls)
                c->put_Prelude(preludes[prelude].c_str());
        }
        // 150 names of a pool of 5,000: the table of names fills and is cleared.
        std::wstring text = preludes[prelude] + L"\r\n";
        const unsigned first = random() % 4850;
        for (unsigned i = 0; i < 150; ++i)
            text += L"var n" + std::to_wstring(first + i) + L" = " + std::to_wstring(i) + L";\r\n";
        text += L"var n" + std::to_wstring(first) + L" = 'again';\r\nvar n3 = 3;\r\n";
        text += run == 20 ? runaway : body;
        Outcome o[2];
        for (int mode = 0; mode < 2; ++mode) {
            ModeGuard guard(mode == 0 ? CScriptControl::FastPath : CScriptControl::WholeText);
            Control& c = controls[mode];
            if (mode == 0 && run == 25) {   // a text run whole: the next fast run gets a new heap
                ModeGuard whole(CScriptControl::WholeText);
                ASSERT_EQ(S_OK, c->Reset());
                ASSERT_EQ(S_OK, c->ExecuteStatement(L"var w = 1;"));
            }
            ASSERT_EQ(S_OK, c->Reset());
            o[mode].hr = c->ExecuteStatement(text.c_str());
            o[mode].description = c->get_Error()->Description();
            o[mode].line = c->get_Error()->Line();
            o[mode].values.push_back(Eval(c, L"r").ToText());
            o[mode].values.push_back(Eval(c, L"ExecuteScript").ToText());
        }
        ExpectSameOutcome(o[1], o[0]);
    }
    // Nearly every run took the inputs directly (not those naming the prelude's n7).
    EXPECT_GE(controls[0]->GetStats().literalRuns, 35u);
    EXPECT_GE(controls[0]->GetStats().nativeJoins, 35u);
}

TEST(ScriptControlFastPath, TextsNotStartingWithThePreludeRunWhole)
{
    ModeGuard guard(CScriptControl::FastPath);
    Control c;
    c->put_Prelude(L"function f() { return 1; }\r\n");
    ASSERT_EQ(S_OK, c->Reset());
    EXPECT_EQ(S_OK, c->ExecuteStatement(L"var cd = 2;"));
    EXPECT_EQ(CString(L"2"), Eval(c, L"cd").ToText());
    EXPECT_EQ(0u, c->GetStats().preludeRuns);
}

// Every run's global object is a copy of the prepared one: the same properties,
// in the same order and with the same attributes, as a fresh environment has,
// whatever the runs before it did to theirs.
TEST(ScriptControlFastPath, EveryRunGetsTheFreshGlobalObject)
{
    const wchar_t* look = L"Object.getOwnPropertyNames(this).map(function (n) {"
                          L" var d = Object.getOwnPropertyDescriptor(this, n);"
                          L" return n + (d.writable ? 'w' : '') + (d.enumerable ? 'e' : '') + (d.configurable ? 'c' : '') +"
                          L" typeof d.value; }, this).join()";
    CString fresh;
    {
        ModeGuard guard(CScriptControl::WholeText);
        Control c;
        ASSERT_EQ(S_OK, c->Reset());
        fresh = Eval(c, look).ToText();
    }
    ASSERT_NE(-1, fresh.Find(L"parseIntwcfunction"));
    ModeGuard guard(CScriptControl::FastPath);
    Control c;
    // A run that leaves many globals: the next runs' global objects are made with room for them.
    for (const wchar_t* change : { L"var g = 1;", L"delete this.parseInt; NaN = 3; this.x = 2;",
                                   L"for (var i = 0; i < 300; i++) this['g' + i] = i;", L"Object.freeze(this);", L"" }) {
        SCOPED_TRACE(CString(change).ToUtf8());
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(fresh.ToUtf8(), Eval(c, look).ToText().ToUtf8());
        ASSERT_EQ(S_OK, c->ExecuteStatement(change));
    }
}

TEST(ScriptControlFastPath, HeapStaysBounded)
{
    ModeGuard guard(CScriptControl::FastPath);
    std::wstring prelude = std::wstring(kHead);
    for (int i = 0; i < 40; ++i)
        prelude += L"function f" + std::to_wstring(i) + L"(a, b) { var t = [a, b, {x: a}]; return t[0] + b; }\r\n";
    // Runs that leave cycles of their own, and runs that change a built-in
    // (each leaves a whole prepared environment behind).
    const wchar_t* rests[] = { L"\r\nvar a = {}; a.self = a; var s = f3(1, 2) + 'x'; var arr = []; "
                               L"for (var i = 0; i < 50; i++) arr.push({i: i, up: arr});",
                               L"\r\nvar a = 1; Math.tag = [f3(a, 2)];" };
    for (const wchar_t* rest : rests) {
        SCOPED_TRACE(CString(rest).ToUtf8());
        Control c;
        c->put_Prelude(prelude.c_str());
        const std::wstring text = prelude + rest;
        size_t high = 0;
        size_t afterWarmUp = 0;
        for (int run = 0; run < 1500; ++run) {
            ASSERT_EQ(S_OK, c->Reset());
            ASSERT_EQ(S_OK, c->ExecuteStatement(text.c_str()));
            if (run == 300)
                afterWarmUp = high;
            if (c->HeapBytes() > high)
                high = c->HeapBytes();
        }
        EXPECT_EQ(1500u, c->GetStats().preludeRuns);
        // Spent environments are collected: the peak does not keep growing.
        EXPECT_LE(high, afterWarmUp + afterWarmUp / 4);
        EXPECT_LT(high, 16u * 1024u * 1024u);
    }
}

TEST(ScriptTextScan, LinesCountAsTheLanguageDoes)
{
    std::wstring t = L"a\r\nb\rc\nd\r\n";
    EXPECT_EQ(4u, scriptscan::CountLines(t.data(), t.size()));
    EXPECT_EQ(L"b", scriptscan::LineText(t.data(), t.size(), 2));
    EXPECT_EQ(L"c", scriptscan::LineText(t.data(), t.size(), 3));
    EXPECT_EQ(L"", scriptscan::LineText(t.data(), t.size(), 5));
    EXPECT_EQ(L"", scriptscan::LineText(t.data(), t.size(), 0));
}

} // namespace

namespace {

// ---- every run ends ---------------------------------------------------------------

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Runaway
{
    const char* name;
    const wchar_t* rest;   // after the prelude
};

// 53 characters that a nested quantifier tries every split of.
#define TAVRIN_BACKTRACKED L"'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!'"

const Runaway kRunaways[] = {
    { "endless loop", L"\r\nvar a = 1; while (true) { a++; }" },
    { "loop that catches the stop", L"\r\nfor (;;) {\r\n  try { while (true) {} } catch (e) {}\r\n}" },
    { "endless recursion through a tail call", L"\r\nfunction f(n) { return f(n + 1); }\r\nvar r = f(0);" },
    // A number value can hold such a call: the array's text alone is 100 MB of commas.
    { "huge array value", L"\r\nvar w = Math.max(Array(99999999));" },
    // The regular-expression matcher runs no instructions of its own.
    { "backreference over a long text",
      L"\r\nvar s = new Array(300001).join('a') + '!';\r\nvar m = /^(a+)\\1*$/.test(s);" },
    { "nested quantifier", L"\r\nvar m = /^(a+)+$/.test(" TAVRIN_BACKTRACKED L");" },
    { "loop that catches a stopped expression",
      L"\r\nfor (;;) { try { /^(a+)+$/.test(" TAVRIN_BACKTRACKED L"); } catch (e) {} }" },
    // Every catch recurses again: without a stop that no catch sees, the unwinding takes minutes.
    { "recursion whose catch recurses",
      L"\r\nfunction f(n) { try { return f(n + 1) + 1; } catch (e) { return f(n + 1); } }\r\nvar r = f(0);" },
    { "finally that loops", L"\r\ntry { while (true) {} } finally { for (;;) {} }" },
};

// Generous beside the limit: a busy machine may be slow, never minutes late.
const double kLimit = 1.0;
const double kLateness = 20.0;

TEST_P(ScriptControlModes, EveryRunEndsWithinItsTimeLimitAndTheControlGoesOn)
{
    TimeLimitGuard limitGuard(kLimit);
    const CString stopped = L"rule script stopped after 1 s (time limit)";
    const std::wstring prelude = std::wstring(kHead) + L"function g(a) { return a * 2; }\r\n";
    const std::wstring normal = prelude + L"\r\nvar a = 2;\r\nvar cd = g(a) + Math.floor(2.5) + [1, 2].join('');";
    Control fresh;
    fresh->put_Prelude(prelude.c_str());
    ASSERT_EQ(S_OK, fresh->Reset());
    ASSERT_EQ(S_OK, fresh->ExecuteStatement(normal.c_str()));
    for (const Runaway& r : kRunaways) {
        SCOPED_TRACE(r.name);
        Control c;
        c->put_Prelude(prelude.c_str());
        ASSERT_EQ(S_OK, c->Reset());
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement((prelude + r.rest).c_str()));
        // Stopped by the limit, not by some error of its own; the line it was
        // stopped in depends on the machine's speed.
        EXPECT_EQ(stopped, c->get_Error()->Description());
        EXPECT_LT(SecondsSince(start), kLimit + kLateness);
        // The same control runs the next script as a fresh one does.
        ASSERT_EQ(S_OK, c->Reset());
        ASSERT_EQ(S_OK, c->ExecuteStatement(normal.c_str()));
        EXPECT_EQ(Eval(fresh, L"cd").ToText(), Eval(c, L"cd").ToText());
        EXPECT_LE(c->HeapBytes(), fresh->HeapBytes() + fresh->HeapBytes() / 4);
    }
    // An expression is held to the limit too: here its text runs a script's toString.
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"var o = { toString: function () { for (;;) {} } };"));
    CScriptVariant v = CScriptVariant::Bool(true);
    EXPECT_EQ(DISP_E_EXCEPTION, c->Eval(L"o + ''", &v));
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(stopped, c->get_Error()->Description());
}

// A control told not to describe errors fails as before, with an error of no
// message or line (and the limit's when it stopped the call), and goes on;
// told again, it describes them.
TEST_P(ScriptControlModes, ErrorsGoUndescribedWhenNotWanted)
{
    TimeLimitGuard limitGuard(kLimit);
    const struct
    {
        const wchar_t* text;
        const wchar_t* description;   // when undescribed
    } cases[] = {
        {L"var a = 1;\r\nthrow new Error('x');", L"Error"},
        {L"var a = 1;\r\nvar b = ;", L"Error"},
        {L"var a = 1;\r\nvar b = nosuch + 1;", L"Error"},
        {L"var a = 1;\r\nwhile (true) {}", L"rule script stopped after 1 s (time limit)"},
    };
    Control c;
    for (const auto& k : cases) {
        SCOPED_TRACE(CString(k.text).ToUtf8());
        for (bool describe : {false, true}) {
            c->put_DescribeErrors(describe);
            ASSERT_EQ(S_OK, c->Reset());
            EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(k.text));
            const CScriptError* e = c->get_Error();
            EXPECT_TRUE(e->HasError());
            EXPECT_EQ(describe ? 2 : 0, e->Line());
            EXPECT_EQ(describe, !e->Text().IsEmpty());
            if (!describe) {
                EXPECT_EQ(CString(k.description), e->Description());
            }
            EXPECT_EQ(k.description[0] == L'r', e->StoppedByTimeLimit());
            ASSERT_EQ(S_OK, c->Reset());
            ASSERT_EQ(S_OK, c->ExecuteStatement(L"var ok = 1;"));
        }
    }
}

// Once the limit is reached no script code runs in that call: no catch, no
// finally, whatever stopped the run (the executor, the matcher, a refused allocation).
TEST_P(ScriptControlModes, NoCatchOrFinallyRunsAfterTheStop)
{
    TimeLimitGuard limitGuard(kLimit);
    const wchar_t* const scripts[] = {
        L"var ran = 0;\r\ntry { while (true) {} } catch (e) { ran = 1; } finally { ran += 2; }",
        L"var ran = 0;\r\ntry { /^(a+)+$/.test(" TAVRIN_BACKTRACKED L"); } catch (e) { ran = 1; } finally { ran += 2; }",
        L"var ran = 0;\r\ntry { var w = [Array(99999999)].join(); } catch (e) { ran = 1; } finally { ran += 2; }",
    };
    for (const wchar_t* script : scripts) {
        SCOPED_TRACE(CString(script).ToUtf8());
        Control c;
        ASSERT_EQ(S_OK, c->Reset());
        EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(script));
        EXPECT_EQ(CString(L"rule script stopped after 1 s (time limit)"), c->get_Error()->Description());
        EXPECT_EQ(L"0", Eval(c, L"ran").ToText());
    }
}

// A script nests calls a thousand deep at most; the error says so and the
// script may catch it, as any error of its own.
TEST_P(ScriptControlModes, DeepRecursionFailsAsAScriptError)
{
    Control c;
    ASSERT_EQ(S_OK, c->Reset());
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"function d(n) { return n > 0 ? d(n - 1) + 1 : 0; }\r\nvar ok = d(900);"));
    EXPECT_EQ(L"900", Eval(c, L"ok").ToText());
    EXPECT_EQ(DISP_E_EXCEPTION, c->ExecuteStatement(L"var deep = d(5000);"));
    EXPECT_NE(-1, c->get_Error()->Description().Find(L"callstack limit"));
    ASSERT_EQ(S_OK, c->ExecuteStatement(L"var caught = 0; try { d(5000); } catch (e) { caught = 1; }"));
    EXPECT_EQ(L"1", Eval(c, L"caught").ToText());
}

TEST(ScriptControl, TimeLimitComesFromTheSettingsFile)
{
    tavrintest::SysDataFolder sysData;
    struct Case { const char* file; double seconds; } cases[] = {
        { nullptr, 10 },                                        // no settings file
        { "[Calsript]\r\nsript=1\r\n", 10 },                     // no such key
        { "[Script]\r\nTimeLimit=2.5\r\n", 2.5 },
        { "[script]\r\ntimelimit = 0\r\n", 0 },                  // no limit
        { "[Script]\r\nTimeLimit=ten\r\n", 10 },
        { "[Script]\r\nTimeLimit=-1\r\n", 10 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file ? k.file : "none");
        if (k.file)
            sysData.Write("sysdata/QvConfig.ini", k.file);
        EXPECT_EQ(k.seconds, CScriptControl::ReadTimeLimit(sysData.Join(L"\\sysdata\\QvConfig.ini")));
        TimeLimitGuard reread(-1);
        EXPECT_EQ(k.seconds, CScriptControl::GetTimeLimit());
    }
    // Read once: a changed file counts only when asked to be read again.
    sysData.Write("sysdata/QvConfig.ini", "[Script]\r\nTimeLimit=4\r\n");
    CScriptControl::SetTimeLimit(-1);
    EXPECT_EQ(4, CScriptControl::GetTimeLimit());
    sysData.Write("sysdata/QvConfig.ini", "[Script]\r\nTimeLimit=5\r\n");
    EXPECT_EQ(4, CScriptControl::GetTimeLimit());
    CScriptControl::SetTimeLimit(-1);
}

} // namespace

// A value left out of the runs with inputs: a read of it (typeof included)
// stops the run and is kept, once, also where the script catches what the
// read throws; assigning or declaring it first makes it a variable as any
// other, and enumerating the globals does not meet it. A run without inputs
// never meets it: the name is undefined there as ever. The same holds after a
// shared prelude, where such runs keep the fast path's compiled rests.
TEST(CScriptControlTest, LeftOutValueReadStopsTheRun)
{
    struct Case
    {
        const wchar_t* body;
        bool withInputs;
        bool runs;
        std::vector<std::wstring> reads;
        const wchar_t* H;   // the value of H after the run; null: not looked at
    };
    const Case cases[] = {
        {L"var H = h - 2 * bhc;", true, false, {L"h"}, nullptr},
        {L"var H = typeof h + h + h;", true, false, {L"h"}, nullptr},
        {L"var H = 1; try { H = h; } catch (e) { H = 2; }", true, true, {L"h"}, L"2"},
        {L"h = 120; var H = h - 2 * bhc;", true, true, {}, L"90"},
        {L"var h = 120; var H = h - 2 * bhc;", true, true, {}, L"90"},
        {L"function h() { return 100; } var H = h() - 2 * bhc;", true, true, {}, L"70"},
        {L"var H = ''; for (var k in this) H += k + ',';", true, true, {}, L"performance,bhc,H,k,"},
        {L"var H = bhc + lx0();", true, true, {}, L"22"},
        {L"var H = lx;", true, false, {L"lx"}, nullptr},
        {L"var H = h - 2 * bhc;", false, false, {}, nullptr},
    };
    // A prelude with a function of its own, which the runs may call.
    const std::wstring prelude = std::wstring(kHead) + L"function lx0() { return 7; }\r\n";
    for (bool shared : {false, true}) {
        for (CScriptControl::RunMode mode : {CScriptControl::FastPath, CScriptControl::WholeText}) {
            SCOPED_TRACE(shared ? "after a prelude" : "alone");
            ModeGuard guard(mode);
            Control c;
            if (shared) c->put_Prelude(prelude.c_str());
            c->put_LeftOut({L"h", L"lx"});
            for (const Case& k : cases) {
                SCOPED_TRACE(CString(k.body).ToUtf8());
                if (!shared && std::wstring(k.body).find(L"lx0") != std::wstring::npos) continue;
                CParms in;
                in.Add(L"bhc", L"15", L"", CParm::NUMBER);
                scriptscan::DeclarationList listed;
                const std::wstring text =
                    (shared ? prelude + L"\r\n" : std::wstring()) + in.GetParmMacro(&listed).str() + L"\r\n" + k.body;
                ASSERT_EQ(S_OK, c->Reset());
                const unsigned long split = c->GetStats().literalRuns;
                const HRESULT hr = c->ExecuteStatement(text.c_str(), k.withInputs ? &listed : nullptr);
                EXPECT_EQ(k.runs, SUCCEEDED(hr)) << CString(c->get_Error()->Description()).ToUtf8();
                EXPECT_EQ(k.reads, c->TakeLeftOutReads());
                // A rest with a function of its own runs whole, left-out names or not.
                if (shared && mode == CScriptControl::FastPath && !std::wcsstr(k.body, L"function")) {
                    EXPECT_EQ(split + 1, c->GetStats().literalRuns);
                }
                if (k.H) {
                    std::wstring H = k.H;
                    // The prelude's function is a global as the inputs are.
                    if (shared && H.compare(0, 12, L"performance,") == 0) H.insert(12, L"lx0,");
                    EXPECT_EQ(CString(H.c_str()).ToUtf8(), Eval(c, L"H").ToText().ToUtf8());
                }
            }
            // Nothing left out: the name is undefined, as in any run.
            c->put_LeftOut({});
            CParms in;
            scriptscan::DeclarationList listed;
            const std::wstring text =
                (shared ? prelude + L"\r\n" : std::wstring()) + in.GetParmMacro(&listed).str() + L"\r\nvar H = h;";
            ASSERT_EQ(S_OK, c->Reset());
            EXPECT_FALSE(SUCCEEDED(c->ExecuteStatement(text.c_str(), &listed)));
            EXPECT_NE(-1, c->get_Error()->Description().Find(L"undefined"));
            EXPECT_TRUE(c->TakeLeftOutReads().empty());
        }
    }
}
