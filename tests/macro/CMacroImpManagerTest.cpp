#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "MacroTestSupport.h"
#include "macro/CMacroImpManager.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CMacroImplement.h"

using namespace macrotest;

namespace {

CString Prelude()
{
    CString p;
    for (const char* name : { "L.js", "Lw.js", "gjgs.js", "xs.js" })
        p += ReadFixture(std::string("平法宏/") + name) + L"\r\n" + L"\r\n";
    return p + L"\r\nfunction  get_dj()  { return DJ; }\r\n" + L"\r\nfunction get_GJBZ()  { return GJBZ; }\r\n" +
           L"\r\nfunction get_MGZ()  { return MGZ; }\r\n";
}

TEST(MacroImpManager, LoadsListedScriptsWithTheJointRewrite)
{
    EXPECT_EQ(ReadFixture("测试/b.js") + L"\r\n", LoadMacroScripts(L"a.js||b.js", L"测试"));
    EXPECT_EQ(CString(), LoadMacroScripts(L"", L"测试"));
    // In order; the later one begun, on its first line, by the statement that
    // records what it reads of the earlier (d, not cd, which it sets first).
    const CString first = ReadFixture("rules/gj.js") + L"\r\n", second = ReadFixture("rules/lap_zero.js") + L"\r\n";
    const CString joined = LoadMacroScripts(L"gj.js|lap_zero.js", L"rules");
    ASSERT_GT(joined.GetLength(), first.GetLength() + second.GetLength());
    EXPECT_EQ(first, joined.Left(first.GetLength()));
    EXPECT_EQ(second, joined.Right(second.GetLength()));
    const CString statement = joined.Mid(first.GetLength(), joined.GetLength() - first.GetLength() - second.GetLength());
    EXPECT_NE(-1, statement.Find(L"\"d\" in this")) << statement.ToUtf8();
    EXPECT_EQ(-1, statement.Find(L"\"cd\" in this")) << statement.ToUtf8();
    EXPECT_EQ(-1, statement.FindOneOf(L"\r\n")) << statement.ToUtf8();

    CString zj = LoadMacroScripts(L"zj.js", L"rules");
    EXPECT_EQ(-1, zj.Find(L"jtgs=0"));
    EXPECT_NE(-1, zj.Find(L"jtgs=Math.floor(cd/(d_length*1000));"));
}

// A loaded text is kept between runs, but never outlives what it was made from:
// each step changes the store one way and the next load must show it.
TEST(MacroImpManager, LoadedTextFollowsTheStore)
{
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    const CString missing = LoadMacroScripts(L"k.js", L"留存");
    EXPECT_NE(-1, missing.Find(L"rule script not found: 留存\\k.js"));
    EXPECT_EQ(missing, LoadMacroScripts(L"k.js", L"留存"));
    const struct
    {
        const char* step;
        std::function<void()> change;
        const wchar_t* text;
    } steps[] = {
        { "stored", [&] { ASSERT_TRUE(store->SetMacroContent(L"留存\\k.js", L"a=1;")); }, L"a=1;\r\n" },
        { "stored again", [&] { ASSERT_TRUE(store->SetMacroContent(L"留存\\K.JS", L"jtgs=0;")); },
          L"jtgs=Math.floor(cd/(d_length*1000));\r\n" },
        { "changed by SQL",
          [] { ASSERT_TRUE(CProjectDatabase::Instance()->Exec(L"UPDATE macro SET content = 'a=3;' WHERE key = '留存\\k.js'")); },
          L"a=3;\r\n" },
    };
    for (const auto& s : steps) {
        s.change();
        store = CAccessMacrosTable::Instance();
        EXPECT_EQ(CString(s.text).ToUtf8(), LoadMacroScripts(L"k.js", L"留存").ToUtf8()) << s.step;
        EXPECT_EQ(CString(s.text).ToUtf8(), LoadMacroScripts(L"k.js", L"留存").ToUtf8()) << s.step << ", kept";
    }
    // A store made anew lists the scripts it lacks again: a kept text must not skip asking.
    LoadMacroScripts(L"无.js", L"留存");
    CAccessMacrosTable::Release();
    store = CAccessMacrosTable::Instance();
    EXPECT_NE(-1, LoadMacroScripts(L"无.js", L"留存").Find(L"rule script not found: 留存\\无.js"));
    const std::vector<CString>& lacking = store->GetMissingKeys();
    EXPECT_NE(lacking.end(), std::find(lacking.begin(), lacking.end(), CString(L"留存\\无.js")));
    // Two lists that only their folders tell apart.
    ASSERT_TRUE(store->SetMacroContent(L"留存\\d.js", L"x=1;"));
    ASSERT_TRUE(store->SetMacroContent(L"留存\\b\\d.js", L"x=2;"));
    ASSERT_TRUE(store->SetMacroContent(L"留存\\b\\c.js", L"c=0;"));
    EXPECT_EQ("c=0;\r\nx=1;\r\n", LoadMacroScripts(L"b\\c.js|d.js", L"留存").ToUtf8());
    EXPECT_EQ("c=0;\r\nx=2;\r\n", LoadMacroScripts(L"c.js|d.js", L"留存\\b").ToUtf8());
}

// A list naming only scripts the project lacks is a failed run with the folder
// and list, not an empty rule that succeeds; a missing name beside one that
// exists lets the run go on, and is told to the component's report every time
// the list runs, kept or not.
TEST(MacroImpManager, ListOfMissingScriptsFailsItsRun)
{
    struct Case {
        const wchar_t* names;
        const wchar_t* folder;
        const char* error;    // null: the run succeeds
        const char* lacking;  // what the report then says of the scripts the project lacks, or null
    } cases[] = {
        {L"a.js|c.js", L"测试", "rule script not found: 测试\\a.js|c.js", nullptr},
        {L"b.js", L"nofolder", "rule script not found: nofolder\\b.js", nullptr},
        {L"zj.js|none.js", L"rules", nullptr, "1 rule script the project lacks: rules\\none.js"},
        {L"zj.js|none.js", L"rules", nullptr, "1 rule script the project lacks: rules\\none.js"},
        {L"zj.js", L"rules", nullptr, nullptr},
    };
    CMacroImpManager* m = CMacroImpManager::Instance();
    CCalcReport* report = CCalcReport::Instance();
    for (const Case& c : cases) {
        report->Reset();
        CParms in = BarInputs();
        CParms out = ResultOutputs();
        const int ok = m->ExecuteScript(LoadMacroScripts(c.names, c.folder), in, out, 0);
        if (c.error) {
            EXPECT_EQ(0, ok) << c.error;
            EXPECT_EQ(c.error, m->GetLastErrorInfo().ToUtf8());
        } else {
            EXPECT_EQ(1, ok) << m->GetLastErrorInfo().ToUtf8();
        }
        const std::vector<CString> said = report->Describe();
        const bool lacking = std::any_of(said.begin(), said.end(), [&](const CString& line) {
            return c.lacking && line.ToUtf8() == c.lacking;
        });
        EXPECT_EQ(c.lacking != nullptr, lacking) << (said.empty() ? std::string() : said[0].ToUtf8());
        EXPECT_EQ(c.lacking || c.error ? CCalcReport::kShort : CCalcReport::kWhole, report->GetOutcome(ok == 1));
    }
    report->Reset();
    // The failing text fails on any engine, and no list text can become code.
    CMacroImplement engine;
    EXPECT_EQ(0, engine.ExecuteScript(LoadMacroScripts(L"x\");\r\nok=1;//", L"f")));
    EXPECT_NE(-1, engine.GetLastErrorInfo().Find(L"rule script not found: f\\x\"); ok=1;//")) << engine.GetLastErrorInfo().ToUtf8();
    EXPECT_EQ(0, engine.ExecuteScript(L"// a comment first\r\n" + LoadMacroScripts(L"x.js", L"f")));
    EXPECT_NE(-1, engine.GetLastErrorInfo().Find(L"rule script not found: f\\x.js"));
}

TEST(MacroImpManager, PreludeIsTheFourScriptsAndTheAccessors)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    EXPECT_EQ(m, CMacroImpManager::Instance());
    EXPECT_EQ(Prelude(), m->GetShareScript());
    EXPECT_EQ(CString(L"\r\n") + Prelude(), m->GetMacroImplement()->GetShareScript());
    EXPECT_EQ(m->GetMacroImplement(), m->GetMacroImplement());
}

