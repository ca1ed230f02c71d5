// The wizard walls and coupling beam: the "/" parts of the inner bars, the
// outer-face skips, the wall parameters, the support-bar code, the horizontal
// tables by wall-end type, the vertical and dowel chains and the coupling
// beam's rows, with every script run recorded instead of run.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/CScriptControl.h"
#include "support/RecordingBiz.h"
#include "wizard/CXDF_JLQBiz.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using tavrintest::MemoryWizardAccess;
using tavrintest::RecordingBizOf;
using wizardtest::U;

namespace {

// The names whose values each tried item records.
const wchar_t* const kWatched[] = {L"ps", L"spj2", L"zj2", L"expresspgj_wc", L"expressxgj_wc", L"JLQ_ISSXGJ"};

// Every item tried (before the skips), and every script run (after them).
class RecordingWall : public RecordingBizOf<CXDF_JLQBiz>
{
public:
    struct Tried
    {
        std::string code, name, script;
        tavrin::ItemForm form;
        std::map<std::string, std::string> seen; // "-" for a name the list lacks
    };
    std::vector<Tried> tried;

    int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form) override
    {
        Tried t{U(code), U(name), U(script), FormBeside(code, form), {}};
        for (const wchar_t* w : kWatched) {
            const CParm* p = GetWorkParms().GetParm(w);
            t.seen[U(w)] = p ? U(p->GetParmValue()) : "-";
        }
        tried.push_back(t);
        return CXDF_JLQBiz::ImpMacro_XDF(code, name, script, form);
    }

    std::vector<Tried> TriedWith(const std::string& code) const
    {
        std::vector<Tried> out;
        for (const Tried& t : tried)
            if (t.code == code) out.push_back(t);
        return out;
    }
    int RunsNamed(const std::string& name) const
    {
        int n = 0;
        for (const auto& r : runs) n += U(r.name) == name;
        return n;
    }
};

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Parms;

class WizardWallTest : public wizardtest::WizardFixture
{
protected:
    // A component of the type with the parameters, prepared; the flow is the caller's.
    void Start(RecordingWall& biz, MemoryWizardAccess& access, const Parms& parms)
    {
        for (const auto& p : parms) access.m_parms.Add(p.first, p.second, L"", 1);
        biz.SetDataAccess(&access);
        biz.Prepare();
    }
};

// Script names of the horizontal tables, written the way the rules are named.
std::string End(const std::string& e, const char* side, int k)
{
    return "剪力墙(一次搭接)\\水平\\" + e + side + std::to_string(k) + ".js";
}
std::string L(const std::string& e, int k) { return End(e, "左", k); }
std::string R(const std::string& e, int k) { return End(e, "右", k); }
std::string Mid(const std::string& m) { return "剪力墙(一次搭接)\\水平\\无洞口\\无洞口" + m + ".js"; }
std::string Open(const std::string& m) { return "剪力墙(一次搭接)\\水平\\有洞口\\有洞口" + m + ".js"; }
std::string Base(const std::string& n) { return "|剪力墙(一次搭接)\\水平\\无洞口\\基础层根数" + n + ".js"; }
const std::string kNonBase = "|剪力墙(一次搭接)\\水平\\无洞口\\非基础层根数.js";
const std::string kOpen2 = "|剪力墙(一次搭接)\\水平\\有洞口\\非基础层根数2.js";
const std::string kOpen = "|剪力墙(一次搭接)\\水平\\有洞口\\非基础层根数.js";
std::string Outer(const std::string& s) { return "spj1 外侧水平钢筋 " + s; }
std::string Inner(const std::string& s) { return "spj2 内侧水平钢筋 " + s; }

TEST_F(WizardWallTest, PartsAndRowsOfTheInnerBars)
{
    // (part, ps, marker) of each part, as its first item sees them.
    typedef std::vector<std::string> Seen;
    struct Case { const wchar_t* text; const wchar_t* ps; Seen parts; };
    const Case cases[] = {
        {L"B12@200", L"5", {"B12@200 5 1"}},
        {L"B12@200", nullptr, {"B12@200 - 1"}},
        {L"B12@200/B10@150", L"5", {"B12@200 2 1", "B10@150 2 2"}},
        {L"2B12@200", L"5", {"2B12@200 3 1"}},
        // Parts, counts and the text handed on are read without loose blanks.
        {L" 2B12 @ 200 ", L"5", {"2B12@200 3 1"}},
        {L"2B12 @200 / B10@ 150", L"5", {"2B12@200 3 1", "B10@150 2 2"}},
        // A lower-case part counts as its items read it, upper-cased.
        {L"b12@200", L"5", {"b12@200 5 1"}},
        {L"2b12@200", L"5", {"2b12@200 3 1"}},
        {L"12B12@200", L"5", {"12B12@200 13 1"}},
        {L"12B12@200", nullptr, {"12B12@200 - 1"}},
        {L"B12@200/", L"5", {"B12@200 2 1", " 1 2"}},
        {L"/", L"5", {" 1 1", " 1 2"}},
        {L"B12|200", L"5", {"B12|200 5 1"}}, // "|" counts as a spacing mark
        {L"B12@200", L"99999999999", {"B12@200 2147483647 1"}},
        {nullptr, L"5", {}},
    };
    for (const char* code : {"spj2", "zj2"}) {
        const bool horizontal = std::string(code) == "spj2";
        for (const Case& c : cases) {
            MemoryWizardAccess access(311);
            Parms parms = {{L"PMLX", L"31102"}, {L"ZDQX", L"31112"}, {L"YDQX", L"31123"}, {L"WDQX", L"31134"},
                           {horizontal ? L"zj2" : L"spj2", L"0"}};
            if (c.text) parms.push_back({horizontal ? L"spj2" : L"zj2", c.text});
            if (c.ps) parms.push_back({L"ps", c.ps});
            RecordingWall biz;
            Start(biz, access, parms);
            ASSERT_EQ(1, biz.CalcByType());
            Seen parts;
            const std::string marker = horizontal ? "expresspgj_wc" : "expressxgj_wc";
            for (const auto& t : biz.TriedWith(code)) {
                if (t.name.find(horizontal ? "内侧水平钢筋" : "竖向钢筋") == std::string::npos) continue;
                const std::string line = t.seen.at(code) + " " + t.seen.at("ps") + " " + t.seen.at(marker);
                if (parts.empty() || parts.back() != line) parts.push_back(line);
            }
            EXPECT_EQ(c.parts, parts) << code << " " << (c.text ? U(c.text) : "absent");
            // The steps after the loops see the last part.
            const std::string last = c.parts.empty() ? "" : c.parts.back().substr(0, c.parts.back().find(' '));
            EXPECT_EQ(last, U(biz.GetParmValue(code))) << code;
        }
    }
}

