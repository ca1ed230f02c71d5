// The stair handler: which items each stair type tries and in which order, the
// stair beam's stirrup cases, the support-bar codes of every group, the index
// blocks of the FT to LT flights, bad input, and the demo's AT flight AT1 end
// to end against rows worked out by hand.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "wizard/CXDF_LTBiz.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/DemoWizardFixture.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using tavrintest::MemoryWizardAccess;
using wizardtest::RowLine;
using wizardtest::U;

namespace {

// Every item the handler tries (skipped or not), and every run it would make
// with the index number its row would take; the scripts are not run.
class RecordingStair : public CXDF_LTBiz
{
public:
    struct Item
    {
        std::string code, name, script;
        tavrin::ItemForm form;
    };
    struct Run
    {
        std::string code, name, script;
        int index;
        CParms parms;
        std::string Get(const wchar_t* n) const { return U(parms.GetValue(n)); }
    };

    int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form) override
    {
        tried.push_back(Item{U(code), U(name), U(script), FormBeside(code, form)});
        m_code = code;
        return CXDF_LTBiz::ImpMacro_XDF(code, name, script, form);
    }
    int ImpMacro(CParms& parms, const CString& script, const CString& name) override
    {
        runs.push_back(Run{U(m_code), U(name), U(script), GetNextRowIndex(name), parms});
        if (onRun) onRun(runs.back());
        return 1;
    }
    // "script:name" of every run.
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> out;
        for (const Run& r : runs) out.push_back(r.script + ":" + r.name);
        return out;
    }

    std::vector<Item> tried;
    std::vector<Run> runs;
    std::function<void(const Run&)> onRun;

private:
    CString m_code;
};

struct Bar
{
    const wchar_t* name;
    const wchar_t* value;
};

class WizardStairTest : public wizardtest::WizardFixture
{
protected:
    // A component of the type whose bars are both its own parameters and
    // working values, calculated by the recording handler.
    void Calc(RecordingStair& stair, MemoryWizardAccess& access, const std::vector<Bar>& bars)
    {
        for (const Bar& b : bars) {
            access.AddDrawing({{b.name, b.value, 1}});
            access.m_parms.Add(b.name, b.value, L"", 1);
        }
        stair.SetDataAccess(&access);
        stair.Prepare();
        m_answer = stair.CalcByType();
    }
    int m_answer = -1;
};

TEST_F(WizardStairTest, DispatchByTypeCode)
{
    struct Case { int type; int answer; const char* first; };
    const Case cases[] = {
        {611, 1, "梯梁\\上部纵筋.js"},
        {612, 1, "楼梯平台\\A-A平台\\L配筋.js"},
        {613, 1, "楼梯\\AT-ET\\AT型\\AT型梯板底筋.js"},
        {614, 1, "楼梯\\FT-LT\\FT型\\底层\\A-A上部纵向配筋1.js"},
        {621, 1, "普通楼梯\\楼梯上部钢筋1.js"},
        {615, 0, ""}, {620, 0, ""}, {630, 0, ""},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        RecordingStair stair;
        Calc(stair, access, {{L"szj", L"3C20"}, {L"djl", L"C10@150"}, {L"dj", L"C12@120"}, {L"Azzsj1", L"C10@150"},
                             {L"fj", L"C10@150"}});
        EXPECT_EQ(c.answer, m_answer) << c.type;
        EXPECT_EQ(c.first, stair.runs.empty() ? "" : stair.runs.front().script) << c.type;
        EXPECT_EQ(0, access.m_result.GetRowCount()) << c.type;
    }
    // Through the whole calculation an unknown stair type still succeeds.
    MemoryWizardAccess access(615);
    CXDF_LTBiz stair;
    stair.SetDataAccess(&access);
    EXPECT_EQ(1, stair.ExeCalculate());
}