// The prelude is the project's as the store holds it now: an edited shared
// script is run from then on, and one the project lacks adds nothing (a rule
// that calls into it fails its run, which is told).
TEST(MacroImpManager, PreludeFollowsTheStore)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    const CString xs = ReadFixture("平法宏/xs.js");
    ASSERT_TRUE(store->SetMacroContent(L"平法宏\\xs.js", xs + L"\r\nvar edited = 1;"));
    EXPECT_NE(-1, m->GetMacroImplement()->GetShareScript().Find(L"var edited = 1;"));

    ASSERT_TRUE(CProjectDatabase::Instance()->Exec(L"DELETE FROM macro WHERE key = '平法宏\\xs.js'"));
    CCalcReport* report = CCalcReport::Instance();
    report->Reset();
    CParms in = BarInputs();
    CParms out;
    out.Add(L"ok", L"0");
    EXPECT_EQ(1, m->ExecuteScript(L"ok = 1;", in, out, 0)) << m->GetLastErrorInfo().ToUtf8();
    EXPECT_EQ(-1, m->GetMacroImplement()->GetShareScript().Find(L"var edited = 1;"));
    EXPECT_EQ(0, m->ExecuteScript(L"ok = zl(2, 1000, 10);", in, out, 0));
    EXPECT_EQ(CCalcReport::kShort, report->GetOutcome(true));

    ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(L"平法宏\\xs.js", xs));
    report->Reset();
    ASSERT_EQ(1, m->ExecuteScript(L"ok = zl(2, 1000, 10);", in, out, 0)) << m->GetLastErrorInfo().ToUtf8();
    EXPECT_EQ(CCalcReport::kWhole, report->GetOutcome(true));
    EXPECT_EQ(CString(L"\r\n") + Prelude(), m->GetMacroImplement()->GetShareScript());
}