TEST_F(WizardWallTest, LaterPartsSkipOnlyTheOuterFace)
{
    MemoryWizardAccess access(311);
    RecordingWall biz;
    Start(biz, access,
          {{L"PMLX", L"31102"}, {L"ZDQX", L"31112"}, {L"YDQX", L"31123"}, {L"WDQX", L"31134"},
           {L"spj1", L"C10@200"}, {L"spj2", L"C10@200/C12@150"}, {L"zj1", L"C12@200"}, {L"zj2", L"C12@200/C14@200"}});
    ASSERT_EQ(1, biz.CalcByType());
    // One end pair: one outer and one inner horizontal item per part.
    EXPECT_EQ(1, biz.RunsNamed("外侧水平钢筋"));
    EXPECT_EQ(2, biz.RunsNamed("内侧水平钢筋"));
    // The outer vertical items of the first part only (7 + 7 + 6); the
    // outer items above and below an opening run for every part.
    EXPECT_EQ(20, biz.RunsNamed("外侧竖向钢筋"));
    EXPECT_EQ(40, biz.RunsNamed("内侧竖向钢筋"));
    EXPECT_EQ(8, biz.RunsNamed("外侧洞口上部竖向钢筋"));
    EXPECT_EQ(4, biz.RunsNamed("外侧洞口下部竖向钢筋"));
    // The markers keep one parameter each, set in place.
    EXPECT_EQ(1, wizardtest::CountOf(biz.GetWorkParms(), L"expresspgj_wc"));
    EXPECT_EQ(1, wizardtest::CountOf(biz.GetWorkParms(), L"expressxgj_wc"));
}