TEST_F(WizardStairTest, StairBeamStirrupsByItsAdditionalBars)
{
    const std::string bars = "梯梁\\上部纵筋.js:上部纵筋,梯梁\\下部纵筋.js:下部纵筋,";
    // The stair beam's items read one spacing and no legs (form 1).
    struct Case { const wchar_t* fjj; const wchar_t* kj; const char* after; };
    const Case cases[] = {
        // A hanger text with the secondary beam's width: the hanger bars, then the stirrups.
        {L"2C18#250", L"A8@150", "梯梁\\吊筋.js:吊筋,梯梁\\箍筋1.js:箍筋"},
        // Same grade and diameter as the stirrups: counted with them.
        {L"6A8", L"A8@150", "梯梁\\箍筋2.js:箍筋"},
        // Another diameter, or another grade: additional stirrups of their own.
        {L"6A10", L"A8@150", "梯梁\\箍筋1.js:箍筋,梯梁\\附加箍筋.js:附加箍筋"},
        {L"6C8", L"A8@150", "梯梁\\箍筋1.js:箍筋,梯梁\\附加箍筋.js:附加箍筋"},
        // None.
        {nullptr, L"A8@150", "梯梁\\箍筋1.js:箍筋"},
        {L"", L"A8@150", "梯梁\\箍筋1.js:箍筋"},
        // Hanger texts that do not parse take the hanger branch, whose item runs
        // no rule without a bar to give it (the text is reported).
        {L"#", L"A8@150", "梯梁\\箍筋1.js:箍筋"},
        {L"#250", L"A8@150", "梯梁\\箍筋1.js:箍筋"},
        {L"2CX#abc", L"A8@150", "梯梁\\箍筋1.js:箍筋"},
        // No stirrups at all: the comparison answers from the additional bars alone.
        {L"6A10", nullptr, "梯梁\\附加箍筋.js:附加箍筋"},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(611);
        RecordingStair stair;
        std::vector<Bar> list = {{L"szj", L"3C20"}, {L"xzj", L"3C22"}};
        if (c.fjj) list.push_back({L"fjj", c.fjj});
        if (c.kj) list.push_back({L"KJ", c.kj});
        Calc(stair, access, list);
        EXPECT_EQ(1, m_answer);
        std::string seq;
        for (const std::string& s : stair.Sequence()) seq += (seq.empty() ? "" : ",") + s;
        EXPECT_EQ(bars + c.after, seq) << U(c.fjj ? c.fjj : L"(missing)");
        // The count of the additional bars joins the stirrup rule only in the equal case, after the bars.
        const bool equal = std::string(c.after) == "梯梁\\箍筋2.js:箍筋";
        EXPECT_EQ(equal ? "6" : "", stair.runs.back().Get(L"GJSL_FJJ")) << U(c.fjj ? c.fjj : L"");
        EXPECT_EQ("", stair.runs.front().Get(L"GJSL_FJJ"));
    }
}

TEST_F(WizardStairTest, StairBeamRowsDiameterAndTies)
{
    struct Case { const wchar_t* szj; const wchar_t* xzj; const wchar_t* yj; const char* ps; const char* D; bool ties; };
    const Case cases[] = {
        {L"3C20", L"3C22", L"G4C12", "4", "22", true},
        {L"3C25", L"3C22", L"N2C14", "2", "25", true},
        {L"3C20", L"3C20", L"", "0", "20", false},
        {L"", L"2C16", L"0", "0", "16", false},
        {L"3C20", L"x", nullptr, "0", "20", false},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(611);
        RecordingStair stair;
        std::vector<Bar> list = {{L"szj", c.szj}, {L"xzj", c.xzj}, {L"KJ", L"A8@200(2)"}, {L"lj", L"A6@400"}};
        if (c.yj) list.push_back({L"yj", c.yj});
        Calc(stair, access, list);
        CParms& work = stair.GetWorkParms();
        EXPECT_EQ(c.ps, U(work.GetValue(L"ps"))) << U(c.szj) << U(c.xzj);
        EXPECT_EQ(c.D, U(work.GetValue(L"D"))) << U(c.szj) << U(c.xzj);
        ASSERT_NE(nullptr, work.GetParm(L"D"));
        EXPECT_EQ("箍筋计算用大D", U(work.GetParm(L"D")->GetCaption()));
        EXPECT_EQ(2, work.GetParm(L"ps")->GetType());
        EXPECT_EQ(c.ties, stair.Sequence().back() == "梯梁\\拉筋.js:拉筋") << U(c.yj ? c.yj : L"");
    }
}

// One table per operation: (bars of the component, expected code).
struct CodeCase
{
    std::vector<Bar> bars;
    const char* code;
};

void ExpectCodes(const char* what, const std::function<CString(CParms&)>& op, const std::vector<CodeCase>& cases)
{
    for (const CodeCase& c : cases) {
        CParms parms;
        std::string given;
        for (const Bar& b : c.bars) {
            parms.Add(b.name, b.value, L"", 1);
            given += U(b.name) + "=" + U(b.value) + " ";
        }
        EXPECT_EQ(c.code, U(op(parms))) << what << ": " << given;
    }
}