TEST(MacroImpManager, CorrectsLapAndJointCount)
{
    struct Case
    {
        const wchar_t* dj;
        const wchar_t* jtgs;
        const wchar_t* jtgs1;   // null: no such output
        const wchar_t* djAfter;
        const wchar_t* jtgsAfter;   // what a lookup of "jtgs" finds afterwards
        int count;                  // parameters afterwards
    } cases[] = {
        { L"0*35*d", L"0", L"1", L"0", L"0", 3 },
        { L"2*35*d", L"0", L"1", L"2*35*d", L"3", 4 },
        { L"2*35*d", L"1", L"1", L"2*35*d", L"1", 3 },
        { L"2*35*d", L"0", nullptr, L"2*35*d", L"2", 3 },
        { L"2*35*d", L"0", L"x", L"2*35*d", L"2", 4 },
        { L"35", L"0", L"1", L"0", L"0", 3 },
        { L"2*35", L"0", L"1", L"2*35", L"0", 3 },
        { L"", L"0", L"1", L"0", L"0", 3 },
        { L"2**d", L"0", L"1", L"2**d", L"3", 4 },
    };
    CMacroImpManager* m = CMacroImpManager::Instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(CString(k.dj).ToUtf8() + " jtgs " + CString(k.jtgs).ToUtf8());
        CParms out;
        out.Add(L"DJ", k.dj, L"搭接", CParm::TEXT);
        out.Add(L"jtgs", k.jtgs, L"接头个数", CParm::NUMBER);
        if (k.jtgs1)
            out.Add(L"jtgs1", k.jtgs1, L"接头个数", CParm::NUMBER);
        m->CheckDJ(out);
        m->CalcJtgs(out);
        EXPECT_EQ(CString(k.djAfter), out.GetValue(L"DJ"));
        EXPECT_EQ(CString(k.jtgsAfter), out.GetValue(L"jtgs"));
        EXPECT_EQ(k.count, out.GetCount());
        if (out.GetCount() > (k.jtgs1 ? 3 : 2)) {
            CParm* added = out.GetAt(out.GetCount() - 1);
            EXPECT_EQ(CString(L"接头个数"), added->GetCaption());
            EXPECT_EQ(CParm::NUMBER, added->GetType());
        }
    }
    CParms noDj;
    noDj.Add(L"jtgs", L"0");
    m->CheckDJ(noDj);
    m->CalcJtgs(noDj);
    EXPECT_EQ(1, noDj.GetCount());
    // What it read that is no number was noted, as a calculation's would be:
    // left standing, it would stop the runs of the tests after it.
    numbertext::TakeUnread();
}

TEST(MacroImpManager, RunsRuleScriptsOnTheSharedEngine)
{
    for (CScriptControl::RunMode mode : { CScriptControl::FastPath, CScriptControl::WholeText }) {
        ModeGuard guard(mode);
        CMacroImpManager* m = CMacroImpManager::Instance();
        CParms in = BarInputs();
        CParms out = ResultOutputs();
        ASSERT_EQ(1, m->ExecuteScript(LoadMacroScripts(L"zj.js", L"rules"), in, out, 0)) << m->GetLastErrorInfo().ToUtf8();
        // La(25, C, 2) = ceil(25 * round(35 * 1.15)) = 1000; MaxAnchor(600, 25, 25, 1000) = 575 + 375 = 950.
        EXPECT_EQ(CString(L"7900"), out.GetValue(L"cd"));
        EXPECT_EQ(CString(L"0"), out.GetAt(6)->GetParmValue());   // jtgs=0 became floor(7900 / 9000)
        EXPECT_EQ(CString(L"1"), out.GetValue(L"jtgs"));           // then the joint count of "1*35*d" was added
        EXPECT_EQ(CString(L"1*35*d"), out.GetValue(L"DJ"));
        EXPECT_EQ(CString(L"上部通长筋"), out.GetValue(L"GJLB"));
        EXPECT_EQ(CString(L"C"), out.GetValue(L"JB"));
        EXPECT_EQ(CString(L"3.856"), out.GetValue(L"g_DWeight"));
        EXPECT_EQ(CString(L"6000+2*950"), out.GetValue(L"expression"));
        CString value;
        EXPECT_EQ(1, m->EvalParam(L"anchor", value));
        EXPECT_EQ(CString(L"950"), value);
        EXPECT_EQ(0, m->EvalParam(L"nosuch", value));
        EXPECT_EQ(CString(L"参数nosuch不存在"), m->GetLastErrorInfo());

        CParms laps = ResultOutputs();
        ASSERT_EQ(1, m->ExecuteScript(LoadMacroScripts(L"lap_joints.js", L"rules"), in, laps, 0));
        EXPECT_EQ(CString(L"3"), laps.GetValue(L"jtgs"));
        EXPECT_EQ(22, laps.GetCount());
        EXPECT_EQ(0, m->EvalParam(L"anchor", value));   // the earlier run's globals are gone

        CParms zero = ResultOutputs();
        ASSERT_EQ(1, m->ExecuteScript(LoadMacroScripts(L"lap_zero.js", L"rules"), in, zero, 0));
        EXPECT_EQ(CString(L"0"), zero.GetValue(L"DJ"));
        EXPECT_EQ(21, zero.GetCount());

        // A failed run leaves the outputs uncorrected.
        CParms failed = ResultOutputs();
        failed.SetValue(L"DJ", L"35");
        EXPECT_EQ(0, m->ExecuteScript(LoadMacroScripts(L"missing_output.js", L"rules"), in, failed, 0));
        EXPECT_EQ(CString(L"35"), failed.GetValue(L"DJ"));
        EXPECT_EQ(0, m->GetLastErrorInfo().Find(L"Error: identifier 'GJSL' undefined, ExecuteScript = GJLB+"))
            << m->GetLastErrorInfo().ToUtf8();
    }
}