TEST_F(WizardWallTest, WallParameters)
{
    CScriptControl::SetTimeLimit(0.5);
    struct Case { const wchar_t* axsz; const char* azzk; bool named; };
    // Each in order: one wall's widths meet nothing an earlier wall's left
    // (a global, a changed built-in), as on an engine of their own. Widths no
    // reader can work out (no arithmetic, a name no run has) are named as
    // written, never read as 0; the 0 handed on stands in for them only.
    const Case widths[] = {
        {L"300+250", "550", false}, {L"300+", "0", true}, {L"nosuch*2", "0", true},
        {L"(function(){while(true){}})()", "0", true}, {L"(function(){throw 1;})()", "0", true}, {L"", "0", false},
        {nullptr, "0", false}, {L"(this.left = 300, 200)", "0", true}, {L"left", "0", true},
        {L"(Math.max = function() { return 7; }, 0)", "0", true}, {L"Math.max(100, 250)", "250", false},
    };
    auto prepare = [this](const wchar_t* axsz) {
        MemoryWizardAccess access(311);
        RecordingWall biz;
        Parms parms;
        if (axsz) parms.push_back({L"axsz", axsz});
        Start(biz, access, parms);
        biz.PrepareWallParms();
        EXPECT_EQ("0", U(biz.GetParmValue(L"JLQ_ISSXGJ")));
        EXPECT_EQ("0", U(biz.GetParmValue(L"cnt1")));
        return U(biz.GetParmValue(L"azzk"));
    };
    for (const Case& c : widths) {
        numbertext::TakeUnread();
        EXPECT_EQ(c.azzk, prepare(c.axsz)) << (c.axsz ? U(c.axsz) : "none");
        EXPECT_EQ(c.named, !numbertext::TakeUnread().empty()) << (c.axsz ? U(c.axsz) : "none");
    }
    CScriptControl::SetTimeLimit(-1);
    // Walls make no engine heap of their own (each decodes the built-ins anew).
    prepare(L"300+250");
    const unsigned long heaps = CScriptControl::TotalStats().heaps;
    for (int wall = 0; wall < 3; ++wall) EXPECT_EQ("550", prepare(L"300+250"));
    EXPECT_EQ(heaps, CScriptControl::TotalStats().heaps);

    // lq only for the wall with an opening, its integers read whole, the sum
    // held to the int range. A text that is no number ("31135abc", "1200mm",
    // "x") reads as 0 and is noted, which stops the component at the entry:
    // never its leading digits.
    struct Opening { const wchar_t* wdqx; const wchar_t* zqcd; const char* lq; std::vector<std::string> unread; };
    const Opening openings[] = {
        {L"31135", L"1200", "3700", {"yaz = x"}},
        {L"31135", L"1200mm", "2500", {"zqcd = 1200mm", "yaz = x"}},
        {L"31135abc", L"1200", nullptr, {"WDQX = 31135abc"}},
        {L"31134", L"1200", nullptr, {}},
        {L"0", L"1200", nullptr, {}},
        {L"31135", L"2147483647", "2147483647", {"yaz = x"}},
    };
    for (const Opening& o : openings) {
        MemoryWizardAccess access(311);
        RecordingWall biz;
        Start(biz, access,
              {{L"WDQX", o.wdqx}, {L"zqcd", o.zqcd}, {L"yqcd", L"800"}, {L"zaz", L"400"}, {L"yaz", L"x"},
               {L"dkk", L"1300.5"}, {L"alyj", L"G4C12"}});
        numbertext::TakeUnread();
        biz.PrepareWallParms();
        std::vector<std::string> unread;
        for (const numbertext::Unread& u : numbertext::TakeUnread())
            unread.push_back(U(CString((u.what + L" = " + u.text).c_str())));
        EXPECT_EQ(o.unread, unread) << U(o.wdqx);
        const CParm* lq = biz.GetWorkParms().GetParm(L"lq");
        EXPECT_EQ(o.lq != nullptr, lq != nullptr) << U(o.wdqx);
        if (o.lq && lq) {
            EXPECT_EQ(o.lq, U(lq->GetParmValue())) << U(o.wdqx);
        }
        EXPECT_EQ(1, biz.GetWorkParms().GetParm(L"alyj")->GetType());
    }
}

TEST_F(WizardWallTest, ConcealedBeamOpeningAndStrengtheningItems)
{
    struct Case { const wchar_t* alg; const wchar_t* wdqx; bool beam; bool opening; };
    const Case cases[] = {
        {L"600", L"31134", true, false}, {L"0", L"31135", false, true}, {L"", L"31134", false, false},
        {L"-300", L"0", false, false},   {L"0.5", L"31134", false, false}, {L"abc", L"31135", false, true},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(311);
        RecordingWall biz;
        Start(biz, access,
              {{L"alg", c.alg}, {L"WDQX", c.wdqx}, {L"alkj", L"A8@100(2)"}, {L"alzj", L"4C16"}, {L"alyj", L"G4C12"},
               {L"allj", L"A6@400"}, {L"dkjqj", L"2C14"}, {L"bqalkj", L"A8@100(2)"}, {L"bw", L"250"}});
        ASSERT_EQ(1, biz.CalcByType());
        const std::string what = U(c.alg) + " " + U(c.wdqx);
        EXPECT_EQ(c.beam ? 1 : 0, biz.RunsNamed("暗梁纵筋")) << what;
        EXPECT_EQ(c.beam ? 1 : 0, biz.RunsNamed("暗梁腰筋")) << what;
        EXPECT_EQ(c.beam ? 1 : 0, biz.RunsNamed("暗梁拉筋")) << what;
        EXPECT_EQ(c.beam, biz.RunsNamed("箍筋") > 0) << what;
        EXPECT_EQ(c.opening ? 1 : 0, biz.RunsNamed("横向加强筋")) << what;
        EXPECT_EQ(c.opening ? 1 : 0, biz.RunsNamed("纵向加强筋")) << what;
        // bqalkj without bqalzj: D is 0, and the stirrups still run.
        EXPECT_EQ("0", U(biz.GetParmValue(L"D"))) << what;
        EXPECT_EQ(1, biz.RunsNamed("洞口补强暗梁箍筋")) << what;
        if (c.beam) {
            for (size_t i = 0; i < biz.runs.size(); ++i) {
                const std::string name = U(biz.runs[i].name);
                if (name == "暗梁拉筋") {
                    EXPECT_EQ("4", biz.runs[i].Get(L"yjgs"));
                }
                // The stirrups run just before the concealed-beam bars.
                if (name == "暗梁纵筋") {
                    EXPECT_EQ("箍筋", U(biz.runs[i - 1].name)) << what;
                }
            }
        }
    }
    MemoryWizardAccess access(311);
    RecordingWall biz;
    Start(biz, access, {{L"bqalkj", L"A8@100(2)"}, {L"bqalzj", L"4C22"}});
    ASSERT_EQ(1, biz.CalcByType());
    EXPECT_EQ("22", U(biz.GetParmValue(L"D")));
}