TEST(WizardStairCodes, LandingOrdinaryAndAtoE)
{
    ExpectCodes("landing", CXDF_LTBiz::GetLandingSupportBarCode,
                {
                    {{{L"djs", L"C12@150"}, {L"djl", L"C12@150"}, {L"j1", L"C10@150"}}, "djs"}, // tie: earliest
                    {{{L"djs", L"C10@150"}, {L"j2", L"C14@150"}, {L"zzfj4", L"C14@150"}}, "j2"},
                    {{{L"djs", L"C12@150"}, {L"zzfj4", L"C14@150"}}, "zzfj4"}, // last name, strictly larger
                    {{}, "djs"},                                              // no bar at all
                    {{{L"djs", L""}, {L"djl", L"0"}}, "djs"},
                    {{{L"djs", L"C16@150"}, {L"j3", L"D8@200"}}, "j3"}, // grade before diameter
                });
    ExpectCodes("ordinary", CXDF_LTBiz::GetOrdinarySupportBarCode,
                {
                    {{}, "dj"},
                    {{{L"dj", L"C12@150"}, {L"ptdj", L"C12@150"}}, "dj"},
                    {{{L"dj", L"C12@150"}, {L"ptdj", L"C14@150"}}, "ptdj"},
                    {{{L"dj", L""}, {L"zzxbj1", L"A8@200"}}, "zzxbj1"},
                });
    ExpectCodes("AT to ET", CXDF_LTBiz::GetAtoESupportBarCode,
                {
                    {{{L"djl", L"C12@120"}, {L"dj", L"C12@120"}}, "djl"},
                    {{{L"dj", L"C12@120"}, {L"sfj", L"C10@150"}, {L"xfj", L"C10@150"}}, "dj"},
                    {{{L"dj", L"C12@120"}, {L"sfj2", L"C14@150"}}, "sfj2"},
                    {{{L"dj", L"C12@120"}, {L"xfj", L"D10@150"}}, "xfj"},
                    {{}, "djl"},
                });
}

TEST(WizardStairCodes, SectionsAandB)
{
    ExpectCodes("A-A", CXDF_LTBiz::GetSectionASupportBarCode,
                {
                    {{}, "Azzsj1"},
                    {{{L"Afbj", L"C16@200"}}, "Azzsj1"}, // not in the scan order
                    {{{L"Azzsj1", L"C10@150"}, {L"Atbxj1", L"C10@150"}}, "Azzsj1"},
                    {{{L"Azzsj1", L"C10@150"}, {L"Azzsj2", L"C12@150"}}, "Azzsj2"},
                });
    ExpectCodes("B-B", CXDF_LTBiz::GetSectionBSupportBarCode,
                {
                    {{}, ""}, // the empty first name: no support rows
                    {{{L"Bzzsj3", L"C16@200"}, {L"Bfbj", L"A8@200"}}, ""},
                    {{{L"Btbxj1", L"C10@150"}, {L"Bzzsj1", L"C10@150"}}, "Btbxj1"},
                    {{{L"Btbxj1", L"C10@150"}, {L"Bzzsj2", L"C12@150"}}, "Bzzsj2"},
                });
}

