// The rebar-item step and the script run: which list a rule sees, the verdicts
// of the first run and of the shared engine, the row written, its name and
// index numbers, and the log lines.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/table/NDataModelDataSet.h"
#include "support/RecordingBiz.h"
#include "tavrin/CCalcReport.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/ItemTable.h"
#include "wizard/WizardFixture.h"

using tavrintest::MemoryWizardAccess;
using tavrintest::RecordingBiz;
using wizardtest::U;

namespace {

const wchar_t kApplies[] = L"测试\\适用.js";

class WizardItemTest : public wizardtest::WizardFixture
{
protected:
    // A straight bar component: span 3000, grade C30, anchorage settings.
    void Component(MemoryWizardAccess& access)
    {
        access.m_parms.Add(L"bc", L"3000", L"跨度", 2);
        access.m_parms.Add(L"TQD", L"C30", L"砼强度", 1);
        access.m_parms.Add(L"GJLX", L"普通钢筋", L"钢筋类型", 1);
        access.m_parms.Add(L"MG3", L"40*d", L"", 1);
    }
    template <class Biz>
    void Start(Biz& biz, MemoryWizardAccess& access)
    {
        biz.SetDataAccess(&access);
        biz.Prepare();
    }
    std::string Cell(MemoryWizardAccess& a, const wchar_t* column, int row) { return U(a.m_result.GetAsString(column, row)); }
};

TEST_F(WizardItemTest, BarsThatAreNotThereRunNothing)
{
    LogsOn();
    MemoryWizardAccess access(241);
    access.AddDrawing({{L"kj1", L"", 1}, {L"kj2", L"0", 1}});
    RecordingBiz biz;
    Start(biz, access);
    for (const wchar_t* code : {L"kj1", L"kj2", L"kj3"}) EXPECT_EQ(1, biz.ImpMacro_XDF(code, L"箍筋", kApplies, 1));
    EXPECT_TRUE(biz.runs.empty());
    EXPECT_EQ("", MacroLog());
}

TEST_F(WizardItemTest, TheListTheRuleSeesByForm)
{
    struct Case { const wchar_t* text; int form; const char* expect; const char* mgz; };
    const Case cases[] = {
        {L"4C12", 1, "GJSL=4,JB=C,d=12,jj=0", "480"},
        {L"N2C25@150", 2, "GJSL=2,JB=C,d=25,jj=150", "1000"},
        {L"N2C16#250", 3, "GJSL=2,JB=C,d=16,clk=250", "640"},
        // Lower case is read upper-cased, for the bar and for its anchorage.
        {L"a8@100/200(2)", 4, "GJSL=0,JB=A,d=8,jj=100,fjmjj=200", "250"},
        {L"N2C12", 5, "GJSL=2,JB=C,d=12,jj=0", "480"},
        {L"C10@150*300", 6, "GJSL=0,JB=C,d=10,jj1=150,jj2=300", "400"},
        {L"C12@100", 7, "GJSL=0,JB=C,d=12,jj=100", "480"},
        {L"3C12", 8, "GJSL=3,JB=C,d=12,gjsl=3*2", "480"},
        {L"C12@100", 9, "GJSL=0,JB=C,d=12,jj=100", "480"},
        {L"2C12@100", 10, "GJSL=2,JB=C,d=12,jj=100", "480"},
        {L"4C12", 11, "GJSL=4,JB=C,d=12,jj=0", "480"}, // any other form reads as form 1
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(241);
        Component(access);
        access.m_parms.Add(L"gjsl", L"2", L"根数", 2);
        access.AddDrawing({{L"bar", c.text, 1}});
        RecordingBiz biz;
        Start(biz, access);
        ASSERT_EQ(1, biz.ImpMacro_XDF(L"bar", L"纵筋", kApplies, c.form));
        ASSERT_EQ(1u, biz.runs.size());
        const auto& run = biz.runs[0];
        // Each "name=value" of the case is what the rule reads.
        const std::string expect = c.expect;
        for (size_t at = 0; at < expect.size();) {
            size_t comma = expect.find(',', at);
            if (comma == std::string::npos) comma = expect.size();
            const std::string pair = expect.substr(at, comma - at);
            const size_t eq = pair.find('=');
            EXPECT_EQ(pair.substr(eq + 1), run.Get(CString(pair.substr(0, eq).c_str()).GetString()))
                << U(c.text) << " form " << c.form << " " << pair;
            at = comma + 1;
        }
        EXPECT_EQ("纵筋", run.Get(L"GJLB"));
        EXPECT_EQ(c.mgz, run.Get(L"MGZ")) << U(c.text);
        EXPECT_EQ(U(c.text), U(biz.GetParmValue(L"bar"))); // the working parameters are untouched
        EXPECT_EQ("0", U(biz.GetParmValue(L"MGZ")));
    }
}

// Each form hands its scripts every part its notation captures: a count and
// a spacing together in form 1 ("2C10@150": GJSL 2, jj 150), a count beside
// a tie's two spacings (form 6). A mark that forms 2, 3 and 5 drop, and the
// legs of form 4, are named, and the item runs. Bars laid at a spacing are
// form 1 with a spacing they need: a text without one runs nothing and is
// reported, as is a part no form's notation writes.
TEST_F(WizardItemTest, EachFormReadsNamesOrRefusesEachPart)
{
    struct Case
    {
        const wchar_t* text;
        tavrin::ItemForm form;
        const char* why;     // "" when the item runs
        const wchar_t* name; // a parameter of a part read
        const char* value;
        std::vector<std::string> named;
    };
    const tavrin::ItemForm spaced = CXDF_RegularExp::kSpacedForm;
    const Case cases[] = {
        {L"2C10@150", tavrin::ItemForm(1), "", L"GJSL", "2", {}},
        {L"2C10@150", tavrin::ItemForm(7), "", L"jj", "150", {}},
        {L"2C10@150", spaced, "", L"GJSL", "2", {}},
        {L"4C16", tavrin::ItemForm(1), "", L"GJSL", "4", {}},
        {L"C10@150", tavrin::ItemForm(1), "", L"jj", "150", {}},
        {L"2A6@600*900", tavrin::ItemForm(6), "", L"jj2", "900", {}},
        {L"G4C12", tavrin::ItemForm(2), "", L"GJSL", "4", {"the mark G is not read by this item"}},
        {L"N2C16#250", tavrin::ItemForm(3), "", L"clk", "250", {"the mark N is not read by this item"}},
        {L"A8@100(2)/200(2)", tavrin::ItemForm(4), "", L"fjmjj", "200",
         {"the leg count (2) is not read by this item", "the leg count of the second spacing (2) is not read by this item"}},
        {L"20C10", spaced, "its item counts its bars from a spacing, and the text gives none", nullptr, "", {}},
        {L"C10", spaced, "its item counts its bars from a spacing, and the text gives none", nullptr, "", {}},
        {L"C10@150/300", spaced, "its item reads no second spacing, and \"/300\" would be left unread", nullptr, "", {}},
        {L"C10@150(2)", tavrin::ItemForm(1), "its item reads no legs, and \"(2)\" would be left unread", nullptr, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.text) + " form " + std::to_string(c.form.number) + (c.form.needsSpacing ? " needing a spacing" : ""));
        MemoryWizardAccess access(241);
        Component(access);
        access.AddDrawing({{L"bar", c.text, 1}});
        RecordingBiz biz;
        Start(biz, access);
        CCalcReport::Instance()->Reset();
        const int ran = biz.ImpMacroOfForm(L"bar", L"筋", kApplies, c.form);
        std::vector<std::string> named;
        for (const CString& line : CCalcReport::Instance()->GetUnread())
            named.push_back(U(line).substr(("parameter bar = \"" + U(c.text) + "\": ").size()));
        EXPECT_EQ(c.named, named);
        if (*c.why) {
            EXPECT_EQ(0, ran);
            EXPECT_TRUE(biz.runs.empty());
            ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
            EXPECT_EQ("parameter bar = \"" + U(c.text) + "\": not a bar text of its item's form: " + c.why,
                      U(CCalcReport::Instance()->GetInputErrorTexts()[0]));
            continue;
        }
        EXPECT_EQ(1, ran);
        EXPECT_TRUE(CCalcReport::Instance()->GetInputErrorTexts().empty());
        ASSERT_EQ(1u, biz.runs.size());
        EXPECT_EQ(c.value, biz.runs[0].Get(c.name));
    }
}

