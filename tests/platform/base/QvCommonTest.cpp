#include <gtest/gtest.h>
#include "support/ScratchFolder.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>
#include "platform/base/ScriptLexicon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/OsFile.h"

namespace {
std::vector<std::wstring> Pieces(const CStringArray& a)
{
    std::vector<std::wstring> v;
    for (const CString& s : a) v.push_back(s.str());
    return v;
}
} // namespace

TEST(QvCommonSplit, OneSeparatorKeepsEmptyPiecesAndAppends)
{
    struct { const wchar_t* text; const wchar_t* sep; int result; std::vector<std::wstring> pieces; } cases[] = {
        {L"a||b", L"|", 1, {L"a", L"", L"b"}},
        {L"a|", L"|", 1, {L"a", L""}},
        {L"|a", L"|", 1, {L"", L"a"}},
        {L"abc", L"|", 1, {L"abc"}},
        {L"", L"|", 0, {}},
        {L"x", L"}{", 1, {L"x"}},
        {L"1}{2}{", L"}{", 1, {L"1", L"2", L""}},
        {L"2**d", L"*", 1, {L"2", L"", L"d"}},
        {L"4C25+2C22/2C20", L"+", 1, {L"4C25", L"2C22/2C20"}},
        {L"3~5", L"~", 1, {L"3", L"5"}},
        {L"钢筋，箍筋", L"，", 1, {L"钢筋", L"箍筋"}},
        {L"abc", L"", 1, {L"abc"}},
    };
    for (auto& c : cases) {
        CStringArray out;
        EXPECT_EQ(qvcommon::Split(c.text, c.sep, out), c.result) << CString(c.text).ToUtf8();
        EXPECT_EQ(Pieces(out), c.pieces) << CString(c.text).ToUtf8();
    }
    CStringArray out;
    out.Add(L"kept");
    qvcommon::Split(L"a|b", L"|", out);
    EXPECT_EQ(Pieces(out), (std::vector<std::wstring>{L"kept", L"a", L"b"}));
}

TEST(QvCommonSplit, TwoSeparatorsPairEntries)
{
    struct { const wchar_t* text; int result; std::vector<std::wstring> first, second; } cases[] = {
        {L"250|1001;300|1002", 1, {L"250", L"300"}, {L"1001", L"1002"}},
        {L"250|1001", 1, {L"250"}, {L"1001"}},
        {L"250|1001;", 1, {L"250"}, {L"1001"}},          // trailing separator: no entry
        {L";;250|1001;;300|1002", 1, {L"250", L"300"}, {L"1001", L"1002"}},
        {L"", 1, {}, {}},                                 // no hanger bars is no error
        {L"|1001", 1, {L""}, {L"1001"}},
        {L"250", 0, {}, {}},                              // an entry without its id
        {L"250|1001;300", 0, {}, {}},
        {L"250|1001|7", 0, {}, {}},                       // three fields
    };
    for (auto& c : cases) {
        CStringArray first, second;
        first.Add(L"stale");
        EXPECT_EQ(qvcommon::Split(c.text, L";", L"|", first, second), c.result) << CString(c.text).ToUtf8();
        EXPECT_EQ(Pieces(first), c.first) << CString(c.text).ToUtf8();
        EXPECT_EQ(Pieces(second), c.second) << CString(c.text).ToUtf8();
    }
}

TEST(QvCommon, IsNumeric)
{
    for (const wchar_t* yes : {L"0", L"-0", L"0.5", L"-0.25", L"-0.5", L"12", L"12.", L"10.", L"12.5", L"5", L"1005.25"})
        EXPECT_EQ(qvcommon::IsNumeric(yes), 1) << CString(yes).ToUtf8();
    for (const wchar_t* no : {L"", L"-", L"0.", L"05", L"00", L".5", L"-.5", L"+5", L"1.2.3", L"0.5.", L"1e5", L" 5",
                              L"5 ", L"C25", L"0.5a", L"１"})
        EXPECT_EQ(qvcommon::IsNumeric(no), 0) << CString(no).ToUtf8();
    EXPECT_EQ(qvcommon::IsNumeric(nullptr), 0);
    EXPECT_EQ(qvcommon::IsNumeric(CString(L"42")), 1);
}