TEST(MacroImpManager, RunsOnAFreshEngineWithListedShareScripts)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CParms in = BarInputs();
    CParms out;
    out.Add(L"cd", L"");
    // No share list: no prelude, so its functions are unknown.
    EXPECT_EQ(0, m->ExecuteScriptWithShare(L"", L"cd = xs(d);", in, out, 0));
    CParms twice;
    twice.Add(L"cd", L"");
    EXPECT_EQ(1, m->ExecuteScriptWithShare(L"share_good.js|xs.js", L"cd = twice(xs(d));", in, twice, 0));
    EXPECT_EQ(CString(L"7.712"), twice.GetValue(L"cd"));
    // No lap correction on this road.
    CParms dj;
    dj.Add(L"DJ", L"");
    EXPECT_EQ(1, m->ExecuteScriptWithShare(L"", L"DJ = '35';", in, dj, 0));
    EXPECT_EQ(CString(L"35"), dj.GetValue(L"DJ"));
    // A syntax error in a listed share script fails the run.
    CParms bad;
    bad.Add(L"cd", L"");
    EXPECT_EQ(0, m->ExecuteScriptWithShare(L"share_bad.js", L"cd = 1;", in, bad, 0));
    EXPECT_EQ(CString(L""), bad.GetValue(L"cd"));
}

// Runs made since the last call of Ran(), by the hook of SetScriptRan.
int g_runs = 0;
void Ran(const CString&, const CParms&, const CParms&, int) { ++g_runs; }

// What a call answered and noted of its inputs: with named, that text named
// alone and no run made (0); without, nothing named and the run made (1).
void ExpectNamed(const wchar_t* named, int result)
{
    const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
    if (named) {
        EXPECT_EQ(0, result);
        EXPECT_EQ(1u, noted.size());
        if (!noted.empty()) {
            EXPECT_EQ(std::wstring(named), noted[0].text);
        }
    } else {
        EXPECT_TRUE(noted.empty()) << CString(noted[0].text.c_str()).ToUtf8();
        EXPECT_EQ(1, result) << CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8();
    }
}

// A run is made only when no value it is handed is one the engine cannot
// read: an input formula that names what the run has not (no input, no
// global of the run's shared scripts or of the engine, no word of the rule)
// is named as a number that does not read, before any of the run is made,
// and so is every later run of the component while a value named stands.
TEST(MacroImpManager, AFormulaNamingWhatNoRunHasIsNamedAndNotRun)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    const ScriptRan was = SetScriptRan(Ran);
    numbertext::TakeUnread();
    const struct
    {
        const char* what;
        const wchar_t* share;  // null: the shared engine; else the run's share list
        const wchar_t* x;      // the number input x
        const wchar_t* script;
        bool named;            // x named, no run made
    } cases[] = {
        {"a word", nullptr, L"abc", L"cd = 1;", true},
        {"a formula of it", nullptr, L"abc*2+d", L"cd = 1;", true},
        {"a call of a function nothing defines", nullptr, L"nosuch(d)", L"cd = 1;", true},
        {"a function of another share list", nullptr, L"twice(d)", L"cd = 1;", true},
        {"an input", nullptr, L"d*2", L"cd = x;", false},
        {"a function of the shared scripts", nullptr, L"xs(d)*2", L"cd = 1;", false},
        {"the engine's own", nullptr, L"Math.max(d,1)+NaN", L"cd = 1;", false},
        {"a word of the rule", nullptr, L"q*2", L"var q; cd = 1;", false},
        {"a word of the rule's comments alone", nullptr, L"q*2", L"// q\r\ncd = 1; /* q\r\n q */", true},
        {"a function of the run's share list", L"share_good.js", L"twice(d)", L"cd = x;", false},
        {"the same in a trial without shared scripts", L"", L"xs(d)", L"cd = 1;", false},
        {"a word in that trial", L"", L"abc", L"cd = 1;", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CParms in = BarInputs();
        in.Add(L"x", c.x, L"", CParm::NUMBER);
        CParms out;
        out.Add(L"cd", L"");
        g_runs = 0;
        const int result = c.share ? m->ExecuteScriptWithShare(c.share, c.script, in, out, 0)
                                   : m->ExecuteScript(c.script, in, out, 0);
        const std::vector<numbertext::Unread> named = numbertext::TakeUnread();
        if (c.named) {
            EXPECT_EQ(0, result);
            EXPECT_EQ(0, g_runs);
            ASSERT_EQ(1u, named.size());
            EXPECT_EQ(L"x", named[0].what);
            EXPECT_EQ(std::wstring(c.x), named[0].text);
        } else {
            EXPECT_TRUE(named.empty()) << CString(named[0].text.c_str()).ToUtf8();
            // A trial run without shared scripts is not told to the hook.
            EXPECT_EQ(c.share && !*c.share ? 0 : 1, g_runs);
            if (!c.share || *c.share) {
                EXPECT_EQ(1, result) << m->GetLastErrorInfo().ToUtf8();
            }
        }
    }
    // A text standing for scripts the project lacks runs nothing, its inputs
    // included: it fails as such, and names no input.
    {
        CParms in = BarInputs();
        in.Add(L"x", L"abc", L"", CParm::NUMBER);
        CParms out;
        out.Add(L"cd", L"");
        EXPECT_EQ(0, m->ExecuteScript(LoadMacroScripts(L"nosuch.js", L"rules"), in, out, 0));
        EXPECT_NE(-1, m->GetLastErrorInfo().Find(L"rule script not found")) << m->GetLastErrorInfo().ToUtf8();
        EXPECT_TRUE(numbertext::TakeUnread().empty());
    }
    // While a value of the component being calculated is named, no run is
    // made, whatever it is handed.
    {
        const numbertext::Calculation calculating;
        numbertext::Note(L"2 .98", L"weight");
        CParms in = BarInputs();
        CParms out;
        out.Add(L"cd", L"");
        g_runs = 0;
        EXPECT_EQ(0, m->ExecuteScript(L"cd = 1;", in, out, 0));
        EXPECT_EQ(0, m->ExecuteScriptWithShare(L"share_good.js", L"cd = 1;", in, out, 0));
        EXPECT_EQ(0, g_runs);
        EXPECT_TRUE(LoadMacroScripts(L"zj.js", L"rules").IsEmpty());
        EXPECT_EQ(1u, numbertext::TakeUnread().size());
    }
    SetScriptRan(was);
}