// A number alone is no form: its needs would be dropped without a word.
static_assert(!std::is_convertible_v<int, tavrin::ItemForm>);

// A handler overrides the item step with the form as a number. What an item
// of a table needs beside its form reaches that item's step, through the
// override, and no other: not an item the handler runs from inside it, nor a
// later call made with the number alone.
TEST_F(WizardItemTest, NeedsBesideTheFormReachOnlyTheirOwnItem)
{
    struct NestingBiz : RecordingBiz
    {
        std::vector<std::pair<std::string, tavrin::ItemForm>> seen;
        int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form) override
        {
            seen.emplace_back(U(code), FormBeside(code, form));
            if (code == L"outer") ImpMacro_XDF(L"inner", name, script, form);
            // An item run from inside another that throws leaves the needs
            // of the one around it as they were.
            if (code == L"outer" && FormBeside(code, form) == CXDF_RegularExp::kSpacedForm) {
                try {
                    ImpMacroOfForm(L"thrower", name, script, tavrin::ItemForm(1, false, true));
                } catch (const std::runtime_error&) {
                }
                seen.emplace_back("after", FormBeside(code, form));
            }
            if (code == L"thrower") throw std::runtime_error("run");
            return RecordingBiz::ImpMacro_XDF(code, name, script, form);
        }
    };
    MemoryWizardAccess access(241);
    Component(access);
    access.AddDrawing({{L"outer", L"C10", 1}, {L"inner", L"C10", 1}});
    NestingBiz biz;
    Start(biz, access);
    CCalcReport::Instance()->Reset();
    const tavrin::ItemForm spaced = CXDF_RegularExp::kSpacedForm;
    // A spaced bar with no spacing runs nothing; the same text as a plain bar runs.
    EXPECT_EQ(0, tavrin::RunItem(biz, {L"outer", L"筋", kApplies, spaced}));
    EXPECT_EQ(1, biz.ImpMacro_XDF(L"outer", L"筋", kApplies, 1));
    const std::vector<std::pair<std::string, tavrin::ItemForm>> expected = {
        {"outer", spaced},  {"inner", tavrin::ItemForm(1)}, {"thrower", tavrin::ItemForm(1, false, true)},
        {"after", spaced},  {"outer", tavrin::ItemForm(1)}, {"inner", tavrin::ItemForm(1)}};
    EXPECT_EQ(expected, biz.seen);
    EXPECT_EQ(3u, biz.runs.size());
    EXPECT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
}