// The ends of the int range, in a number alone and among other text.
// A text that is a number reads as the number it is, in any form, the same
// as every other reading of it takes it; any other text is no number, and
// leaves the value as it was.
TEST(QvCommon, ReadDecimalReadsTheWholeNumber)
{
    struct { const wchar_t* text; bool number; double value; bool whole; } cases[] = {
        {L"1e-9", true, 1e-9, false},     {L"0.000000001", true, 1e-9, false}, {L" 9E-7\t", true, 9e-7, false},
        {L"-2.5e+3", true, -2500, false}, {L"12.", true, 12, false},           {L".5", true, 0.5, false},
        {L"1e999", true, HUGE_VAL, false}, {L"42", true, 42, true},            {L"-7", true, -7, true},
        {L"", false, 0, false},           {L"1e", false, 0, false},            {L"12abc", false, 0, false},
        {L"4E25@200", false, 0, false},   {L"NaN", false, 0, false},           {L"inf", false, 0, false},
        {L"0x10", false, 0, false},       {L"1,5", false, 0, false},           {L".", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        double value = -1;
        EXPECT_EQ(c.number, qvcommon::ReadDecimal(c.text, value));
        if (!c.number) {
            EXPECT_EQ(-1, value);
            continue;
        }
        EXPECT_DOUBLE_EQ(c.value, value);
        if (std::isfinite(value)) {
            EXPECT_DOUBLE_EQ(value, numbertext::Number(c.text));
            EXPECT_EQ(value >= INT_MAX ? INT_MAX : static_cast<int>(value), numbertext::Integer(c.text));
        }
        double whole = -1;
        EXPECT_EQ(c.whole, qvcommon::ReadDecimal(c.text, whole, true));
    }
}

// A number's one text: every form of a number gives the same text, which
// reads back as the same number; a text that is no number's whole gives none.
TEST(QvCommon, ANumberHasOneText)
{
    struct { const wchar_t* text; const wchar_t* one; } cases[] = {
        {L"1", L"1"},           {L"+1", L"1"},         {L"1.0", L"1"},       {L"1e0", L"1"},
        {L" 1 ", L"1"},         {L"01", L"1"},         {L"-0", L"0"},        {L"0.0", L"0"},
        {L"2e2", L"200"},       {L"+200.00", L"200"},  {L"2.50", L"2.5"},    {L"-5e-1", L"-0.5"},
        {L".5", L"0.5"},        {L"12.", L"12"},       {L"1e-7", L"1e-7"},   {L"0.0000001", L"1e-7"},
        {L"1e21", L"1e+21"},    {L"123456789012", L"123456789012"},
        {L"", nullptr},         {L"56*d", nullptr},    {L"2E22@200", nullptr}, {L"0x10", nullptr},
        {L"1e999", nullptr},    {L"NaN", nullptr},     {L"1,5", nullptr},    {L"+", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        std::wstring one = L"untouched";
        EXPECT_EQ(c.one != nullptr, numbertext::Canonical(c.text, one));
        EXPECT_EQ(c.one ? c.one : L"untouched", one);
        if (c.one) {
            EXPECT_DOUBLE_EQ(numbertext::Number(c.text), numbertext::Number(one.c_str()));
        }
    }
}

TEST(QvCommon, NumbersFitInt)
{
    for (const wchar_t* fits : {L"2147483647", L"-2147483648", L" 2147483647 ", L"2147483647.9", L"2.147483647e9",
                                L"0.12345678901", L"300*2147483647", L"300(2147483647)", L"-2147483648(250)",
                                L"Ln/3+0.99999999999", L"000000000002147483647", L"", L"C30", L"1e-20"})
        EXPECT_TRUE(qvcommon::NumbersFitInt(fits)) << CString(fits).ToUtf8();
    for (const wchar_t* beyond : {L"2147483648", L"-2147483649", L"3e9", L"-3e9", L"1e999", L"300*99999999999",
                                  L"2147483648*650", L"300(2147483648)", L"-2147483649(250)", L"Ln/3+2147483648",
                                  L"99999999999999999999999"})
        EXPECT_FALSE(qvcommon::NumbersFitInt(beyond)) << CString(beyond).ToUtf8();
}

// A settings formula that a rule script evaluates is plain arithmetic or nothing.
TEST(QvCommon, ArithmeticFormulasFromSettings)
{
    struct Case { const wchar_t* formula; bool arithmetic; };
    const Case cases[] = {
        {L"", true}, {L"  ", true}, {L"56*d", true}, {L"1.2*LaE + 5", true}, {L"-(B+H)*2/3", true},
        {L"2*(B+H)+2*LW", true}, {L"max(35*d, 300)", true}, {L"Math.max(35*d,300)+Math.floor(d/2)", true},
        {L"sqrt(2)*round(1.5e3)", true}, {L"ceil(abs(-d))", true}, {L"钢筋长度*2", true}, {L".5*d", true},
        {L"GJSL=777,56*d", false}, {L"[][\"constructor\"][\"constructor\"](\"GJSL=776\")()", false},
        {L"56*d;x()", false}, {L"56*d,1", false}, {L"d.constructor", false}, {L"Math.PI*d", true}, {L"Math.constructor", false},
        {L"Math", false}, {L"eval(DJ)", false}, {L"Function(\"x\")", false}, {L"'56'*d", false},
        {L"35d", false}, {L"1.2.3", false}, {L"(56*d", false}, {L"56*d)", false}, {L"d++", false},
        {L"d--1", false}, {L"d - -1", true}, {L"1e", false}, {L"max()", true}, {L"Math.random()*d", true}, {L"new Date()", false}, {L"this", false},
        {L"d % 2", false}, {L"d > 2", false}, {L"a ? b : c", false}, {L"max(1,)", false},
        // What the script engine writes for a value that is none names no value.
        {L"NaN", false}, {L"56*undefined", false}, {L"-Infinity", false}, {L"null", false}, {L"NaNd*2", true},
        // Nor does a number no reader of ours reads: other readers' words for one, an exponent
        // alone, one no double holds.
        {L"inf", false}, {L"-INF*d", false}, {L"2*nan", false}, {L"e5", false}, {L"E21+d", false}, {L"1e999*d", false},
        {L"e*d", true}, {L"e5x*d", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.arithmetic, qvcommon::IsArithmeticFormula(c.formula)) << CString(c.formula).ToUtf8();
    // Every member of the script engine's Math, as the runs have it, and no other.
    for (const wchar_t* f : scriptlex::kMathFunctions)
        EXPECT_TRUE(qvcommon::IsArithmeticFormula(L"Math." + CString(f) + L"(d,1)")) << CString(f).ToUtf8();
    for (const wchar_t* k : scriptlex::kMathConstants)
        EXPECT_TRUE(qvcommon::IsArithmeticFormula(L"2*Math." + CString(k) + L"*d")) << CString(k).ToUtf8();
    for (const wchar_t* other : {L"Math.foo(d)", L"Math.PIE*d", L"Math.toString(d)", L"Math.max"})
        EXPECT_FALSE(qvcommon::IsArithmeticFormula(other)) << CString(other).ToUtf8();
    // Any function a rule script may define is read where one may be called,
    // but none through which a text could become code.
    CStringArray names;
    EXPECT_TRUE(qvcommon::IsArithmeticFormula(L"ceilCount(Ln/3)+roundTo(d,3)", names, true));
    for (const wchar_t* code : {L"eval(DJ)", L"Function(d)", L"constructor(1)", L"require(1)", L"arguments"})
        EXPECT_FALSE(qvcommon::IsArithmeticFormula(code, names, true)) << CString(code).ToUtf8();
    // Deep nesting is refused rather than read down the stack.
    EXPECT_FALSE(qvcommon::IsArithmeticFormula(CString(std::wstring(100000, L'(') + L"1" + std::wstring(100000, L')'))));
}

// A formula as the engine reads it, the text a script is handed: each number
// as written, but where the script engine would read it otherwise ("070" is
// the octal 56 to it) in its one text; one number alone in its one text; a sign
// before a number left out, blanks left out, the rest as written; nothing for
// a text that is no formula.
TEST(QvCommon, FormulasInTheEnginesReading)
{
    struct Case { const wchar_t* formula; const wchar_t* reading; };   // null: no formula
    const Case cases[] = {
        {L"070*d", L"70*d"},           {L"+010*LW", L"10*LW"},         {L"2*(B+H)+ +010*LW", L"2*(B+H)+10*LW"},
        {L" 35 * d ", L"35*d"},        {L"5.6e1*d", L"5.6e1*d"},          {L"00.50*Ln", L"0.5*Ln"},
        {L"1e-7*d", L"1e-7*d"},        {L"d - -1", L"d- -1"},          {L"-(+B)", L"-(+B)"},
        {L"+ +1", L"1"},               {L"-0", L"0"},                  {L"-05", L"-5"},
        {L"Math.max(035*d, 0300)", L"Math.max(35*d,300)"},             {L"\x3000Ln/3", L"Ln/3"},
        {L"(500+10*8.0)", L"(500+10*8.0)"},                            {L"0.50*Ln+1.", L"0.50*Ln+1."},
        {L"", L""},                    {L"0x10", nullptr},             {L"inf*d", nullptr},
        {L"1e999*d", nullptr},         {L"35d", nullptr},              {L"56*d;x()", nullptr},
    };
    for (const Case& c : cases) {
        CString reading = L"untouched";
        EXPECT_EQ(c.reading != nullptr, qvcommon::ReadArithmeticFormula(c.formula, reading)) << CString(c.formula).ToUtf8();
        EXPECT_EQ(c.reading ? CString(c.reading) : CString(L"untouched"), reading) << CString(c.formula).ToUtf8();
    }
    // Calls of the rule scripts' own functions read where they may be made.
    CString reading;
    EXPECT_FALSE(qvcommon::ReadArithmeticFormula(L"ceilCount(Ln/010)+1", reading));
    EXPECT_TRUE(qvcommon::ReadArithmeticFormula(L"ceilCount(Ln/010)+1", reading, true));
    EXPECT_EQ(CString(L"ceilCount(Ln/10)+1"), reading);
}

// A row's formula as it describes its length, in figures or in words.
TEST(QvCommon, FormulasInWords)
{
    for (const wchar_t* formula : {L"", L"585+4800+585+150", L"590+sqrt(280^2+200^2)", L"承台长-2*保护层+2*10d",
                                   L"(净跨+低端max(5d,b/2)+高端max(5d,b/2))*斜度系数", L"2*(B+H)+2*11.9d", L"-x0.333", L"nullB+Infinity2"})
        EXPECT_TRUE(qvcommon::IsFormulaInWords(formula)) << CString(formula).ToUtf8();
    for (const wchar_t* none : {L"((((", L"[object Object]", L"1+", L"净跨 梁宽", L"max(5d,)", L"2*(3", L"f()", L"null",
                                L"undefined", L"NaN", L"-Infinity", L"+Infinity", L"585+undefined+150", L"2*(B+null)",
                                L"max(NaN,5d)"})
        EXPECT_FALSE(qvcommon::IsFormulaInWords(none)) << CString(none).ToUtf8();
    EXPECT_FALSE(qvcommon::IsFormulaInWords(CString(std::wstring(100000, L'(') + L"1" + std::wstring(100000, L')'))));
}

// A value goes in where its name stands whole: a letter (an ideograph the
// script engine takes in a name among them), a digit, "_" or "." beside it
// makes it part of another name. So the order of the names changes nothing.
TEST(QvCommon, AValueGoesInWhereItsNameStandsWhole)
{
    struct Case
    {
        const wchar_t* formula;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> values;
        const wchar_t* put;
    };
    const Case cases[] = {
        {L"L+H+H1", {{L"L", L"700"}, {L"H", L"150"}, {L"H1", L"50"}}, L"700+150+50"},
        {L"L+H+H1", {{L"H1", L"50"}, {L"H", L"150"}, {L"L", L"700"}}, L"700+150+50"},
        {L"1H+H_+H.x+x.H+H", {{L"H", L"5"}}, L"1H+H_+H.x+x.H+5"},
        {L"d*round(d)+dd", {{L"d", L"25"}}, L"25*round(25)+dd"},
        {L"层高+高*2+净高", {{L"高", L"3"}, {L"层高", L"2900"}}, L"2900+3*2+净高"},
        {L"(H)*2-H", {{L"H", L"5"}}, L"(5)*2-5"},
        {L"LaE(La)+La", {{L"LaE(La)", L"700"}, {L"La", L"600"}}, L"700+600"},
        {L"a+a", {{L"a", L"a+a"}}, L"a+a+a+a"},
        {L"H", {{L"", L"1"}}, L"H"},
    };
    for (const Case& c : cases) {
        CString formula(c.formula);
        for (const auto& v : c.values) qvcommon::ReplaceWholeName(formula, v.first, v.second);
        EXPECT_EQ(std::wstring(c.put), formula.str()) << c.formula;
    }
}

TEST(QvCommon, CalcArithmeticAndMalformedTexts)
{
    struct { const wchar_t* expr; double want; } cases[] = {
        {L"(3000-200/2*2)/200", 14.0},
        {L"35*25", 875.0},
        {L"2400/2-100", 1100.0},
        {L"3.6- -0.05", 3.65},
        {L"3.6-+0.05", 3.55},
        {L"-(2+3)*2", -10.0},
        {L"+5", 5.0},
        {L" 1.5 * ( 2 + 2 ) ", 6.0},
        {L"1e3/4", 250.0},
        {L"0.1+0.2", 0.3},
        {L"42", 42.0},
        {L"2*-3", -6.0},
        {L"-2*-3", 6.0},
        {L"5.", 5.0},
        // runs of signs where an operand is due read as one sign
        {L"- -3", 3.0}, {L"-+3", -3.0}, {L"2*- -3", 6.0}, {L"- -(2)", 2.0},
        {L"2- -3", 5.0}, {L"2- - -3", -1.0}, {L"(+-+4)*2", -8.0}, {L"1e-3*- -2", 0.002},
        // but two signs written together are a decrement to the script engine: no formula
        {L"--3", 0.0}, {L"2--3", 0.0}, {L"2*--3", 0.0}, {L"3.6--0.05", 0.0},
        // max( and min( calls, as in the non-connection formulas of columns
        {L"max(3000/6,600,500)", 600.0},
        {L"min(3000/6, 600)+100", 600.0},
        {L"max(2*(1+2),min(4,5))", 6.0}, {L"max(- -3,-+2)", 3.0},
        // malformed: 0, no exception
        {L"", 0.0}, {L"   ", 0.0}, {L"abc", 0.0}, {L"42*d", 0.0}, {L"2*(3", 0.0}, {L"2*3)", 0.0},
        {L"1 2", 0.0}, {L"sin(1)", 0.0}, {L"2^3", 0.0}, {L"_pi", 0.0}, {L"3,5", 0.0}, {L"2*", 0.0},
        {L"（2+3）", 0.0}, {L"e", 0.0}, {L"1>0", 0.0}, {L"Math.PI", 0.0},
        {L"max(1,2", 0.0}, {L"(1,2)", 0.0}, {L"max(1,(2,3))", 0.0}, {L"max 1", 0.0}, {L"Math.max(1,2)", 0.0},
        {L"sum(1,2)", 0.0}, {L"max()", 0.0},
        // not a finite number: 0
        {L"1/0", 0.0}, {L"0/0", 0.0}, {L"(3000-100*2)/0", 0.0}, {L"-1/0", 0.0}, {L"1e308*10", 0.0},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(qvcommon::Calc(c.expr), c.want, 1e-9) << CString(c.expr).ToUtf8();
        EXPECT_NEAR(qvcommon::CalcString(c.expr), c.want, 1e-9) << CString(c.expr).ToUtf8();
    }
    EXPECT_EQ(qvcommon::Calc(nullptr), 0.0);
    // The reused parser must not answer an earlier expression.
    EXPECT_EQ(qvcommon::Calc(L"2*3"), 6.0);
    EXPECT_EQ(qvcommon::Calc(L"2*3"), 6.0);
    EXPECT_EQ(qvcommon::Calc(L"2*"), 0.0);
    EXPECT_EQ(qvcommon::Calc(L"2*3"), 6.0);
    EXPECT_EQ(qvcommon::Calc(L"2*4"), 8.0);
}

// A call of max or min with an argument of no finite value has none, as
// the formula that holds it: never the other arguments' extreme.
TEST(QvCommon, NoFiniteValueInsideMaxOrMinIsNone)
{
    struct { const wchar_t* expr; qvcommon::Evaluation told; double value; } cases[] = {
        {L"max(2200,0/0)", qvcommon::Evaluation::NotFinite, 0},
        {L"min(2200,0/0)", qvcommon::Evaluation::NotFinite, 0},
        {L"max(0/0,2200)", qvcommon::Evaluation::NotFinite, 0},
        {L"min(2200,1/0)", qvcommon::Evaluation::NotFinite, 0},
        {L"max(2200,-1/0)", qvcommon::Evaluation::NotFinite, 0},
        {L"max(1,min(2,0/0))+1", qvcommon::Evaluation::NotFinite, 0},
        {L"max(2200,500,2900)", qvcommon::Evaluation::Value, 2900},
        {L"min(2200,500,2900)", qvcommon::Evaluation::Value, 500},
        {L"max(-3)", qvcommon::Evaluation::Value, -3},
    };
    for (auto& c : cases) {
        double value = 0;
        EXPECT_EQ(c.told, qvcommon::EvaluateTold(c.expr, value)) << CString(c.expr).ToUtf8();
        if (c.told == qvcommon::Evaluation::Value) {
            EXPECT_EQ(c.value, value) << CString(c.expr).ToUtf8();
        }
    }
}

TEST(QvCommon, NumbersToTexts)
{
    EXPECT_EQ(qvcommon::CompareDbl(0.0, 0.0), 0);
    EXPECT_EQ(qvcommon::CompareDbl(25.0, static_cast<double>(25.0f)), 0);
    EXPECT_EQ(qvcommon::CompareDbl(8.2, static_cast<double>(8.2f)), 0) << "a diameter read in single precision";
    EXPECT_EQ(qvcommon::CompareDbl(0.0, 1e-3), -1);
    EXPECT_EQ(qvcommon::CompareDbl(3000.0, 0.0), 1);
    EXPECT_EQ(qvcommon::CompareDbl(1.0, 1.05, 0.1), 0);

    struct { double v; int digits; double want; } near[] = {
        {2.0005, 3, 2.001}, {-2.0005, 3, -2.001}, {1.23449, 3, 1.234}, {2.5, 0, 3.0}, {0.0, 3, 0.0},
        {1.0 / 3, 3, 0.333}, {12345.6789, 2, 12345.68}, {1.005, 2, 1.01},
    };
    for (auto& c : near)
        EXPECT_DOUBLE_EQ(qvcommon::GetNear(c.v, c.digits), c.want) << c.v << " " << c.digits;

    struct { double v; int digits; const wchar_t* want; } simple[] = {
        {1.5707963267948966, 2, L"1.57"}, {2.0, 2, L"2"}, {0.5, 2, L"0.5"}, {3.14159, 0, L"3"},
        {-0.001, 2, L"0"}, {4.7123889803846897, 2, L"4.71"}, {0.105, 2, L"0.11"}, {-1.25, 1, L"-1.3"},
    };
    for (auto& c : simple)
        EXPECT_EQ(qvcommon::SimpleStr(c.v, c.digits), c.want) << c.v;

    struct { double v; const wchar_t* want; } cstr[] = {
        {3.141592653589793, L"3.14159265358979"}, {0.5, L"0.5"}, {12.0, L"12"}, {-2.25, L"-2.25"},
        {0.0, L"0"}, {-0.0, L"0"}, {0.1 + 0.2, L"0.3"}, {1e-7, L"0.0000001"}, {1.5e20, L"150000000000000000000"},
        {123456789012345678.0, L"123456789012346000"}, {NAN, L"0"}, {INFINITY, L"0"},
    };
    for (auto& c : cstr)
        EXPECT_EQ(qvcommon::CStr(c.v), c.want) << c.v;
}

TEST(QvCommon, AppendFileContentIsAPlainAppend)
{
    tavrintest::ScratchFolder scratch("tavrin-base");
    const std::string dir = scratch.str();
    const CString path = CString(dir) + L"\\error_analyse.log";
    EXPECT_EQ(qvcommon::AppendFileContent(path, L"\r\n第0跨，吊筋格式不正确"), 1);
    ASSERT_EQ(OsFile::SetReadOnly(path, 1), 1);
    EXPECT_EQ(qvcommon::AppendFileContent(path, L"\r\ndj2输出格式不对!"), 1);
    std::string bytes;
    ASSERT_EQ(OsFile::ReadAll(CString(dir + "/error_analyse.log"), bytes), 1);
    EXPECT_EQ(CString(bytes), L"\r\n第0跨，吊筋格式不正确\r\ndj2输出格式不对!");
    EXPECT_EQ(qvcommon::AppendFileContent(CString(dir) + L"\\no\\such.log", L"x"), 0);
    EXPECT_EQ(qvcommon::AppendFileContent(nullptr, L"x"), 0);
}