// A shared function that evaluates the lap formula counts only for a run
// that may call it: the rule names it, itself or through another shared
// function, or an input's formula calls it. Then a formula naming what no
// run has is named before the run; otherwise the run is made.
TEST(MacroImpManager, ASharedEvalCountsOnlyWhereTheRunMayCallIt)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    numbertext::TakeUnread();
    const struct
    {
        const char* what;
        const wchar_t* x;   // a number input; null: none
        const wchar_t* script;
        bool named;
    } cases[] = {
        {"not called", nullptr, L"cd = 1;", false},
        {"called by the rule", nullptr, L"cd = lapOf();", true},
        {"named in the rule's comments alone", nullptr, L"cd = 1; // lapOf()\r\n/* lapTwice() */", false},
        {"called through another shared function", nullptr, L"cd = lapTwice();", true},
        {"called by an input's formula", L"lapOf()+1", L"cd = x;", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CParms in = BarInputs();
        in.SetValue(L"DJ", L"56*D");
        if (c.x) in.Add(L"x", c.x, L"", CParm::NUMBER);
        CParms out;
        out.Add(L"cd", L"");
        ExpectNamed(c.named ? L"56*D" : nullptr, m->ExecuteScriptWithShare(L"share_lap.js", c.script, in, out, 0));
    }
}

// Each rule text is judged by its own words, whatever its hash: two texts of
// one length whose std::hash agree (the second's comment makes it so), and a
// text holding a word (in a text literal) whose std::hash is that of the name
// a formula reads.
// The runs come in either order, each pair on a manager that knew no text.
TEST(MacroImpManager, EachTextIsJudgedByItsOwnWords)
{
    // q is a word of the first text only.
    const CString withQ = L"var q; cd = 1;  //\u4E00\u4E00\u4E00\u4E00\n";
    const CString withoutQ = L"var z; cd = 1;  //\u54ED\u595E\U0004E50E\U0002AF02\n";
    ASSERT_EQ(withQ.GetLength(), withoutQ.GetLength());
    ASSERT_EQ(std::hash<std::wstring>{}(withQ.str()), std::hash<std::wstring>{}(withoutQ.str()));
    // Its text is one word, of abcd's std::hash (a comment's words are none).
    const std::wstring likeAbcd = L"\u4E4F\u7178\U0003ACE1\U000C0CAD";
    ASSERT_EQ(std::hash<std::wstring_view>{}(likeAbcd), std::hash<std::wstring_view>{}(L"abcd"));
    const CString withLikeAbcd = CString(L"cd = 1;  var s = \"") + likeAbcd.c_str() + L"\";",
                  withAbcd = L"var abcd; cd = 1;";
    const struct Run
    {
        const CString* script;
        const wchar_t* x;   // the number input x
        bool named;         // x named, no run made
    } q1 = {&withQ, L"q*2", false}, q2 = {&withoutQ, L"q*2", true}, likeAbcd1 = {&withLikeAbcd, L"abcd*2", true},
      abcd1 = {&withAbcd, L"abcd*2", false};
    const struct
    {
        const char* what;
        Run first, second;
    } cases[] = {
        {"the text with q first", q1, q2},
        {"the text without q first", q2, q1},
        {"a word of abcd's hash", likeAbcd1, abcd1},
    };
    numbertext::TakeUnread();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMacroImpManager::Release();
        CMacroImpManager* m = CMacroImpManager::Instance();
        for (const Run& run : {c.first, c.second}) {
            CParms in = BarInputs();
            in.Add(L"x", run.x, L"", CParm::NUMBER);
            CParms out;
            out.Add(L"cd", L"");
            SCOPED_TRACE(run.script->ToUtf8());
            ExpectNamed(run.named ? run.x : nullptr, m->ExecuteScript(*run.script, in, out, 0));
        }
    }
}

// What a run may name is judged by the shared scripts the store holds now:
// a shared function that comes to evaluate the lap formula, or stops doing
// so, counts from the next run on.
TEST(MacroImpManager, ThePreludesWordsFollowTheStore)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    const CString xs = ReadFixture("平法宏/xs.js");
    const struct
    {
        const char* what;
        const wchar_t* lapOf;
        bool named;   // DJ named, no run made
    } steps[] = {
        {"lapOf gives a number", L"function lapOf() { return 1; }", false},
        {"lapOf evaluates the lap formula", L"function lapOf() { return eval(DJ); }", true},
        {"lapOf gives a number again", L"function lapOf() { return 1; }", false},
    };
    numbertext::TakeUnread();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(store->SetMacroContent(L"平法宏\\xs.js", xs + L"\r\n" + s.lapOf));
        CParms in = BarInputs();
        in.SetValue(L"DJ", L"56*D");
        CParms out;
        out.Add(L"cd", L"");
        ExpectNamed(s.named ? L"56*D" : nullptr, m->ExecuteScript(L"cd = lapOf();", in, out, 0));
    }
    ASSERT_TRUE(store->SetMacroContent(L"平法宏\\xs.js", xs));
}