// A text no form reads would run the rule with no grade and no diameter: the
// item runs nothing, fails, and the text is reported with its parameter.
TEST_F(WizardItemTest, TextNoFormReadsRunsNothingAndIsReported)
{
    for (const wchar_t* text : {L"xyz", L"((((", L"NaN"}) {
        MemoryWizardAccess access(241);
        Component(access);
        access.AddDrawing({{L"bar", text, 1}});
        RecordingBiz biz;
        Start(biz, access);
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(0, biz.ImpMacro_XDF(L"bar", L"纵筋", kApplies, 1)) << U(text);
        EXPECT_TRUE(biz.runs.empty()) << U(text);
        ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
        EXPECT_EQ("parameter bar = \"" + U(text) + "\": not a bar text of its item's form",
                  U(CCalcReport::Instance()->GetInputErrorTexts()[0]));
    }
}

TEST_F(WizardItemTest, GivenTextNeitherSkippedNorUpperCased)
{
    MemoryWizardAccess access(241);
    Component(access);
    RecordingBiz biz;
    Start(biz, access);
    EXPECT_EQ(1, biz.ImpMacroItem(L"0", L"a", kApplies, 1));
    EXPECT_EQ(1, biz.ImpMacroItem(L"c12@200", L"b", kApplies, 1));
    EXPECT_EQ(1, biz.ImpMacroItem(L"N2C12@200", L"c", kApplies, 2));
    ASSERT_EQ(3u, biz.runs.size());
    EXPECT_EQ("B", biz.runs[1].Get(L"JB")); // lower case matches nothing here
    EXPECT_EQ("C", biz.runs[2].Get(L"JB"));
    EXPECT_EQ("480", biz.runs[2].Get(L"MGZ"));
    EXPECT_EQ("c", biz.runs[2].Get(L"GJLB"));
}

