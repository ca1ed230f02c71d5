// The values of beam fields and of the project's anchorage settings as the
// beam reads them: the form a rule takes is the form its reader can use.
#include <gtest/gtest.h>

#include "frame/CFieldCheck.h"

namespace {

using R = CFieldCheck;

TEST(BeamFieldRules, ValuesReadAsTheBeamReadsThem)
{
    struct Case { int type; R::Source source; const wchar_t* field; const wchar_t* value; bool readable; };
    const Case cases[] = {
        // Sections: the span takes the first "b*h" it finds.
        {111, R::kInput, L"JM", L"300*650", true},       {111, R::kInput, L"JM", L"300*650/500", true},
        {111, R::kInput, L"JM", L"300.5*650", false},    {111, R::kInput, L"JM", L"300 * 650", false},
        {111, R::kInput, L"JM", L"300*650/ 500", false},
        // Support parts: a cantilever length only with its digits alone in the parentheses.
        {111, R::kInput, L"A1", L"(1200)", true},        {111, R::kInput, L"A4", L"()", true},
        {111, R::kInput, L"A1", L"300(1200)", true},     {111, R::kInput, L"A1", L"( 1200 )", false},
        // A reach onto a pile cap may be negative; a pile cap's width only matters on pile caps.
        {144, R::kInput, L"zzctjl", L"-1", true},        {144, R::kInput, L"yzctjl", L"NaN", false},
        // Anchorage settings: a formula of d alone, in the runs' grammar (a
        // call no run has is named where it is worked out).
        {111, R::kParameter, L"MG3", L"40*d", true},     {211, R::kParameter, L"MGB3", L"max(40*d,(300+d)*1.5)", true},
        {111, R::kParameter, L"MG3", L"", true},         {111, R::kParameter, L"MG3", L"ceilCount(40*d)", true},
        {111, R::kParameter, L"MG3", L"Math.max(40*d,300)", true}, {411, R::kParameter, L"MG1", L"LaE", false},
        {111, R::kParameter, L"MG3", L"40d", false},     {111, R::kParameter, L"MG3", L"Math.foo(40*d)", false},
        {111, R::kParameter, L"MG3", L"eval(40*d)", false},
        // Read by the one formula reader: two signs together are a decrement to the engine.
        {111, R::kParameter, L"MG3", L"40*d--1", false}, {111, R::kParameter, L"MG3", L"40*d- -1", true},
        {111, R::kParameter, L"MG3", L"4e1*d", true},    {111, R::kParameter, L"MG3", L"Math.PI*d", true},
        // Extension lengths the beam evaluates: its anchorage, height and span names.
        {111, R::kParameter, L"srcd1", L"LaE(La)+Ln/4", true}, {134, R::kParameter, L"srcd3", L"max(Ln/3,Lo/4)", true},
        {121, R::kParameter, L"clsrcd1", L"Ln/3+5*d", false}, {111, R::kParameter, L"srcd1", L"Ln/3+5*d", false},
        {132, R::kParameter, L"jcsrcd1", L"MGZ+Hc-(Hb)", true}, {132, R::kParameter, L"jcsrcd2", L"Ln/(3", false},
        // ... where its scripts read it too, no anchorage name but MGZ.
        {131, R::kParameter, L"jcsrcd1", L"LaE(La)+Ln/3", false}, {131, R::kParameter, L"jcsrcd1", L"MGZ+Ln/3", true},
        {131, R::kParameter, L"jcsrcd2", L"LaE(La)+Ln/3", true},
        // The wizard's folded beams hand their extensions to their scripts as they are.
        {114, R::kParameter, L"srcd1", L"Ln/3+5*d", true},
        // Covers and the stock length: left out, empty or 0 is 0.
        {131, R::kParameter, L"bhc", L"0", true},         {111, R::kParameter, L"d_length", L"", true},
        {111, R::kParameter, L"bhc", L"-20", false},
        // A section shape: a code, "|" and its parameters, which may be none.
        {111, R::kInput, L"jmlxnr", L"001|", true},      {111, R::kInput, L"jmlxnr", L"001", false},
    };
    for (const Case& c : cases) {
        const R::Rule* rule = R::Find(c.type, c.source, c.field);
        ASSERT_NE(nullptr, rule) << c.type << " " << CString(c.field).ToUtf8();
        EXPECT_EQ(c.readable, R::Problem(rule->kind, c.value, rule->detail, rule->emptyMeans).IsEmpty())
            << c.type << " " << CString(c.field).ToUtf8() << " = " << CString(c.value).ToUtf8();
    }
    // Read by each kind's own notation check, which names what it cannot read.
    for (const wchar_t* field : {L"SBZZZGJ", L"SBKZGJ", L"XBGJ", L"KJ", L"CMYJ", L"cljj2", L"jygj"})
        EXPECT_EQ(nullptr, R::Find(111, R::kInput, field)) << CString(field).ToUtf8();
    EXPECT_EQ(nullptr, R::Find(131, R::kParameter, L"xbtcj"));
}

} // namespace