TEST_F(WizardWallTest, VerticalFlagOnlyInsideTheVerticalChains)
{
    MemoryWizardAccess access(312);
    RecordingWall biz;
    Start(biz, access,
          {{L"PMLX", L"31202"}, {L"ZDQX", L"31112"}, {L"YDQX", L"31123"}, {L"WDQX", L"31134"}, {L"spj1", L"C10@200"},
           {L"spj2", L"C10@200"}, {L"zj1", L"C12@200"}, {L"zj2", L"C12@200/C14@200"}, {L"zj", L"C12@200"},
           {L"lj", L"A6@600*600"}});
    ASSERT_EQ(1, biz.CalcByType());
    int vertical = 0;
    for (const auto& t : biz.tried) {
        const bool inChain = t.name.find("竖向钢筋") != std::string::npos;
        vertical += inChain;
        EXPECT_EQ(inChain ? "1" : "0", t.seen.at("JLQ_ISSXGJ")) << t.name << " " << t.script;
    }
    EXPECT_EQ(2 * 88, vertical);
    EXPECT_EQ("0", U(biz.GetParmValue(L"JLQ_ISSXGJ")));
}

// A wall whose every rule is the fixture's applying script: the rows show the
// lap form the run chose, the vertical setting inside the vertical chain only.
class WallOnOneScript : public CXDF_JLQBiz
{
public:
    int ImpMacro(CParms& parms, const CString&, const CString& name) override
    {
        return CXDF_Biz::ImpMacro(parms, L"测试\\适用.js", name);
    }
};

TEST_F(WizardWallTest, VerticalBarsTakeTheVerticalLapForm)
{
    MemoryWizardAccess access(311);
    // The length a number, as the component gives it (a text the rule would join to the hooks).
    access.m_parms.Add(L"bc", L"3000", L"", CParm::NUMBER);
    for (const auto& p : Parms{{L"TQD", L"C30"}, {L"PMLX", L"31102"}, {L"ZDQX", L"31112"},
                               {L"YDQX", L"31123"}, {L"WDQX", L"31134"}, {L"spj1", L"C10@200"}, {L"spj2", L"C10@200"},
                               {L"zj1", L"C12@200"}, {L"zj2", L"C12@200"}, {L"DJXS", L""}, {L"SJDJ", L"3"}})
        access.m_parms.Add(p.first, p.second, L"", 1);
    WallOnOneScript biz;
    biz.SetDataAccess(&access);
    ASSERT_EQ(1, biz.ExeCalculate());
    std::map<std::string, std::string> lapForms;
    for (int r = 1; r <= access.m_result.GetRowCount(); ++r) {
        std::string name = U(access.m_result.GetAsString(L"GJLB", r));
        name = name.substr(0, name.find_first_of("0123456789"));
        lapForms[name] += U(access.m_result.GetAsString(L"DJXS", r)).substr(0, 1);
    }
    EXPECT_EQ(std::string(20, '3'), lapForms["外侧竖向钢筋"]);
    EXPECT_EQ(std::string(20, '3'), lapForms["内侧竖向钢筋"]);
    EXPECT_EQ(std::string(4, '3'), lapForms["外侧洞口上部竖向钢筋"]);
    // The other bars take the lap form of their diameter, whatever SJDJ says.
    for (const char* name : {"外侧水平钢筋", "内侧水平钢筋", "撑筋"}) {
        ASSERT_EQ(1u, lapForms.count(name)) << name;
        EXPECT_EQ(std::string::npos, lapForms[name].find('3')) << name << " " << lapForms[name];
    }
}

TEST_F(WizardWallTest, SupportBarCodeAndTies)
{
    // spj1, spj2, zj1, zj2 -> the code; equal bars go to the later name.
    struct Case { const wchar_t* bars[4]; const char* code; };
    const Case cases[] = {
        {{L"B12@200", L"B12@200", L"B10@200", L"B12@200"}, "zj2"},
        {{L"C12@200", L"B12@200", L"B12@200", L"B12@200"}, "spj1"},
        {{L"B14@200", L"B12@200", L"B12@200", L"B12@200"}, "spj1"},
        {{L"B12@200", L"B14@200", L"B12@200", L"B12@200"}, "spj2"},
        {{L"B12@200", L"B12@200", L"C10@200", L"B12@200"}, "zj1"},
        {{L"B12@200", L"B12@200", L"B12@200", L"B12@200"}, "zj2"},
        {{L"B16@200", L"B12@200", L"B14@200", L"B16@200"}, "zj2"},
        {{nullptr, nullptr, nullptr, nullptr}, "zj2"},
    };
    const wchar_t* const names[] = {L"spj1", L"spj2", L"zj1", L"zj2"};
    for (const Case& c : cases) {
        CParms parms;
        for (int i = 0; i < 4; ++i)
            if (c.bars[i]) parms.Add(names[i], c.bars[i], L"", 1);
        EXPECT_EQ(c.code, U(CXDF_JLQBiz::GetSupportBarCode(&parms))) << U(CXDF_JLQBiz::GetSupportBarCode(&parms));
    }
    EXPECT_EQ("zj2", U(CXDF_JLQBiz::GetSupportBarCode(nullptr)));

    // The tie by section type (spps absent is no "0": the ties run for 31106 too).
    struct Tie { const wchar_t* section; const wchar_t* spps; const char* script; };
    const Tie ties[] = {
        {L"31101", nullptr, "剪力墙(一次搭接)\\基础层拉筋.js"}, {L"31102", L"0", "剪力墙(一次搭接)\\单层拉筋.js"},
        {L"31203", nullptr, "剪力墙(一次搭接)\\单层拉筋.js"},   {L"31106", nullptr, "剪力墙(一次搭接)\\拉筋.js"},
        {L"31106", L"0", nullptr},
        {L"31201", L"0", nullptr}, // a foundation storey of a twice-lapped section is no horizontal section of 311
    };
    for (const Tie& t : ties) {
        MemoryWizardAccess access(311);
        RecordingWall biz;
        Parms parms = {{L"PMLX", t.section}, {L"lj", L"A6@600*600"}, {L"spj1", L"C12@200"}, {L"spj2", L"C12@200"},
                       {L"zj1", L"C12@200"}, {L"zj2", L"C10@200/C14@200"}};
        if (t.spps) parms.push_back({L"spps", t.spps});
        Start(biz, access, parms);
        ASSERT_EQ(1, biz.CalcByType());
        std::vector<std::string> tieScripts;
        for (const auto& r : biz.tried)
            if (r.code == "lj") {
                tieScripts.push_back(r.script);
                EXPECT_EQ(tavrin::ItemForm(6), r.form);
            }
        EXPECT_EQ(t.script ? std::vector<std::string>{t.script} : std::vector<std::string>{}, tieScripts)
            << U(t.section);
        // The support bars read the whole texts: zj2's first bar is C10, so zj1 wins the tie with spj2.
        const auto support = biz.tried.back();
        EXPECT_EQ("zj1 撑筋 剪力墙(一次搭接)\\撑筋2.js", support.code + " " + support.name + " " + support.script);
    }
}