TEST_F(WizardItemTest, ApplicableRunWritesTheWholeRow)
{
    LogsOn();
    MemoryWizardAccess access(241, 2);
    Component(access);
    access.AddDrawing({{L"zj", L"4C12", 1}});
    CXDF_Biz biz;
    Start(biz, access);
    ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"直筋", kApplies, 1));
    ASSERT_EQ(1, access.m_result.GetRowCount());

    // hook = max(11.9 * 12, 75 + 1.9 * 12) = 142.8; cd = 3000 + 2 * round(142.8) = 3286;
    // weight = round(4 * 3286 * 0.888) / 1000 = 11.672 (C12 weighs 0.888 kg/m).
    struct Col { const wchar_t* column; std::string value; };
    const Col cols[] = {
        {L"GJLB", "直筋"}, {L"GJJB", "C"}, {L"ZJ", "12"}, {L"GS", "4"}, {L"JSGS", "3000+2*143"}, {L"JTGS", "0"},
        {L"DJ", "0"}, {L"CD", "3286"}, {L"ZZ", "11.672"}, {L"GSMS", "bc+2*11.9d"}, {L"TH", "3"}, {L"JT", "3"},
        {L"JTFormula", "L+H+B"}, {L"WG", "0"}, {L"GJLX", "普通钢筋"}, {L"TQD", "C30"}, {L"INDEX0", "1001"},
        {L"INDEX1", "0"}, {L"INDEX2", "0"}, {L"resulttype", "1"}, {L"DJXS", ""}, {L"errortype", "0"},
        {L"cc", "2"}, {L"ccAmount", "3"},
    };
    for (const Col& c : cols) EXPECT_EQ(c.value, Cell(access, c.column, 1)) << U(c.column);
    const std::string parms = Cell(access, L"JTParms", 1);
    const size_t l = parms.find("3286"), h = parms.find("3000"), b = parms.find("143");
    EXPECT_TRUE(l != std::string::npos && l < h && h < b) << parms;
    EXPECT_NE(std::string::npos, MacroLog().find("向导法宏\\测试\\适用.js:直筋\r\n")) << MacroLog();
}

