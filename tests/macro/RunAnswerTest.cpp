// A rule script's answer, judged where it enters the engine: each case is a
// sound answer with one value spoiled by a last line, run on the shared
// engine as a context runs it. A fault fails the run, names the script, the
// variable and the value, and goes to the component's report; 0 keeps its
// meaning (no bars) and a candidate that declines answers nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "MacroTestSupport.h"
#include "macro/CMacroImpManager.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CCalcReport.h"

using namespace macrotest;

namespace {

// Four bars of C25 anchored 500 into each support of a 6 m span, drawn as
// figure 9064 (its sides L and H).
const char kSound[] =
    "GJLB = '上部通长筋'; JB = 'C'; d = 25; GJSL = 4; GJJT = 1; cd = 7000; expression = '6000+2*500';\n"
    "jtgs = 0; jtgs1 = 0; DJ = '0'; GJ_LENGTH = 28000; g_DWeight = 3.85; GJ_weight = 107.968;\n"
    "gsms = '净长+2*max(laE,0.5hc+5d)'; CDEXPRESSION = ''; gjth = 9064; countExpression = '4'; wg = 0;\n"
    "INDEX0 = 10101; INDEX1 = 1; INDEX2 = 1; L = 6000; H = 500; g_bSuccess = 1;\n";

struct Case
{
    const char* spoil;   // the last line
    const char* fault;   // what the run is failed for; "" for none
};

// The figure and the unit weights the sound answer's row is judged with.
bool HoldSoundFigureAndWeights()
{
    return CProjectDatabase::Instance()->Exec(
        L"INSERT OR REPLACE INTO steel_diagram (id) VALUES (9064);"
        L"INSERT OR REPLACE INTO steel_diagram_parm VALUES (9064, 1, 'L'), (9064, 2, 'H');"
        L"INSERT OR REPLACE INTO specific_gravity (jb, d, weight) VALUES ('C', 25, 3.856), ('C', 22, 2.98);");
}

TEST(RunAnswer, AnAnswerNoRowCanBeMadeOfFailsItsRun)
{
    ASSERT_TRUE(HoldSoundFigureAndWeights());
    const Case cases[] = {
        {"", ""},
        // No bars is no fault.
        {"GJSL = 0; cd = 0; GJ_weight = 0; expression = '0';", ""},
        {"cd = NaN;", "cd = NaN: not a number"},
        {"cd = 'abc';", "cd = abc: not a number"},
        {"GJSL = undefined;", "GJSL = undefined: not a number"},
        {"GJSL = -2;", "GJSL = -2: below 0"},
        {"d = 1 / 0;", "d = Infinity: not a number"},
        {"GJ_weight = 2e9;", "GJ_weight = 2000000000: out of range"},
        {"gjth = 1e15;", "gjth = 1000000000000000: out of range"},
        {"jtgs = 1.5;", "jtgs = 1.5: not a whole number"},
        {"INDEX0 = -1;", "INDEX0 = -1: below 0"},
        // The lap: arithmetic the run's values work out.
        {"DJ = '56*d';", ""},
        {"DJ = '2*1232';", ""},
        {"DJ = '56*x';", "DJ = 56*x: not a number"},
        {"DJ = '-5*d';", "DJ = -5*d: below 0"},
        {"DJ = 'alert(1)';", "DJ = alert(1): not an arithmetic formula"},
        {"DJ = NaN;", "DJ = NaN: not an arithmetic formula"},
        {"DJ = '2*' + undefined;", "DJ = 2*undefined: not an arithmetic formula"},
        // Worked out as the engine reads its numbers: 100000000 d, not the octal 16777216 d.
        {"DJ = '0100000000*d';", "DJ = 0100000000*d: out of range"},
        // The formulas stay texts, but formulas; in figures, the row's length.
        {"gsms = '((((';", "gsms = ((((: not a formula"},
        {"expression = {};", "expression = [object Object]: not a formula"},
        // What the engine writes for a value that is none is no formula, alone or in one.
        {"expression = null;", "expression = null: not a formula"},
        {"gsms = -1 / 0;", "gsms = -Infinity: not a formula"},
        {"expression = '6000+' + undefined;", "expression = 6000+undefined: not a formula"},
        {"expression = '6000+2*500+150';",
         "cd = 7000, while expression = 6000+2*500+150 gives 7150: the row contradicts itself"},
        {"expression = '6000+2*499.6';", ""},
        // A part below 0 the sum hides.
        {"expression = '6000+2*700+-400';", "expression = 6000+2*700+-400: a part below 0"},
        {"expression = 'Lnz+2*500';", ""},
        // The figure's parameters: numbers the int of the figure holds.
        {"H = 1e15;", "H = 1000000000000000: out of range"},
        {"L = 'abc';", "L = abc: not a number"},
        // One below 1 is a figure the row cannot draw: its row is marked, not lost.
        {"H = -5;", ""},
        // The row with the project's unit weights (C25 3.856 kg/m, C22 2.98):
        // its weight to the decimals it is written with. 2 bars of C22, 24084
        // mm long, weigh 143.54064 kg.
        {"d = 22; GJSL = 2; cd = 24084; expression = '24084'; GJ_weight = 143.541;", ""},
        {"d = 22; GJSL = 2; cd = 24084; expression = '24084'; GJ_weight = 144;", ""},
        {"d = 22; GJSL = 2; cd = 24084; expression = '24084'; GJ_weight = 143.6;",
         "GJ_weight = 143.6: the row's 2 bars of C22, 24084 mm, weigh 143.54 kg"},
        {"d = 22; GJSL = 2; cd = 24084; expression = '24084'; GJ_weight = 143.54065;",
         "GJ_weight = 143.54065: the row's 2 bars of C22, 24084 mm, weigh 143.54064 kg"},
        {"GJSL = 1; GJ_weight = 26.992;", ""},
        {"GJSL = 1; GJ_weight = 30;", "GJ_weight = 30: the row's 1 bar of C25, 7000 mm, weighs 26.99 kg"},
        // Written with every digit a double has, the weight is held to the
        // margin for the arithmetic's last bits; the weight it should have is
        // said to that, not as 26.991999999999997.
        {"GJSL = 1; GJ_weight = 0.1 + 0.2;",
         "GJ_weight = 0.30000000000000004: the row's 1 bar of C25, 7000 mm, weighs 26.992 kg"},
        {"JB = 'Q';", "JB = Q: a grade the project's unit weights (specific_gravity) do not hold: its bars cannot "
                      "be weighed"},
        {"d = 23;", "d = 23: the project's unit weights (specific_gravity) have no bar C23: its bars cannot be "
                    "weighed"},
        {"d = 22;", "GJ_weight = 107.968: the row's 4 bars of C22, 7000 mm, weigh 83.44 kg"},
        // An error row (a count, length or weight not above 0) is saved as marked.
        {"GJ_weight = 0;", ""},
        {"JB = 'Q'; GJSL = 0.5;", ""},
        // A candidate that declines answers nothing; one that says neither is at fault.
        {"g_bSuccess = 0; cd = NaN;", ""},
        {"g_bSuccess = true;", "g_bSuccess = true: neither 0 nor 1"},
    };
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoil);
        ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\a.js", CString(kSound) + c.spoil));
        CParms in = BarInputs();
        CParms out = ResultOutputs();
        out.Add(L"g_bSuccess", L"1", L"", CParm::NUMBER);
        CCalcReport::Instance()->Reset();
        const int ran = engine->ExecuteScript(LoadMacroScripts(L"a.js", L"答案"), in, out, 0);
        const std::string fault = c.fault;
        EXPECT_EQ(fault.empty() ? 1 : 0, ran);
        if (fault.empty()) {
            EXPECT_EQ(0, CCalcReport::Instance()->GetFailedAnswerCount());
            continue;
        }
        const std::string said = "rule script 答案\\a.js set " + fault;
        EXPECT_EQ(said, engine->GetLastErrorInfo().ToUtf8());
        ASSERT_EQ(1u, CCalcReport::Instance()->GetFailedAnswerTexts().size());
        EXPECT_EQ(said, CCalcReport::Instance()->GetFailedAnswerTexts()[0].ToUtf8());
        EXPECT_EQ(CCalcReport::kShort, CCalcReport::Instance()->GetOutcome(true));
    }
}