// A length formula is worked out with the shared scripts of its run (their
// max here): one whose max comes to give a length below 0, or stops doing so,
// is judged so from the next run on, whatever an earlier run found.
TEST(MacroImpManager, ALengthIsWorkedOutWithTheSharedScriptsOfItsRun)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    const CString xs = ReadFixture("平法宏/xs.js");
    const struct
    {
        const char* what;
        const wchar_t* max;
        bool named; // the zone named, no row made
    } steps[] = {
        {"max as the engine's", L"function max(a, b) { return Math.max(a, b); }", false},
        {"max below 0", L"function max(a, b) { return -1; }", true},
        {"max as the engine's again", L"function max(a, b) { return Math.max(a, b); }", false},
    };
    numbertext::TakeUnread();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(store->SetMacroContent(L"平法宏\\xs.js", xs + L"\r\n" + s.max));
        CParms in = BarInputs();
        in.Add(L"slccd", L"max(hc/6,500)", L"", CParm::FORMULA);
        CParms out;
        out.Add(L"cd", L"");
        ExpectNamed(s.named ? L"max(hc/6,500)" : nullptr, m->ExecuteScript(L"cd = slccd;", in, out, 0));
    }
    ASSERT_TRUE(store->SetMacroContent(L"平法宏\\xs.js", xs));
}

// A length formula is judged with the numbers of each run: the same formula
// with other numbers is worked out again, and numbers that run together
// into the same digits are told apart.
TEST(MacroImpManager, ALengthIsJudgedWithTheNumbersOfItsRun)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    const struct
    {
        const wchar_t* hc;
        const wchar_t* b;
        bool named; // hc-b below 0: the formula named, no row made
    } runs[] = {
        {L"600", L"300", false}, {L"300", L"600", true}, {L"600", L"300", false},
        {L"12", L"5", false},    {L"1", L"25", true},
    };
    numbertext::TakeUnread();
    for (const auto& r : runs) {
        SCOPED_TRACE(CString(r.hc).ToUtf8() + " - " + CString(r.b).ToUtf8());
        CParms in = BarInputs();
        in.SetValue(L"hc", r.hc);
        in.SetValue(L"b", r.b);
        in.Add(L"slccd", L"hc-b", L"", CParm::FORMULA);
        CParms out;
        out.Add(L"cd", L"");
        ExpectNamed(r.named ? L"hc-b" : nullptr, m->ExecuteScript(L"cd = slccd;", in, out, 0));
    }
}

// Outside a component's calculation a reading's note is its call's: a
// correction that read a value that is no number (a joint count "x") leaves
// it to its caller, and a later call runs and loads its scripts as if it had
// never been made.
TEST(MacroImpManager, ANoteOutsideACalculationStopsNoLaterCall)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    const ScriptRan was = SetScriptRan(Ran);
    numbertext::TakeUnread();
    CParms corrected;
    corrected.Add(L"DJ", L"2*35*d", L"搭接", CParm::TEXT);
    corrected.Add(L"jtgs", L"0", L"接头个数", CParm::NUMBER);
    corrected.Add(L"jtgs1", L"x", L"接头个数", CParm::NUMBER);
    m->CalcJtgs(corrected);
    const CString zj = LoadMacroScripts(L"zj.js", L"rules");
    EXPECT_FALSE(zj.IsEmpty());
    CParms in = BarInputs();
    CParms out = ResultOutputs();
    g_runs = 0;
    EXPECT_EQ(1, m->ExecuteScript(zj, in, out, 0)) << m->GetLastErrorInfo().ToUtf8();
    CParms shared;
    shared.Add(L"cd", L"");
    EXPECT_EQ(1, m->ExecuteScriptWithShare(L"share_good.js", L"cd = twice(1);", in, shared, 0))
        << m->GetLastErrorInfo().ToUtf8();
    EXPECT_EQ(2, g_runs);
    // The correction's note stays its caller's to take.
    const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
    ASSERT_FALSE(noted.empty());
    EXPECT_EQ(L"x", noted.front().text);
    SetScriptRan(was);
}