TEST_F(WizardItemTest, VerdictsOfTheRuns)
{
    // answer: the run fails for what it answered rather than in the engine.
    struct Case { const wchar_t* script; int result; int rows; const char* line; bool answer = false; };
    const Case cases[] = {
        {L"测试\\不适用.js", 1, 0, "向导法宏\\测试\\不适用.js(NotExecute)\r\n"},
        {L"测试\\成功0.js", 1, 0, ""},
        // Neither 0 nor 1 is no verdict of a candidate: its run fails, named.
        {L"测试\\成功2.js", 0, 0,
         "向导法宏\\测试\\成功2.js:(rule script 向导法宏\\测试\\成功2.js set g_bSuccess = 2: neither 0 nor 1)\r\n", true},
        {L"测试\\无级别.js", 1, 1, ""},
        {L"测试\\错误.js", 0, 0, "向导法宏\\测试\\错误.js:("},
        // The second script is missing: the first runs alone, the line names both.
        {L"测试\\适用.js|测试\\缺失.js", 1, 1, "向导法宏\\测试\\适用.js|测试\\缺失.js:筋\r\n"},
        // Empty parts of a list name nothing.
        {L"测试\\适用.js||", 1, 1, "向导法宏\\测试\\适用.js||:筋\r\n"},
        // A missing script is reported, never taken for not applicable.
        {L"测试\\缺失.js", 0, 0, "向导法宏\\测试\\缺失.js:(rule script not found: 向导法宏\\测试\\缺失.js"},
    };
    for (const Case& c : cases) {
        LogsOn();
        const std::string before = MacroLog();
        const int failedBefore = CCalcReport::Instance()->GetFailedRunCount();
        const int answersBefore = CCalcReport::Instance()->GetFailedAnswerCount();
        MemoryWizardAccess access(241);
        Component(access);
        access.AddDrawing({{L"zj", L"4C12", 1}});
        CXDF_Biz biz;
        Start(biz, access);
        EXPECT_EQ(c.result, biz.ImpMacro_XDF(L"zj", L"筋", c.script, 1)) << U(c.script);
        EXPECT_EQ(c.rows, access.m_result.GetRowCount()) << U(c.script);
        const std::string added = MacroLog().substr(before.size());
        if (*c.line)
            EXPECT_EQ(0u, added.find(c.line)) << U(c.script) << ": " << added;
        else
            EXPECT_EQ("", added) << U(c.script);
        // Only a failure of the shared engine's run counts as a failed run; one of
        // its answer, as a failed answer.
        const int failed = c.result ? 0 : 1;
        EXPECT_EQ(failedBefore + (c.answer ? 0 : failed), CCalcReport::Instance()->GetFailedRunCount()) << U(c.script);
        EXPECT_EQ(answersBefore + (c.answer ? failed : 0), CCalcReport::Instance()->GetFailedAnswerCount())
            << U(c.script);
    }
}

TEST_F(WizardItemTest, MarkersTakeTheFormulaOnce)
{
    MemoryWizardAccess access(241);
    Component(access);
    access.m_parms.Add(L"cd", L"bc*2", L"长度", 2);
    access.AddDrawing({{L"zj", L"4C12", 1}});
    CXDF_Biz biz;
    Start(biz, access);
    ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"筋", L"测试\\标记.js", 1));
    ASSERT_EQ(1, access.m_result.GetRowCount());
    EXPECT_EQ("6000", Cell(access, L"CD", 1));
    // A marker of no parameter stays as the script wrote it.
    EXPECT_EQ("//$nosuch$", Cell(access, L"GJLB", 1));

    CParms list;
    list.Add(L"a", L"'//$b$'", L"", 2);
    list.Add(L"b", L"'$x$'", L"", 2);
    CString text = L"x = //$a$; y = //$b$; z = //$c$; w = //$; v = //$a";
    EXPECT_EQ(1, CXDF_Biz::SubstituteParmExpressions(text, list));
    EXPECT_EQ("x = '//$b$'; y = '$x$'; z = //$c$; w = //$; v = //$a", U(text));
}