TEST_F(WizardStairTest, SectionsCDEBySectionType)
{
    // The same bars under each section type: the top-slab bars are the largest, then Btbxj2.
    const std::vector<Bar> bars = {{L"pbfbj", L"C10@200"}, {L"ptxhj", L"C10@200"}, {L"zzstcj", L"C10@200"},
                                   {L"xbfbj", L"C8@200"},  {L"Btbxj2", L"C14@150"}, {L"Atbxj2", L"C12@150"},
                                   {L"Bwsj", L"C16@150"},  {L"Bwxj", L"C16@150"}};
    struct Case { const wchar_t* pmlx; const char* c; const char* d; const char* e; };
    const Case cases[] = {
        {L"61403", "Bwsj", "Bwsj", ""},
        {L"61412", "Bwsj", "Bwsj", "Btbxj2"},
        {L"61404", "Btbxj2", "Btbxj2", "Atbxj2"},
        {L"61407", "Btbxj2", "Btbxj2", "Btbxj2"},
        {L"61409", "Btbxj2", "Btbxj2", "Bwsj"},
        {L"61410", "Btbxj2", "Btbxj2", "Btbxj2"},
        {L"61414", "Btbxj2", "Btbxj2", "Atbxj2"},
        {L"0", "Btbxj2", "Btbxj2", ""},
        // Bad section types count as 0; a sign is read, a number prefix is not:
        // "+61412x" is no number, noted, which stops the component at the entry.
        {nullptr, "Btbxj2", "Btbxj2", ""},
        {L"", "Btbxj2", "Btbxj2", ""},
        {L"abc", "Btbxj2", "Btbxj2", ""},
        {L"-61412", "Btbxj2", "Btbxj2", ""},
        {L"+61412", "Bwsj", "Bwsj", "Btbxj2"},
        {L"+61412x", "Btbxj2", "Btbxj2", ""},
        {L"99999999999999", "Btbxj2", "Btbxj2", ""},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(614);
        if (c.pmlx) access.AddDrawing({{L"PMLX", c.pmlx, 2}});
        CXDF_LTBiz stair;
        stair.SetDataAccess(&access);
        stair.Prepare();
        CParms parms;
        for (const Bar& b : bars) parms.Add(b.name, b.value, L"", 1);
        const std::string type = c.pmlx ? U(c.pmlx) : "(missing)";
        numbertext::TakeUnread();
        EXPECT_EQ(c.c, U(stair.GetSectionCSupportBarCode(parms))) << type;
        EXPECT_EQ(c.d, U(stair.GetSectionDSupportBarCode(parms))) << type;
        EXPECT_EQ(c.e, U(stair.GetSectionESupportBarCode(parms))) << type;
        const bool number = !c.pmlx || type == "" || type.find_first_not_of("+-0123456789") == std::string::npos;
        EXPECT_EQ(number, numbertext::TakeUnread().empty()) << type;
    }
    // C-C: equal largest bars keep the earliest; a strictly larger later one wins. D-D reads ptxhj, not pbxhj.
    MemoryWizardAccess access(614);
    CXDF_LTBiz stair;
    stair.SetDataAccess(&access);
    stair.Prepare();
    ExpectCodes("C-C", [&](CParms& p) { return stair.GetSectionCSupportBarCode(p); },
                {{{{L"pbfbj", L"C10@200"}, {L"ptxhj", L"C10@200"}}, "pbfbj"},
                 {{{L"pbfbj", L"C10@200"}, {L"ptxhj", L"C12@200"}}, "ptxhj"},
                 {{}, "pbfbj"}});
    ExpectCodes("D-D", [&](CParms& p) { return stair.GetSectionDSupportBarCode(p); },
                {{{{L"zzstcj", L"C10@200"}, {L"pbxhj", L"C16@200"}}, "zzstcj"},
                 {{{L"zzstcj", L"C10@200"}, {L"ptxhj", L"C16@200"}}, "ptxhj"}});
}

TEST_F(WizardStairTest, FlightsAtoETryEveryItemOnceInOrder)
{
    {
        MemoryWizardAccess access(613);
        RecordingStair stair;
        Calc(stair, access, {{L"dj", L"C12@120"}, {L"sfj", L"C10@150"}, {L"fbj", L"A8@250"}, {L"CJ", L"C8"}});
        ASSERT_EQ(53u, stair.tried.size());
        const auto& t = stair.tried;
        // The flight's bars lie at a spacing: form 1, which needs one.
        EXPECT_EQ("dj|底筋|楼梯\\AT-ET\\AT型\\AT型梯板底筋.js", t[0].code + "|" + t[0].name + "|" + t[0].script);
        EXPECT_EQ(CXDF_RegularExp::kSpacedForm, t[0].form);
        EXPECT_EQ("梯板底筋", t[1].name);
        EXPECT_EQ("楼梯\\AT-ET\\ET型\\ET1\\ET型高端梯板底筋.js", t[5].script);
        EXPECT_EQ("分布筋", t[19].name);
        EXPECT_EQ("分布筋", t[20].name);
        EXPECT_EQ("梯板分布筋", t[21].name);
        EXPECT_EQ("楼梯\\AT-ET\\ET型\\ET4\\梯板分布筋.js", t[30].script);
        for (size_t i = 31; i < 42; ++i) {
            EXPECT_EQ("CJ", t[i].code) << i;
            EXPECT_EQ(tavrin::ItemForm(7), t[i].form) << i;
            EXPECT_EQ("撑筋", t[i].name);
            // The support script of the same variant, eleven items on.
            std::string count = t[i].script;
            count.replace(count.find("撑筋根数"), std::string("撑筋根数").size(), "撑筋");
            EXPECT_EQ(count, t[i + 11].script) << i;
            EXPECT_EQ("dj", t[i + 11].code) << i; // the largest bar: C12 of dj
            EXPECT_EQ(tavrin::ItemForm(1), t[i + 11].form);
        }
        EXPECT_EQ("楼梯\\AT-ET\\ET型\\ET4\\ET4型撑筋.js", t[52].script);
    }
}