// Runs with the same share list share an engine, yet each starts as on a new
// one: nothing a run leaves reaches the next, and a share script the store
// changed meanwhile is the one the next run gets.
TEST(MacroImpManager, RunsWithOneShareListStartAsOnANewEngine)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CParms in = BarInputs();
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    CString original;
    ASSERT_TRUE(store->GetMacroContent(L"平法宏\\share_good.js", original));
    const struct
    {
        const wchar_t* script;
        const wchar_t* cd;   // "" when the run fails
    } runs[] = {
        { L"left = 1; twice.tag = 2; cd = twice(3);", L"6" },
        { L"cd = typeof left + typeof twice.tag + twice(4);", L"undefinedundefined8" },
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& run : runs) {
            CParms out;
            out.Add(L"cd", L"");
            EXPECT_EQ(*run.cd ? 1 : 0, m->ExecuteScriptWithShare(L"share_good.js", run.script, in, out, 0))
                << m->GetLastErrorInfo().ToUtf8();
            EXPECT_EQ(CString(run.cd).ToUtf8(), out.GetValue(L"cd").ToUtf8());
        }
        // The store's script changes: the next runs get the new one.
        ASSERT_TRUE(store->SetMacroContent(L"平法宏\\share_good.js", L"function twice(x) { return 3 * x; }"));
        CParms out;
        out.Add(L"cd", L"");
        EXPECT_EQ(1, m->ExecuteScriptWithShare(L"share_good.js", L"cd = twice(2);", in, out, 0));
        EXPECT_EQ(CString(L"6").ToUtf8(), out.GetValue(L"cd").ToUtf8());
        ASSERT_TRUE(store->SetMacroContent(L"平法宏\\share_good.js", original));
    }
}

TEST(MacroImpManager, ReleaseDropsTheManagerButKeepsTheEngine)
{
    CMacroImpManager* m = CMacroImpManager::Instance();
    CMacroImplement* engine = m->GetMacroImplement();
    CMacroImpManager::Release();
    // Still usable: it was not deleted.
    EXPECT_EQ(1, engine->ExecuteScript(L"var x = 1;"));
    CMacroImpManager* again = CMacroImpManager::Instance();
    EXPECT_EQ(CString(), again->GetLastErrorInfo());
    EXPECT_NE(engine, again->GetMacroImplement());
    EXPECT_EQ(Prelude(), again->GetShareScript());
}

// Every fixture rule script, in order on the shared engine, gives the same
// outputs, errors and globals by the fast path and by whole texts.
struct RunRecord
{
    std::string name;
    int result;
    std::string outputs;
    std::string error;
    std::string globals;
    std::string text;
};

std::vector<RunRecord> RunAllFixtures(CScriptControl::RunMode mode)
{
    ModeGuard guard(mode);
    CMacroImpManager* m = CMacroImpManager::Instance();
    std::vector<RunRecord> records;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : RuleFixtures()) {
            CParms in = BarInputs();
            CParms out = ResultOutputs();
            RunRecord r;
            r.name = name;
            r.result = m->ExecuteScript(LoadMacroScripts(CString(name.c_str()), L"rules"), in, out, 0);
            r.outputs = Dump(out);
            r.error = m->GetLastErrorInfo().ToUtf8();
            for (const wchar_t* g : { L"cd", L"leftover", L"anchor", L"f", L"Math.max(3, 4)", L"ExecuteScript", L"d",
                                      L"xs_version" }) {
                CString v;
                r.globals += m->EvalParam(g, v) ? v.ToUtf8() + ";" : "-;";
            }
            r.text = m->GetMacroImplement()->GetScriptsIntegrity().ToUtf8();
            records.push_back(r);
        }
    }
    return records;
}

TEST(MacroImpManager, FixtureScriptsBehaveAlikeOnBothPaths)
{
    CScriptControl::Stats before = CScriptControl::TotalStats();
    std::vector<RunRecord> fast = RunAllFixtures(CScriptControl::FastPath);
    CScriptControl::Stats afterFast = CScriptControl::TotalStats();
    std::vector<RunRecord> whole = RunAllFixtures(CScriptControl::WholeText);
    // The fast round took the prelude from bytecode for every run whose rest compiles
    // and may run apart (twice), set the literal inputs directly, and took the second
    // round's rests from bytecode; the whole-text round did none of it. Compiled whole:
    // the syntax error, a helper function declared beside the prelude's variable (it
    // would come into being after them), a function that cannot be declared. Not run
    // at all: the empty script, one the project lacks.
    size_t split = RuleFixtures().size() - 4;
    EXPECT_EQ(2 * split, afterFast.preludeRuns - before.preludeRuns);
    EXPECT_EQ(2 * split, afterFast.literalRuns - before.literalRuns);
    EXPECT_GE(afterFast.cachedRests - before.cachedRests, split);
    EXPECT_EQ(afterFast.preludeRuns, CScriptControl::TotalStats().preludeRuns);
    ASSERT_EQ(whole.size(), fast.size());
    ASSERT_GE(fast.size(), 20u);
    for (size_t i = 0; i < fast.size(); ++i) {
        SCOPED_TRACE(fast[i].name);
        EXPECT_EQ(whole[i].result, fast[i].result);
        EXPECT_EQ(whole[i].outputs, fast[i].outputs);
        EXPECT_EQ(whole[i].error, fast[i].error);
        EXPECT_EQ(whole[i].globals, fast[i].globals);
        EXPECT_EQ(whole[i].text, fast[i].text);
    }
    // What some of them must give, whichever the path.
    auto find = [&](const std::string& name) {
        for (const RunRecord& r : fast)
            if (r.name == name)
                return r;
        return RunRecord();
    };
    EXPECT_EQ(0, find("syntax_error.js").result);
    EXPECT_EQ(0u, find("syntax_error.js").error.find("Error: "));
    // An error names the line within the rule script and its key, or the part of the run it lies in.
    EXPECT_NE(std::string::npos, find("syntax_error.js").error.find("cd = Lnz +;; in line 2 of rules\\syntax_error.js"));
    EXPECT_NE(std::string::npos, find("undefined_name.js").error.find("identifier 'nosuchname' undefined, cd = Lnz + nosuchname;; in line 2 of rules\\undefined_name.js"));
    EXPECT_NE(std::string::npos, find("throw_text.js").error.find("Exception thrown and not caught,     throw \"钢筋信息不全\";; in line 3 of rules\\throw_text.js"));
    EXPECT_NE(std::string::npos, find("error_in_prelude.js").error.find("{ return GJBZ; }; in line "));
    EXPECT_NE(std::string::npos, find("error_in_prelude.js").error.find(" of the shared scripts"));
    EXPECT_EQ("参数获取错误", find("output_with_separator.js").error);
    EXPECT_EQ(1, find("replace_builtins.js").result);
    EXPECT_EQ(1, find("sees_nothing_before.js").result);
    EXPECT_NE(std::string::npos, find("sees_nothing_before.js").outputs.find("GJLB=undefined,undefined,2,2,2\n"));
    EXPECT_NE(std::string::npos, find("redefines_prelude.js").outputs.find("g_DWeight=1\n"));
    EXPECT_NE(std::string::npos, find("redefines_prelude.js").outputs.find("gsms=1\n"));
    EXPECT_NE(std::string::npos, find("eval_texts.js").outputs.find("g_DWeight=1e+21\n"));
    EXPECT_NE(std::string::npos, find("eval_texts.js").outputs.find("DJ=3*35*d\n"));
    EXPECT_NE(std::string::npos, find("eval_texts.js").outputs.find("jtgs=3\n"));
    EXPECT_NE(std::string::npos, find("eval_texts.js").outputs.find("countExpression=undefined\n"));
    EXPECT_NE(std::string::npos, find("walks_globals.js").outputs.find("GJLB=twice,xs_version,d,names,\n"));
    EXPECT_NE(std::string::npos, find("declares_builtin_name.js").error.find("Error: declaration failed, "));
    EXPECT_EQ(0u, find("declares_builtin_name.js").globals.find("-;-;-;-;4;-;-;-;"));
}

} // namespace