TEST_F(WizardItemTest, LapFormOfTheRun)
{
    const CString lapXml = L"<DataSet><Field name=\"ZJFW\" type=\"15\"/><Field name=\"Value\" type=\"15\"/>"
                           L"<Row><Col name=\"ZJFW\">0-12</Col><Col name=\"Value\">2</Col></Row>"
                           L"<Row><Col name=\"ZJFW\">13-50</Col><Col name=\"Value\">x</Col></Row></DataSet>";
    struct Case { const wchar_t* bar; const wchar_t* wall; const char* djxs; };
    const Case cases[] = {
        {L"4C12", nullptr, "2"},                 // the lap form of d 12
        {L"4C16", nullptr, "1"},                 // "x" is no lap form: named, and d 16 has none
        {L"4C12", L"1", "3"},                    // the wall rule's own setting
    };
    for (const Case& c : cases) {
        CCalcReport::Instance()->Reset();
        MemoryWizardAccess access(241);
        Component(access);
        access.m_parms.Add(L"DJXS", lapXml, L"", 1);
        if (c.wall) {
            access.m_parms.Add(L"JLQ_ISSXGJ", c.wall, L"", 1);
            access.m_parms.Add(L"SJDJ", L"3", L"", 1);
        }
        access.AddDrawing({{L"zj", c.bar, 1}});
        CXDF_Biz biz;
        Start(biz, access);
        ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"筋", kApplies, 1));
        EXPECT_EQ(c.djxs, Cell(access, L"DJXS", 1)) << U(c.bar);
        // The form "x" would reach the scripts as code: every run names it.
        ASSERT_EQ(1, CCalcReport::Instance()->GetInputErrorCount()) << U(c.bar);
        EXPECT_NE(std::string::npos, CCalcReport::Instance()->GetInputErrorTexts()[0].ToUtf8().find("\"x\""));
    }

    struct Lap { const wchar_t* dj; const char* fixed; };
    const Lap laps[] = {{L"0*46*d", "0"}, {L"46", "0"}, {L"2*46*d", "2*46*d"}, {L"", "0"}};
    for (const Lap& l : laps) {
        CParms results;
        results.Add(L"DJ", l.dj, L"", 1);
        CXDF_Biz::FixLapValue(results);
        EXPECT_EQ(l.fixed, U(results.GetValue(L"DJ"))) << U(l.dj);
    }
}

TEST_F(WizardItemTest, FolderByMethodAndType)
{
    struct Case { int method; int type; const char* folder; };
    const Case cases[] = {{1, 241, "向导法宏"}, {2, 241, "图形法钢筋"}, {1, 538, "向导法宏"}, {2, 538, "向导法宏"}};
    for (const Case& c : cases) {
        LogsOn();
        const std::string before = MacroLog();
        MemoryWizardAccess access(c.type, 1, c.method);
        Component(access);
        access.AddDrawing({{L"zj", L"4C12", 1}});
        CXDF_Biz biz;
        Start(biz, access);
        EXPECT_EQ(c.folder, U(biz.GetScriptFolder()));
        ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"筋", kApplies, 1)) << c.method << " " << c.type;
        EXPECT_EQ(0u, MacroLog().substr(before.size()).find(std::string(c.folder) + "\\测试\\适用.js:筋"))
            << MacroLog().substr(before.size());
    }
}

TEST_F(WizardItemTest, ErrorType)
{
    struct Case { int flag; const wchar_t* count; const wchar_t* d; const wchar_t* cd; const wchar_t* weight;
                  const wchar_t* figure; const char* type; };
    const Case cases[] = {
        {0, L"4", L"12", L"3000", L"10.6", L"3", "0"},  {1, L"4", L"12", L"3000", L"10.6", L"3", "1"},
        {0, L"0", L"12", L"3000", L"10.6", L"3", "1"},  {0, L"abc", L"12", L"3000", L"10.6", L"3", "1"},
        {0, L"4", L"", L"3000", L"10.6", L"3", "1"},    {0, L"4", L"12", L"0", L"10.6", L"3", "1"},
        {0, L"4", L"12", L"3000", L"-1", L"3", "1"},    {0, L"4", L"12", L"3000", L"10.6", L"", "1"},
        {0, L"4", L"12", L"3000", L"10.6", L"0", "1"},  {0, L"4", L"0.5", L"0.5", L"0.1", L"1", "0"},
        {0, L"4", L"12", L"NaN", L"10.6", L"3", "1"},   {0, L"4", L"12", L"3000", L"Infinity", L"3", "1"},
    };
    for (const Case& c : cases) {
        // The flag comes from the figure just evaluated: figure 1 reads L, undefined here, unless set.
        CParms out;
        out.Add(L"GJSL", c.count);
        out.Add(L"d", c.d);
        out.Add(L"cd", c.cd);
        out.Add(L"GJ_weight", c.weight);
        out.Add(L"gjth", c.figure);
        EXPECT_EQ(c.type, U(tavrin::ErrorTypeOf(c.flag, out)));
    }
}