TEST_F(WizardStairTest, SupportCodeChosenOnceAfterTheCountItems)
{
    // A count run makes sfj the largest bar: the support items take it. A
    // support run that makes xfj larger still changes nothing after it.
    MemoryWizardAccess access(613);
    RecordingStair stair;
    stair.onRun = [&](const RecordingStair::Run& r) {
        if (r.script == "楼梯\\AT-ET\\AT型\\AT1型撑筋根数.js") access.m_parms.SetValue(L"sfj", L"C16@150");
        if (r.script == "楼梯\\AT-ET\\AT型\\AT1型撑筋.js") access.m_parms.SetValue(L"xfj", L"C20@150");
    };
    Calc(stair, access, {{L"dj", L"C12@120"}, {L"sfj", L"C10@150"}, {L"xfj", L"C10@150"}, {L"CJ", L"C8"}});
    std::vector<std::string> supportCodes;
    for (const auto& r : stair.runs)
        if (r.name == "撑筋" && r.code != "CJ") supportCodes.push_back(r.code);
    EXPECT_EQ(std::vector<std::string>(11, "sfj"), supportCodes);
}

TEST_F(WizardStairTest, LandingAndOrdinaryStairItems)
{
    struct Case { int type; std::vector<Bar> bars; size_t items, firstSupport; const char* code; };
    const Case cases[] = {
        {612, {{L"djs", L"C10@150"}, {L"djl", L"C10@150"}, {L"fdj", L"A6@250"}, {L"CJ", L"C8"}}, 20, 18, "djs"},
        {612, {{L"djs", L"C10@150"}, {L"j2", L"C12@150"}, {L"CJ", L"C8"}}, 20, 18, "j2"},
        // Without bars the support items take dj, which holds none: skipped.
        {621, {}, 39, 33, "dj"},
        {621, {{L"dj", L"C12@150"}, {L"fbj", L"A8@250"}, {L"zzxbj2", L"C14@150"}, {L"CJ", L"C8"}}, 39, 33, "zzxbj2"},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        RecordingStair stair;
        Calc(stair, access, c.bars);
        ASSERT_EQ(c.items, stair.tried.size()) << c.type;
        for (size_t i = c.firstSupport; i < c.items; ++i)
            EXPECT_EQ("撑筋", stair.tried[i].name) << c.type << " " << i;
        const size_t support = c.type == 612 ? 1 : 6; // the last items of 612 are its count item
        for (size_t i = c.firstSupport; i < c.firstSupport + support; ++i) {
            EXPECT_EQ(c.code, stair.tried[i].code) << c.type << " " << i;
            EXPECT_EQ(tavrin::ItemForm(1), stair.tried[i].form);
        }
        if (c.type == 612) {
            EXPECT_EQ("CJ|楼梯平台\\撑筋根数.js|7", stair.tried[19].code + "|" + stair.tried[19].script + "|" +
                                                                          std::to_string(stair.tried[19].form.number));
        }
        if (c.type == 621) {
            EXPECT_EQ("普通楼梯\\撑筋6.js", stair.tried[38].script);
        }
        if (c.bars.empty()) {
            EXPECT_TRUE(stair.runs.empty());
        }
    }
    // The ordinary stair chooses after its count items: a count run that makes fj the largest bar decides.
    MemoryWizardAccess access(621);
    RecordingStair stair;
    stair.onRun = [&](const RecordingStair::Run& r) {
        if (r.script == "普通楼梯\\撑筋根数6.js") access.m_parms.SetValue(L"fj", L"C16@150");
    };
    Calc(stair, access, {{L"dj", L"C12@150"}, {L"fj", L"C10@150"}, {L"CJ", L"C8"}});
    EXPECT_EQ("fj", stair.tried.back().code);
}