// A number answered is judged as a figure is kept, to 3 decimals: one that is
// 0 so (the -2.8e-17 that "0.3-0.1-0.2" works out to) is 0 for the row made
// of it and every check after, while one that rounds below 0 is below 0.
TEST(RunAnswer, AnAnswerOf0AsAFigureIsKeptIs0ForTheRowAndTheChecksAfter)
{
    ASSERT_TRUE(HoldSoundFigureAndWeights());
    struct ZeroCase
    {
        const char* spoil;  // the last line
        const char* output; // the answer judged
        const char* fault;  // what the run is failed for; "" for none, the output then 0
        const char* expression = nullptr; // the row's formula then
    } cases[] = {
        // The length and its formula in figures, which stays as written.
        {"cd = 0.3-0.1-0.2; expression = '0.3-0.1-0.2'; GJ_weight = 0;", "cd", "", "0.3-0.1-0.2"},
        {"cd = -0.0004; expression = '0'; GJ_weight = 0;", "cd", ""},
        {"cd = -0.0005; expression = '0'; GJ_weight = 0;", "cd", "cd = -0.0005: below 0"},
        // A count, held whole: 0, not a fraction of a bar.
        {"GJSL = 0.3-0.1-0.2; GJ_weight = 0;", "GJSL", ""},
        {"jtgs = 0.3-0.1-0.2;", "jtgs", ""},
        // The weight, which the row's weight check reads as 0.
        {"GJSL = 0; GJ_weight = 0.3-0.1-0.2;", "GJ_weight", ""},
        {"GJSL = 0; GJ_weight = -0.001;", "GJ_weight", "GJ_weight = -0.001: below 0"},
    };
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.spoil);
        ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\zero.js", CString(kSound) + c.spoil));
        CParms in = BarInputs();
        CParms out = ResultOutputs();
        CCalcReport::Instance()->Reset();
        const int ran = engine->ExecuteScript(LoadMacroScripts(L"zero.js", L"答案"), in, out, 0);
        const std::string fault = c.fault;
        if (!fault.empty()) {
            EXPECT_EQ(0, ran);
            EXPECT_EQ("rule script 答案\\zero.js set " + fault, engine->GetLastErrorInfo().ToUtf8());
            continue;
        }
        EXPECT_EQ(1, ran) << engine->GetLastErrorInfo().ToUtf8();
        EXPECT_EQ(0, CCalcReport::Instance()->GetFailedAnswerCount());
        EXPECT_EQ("0", out.GetValue(CString(c.output)).ToUtf8());
        // The formula in figures a row records stays as written.
        if (c.expression) {
            EXPECT_EQ(c.expression, out.GetValue(L"expression").ToUtf8());
        }
    }
}