TEST_F(WizardItemTest, RowNamesAndIndexNumbers)
{
    MemoryWizardAccess access(241);
    Component(access);
    access.AddDrawing({{L"zj", L"4C12", 1}});
    CXDF_Biz biz;
    Start(biz, access);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"A", kApplies, 1));
    ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"B", kApplies, 1));
    const char* const names[] = {"A1", "A2", "A3", "B"};
    const char* const indexes[] = {"1001", "1002", "1003", "2001"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(names[r - 1], Cell(access, L"GJLB", r));
        EXPECT_EQ(indexes[r - 1], Cell(access, L"INDEX0", r));
    }

    // Reserved first, B takes the first thousand whatever order the rows come in.
    CXDF_Biz reserved;
    MemoryWizardAccess second(241);
    Start(reserved, second);
    reserved.AddOutputOrder(L"B");
    reserved.AddOutputOrder(L"A");
    EXPECT_EQ(2001, reserved.GetNextRowIndex(L"A"));
    EXPECT_EQ(2002, reserved.GetNextRowIndex(L"A"));
    EXPECT_EQ(1001, reserved.GetNextRowIndex(L"B"));
    EXPECT_EQ(3001, reserved.GetNextRowIndex(L"C"));
    EXPECT_EQ("A", U(reserved.GetOrderedName(L"A")));
}

TEST_F(WizardItemTest, ScriptIndexedTypes)
{
    for (int type : {720, 513}) {
        MemoryWizardAccess access(type);
        Component(access);
        access.AddDrawing({{L"zj", L"4C12", 1}});
        CXDF_Biz biz;
        Start(biz, access);
        ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"A", L"测试\\序号.js", 1));
        ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"A", L"测试\\序号.js", 1));
        EXPECT_EQ(type == 720 ? "A" : "A1", Cell(access, L"GJLB", 1)) << type;
        EXPECT_EQ(type == 720 ? "A" : "A2", Cell(access, L"GJLB", 2)) << type;
        EXPECT_EQ("777", Cell(access, L"INDEX0", 2));
        EXPECT_EQ("7", Cell(access, L"INDEX1", 2));
        EXPECT_EQ("2", Cell(access, L"INDEX2", 2));
    }
}

TEST_F(WizardItemTest, IndexParameters)
{
    for (int floor : {0, 3}) {
        MemoryWizardAccess access(720, floor);
        CXDF_Biz biz;
        Start(biz, access);
        biz.BuildIndexParms(5, 7);
        EXPECT_EQ("5", U(biz.GetParmValue(L"INDEX1")));
        EXPECT_EQ(std::to_string(floor + 1), U(biz.GetParmValue(L"INDEX2")));
        EXPECT_EQ(std::to_string((floor + 1) * 10000 + 507), U(biz.GetParmValue(L"INDEX0")));
        EXPECT_EQ("序号", U(biz.GetWorkParms().GetParm(L"INDEX0")->GetCaption()));
    }
}

// The graphic method's data access copies each row for a second entity.
class TwoEntityAccess : public MemoryWizardAccess
{
public:
    TwoEntityAccess() : MemoryWizardAccess(241, 1, 2) {}
    int OnResultRow(int row, int) override
    {
        const int copy = m_result.InsertRow(0);
        for (const wchar_t* c : ResultColumns()) m_result.SetAsString(c, copy, m_result.GetAsString(c, row));
        return 1;
    }
};

TEST_F(WizardItemTest, CopiesOfARowAreRenamedTogether)
{
    TwoEntityAccess access;
    Component(access);
    access.AddDrawing({{L"zj", L"4C12", 1}});
    CXDF_Biz biz;
    Start(biz, access);
    ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"G", kApplies, 1));
    ASSERT_EQ(1, biz.ImpMacro_XDF(L"zj", L"G", kApplies, 1));
    ASSERT_EQ(4, access.m_result.GetRowCount());
    const char* const names[] = {"G1", "G1", "G2", "G2"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(names[r - 1], Cell(access, L"GJLB", r)) << r;
}

} // namespace