TEST_F(WizardWallTest, HorizontalItemsByEndTypes)
{
    struct Case { const wchar_t* left; const wchar_t* right; const wchar_t* section; const wchar_t* opening;
                  std::vector<std::string> items; };
    const std::string i1 = "一型端柱", ia = "一型暗柱", lz = "L型端柱", la = "L型暗柱", h = "弧型暗柱", w2 = "无暗柱2",
                      x = "斜交暗柱";
    const Case cases[] = {
        // Telling cells, foundation storey.
        {L"31112", L"31123", L"31101", L"31134",
         {"spj1 外侧水平钢筋 剪力墙(一次搭接)\\水平\\一型端柱左1.js|剪力墙(一次搭接)\\水平\\一型端柱右1.js|"
          "剪力墙(一次搭接)\\水平\\无洞口\\无洞口5.js|剪力墙(一次搭接)\\水平\\无洞口\\基础层根数5.js",
          "spj2 内侧水平钢筋 剪力墙(一次搭接)\\水平\\一型端柱左2.js|剪力墙(一次搭接)\\水平\\一型端柱右2.js|"
          "剪力墙(一次搭接)\\水平\\无洞口\\无洞口5.js|剪力墙(一次搭接)\\水平\\无洞口\\基础层根数4.js"}},
        {L"31113", L"31129", L"31101", L"31134",
         {Outer(L(ia, 1) + "|" + R(lz, 1) + "|" + Mid("4") + Base("2")),
          Outer(L(ia, 1) + "|" + R(lz, 2) + "|" + Mid("4") + Base("3")),
          Inner(L(ia, 2) + "|" + R(lz, 3) + "|" + Mid("7") + Base("4"))}},
        // An arc left end takes the right corner's outer items the other way round.
        {L"31120", L"31127", L"31101", L"31134",
         {Outer(L(h, 1) + "|" + R(la, 2) + "|" + Mid("4") + Base("3")),
          Outer(L(h, 1) + "|" + R(la, 1) + "|" + Mid("4") + Base("2")),
          Inner(L(h, 2) + "|" + R(la, 3) + "|" + Mid("7") + Base("4"))}},
        {L"31115", L"31126", L"31101", L"31134",
         {Outer(L(w2, 1) + "|" + R(w2, 1) + "|" + Mid("左右无暗柱2") + Base("5")),
          Inner(L(w2, 3) + "|" + R(w2, 3) + "|" + Mid("左右无暗柱2") + Base("4")),
          Inner("剪力墙(一次搭接)\\水平\\无暗柱2右2.js" + Base("4")),
          Inner("剪力墙(一次搭接)\\水平\\无暗柱2左2.js" + Base("4"))}},
        {L"31122", L"31133", L"31101", L"31134",
         {Outer(L(x, 1) + "|" + R(x, 2) + "|" + Mid("13") + Base("3")),
          Outer(L(x, 2) + "|" + R(x, 1) + "|" + Mid("13") + Base("2")),
          Inner(L(x, 3) + "|" + R(x, 3) + "|" + Mid("13") + Base("4"))}},
        // A left corner only.
        {L"31116", L"31123", L"31101", L"31134",
         {Outer(L(la, 1) + "|" + R(i1, 1) + "|" + Mid("1") + Base("3")),
          Outer(L(la, 2) + "|" + R(i1, 1) + "|" + Mid("1") + Base("2")),
          Inner(L(la, 3) + "|" + R(i1, 2) + "|" + Mid("2") + Base("4"))}},
        // Beside an opening: the end-type table with the non-foundation count, then each end's opening items.
        {L"31112", L"31123", L"31106", L"31135",
         {Outer(L(i1, 1) + "|" + R(i1, 1) + "|" + Mid("5") + kNonBase),
          Inner(L(i1, 2) + "|" + R(i1, 2) + "|" + Mid("5") + kNonBase),
          "spj1 外侧水平钢筋 剪力墙(一次搭接)\\水平\\一型端柱左1.js|剪力墙(一次搭接)\\水平\\有洞口\\有洞口1.js"
          "|剪力墙(一次搭接)\\水平\\有洞口\\非基础层根数2.js",
          "spj2 内侧水平钢筋 剪力墙(一次搭接)\\水平\\一型端柱左2.js|剪力墙(一次搭接)\\水平\\有洞口\\有洞口1.js"
          "|剪力墙(一次搭接)\\水平\\有洞口\\非基础层根数.js",
          Outer(R(i1, 1) + "|" + Open("4") + kOpen2), Inner(R(i1, 2) + "|" + Open("4") + kOpen)}},
        // An unknown opening kind: no count on the end-type items; the opening items still run.
        {L"31112", L"31123", L"31106", L"0",
         {Outer(L(i1, 1) + "|" + R(i1, 1) + "|" + Mid("5")), Inner(L(i1, 2) + "|" + R(i1, 2) + "|" + Mid("5")),
          Outer(L(i1, 1) + "|" + Open("1") + kOpen2), Inner(L(i1, 2) + "|" + Open("1") + kOpen),
          Outer(R(i1, 1) + "|" + Open("4") + kOpen2), Inner(R(i1, 2) + "|" + Open("4") + kOpen)}},
        // Corner and 无暗柱2 ends beside an opening, with the foundation count.
        {L"31122", L"31126", L"31101", L"0",
         {Outer(L(x, 1) + "|" + R(w2, 1) + "|" + Mid("无暗柱2右2") + Base("3")),
          Outer(L(x, 2) + "|" + R(w2, 1) + "|" + Mid("无暗柱2右2") + Base("2")),
          Inner(L(x, 3) + "|" + R(w2, 3) + "|" + Mid("无暗柱2右2") + Base("4")),
          Inner("剪力墙(一次搭接)\\水平\\无暗柱2右2.js" + Base("4")),
          Outer(L(x, 1) + "|" + Open("1") + Base("3")), Outer(L(x, 2) + "|" + Open("1") + Base("2")),
          Inner(L(x, 3) + "|" + Open("3") + Base("4")),
          Outer(R(w2, 1) + "|" + Open("5") + Base("5")), Inner(R(w2, 3) + "|" + Open("5") + Base("4")),
          Inner("剪力墙(一次搭接)\\水平\\无暗柱2右2.js" + Base("4"))}},
        {L"31118", L"31133", L"31106", L"31135",
         {Outer(L(lz, 1) + "|" + R(x, 2) + "|" + Mid("3_1") + kNonBase),
          Outer(L(lz, 2) + "|" + R(x, 1) + "|" + Mid("3_1") + kNonBase),
          Inner(L(lz, 3) + "|" + R(x, 3) + "|" + Mid("3_1") + kNonBase),
          Outer(L(lz, 1) + "|" + Open("1") + kOpen2), Outer(L(lz, 2) + "|" + Open("1") + kOpen2),
          Inner(L(lz, 3) + "|" + Open("1") + kOpen), Outer(R(x, 1) + "|" + Open("4") + kOpen2),
          Outer(R(x, 2) + "|" + Open("4") + kOpen2), Inner(R(x, 3) + "|" + Open("6") + kOpen)}},
        // A left end out of range: no end-type item, no left opening item; the right side still runs.
        {L"0", L"31123", L"31106", L"0",
         {Outer(R(i1, 1) + "|" + Open("4") + kOpen2), Inner(R(i1, 2) + "|" + Open("4") + kOpen)}},
        {L"31112", L"31134", L"31102", L"31134", {}},
        {L"31123", L"31112", L"31102", L"31135", {}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(311);
        RecordingWall biz;
        Start(biz, access, {{L"ZDQX", c.left}, {L"YDQX", c.right}, {L"PMLX", c.section}, {L"WDQX", c.opening}});
        biz.CalcHorizontalBars();
        std::vector<std::string> items;
        for (const auto& t : biz.tried) {
            items.push_back(t.code + " " + t.name + " " + t.script);
            // The bars lie at a spacing: form 1 as it is, and beside it that
            // the item needs a spacing (an inner text's count is its layers).
            EXPECT_EQ(1, t.form.number);
            EXPECT_TRUE(t.form.needsSpacing);
        }
        EXPECT_EQ(c.items, items) << U(c.left) << " " << U(c.right) << " " << U(c.section) << " " << U(c.opening);
    }
}

TEST_F(WizardWallTest, EveryEndPairNamesItsEndsAndOneMiddle)
{
    const char* const ends[] = {"一型端柱", "一型暗柱", "无暗柱1", "无暗柱2", "L型暗柱", "T型暗柱",
                                "L型端柱",  "T型端柱",  "弧型暗柱", "弧型端柱", "斜交暗柱"};
    for (int l = 0; l < 11; ++l)
        for (int r = 0; r < 11; ++r) {
            MemoryWizardAccess access(311);
            RecordingWall biz;
            const CString left = IntToCString(31112 + l), right = IntToCString(31123 + r);
            Start(biz, access, {{L"ZDQX", left}, {L"YDQX", right}, {L"PMLX", L"31102"}, {L"WDQX", L"31134"}});
            biz.CalcHorizontalBars();
            const std::string cell = std::string(ends[l]) + "/" + ends[r];
            const std::string count = "|剪力墙(一次搭接)\\水平\\无洞口\\单层根数.js";
            int outer = 0, inner = 0;
            std::string outerMiddle;
            for (const auto& t : biz.tried) {
                ASSERT_EQ(count, t.script.substr(t.script.size() - count.size())) << cell;
                const std::string list = t.script.substr(0, t.script.size() - count.size());
                if (list.find('|') == std::string::npos) continue; // a 无暗柱2 end's own inner item
                EXPECT_EQ(0u, list.find(L(ends[l], 0).substr(0, L(ends[l], 0).size() - 4))) << cell << " " << list;
                EXPECT_NE(std::string::npos, list.find("|" + R(ends[r], 0).substr(0, R(ends[r], 0).size() - 4)))
                    << cell << " " << list;
                const std::string midPrefix = "|" + Mid("").substr(0, Mid("").size() - 3);
                const size_t middle = list.find(midPrefix);
                ASSERT_NE(std::string::npos, middle) << cell << " " << list;
                const std::string entry = list.substr(middle + midPrefix.size());
                EXPECT_GT(entry.size(), 3u) << cell;
                EXPECT_EQ(".js", entry.substr(entry.size() - 3)) << cell;
                if (t.code == "spj1") {
                    ++outer;
                    if (outerMiddle.empty()) outerMiddle = entry;
                    EXPECT_EQ(outerMiddle, entry) << cell;
                } else {
                    ++inner;
                }
            }
            EXPECT_EQ(1, inner) << cell;
            EXPECT_EQ(ends[l] == std::string("L型暗柱") || ends[l] == std::string("L型端柱") ||
                              ends[l] == std::string("斜交暗柱") || ends[r] == std::string("L型暗柱") ||
                              ends[r] == std::string("L型端柱") || ends[r] == std::string("斜交暗柱")
                          ? 2
                          : 1,
                      outer)
                << cell;
        }
}

TEST_F(WizardWallTest, VerticalAndDowelChains)
{
    struct Case { int type; const wchar_t* section; bool cj; int vertical; int dowels; std::vector<std::string> codes; };
    const Case cases[] = {
        {311, L"31102", false, 52, 7, {"zj"}},    {311, L"31102", true, 52, 7, {"cj"}},
        {311, L"31108", true, 52, 14, {"cj1", "cj2"}}, {311, L"31206", true, 52, 7, {"cj"}},
        {312, L"31202", true, 88, 16, {"cj"}},    {312, L"31206", false, 88, 32, {"cj1", "cj2"}},
        {312, L"31108", false, 88, 16, {"zj"}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        RecordingWall biz;
        Parms parms = {{L"PMLX", c.section}, {L"zj1", L"C12@200"}, {L"zj2", L"C12@200/C14@200"}};
        if (c.cj) parms.push_back({L"cj", L"C12@200"});
        Start(biz, access, parms);
        ASSERT_EQ(1, biz.CalcByType());
        int vertical = 0;
        std::vector<std::string> dowelCodes, dowelScripts;
        for (const auto& t : biz.tried) {
            if (t.name.find("竖向钢筋") != std::string::npos) ++vertical;
            if (t.name.find("插筋") == std::string::npos) continue;
            dowelScripts.push_back(t.script);
            if (dowelCodes.empty() || dowelCodes.back() != t.code) dowelCodes.push_back(t.code);
        }
        const std::string what = std::to_string(c.type) + " " + U(c.section);
        EXPECT_EQ(2 * c.vertical, vertical) << what;
        EXPECT_EQ(static_cast<size_t>(c.dowels), dowelScripts.size()) << what;
        // Crossed codes alternate per name: cj1 then cj2 above the opening, then cj1 then cj2 below.
        std::vector<std::string> codes = c.codes;
        if (codes.size() == 2) codes = {"cj1", "cj2", "cj1", "cj2"};
        EXPECT_EQ(codes, dowelCodes) << what;
    }

    // The chains' scripts: folders and files in order (first and last of each
    // chain, and the once-lapped tail of a twice-lapped group).
    MemoryWizardAccess access(312);
    RecordingWall biz;
    Start(biz, access, {{L"PMLX", L"31206"}, {L"zj1", L"C12@200"}, {L"zj2", L"C12@200"}});
    ASSERT_EQ(1, biz.CalcByType());
    std::vector<std::string> lines;
    for (const auto& t : biz.tried) lines.push_back(t.code + " " + t.name + " " + t.script);
    ASSERT_EQ(88u + 32u + 2u, lines.size());
    EXPECT_EQ("zj1 外侧竖向钢筋 剪力墙(二次搭接)\\无洞口\\基础插筋1.js", lines[0]);
    EXPECT_EQ("zj1 外侧竖向钢筋 剪力墙(一次搭接)\\无洞口\\竖向钢筋5.js", lines[10]);
    EXPECT_EQ("zj2 内侧竖向钢筋 剪力墙(一次搭接)\\无洞口\\竖向钢筋13.js", lines[23]);
    EXPECT_EQ("zj2 内侧洞口上部竖向钢筋 剪力墙(一次搭接)\\有洞口\\洞口上部竖向钢筋8.js", lines[83]);
    EXPECT_EQ("zj2 内侧洞口下部竖向钢筋 剪力墙(一次搭接)\\有洞口\\洞口下部竖向钢筋4.js", lines[87]);
    EXPECT_EQ("cj1 洞口上部插筋 剪力墙(二次搭接)\\有洞口\\洞口上部插筋1.js", lines[88]);
    EXPECT_EQ("cj2 洞口上部插筋 剪力墙(二次搭接)\\有洞口\\洞口上部插筋4.js", lines[95]);
    EXPECT_EQ("cj1 插筋 剪力墙(二次搭接)\\无洞口\\插筋1.js", lines[96]);
    EXPECT_EQ("cj2 插筋 剪力墙(二次搭接)\\有洞口\\插筋4.js", lines[119]);
}

TEST_F(WizardWallTest, OtherTypesComputeNothing)
{
    for (int type : {313, 321, 399}) {
        MemoryWizardAccess access(type);
        RecordingWall biz;
        Start(biz, access, {{L"spj2", L"C12@200"}, {L"zj2", L"C12@200"}, {L"sbj", L"4C20"}});
        EXPECT_EQ(0, biz.CalcByType()) << type;
        EXPECT_TRUE(biz.tried.empty()) << type;
        EXPECT_TRUE(biz.runs.empty()) << type;
    }
}

TEST_F(WizardWallTest, CouplingBeamRowsAndSideBars)
{
    // yj and h -> ps, and the structural side-bar scripts that ran. The rows
    // of a side-bar text are the multi-row cell notation's, which has no
    // spacing: a spaced text ("@" or "-") reaches no script of either branch.
    struct Case { const wchar_t* yj; const wchar_t* h; const char* ps; const char* sideBars; };
    const Case cases[] = {
        {L"N4B12", L"800", "4", "24"},        {L"G2C12+N2C14", L"800", "2", "24"},
        {L"1B12@200", L"800", "3", ""},       {L"1B12@200", L"750", "2", ""},
        {L"1B12@200", nullptr, "0", ""},      // no height: no rows, not -1
        {L"1B12@200", L"150", "0", ""},       {L"1B12@200", L"abc", "0", ""},
        {L"B12@200", L"800", "0", ""},        {L"1B12", L"800", "1", "24"},
        {L"B12-200", L"800", "0", ""},        {L"1B12-200", L"800", "3", ""},
        {L"1B12@200", L"99999999999", "10737417", ""},
        {L"xyz", L"800", "0", ""},            {nullptr, L"800", "0", ""},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(322);
        RecordingWall biz;
        Parms parms = {{L"ps", L"7"}};
        if (c.yj) parms.push_back({L"yj", c.yj});
        if (c.h) parms.push_back({L"h", c.h});
        Start(biz, access, parms);
        ASSERT_EQ(1, biz.CalcByType());
        const std::string what = (c.yj ? U(c.yj) : "absent") + " " + (c.h ? U(c.h) : "absent");
        EXPECT_EQ(c.ps, U(biz.GetParmValue(L"ps"))) << what;
        std::string sideBars;
        for (const auto& r : biz.runs) {
            const std::string s = U(r.script);
            if (s.find("构造筋") != std::string::npos && sideBars.find(s[s.size() - 4]) == std::string::npos)
                sideBars += s[s.size() - 4];
        }
        EXPECT_EQ(c.sideBars, sideBars) << what;
    }

    struct Diameter { const wchar_t* sbj; const wchar_t* xbj; const char* d; };
    const Diameter diameters[] = {{L"4B20", L"4B25", "25"}, {L"4B20", nullptr, "20"}, {nullptr, nullptr, "0"}};
    for (const Diameter& c : diameters) {
        MemoryWizardAccess access(322);
        RecordingWall biz;
        Parms parms;
        if (c.sbj) parms.push_back({L"sbj", c.sbj});
        if (c.xbj) parms.push_back({L"xbj", c.xbj});
        Start(biz, access, parms);
        biz.PrepareCouplingBeamParms();
        EXPECT_EQ(c.d, U(biz.GetParmValue(L"D")));
    }
}

TEST_F(WizardWallTest, CouplingBeamOrder)
{
    MemoryWizardAccess access(322);
    RecordingWall biz;
    Start(biz, access,
          {{L"sbj", L"4C20"}, {L"xbj", L"4C22"}, {L"yj", L"G2C12+N2C14"}, {L"kj", L"A8@100(2)"},
           {L"PMLX", L"32201"}, {L"lj", L"A6@400"}, {L"h", L"800"}});
    ASSERT_EQ(1, biz.CalcByType());
    std::vector<std::string> order;
    for (const auto& r : biz.runs) {
        const std::string name = U(r.name);
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    EXPECT_EQ((std::vector<std::string>{"上部钢筋", "下部钢筋", "构造筋", "扭筋", "箍筋", "拉筋"}), order);
    EXPECT_EQ("22", biz.runs.front().Get(L"D"));
    EXPECT_EQ("连梁\\上部钢筋1.js", U(biz.runs.front().script));
    EXPECT_EQ("连梁\\拉筋2.js", U(biz.runs.back().script));
}

} // namespace