// A run of two scripts, the count handed on to the weight: what the first
// hands the second is judged as an answer, and named with the script that
// set it; what the second does not read, or reads of its own, is not.
TEST(RunAnswer, WhatOneScriptHandsOnToTheNextIsJudged)
{
    const std::string count = "GJSL = 4; layers = 1; unread = 5;\n";
    std::string weight = std::string("GJSL = GJSL * layers;\n") + kSound;
    weight.erase(weight.find("GJSL = 4; "), 10);
    const Case cases[] = {
        {"", ""},
        {"GJSL = 0;", ""},
        {"GJSL = null;", "rule script 答案\\count.js set GJSL = null: not a number"},
        {"GJSL = 'abc';", "rule script 答案\\count.js set GJSL = abc: not a number"},
        {"GJSL = -2;", "rule script 答案\\count.js set GJSL = -2: below 0"},
        {"layers = null;", "rule script 答案\\count.js set layers = null: no value"},
        {"layers = -Infinity;", "rule script 答案\\count.js set layers = -Infinity: no value"},
        // A value of the rule's own is its scripts' to judge, as the answer they make of it is.
        {"layers = -1;", "rule script 答案\\count.js|weight.js set GJSL = -4: below 0"},
        {"unread = null;", ""},
    };
    CMacroImpManager* engine = CMacroImpManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoil);
        ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\count.js", CString(count + c.spoil)));
        ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\weight.js", CString(weight)));
        CParms in = BarInputs();
        CParms out = ResultOutputs();
        CCalcReport::Instance()->Reset();
        const int ran = engine->ExecuteScript(LoadMacroScripts(L"count.js|weight.js", L"答案"), in, out, 0);
        const std::string fault = c.fault;
        EXPECT_EQ(fault.empty() ? 1 : 0, ran) << engine->GetLastErrorInfo().ToUtf8();
        if (fault.empty()) {
            EXPECT_EQ(0, CCalcReport::Instance()->GetFailedAnswerCount());
            continue;
        }
        EXPECT_EQ(fault, engine->GetLastErrorInfo().ToUtf8());
        ASSERT_EQ(1u, CCalcReport::Instance()->GetFailedAnswerTexts().size());
        EXPECT_EQ(fault, CCalcReport::Instance()->GetFailedAnswerTexts()[0].ToUtf8());
    }
    // The statement that records what is handed on moves no line a failed run is told in.
    ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\weight.js", L"\n\nGJSL = GJSL * nowhere;"));
    ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"答案\\count.js", L"GJSL = 4; layers = 1;"));
    CParms in = BarInputs();
    CParms out = ResultOutputs();
    EXPECT_EQ(0, engine->ExecuteScript(LoadMacroScripts(L"count.js|weight.js", L"答案"), in, out, 0));
    EXPECT_NE(-1, engine->GetLastErrorInfo().Find(L"; in line 4 of 答案\\count.js|weight.js"))
        << engine->GetLastErrorInfo().ToUtf8();
}

// An empty rule script says nothing of its bars: one the project lacks,
// except a candidate rule, for which it is one that does not apply.
TEST(RunAnswer, AnEmptyScriptIsLackingUnlessACandidateDeclines)
{
    EXPECT_NE(-1, LoadMacroScripts(L"empty.js", L"rules").Find(L"rule script not found: rules\\empty.js"));
    const std::vector<CString>& lacking = CAccessMacrosTable::Instance()->GetMissingKeys();
    EXPECT_NE(lacking.end(), std::find(lacking.begin(), lacking.end(), CString(L"rules\\empty.js")));
    EXPECT_EQ(CString(L"\r\n"), LoadMacroScripts(L"empty.js", L"rules", EmptyScript::kDeclines));
}

} // namespace
