// Parameters a later one of their name shadows, left out of a list when no
// script run can tell (CParms::DropShadowed), and the calls a declaration may
// make without effect (tavrin::FindQuietCalls).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "macro/QuietCalls.h"
#include "platform/base/CParms.h"
#include "tavrin/CMacroImplement.h"

namespace {

// "name=value name=value ..." of a list.
std::string Names(const CParms& list)
{
    std::string out;
    for (const CParm* p : list)
        out += (out.empty() ? "" : " ") + p->GetParmName().ToUtf8() + "=" + p->GetParmValue().ToUtf8();
    return out;
}

// A list from "name=value" pieces, all numbers (expressions included).
CParms List(std::initializer_list<const wchar_t*> pieces)
{
    CParms list;
    for (const wchar_t* piece : pieces) {
        const CString p(piece);
        const int at = p.Find(L'=');
        list.Add(p.Left(at), p.Mid(at + 1), CString(), CParm::NUMBER);
    }
    return list;
}

CQuietCalls XsQuiet()
{
    CQuietCalls calls;
    calls.quiet = {L"xs3", L"Number", L"Math.max"};
    calls.reliedOn = {L"xs3", L"Number", L"Math"};
    return calls;
}

TEST(DropShadowed, WhatGoesAndWhatStays)
{
    struct Case
    {
        const char* name;
        CParms list;
        const char* left;
    } cases[] = {
        {"shadowed literals go; the last two of a name stay", List({L"a=1", L"b=2", L"a=3", L"b=4", L"a=5", L"b=6"}),
         "a=3 b=4 a=5 b=6"},
        {"a declaration reading the name keeps the one before it",
         List({L"a=1", L"c=a*2", L"a=3", L"c=c+a", L"a=5", L"c=c+a"}), "a=1 c=a*2 a=3 c=c+a a=5 c=c+a"},
        {"a quiet call reads nothing and goes like a literal",
         List({L"a=1", L"x=xs3(1)", L"a=2", L"x=Math.max(2,a)", L"a=3", L"x=xs3(3)"}),
         "a=2 x=Math.max(2,a) a=3 x=xs3(3)"},
        {"a call that is not quiet may read anything before it",
         List({L"a=1", L"x=peek(1)", L"a=2", L"x=peek(2)", L"a=3", L"x=peek(3)"}),
         "a=1 x=peek(1) a=2 x=peek(2) a=3 x=peek(3)"},
        {"the later one calling what is not quiet may read the name itself",
         List({L"a=1", L"a=peek(2)", L"a=peek(3)", L"a=4"}), "a=1 a=peek(2) a=peek(3) a=4"},
        {"the last of a name may yet change into a reader: what it stands between stays",
         List({L"a=1", L"u=7", L"a=2", L"a=3"}), "a=1 u=7 a=2 a=3"},
        {"an expression reading a name declared nowhere fails: it stays",
         List({L"x=q+1", L"x=2", L"x=3", L"x=4"}), "x=q+1 x=3 x=4"},
        {"DJ stays whole", List({L"DJ=1", L"DJ=2", L"DJ=3"}), "DJ=1 DJ=2 DJ=3"},
        {"one whose later one is declared away from its place stays: m reads it while that waits for s",
         List({L"n=1", L"n=s+1", L"m=n*2", L"s=5", L"n=9"}), "n=1 n=s+1 m=n*2 s=5 n=9"},
        {"a list declaring what quiet calls rely on makes them calls like any other",
         List({L"Number=1", L"a=1", L"x=xs3(1)", L"a=2", L"x=xs3(2)", L"a=3", L"x=xs3(3)"}),
         "Number=1 a=1 x=xs3(1) a=2 x=xs3(2) a=3 x=xs3(3)"},
    };
    for (Case& c : cases) {
        const std::string before = Names(c.list);
        const int count = c.list.GetCount();
        const int dropped = c.list.DropShadowed(XsQuiet());
        const std::string after = Names(c.list);
        EXPECT_EQ(c.left, after) << c.name;
        EXPECT_EQ(count - c.list.GetCount(), dropped) << c.name;
        // Lookups still find the last of each name.
        EXPECT_EQ(before.substr(before.rfind(' ') + 1), after.substr(after.rfind(' ') + 1)) << c.name;
    }
}

// The way the irregular analyses use one list: every bar group adds its
// values, a template is merged in by name, a value is set by name, and a
// script runs on it. The run on the list with what is shadowed left out sees
// every variable as the run on the whole list does, while the list stays short.
TEST(DropShadowed, EveryRunSeesWhatItSaw)
{
    const wchar_t* prelude = L"function xs3(v) { return Number(v); }\r\n"
                             L"function peek(v) { return v + seen; }\r\n";
    CMacroImplement engine;
    engine.AddShareScript(prelude);
    const CQuietCalls quiet = tavrin::FindQuietCalls(prelude, {});
    ASSERT_EQ(1u, quiet.quiet.count(L"xs3"));
    ASSERT_EQ(0u, quiet.quiet.count(L"peek"));

    CParms templ;
    templ.Add(L"seen", L"5", CString(), CParm::NUMBER);
    templ.Add(L"GJSL", L"0", CString(), CParm::NUMBER);
    templ.Add(L"k", L"zz*2", CString(), CParm::NUMBER); // reads the first group's zz where it stands
    templ.Add(L"side", L"Math.max(zz,10)", CString(), CParm::NUMBER);
    // Names what each group adds after it: declared after the last of them.
    templ.Add(L"ahead", L"twice-zz", CString(), CParm::NUMBER);
    CParms whole, kept;
    int keptAt30 = 0;
    auto run = [&](const CParms& list) {
        CParms out;
        for (const wchar_t* n : {L"zz", L"len", L"twice", L"name", L"k", L"side", L"seen", L"GJSL", L"look", L"once", L"sum", L"ahead", L"pre"})
            if (list.GetParm(n)) out.Add(n, L"");
        CParms in(list);
        EXPECT_EQ(1, engine.ExecuteScript(L"g_bSuccess = 1;", in, out, 0)) << engine.GetLastErrorInfo().ToUtf8();
        return Names(out);
    };
    for (int r = 1; r <= 40; ++r) {
        for (CParms* list : {&whole, &kept}) {
            list->Add(L"zz", IntToCString(r), CString(), CParm::NUMBER);
            list->Add(L"len", L"xs3(" + IntToCString(3600 + r) + L")", CString(), CParm::NUMBER);
            list->Append(templ);
            // Names a value the group adds after it: the first group's is
            // declared after it, the others read the group's before.
            list->Add(L"pre", L"post+zz", CString(), CParm::NUMBER);
            list->Add(L"twice", L"len*2+zz", CString(), CParm::NUMBER);
            list->Add(L"name", L"行" + IntToCString(r), CString(), CParm::TEXT);
            list->Add(L"post", IntToCString(7 * r), CString(), CParm::NUMBER);
            // A call that is not quiet in one group keeps what precedes it.
            list->Add(L"look", r == 20 ? L"peek(zz)" : L"0", CString(), CParm::NUMBER);
            if (r == 3) list->Add(L"once", L"twice+1", CString(), CParm::NUMBER);
            // A running sum reads the group's zz and the sum before it.
            if (r >= 5 && r <= 8) list->Add(L"sum", r == 5 ? L"zz" : L"sum+zz", CString(), CParm::NUMBER);
            list->SetValue(L"GJSL", IntToCString(r * 3));
        }
        kept.DropShadowed(quiet);
        const std::string seen = run(kept);
        EXPECT_EQ(run(whole), seen) << "group " << r;
        EXPECT_NE(std::string::npos, seen.find("ahead=" + std::to_string(2 * (3600 + r)))) << seen;
        EXPECT_NE(std::string::npos, seen.find("pre=" + std::to_string(7 * std::max(r - 1, 1) + r))) << seen;
        if (r == 30) keptAt30 = kept.GetCount();
    }
    EXPECT_EQ(40 * 7 + 5 + 1 + 4, whole.GetCount());
    // Past the groups that keep what precedes them, a group adds as many as it leaves out.
    EXPECT_EQ(keptAt30, kept.GetCount());
    EXPECT_LT(kept.GetCount(), 60);
}

TEST(QuietCalls, WhichFunctionsAreQuiet)
{
    struct Case
    {
        const char* name;
        const wchar_t* prelude;
        std::vector<CString> rules;
        std::vector<const wchar_t*> quiet, notQuiet;
    } cases[] = {
        {"a conversion of its argument", L"function xs3(v) { return Number(v); }", {}, {L"xs3", L"Number", L"Math.max"},
         {L"Math.random", L"peek"}},
        {"through another quiet one, without a semicolon",
         L"function xs3(v) { return Number(v); }\nfunction twice(a, b) { return xs3(a) * 2 + Math.min(a, b) }", {},
         {L"twice", L"xs3"}, {}},
        {"reading a global", L"function f(v) { return v + g; }\nvar g = 1;", {}, {}, {L"f"}},
        {"more than a return", L"function f(v) { g = v; return v; }", {}, {}, {L"f"}},
        {"a return that ends its line", L"function f(v) { return\n v; }", {}, {}, {L"f"}},
        {"calling itself", L"function f(v) { return v > 0 ? f(v - 1) : 0; }", {}, {}, {L"f"}},
        {"calling one that is not quiet", L"function f(v) { return g(v); }\nfunction g(v) { return v + h; }", {}, {},
         {L"f", L"g"}},
        {"a parameter named as a built-in", L"function f(Number) { return Number(1); }", {}, {L"Number"}, {L"f"}},
        {"eval", L"function f(DJ) { return eval(DJ); }", {}, {}, {L"f"}},
        {"declared again in another form", L"function f(v) { return v; }\nfunction f(v) { var w = v; return w; }", {},
         {}, {L"f"}},
        {"given a value after", L"function f(v) { return v; }\nvar f = 1;", {}, {}, {L"f"}},
        {"the prelude declaring a built-in", L"function xs3(v) { return Number(v); }\nfunction Number(v) { return 1; }",
         {}, {}, {L"xs3", L"Number"}},
        {"a rule declaring the function", L"function xs3(v) { return Number(v); }",
         {L"var a = 1;", L"GJSL = 2;\nfunction xs3(v) { return 0; }"}, {L"Number"}, {L"xs3"}},
        {"a rule declaring Math", L"function f(v) { return Math.max(v, 1); }", {L"function Math() {}"}, {L"Number"},
         {L"f", L"Math.max"}},
        {"a rule whose function names cannot be read", L"function xs3(v) { return Number(v); }",
         {L"function /* x */ g() {}"}, {}, {L"xs3", L"Number", L"Math.max"}},
        {"a prelude running code of its own", L"function xs3(v) { return Number(v); }\nMath.max = xs3;", {}, {},
         {L"xs3", L"Number", L"Math.max"}},
    };
    for (const Case& c : cases) {
        const CQuietCalls calls = tavrin::FindQuietCalls(c.prelude, c.rules);
        for (const wchar_t* q : c.quiet) {
            EXPECT_EQ(1u, calls.quiet.count(q)) << c.name << ": " << CString(q).ToUtf8();
            const std::wstring name(q);
            EXPECT_EQ(1u, calls.reliedOn.count(name.substr(0, name.find(L'.')))) << c.name;
        }
        for (const wchar_t* q : c.notQuiet) EXPECT_EQ(0u, calls.quiet.count(q)) << c.name << ": " << CString(q).ToUtf8();
    }
}

} // namespace