TEST_F(WizardStairTest, FlightsFtoLItemsIndexBlocksAndSections)
{
    MemoryWizardAccess access(614);
    access.AddDrawing({{L"PMLX", L"61412", 2}});
    RecordingStair stair;
    // A count run of C-C raises ptxhj: the C-C support items take it, A-A and B-B chose before.
    stair.onRun = [&](const RecordingStair::Run& r) {
        if (r.script == "楼梯\\FT-LT\\FT型\\底层\\C-C撑筋根数.js") access.m_parms.SetValue(L"ptxhj", L"C25@150");
    };
    Calc(stair, access,
         {{L"Azzsj1", L"C10@150"}, {L"Azzsj2", L"C12@150"}, {L"Afbj", L"A8@200"}, {L"Btbxj1", L"C10@150"},
          {L"Bzzsj1", L"C14@150"}, {L"ptxhj", L"C10@200"}, {L"pbfbj", L"C10@200"}, {L"zzstcj", L"C8@200"},
          {L"xbfbj", L"C8@200"}, {L"sbfbj", L"C8@200"}, {L"CJ", L"C8"}});
    const auto& t = stair.tried;
    ASSERT_EQ(126u, t.size());
    EXPECT_EQ("楼梯\\FT-LT\\FT型\\底层\\A-A上部纵向配筋1.js", t[0].script);
    EXPECT_EQ("楼梯\\FT-LT\\LT型\\A-A撑筋根数.js", t[35].script);
    EXPECT_EQ("楼梯\\FT-LT\\FT型\\顶层\\顶部无踏步楼层平板上部纵向筋2.js", t[80].script);
    EXPECT_EQ("Bwsj", t[80].code);
    EXPECT_EQ("顶部无踏步楼层平板上部纵向筋", t[80].name);
    EXPECT_EQ("楼梯\\FT-LT\\LT型\\E-E撑筋.js", t[125].script);
    // Each section's support items, with their section's code.
    std::map<std::string, std::vector<std::string>> codes;
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(tavrin::ItemForm(t[i].name.find("撑筋") != std::string::npos && t[i].code == "CJ" ? 7 : 1), t[i].form) << i;
        if (t[i].script.size() > 9 && t[i].script.compare(t[i].script.size() - 9, 9, "撑筋.js") == 0)
            codes[t[i].name].push_back(t[i].code);
    }
    EXPECT_EQ(std::vector<std::string>(10, "Azzsj2"), codes["A-A撑筋"]);
    EXPECT_EQ(std::vector<std::string>(6, "Bzzsj1"), codes["B-B撑筋"]);
    EXPECT_EQ(std::vector<std::string>(3, "ptxhj"), codes["C-C撑筋"]);
    EXPECT_EQ(std::vector<std::string>(3, "ptxhj"), codes["D-D撑筋"]); // C-C's bottom bar, now C25
    EXPECT_EQ(std::vector<std::string>(4, "Bzzsj1"), codes["E-E撑筋"]);

    // Index numbers: the reserved names by their place, the others after the 28.
    std::map<std::string, std::vector<int>> index;
    for (const auto& r : stair.runs) index[r.name].push_back(r.index);
    EXPECT_EQ(1001, index["A-A上部纵向配筋1"].front());
    EXPECT_EQ((std::vector<int>{8001}), index["A-A分布筋"]);
    ASSERT_EQ(20u, index["A-A撑筋"].size()); // ten count rows (CJ) first, then ten support rows
    EXPECT_EQ(9001, index["A-A撑筋"].front());
    EXPECT_EQ(9020, index["A-A撑筋"].back());
    EXPECT_EQ(24001, index["C-C分布钢筋"].front());
    ASSERT_FALSE(index["C-C撑筋"].empty());
    EXPECT_EQ(29001, index["C-C撑筋"].front());
    EXPECT_EQ(30001, index["D-D撑筋"].front());
    EXPECT_EQ(31001, index["E-E撑筋"].front());
}