TEST(MacroImpManager, RunawayRunsStopAtTheLimitAndTheEngineGoesOn)
{
    // Far above what the prelude takes on a busy machine under the sanitizers,
    // so that the stop always lands in the runaway part. A run that is never
    // stopped never returns, and the test's own timeout names it: each run
    // here is judged by what it answers, not by the clock.
    const double seconds = 2;
    const CString stopped = L"Error: rule script stopped after 2 s (time limit), ";
    for (CScriptControl::RunMode mode : { CScriptControl::FastPath, CScriptControl::WholeText }) {
        ModeGuard guard(mode);
        CMacroImpManager* m = CMacroImpManager::Instance();
        CParms in = BarInputs();
        const CString rule = LoadMacroScripts(L"zj.js", L"rules");
        CParms warm = ResultOutputs();
        ASSERT_EQ(1, m->ExecuteScript(rule, in, warm, 0)) << m->GetLastErrorInfo().ToUtf8();
        TimeLimitGuard limit(seconds);

        // A rule that never ends: no output is taken from it.
        CParms out = ResultOutputs();
        EXPECT_EQ(0, m->ExecuteScript(L"// waits for a bar count that never comes\r\nwhile (sl > 0) { cd = sl; }", in,
                                      out, 0));
        EXPECT_EQ(0, m->GetLastErrorInfo().Find(stopped)) << m->GetLastErrorInfo().ToUtf8();
        EXPECT_EQ(Dump(ResultOutputs()), Dump(out));

        // A number value that is a huge array's text: stopped in that input, not
        // in the rule it was handed to.
        CParms huge = BarInputs();
        huge.Add(L"Lnz", L"Math.max(Array(99999999))", L"净长", CParm::NUMBER);
        CParms hugeOut = ResultOutputs();
        EXPECT_EQ(0, m->ExecuteScript(rule, huge, hugeOut, 0));
        const CString told = m->GetLastErrorInfo();
        EXPECT_TRUE(told == L"Error: rule script stopped after 2 s (time limit) in line 26 of the input values, in the "
                            L"run of the rule script" ||
                    // The engine met the refused allocation in its own work and went on.
                    told == L"Error: rule script stopped after 2 s (time limit), in the run of the rule script")
            << told.ToUtf8();
        EXPECT_EQ(Dump(ResultOutputs()), Dump(hugeOut));

        // A fresh engine with listed share scripts stops too.
        CParms shareOut;
        shareOut.Add(L"cd", L"");
        EXPECT_EQ(0, m->ExecuteScriptWithShare(L"xs.js",
                                               L"// counts laps without end\r\nfunction laps(n) { return laps(n + 1); }\r\ncd = laps(0);",
                                               in, shareOut, 0));
        EXPECT_EQ(CString(L""), shareOut.GetValue(L"cd"));

        // The shared engine then runs the rule as a new engine does.
        CParms after = ResultOutputs();
        ASSERT_EQ(1, m->ExecuteScript(rule, in, after, 0)) << m->GetLastErrorInfo().ToUtf8();
        CMacroImplement fresh;
        fresh.AddShareScript(m->GetShareScript());
        CParms freshOut = ResultOutputs();
        ASSERT_EQ(1, fresh.ExecuteScript(rule, in, freshOut, 0)) << fresh.GetLastErrorInfo().ToUtf8();
        m->CheckDJ(freshOut);
        m->CalcJtgs(freshOut);
        EXPECT_EQ(Dump(freshOut), Dump(after));
    }
}