TEST_F(WizardStairTest, BadInputStillRunsEveryItem)
{
    struct Case { int type; size_t items; std::vector<Bar> bars; };
    const Case cases[] = {
        // A manual support-bar arrangement whose XML does not load adds nothing.
        {613, 53, {{L"dj", L"C12@120"}}},
        {614, 126, {{L"Azzsj1", L"C12@120"}}},
        // Counts and diameters beyond the int range, texts that do not parse.
        {613, 53, {{L"dj", L"C99999999999@120"}, {L"sfj", L"99999999999C10@150"}, {L"fbj", L"x@y"}}},
        {614, 126, {{L"Azzsj1", L"C99999999999@99999999999"}, {L"PMLX", L"61412"}}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        access.m_parms.Add(L"CJGFJS", L"2", L"", 1)->SetInvalidMsg(L"x|<DataSet><Row>not xml");
        RecordingStair stair;
        Calc(stair, access, c.bars);
        EXPECT_EQ(1, m_answer) << c.type;
        EXPECT_EQ(c.items, stair.tried.size()) << c.type;
        EXPECT_FALSE(stair.runs.empty()) << c.type;
    }
    // The stair beam with saturating counts and diameters.
    MemoryWizardAccess access(611);
    RecordingStair stair;
    Calc(stair, access, {{L"szj", L"3C99999999999"}, {L"xzj", L"99999999999C22"}, {L"yj", L"G99999999999C12"}});
    EXPECT_EQ(1, m_answer);
    EXPECT_EQ("2147483647", U(stair.GetWorkParms().GetValue(L"D")));
}

// ---- The demo's AT flight ----

class DemoStair : public wizardtest::DemoWizardFixture
{
protected:
    DemoStair() : DemoWizardFixture("tavrin-demo-stair") {}
};

// AT1: clear span ln 3080, steps 280 × 163.6, slab 120, flight 1600 wide between
// beams 200 wide at both ends, cover 15 (stair family); unit weights A8 0.395,
// C10 0.617, C12 0.888. Slope factor k = √(280² + 163.6²)/280 = 324.2915/280 = 1.158184.
const std::vector<std::string> kHandRows = {
    // C12@120: ceil((1600 - 2*15) / 120) + 1 = ceil(13.08) + 1 = 15;
    // (3080 + max(5*12, 200/2) * 2) * k = 3280 * 1.158184 = 3798.84 -> 3799; 15 * 3.799 * 0.888 = 50.60268
    "底筋 | C | 12 | 15 | 3799.0 | 50.603 | 1 | 0",
    // C10@150: ceil(1570 / 150) + 1 = 12; 3080/4 * k + (200 - 15) + 15*10 = 891.80 + 335 = 1226.80 -> 1227,
    // down 120 - 30 = 90: 1317; 12 * 1.317 * 0.617 = 9.751068
    "上部负筋 | C | 10 | 12 | 1317.0 | 9.751 | 18 | 0",
    "下部负筋 | C | 10 | 12 | 1317.0 | 9.751 | 18 | 0",
    // A8@250: along the slope ceil(3080 * k / 250) + 1 = ceil(14.27) + 1 = 16, under each of the two
    // support bars ceil(891.80 / 250) + 1 = 5: 26; 1600 - 30 = 1570; 26 * 1.570 * 0.395 = 16.1239
    "分布筋 | A | 8 | 26 | 1570.0 | 16.124 | 1 | 0",
};

TEST_F(DemoStair, FlightAT1GivesTheHandRows)
{
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(613, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1006, 613));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    EXPECT_EQ(kHandRows, lines);
    // The other candidates it reaches ran and did not apply; no script is missing.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    for (const char* script : {"AT型\\AT2型梯板分布筋", "BT型\\BT型梯板底筋", "ET型\\ET4\\梯板分布筋", "AT型\\AT1型撑筋"})
        EXPECT_NE(std::string::npos, log.find(std::string("楼梯\\AT-ET\\") + script + ".js(NotExecute)\r\n"))
            << script << "\n" << log;
}

TEST_F(DemoStair, WholeDemoHoldsAT1sRows)
{
    std::vector<CProjectReport::Component> components;
    ASSERT_EQ(1, CProjectReport::ListComponents(*CProjectDatabase::Instance(), components));
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    int at1 = -1;
    for (const auto& c : components) {
        if (!CComponentExcute::HasCalculation(c.comType, 0)) continue;
        const int before = rows.GetRowCount();
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType)) << c.id;
        if (c.id != 1006) continue;
        at1 = rows.GetRowCount() - before;
        for (int r = before + 1; r <= rows.GetRowCount(); ++r)
            EXPECT_EQ("0", U(rows.GetAsString(L"errortype", r))) << U(rows.GetAsString(L"GJLB", r));
    }
    EXPECT_EQ(4, at1);
}

} // namespace
