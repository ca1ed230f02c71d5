// The foundation flows of footings, piles and meshes, rafts and pits: which
// items each tries, in which order, with which derived parameters, and what
// bad input does.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/steel/CAccessWpTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "support/RecordingBiz.h"
#include "wizard/CXDF_JCBiz.h"
#include "wizard/WizardFixture.h"

using tavrintest::DrawingRow;
using tavrintest::MemoryWizardAccess;
using wizardtest::CountOf;
using wizardtest::U;

namespace {

typedef tavrintest::RecordingBizOf<CXDF_JCBiz> RecordingJC;
typedef std::vector<std::string> Lines;

// One component through its flow, with script runs recorded.
struct Flow
{
    explicit Flow(int type) : access(type) {}
    MemoryWizardAccess access;
    RecordingJC biz;

    // The runs of one rebar name, as their scripts.
    Lines ScriptsOf(const wchar_t* name) const
    {
        Lines out;
        for (const auto& r : biz.runs)
            if (r.name == name) out.push_back(U(r.script));
        return out;
    }
    // Every run as "name" (in order).
    Lines Names() const
    {
        Lines out;
        for (const auto& r : biz.runs) out.push_back(U(r.name));
        return out;
    }
    const RecordingJC::Run* First(const wchar_t* name) const
    {
        for (const auto& r : biz.runs)
            if (r.name == name) return &r;
        return nullptr;
    }
    const RecordingJC::Run* Named(const std::string& name) const
    {
        for (const auto& r : biz.runs)
            if (U(r.name) == name) return &r;
        return nullptr;
    }
    std::string Work(const wchar_t* name) { return U(biz.GetParmValue(name)); }
};

class FoundationFlows : public wizardtest::WizardFixture
{
protected:
    std::unique_ptr<Flow> Run(int type, std::initializer_list<DrawingRow> rows)
    {
        auto flow = std::make_unique<Flow>(type);
        flow->access.AddDrawing(rows);
        flow->biz.SetDataAccess(&flow->access);
        flow->biz.Prepare();
        EXPECT_EQ(1, flow->biz.CalcByType()) << type;
        return flow;
    }
};

// ---- strip footings ----

TEST_F(FoundationFlows, StripFootingRowCountAndStirrupDiameter)
{
    struct Case { const wchar_t* yj; const wchar_t* sbj; const wchar_t* xbj; const char* ps; const char* d; };
    const Case cases[] = {
        {L"G4C12", L"4C22", L"4C25", "4", "25"},
        {L"", L"4C25", L"4C22", "0", "25"},
        {L"N2C14", L"", L"", "2", "0"},
        {L"xyz", L"4C22/2C20", L"", "", "22"}, // an unparsable text has no count field
    };
    for (const Case& c : cases) {
        auto f = Run(511, {{L"zj", L"C12@150", 1}, {L"yj", c.yj, 1}, {L"sbj", c.sbj, 1}, {L"xbj", c.xbj, 1}});
        const auto* main = f->First(L"主筋");
        ASSERT_NE(nullptr, main);
        // An empty count becomes "0"; what does not parse keeps its empty field.
        EXPECT_EQ(*c.ps ? c.ps : "0", main->Get(L"ps")) << U(CString(c.yj));
        EXPECT_EQ(c.d, main->Get(L"D")) << U(CString(c.sbj));
        EXPECT_EQ("排数", U(f->biz.GetWorkParms().GetParm(L"ps")->GetCaption()));
        EXPECT_EQ("箍筋计算用大D", U(f->biz.GetWorkParms().GetParm(L"D")->GetCaption()));
    }
}

TEST_F(FoundationFlows, StripFootingItemsInOrder)
{
    auto f = Run(511, {{L"zj", L"C12@150", 1},
                       {L"fbj", L"A8@200", 1},
                       {L"sbj", L"4C22/2C20", 1},
                       {L"xbj", L"4C25", 1},
                       {L"gj", L"A8@150", 1},
                       {L"yj", L"G4C12", 1},
                       {L"lj", L"A6@400", 1}});
    // Two rows of top bars: every top-bar script once per bar item.
    const Lines top = f->ScriptsOf(L"上部筋");
    ASSERT_EQ(8u, top.size());
    EXPECT_EQ(2, std::count(top.begin(), top.end(), "条基\\有梁式条基\\上部筋.js"));
    // Main bars, distribution bars, top, bottom, the stirrups, side bars, ties.
    Lines kinds;
    for (const std::string& n : f->Names())
        if (kinds.empty() || kinds.back() != n) kinds.push_back(n);
    EXPECT_EQ((Lines{"主筋", "分布筋", "上部筋", "下部筋", "箍筋", "构造筋", "扭筋", "拉筋"}), kinds);
    EXPECT_EQ((Lines{"条基\\箍筋\\根数\\非悬挑端单个间距根数.js|箍筋\\外侧钢筋1#.js"}), f->ScriptsOf(L"箍筋"));
    EXPECT_EQ(9u, f->ScriptsOf(L"主筋").size());
    const Lines dist = f->ScriptsOf(L"分布筋");
    ASSERT_EQ(12u, dist.size());
    EXPECT_EQ("条基\\有梁式条基\\一端L，一端T\\条基分布筋.js", dist[4]);
    EXPECT_EQ("条基\\有梁式条基与独立基础相交\\端支座为独立基础时一端有支座\\分布筋.js", dist[8]);
    EXPECT_EQ("条基\\有梁式条基\\条基分布筋.js", dist[9]);
    // Form 2 side bars keep their per-row torsion flag.
    EXPECT_EQ("0", f->First(L"构造筋")->Get(L"isNJ"));
    // The junction "one end L, one end T" is written with a full-width comma.
    const Lines main = f->ScriptsOf(L"主筋");
    EXPECT_EQ("条基\\有梁式条基\\一端L，一端T\\条基主筋.js", main[4]);
    for (const std::string& s : main) EXPECT_EQ(std::string::npos, s.find(',')) << s;
}

TEST_F(FoundationFlows, BeamlessStripFootingWithoutDistributionBars)
{
    auto f = Run(512, {{L"zj", L"C12@150", 1}, {L"fbj", L"", 1}});
    EXPECT_EQ(Lines(9, "主筋"), f->Names());
    auto g = Run(512, {{L"fbj", L"A8@200", 1}});
    const Lines dist = g->ScriptsOf(L"分布筋");
    ASSERT_EQ(12u, dist.size());
    EXPECT_EQ("条基\\无梁式条基\\条基分布筋.js", dist[5]);
    EXPECT_EQ("条基\\无梁式条基与独立基础相交\\支座为独立基础时两端有支座\\分布筋.js", dist[8]);
    EXPECT_EQ("条基\\有梁式条基与独立基础相交\\支座为独立基础时两端有支座\\分布筋.js", dist.back());
    // No derived parameters.
    EXPECT_EQ(0, CountOf(g->biz.GetWorkParms(), L"D"));
}

// The store's key written with an ASCII comma names another script: the
// flow's full-width path does not find it and reports its own as missing.
TEST_F(FoundationFlows, FullWidthCommaPathIsItsOwnKey)
{
    MemoryWizardAccess access(512);
    access.m_parms.Add(L"bc", L"3000", L"跨度", 2);
    access.AddDrawing({{L"zj", L"C12@150", 1}});
    CCalcReport::Instance()->Reset();
    CXDF_JCBiz biz;
    biz.SetDataAccess(&access);
    ASSERT_EQ(1, biz.ExeCalculate());
    EXPECT_EQ(0, access.m_result.GetRowCount());
    EXPECT_EQ(9, CCalcReport::Instance()->GetFailedRunCount());
    std::string failed;
    for (const CString& t : CCalcReport::Instance()->GetFailedRunTexts()) failed += U(t) + "\n";
    EXPECT_NE(std::string::npos, failed.find("向导法宏\\条基\\无梁式条基\\一端L，一端T\\条基主筋.js")) << failed;
}

// ---- pad footings ----

TEST_F(FoundationFlows, CupFootingStirrupDiameter)
{
    for (const auto& c : {std::make_pair(L"4C16", "16"), std::make_pair(L"", "0"), std::make_pair(L"xyz", "0")}) {
        auto f = Run(522, {{L"jchj", L"C12@200", 1}, {L"bbjqj", c.first, 1}, {L"bkkj", L"A8@200", 1}});
        EXPECT_EQ(c.second, f->Work(L"D"));
        EXPECT_EQ(c.second, f->First(L"基础横筋")->Get(L"D"));
        EXPECT_EQ(3u, f->ScriptsOf(L"箍筋").size());
    }
}

TEST_F(FoundationFlows, TwinColumnFootingSideBars)
{
    struct Case { const wchar_t* cmzj; const char* item; const char* zjgs; bool ties; };
    const Case cases[] = {
        {L"N4C16", "基础梁侧面扭筋", "4", true},
        {L"G4C16", "基础梁侧面纵筋", "4", true},
        // The torsion mark is an upper-case N in the text as entered.
        {L"n4C16", "基础梁侧面纵筋", "4", true},
        {L"", nullptr, nullptr, false},
        {L"C12@200", "基础梁侧面纵筋", nullptr, false},
    };
    for (const Case& c : cases) {
        auto f = Run(523, {{L"jczj", L"C12@200", 1}, {L"cmzj", c.cmzj, 1}, {L"lj", L"A6@400", 1},
                           {L"szj", L"4C20", 1}, {L"xzj", L"4C22", 1}, {L"kj", L"A8@200(2)", 1}});
        Lines expected = {"基础纵筋", "基础底板短向配筋", "基础梁顶部纵筋", "基础梁底部纵筋"};
        if (c.item) expected.push_back(c.item);
        if (c.ties) expected.push_back("基础梁拉筋");
        expected.push_back("基础梁箍筋");
        EXPECT_EQ(expected, f->Names()) << U(CString(c.cmzj));
        EXPECT_EQ(c.zjgs ? 1 : 0, CountOf(f->biz.GetWorkParms(), L"zjgs")) << U(CString(c.cmzj));
        if (c.ties) {
            EXPECT_EQ(c.zjgs, f->First(L"基础梁拉筋")->Get(L"zjgs"));
            // zjgs joins just before the ties: the side bars did not see it.
            EXPECT_EQ("", f->Named(c.item)->Get(L"zjgs"));
        }
    }
}

// ---- piles ----

TEST_F(FoundationFlows, CastPileDiameterDuringPileAndWallItems)
{
    auto f = Run(541, {{L"RFJ2", L"8C25", 1}, {L"RG2", L"C10@100/200", 1}, {L"RHBGUJ", L"C8@200", 1}});
    EXPECT_EQ("25", f->First(L"加强主筋")->Get(L"D"));
    EXPECT_EQ("25", f->First(L"加强箍筋")->Get(L"D"));
    EXPECT_EQ("8", f->First(L"护壁主筋")->Get(L"D"));
    EXPECT_EQ("8", f->First(L"护壁环筋")->Get(L"D"));
    EXPECT_EQ("主筋直径", U(f->biz.GetWorkParms().GetParm(L"D")->GetCaption()));
    // Form 4: the strengthening hoops get both spacings.
    for (const auto& r : f->biz.runs)
        if (r.name == L"加强箍筋") {
            EXPECT_EQ("100", r.Get(L"jj"));
            EXPECT_EQ("200", r.Get(L"fjmjj"));
        }
    EXPECT_EQ(4u, f->ScriptsOf(L"加强箍筋").size());
    EXPECT_EQ(4u, f->ScriptsOf(L"护壁环筋").size());

    // 542: the wall's longitudinal bars give D, and the ring bars still see it.
    auto g = Run(542, {{L"RFJ2", L"", 1}, {L"RFJ1", L"12C20", 1}, {L"RHBJ", L"12C12", 1}, {L"RHBGUJ", L"C8@200", 1}});
    EXPECT_EQ("0", g->First(L"通长主筋")->Get(L"D"));
    EXPECT_EQ("12", g->First(L"护壁纵筋")->Get(L"d"));
    EXPECT_EQ("12", g->First(L"护壁纵筋")->Get(L"D"));
    EXPECT_EQ("12", g->First(L"护壁环筋")->Get(L"D"));
    EXPECT_EQ("8", g->First(L"护壁环筋")->Get(L"d"));
    EXPECT_EQ(nullptr, g->First(L"护壁主筋"));
    EXPECT_EQ((Lines{"现浇桩\\护壁主筋.js"}), g->ScriptsOf(L"护壁纵筋"));
}

TEST_F(FoundationFlows, PrecastPileItems)
{
    auto f = Run(551, {{L"RT", L"2C20", 1}, {L"PJ2", L"A6@50", 1}, {L"PJ7", L"A6@50", 1}});
    EXPECT_EQ((Lines{"上部纵筋", "左加密区1箍筋", "桩尖箍筋"}), f->Names());
    auto g = Run(552, {{L"RT", L"2C20", 1}, {L"SPJ2", L"A6@50", 1}, {L"XPJ2", L"A6@50", 1}, {L"XRMG1", L"4C16", 1}});
    EXPECT_EQ((Lines{"预制桩\\接桩\\上部纵筋1.js", "预制桩\\接桩\\上部纵筋2.js", "预制桩\\接桩\\上部纵筋3.js"}),
              g->ScriptsOf(L"上部纵筋"));
    EXPECT_EQ((Lines{"预制桩\\接桩\\左加密区1箍筋1.js", "预制桩\\接桩\\左加密区1箍筋3.js"}), g->ScriptsOf(L"左加密区1箍筋"));
    EXPECT_EQ((Lines{"预制桩\\接桩\\锚筋3.js"}), g->ScriptsOf(L"锚筋"));
}

TEST_F(FoundationFlows, MeshGroups)
{
    const std::string wp3 = "预制桩\\网片\\WP-3钢筋网片", wp10 = "预制桩\\网片\\WP-10钢筋网片";
    struct Case
    {
        int type;
        const wchar_t *mesh, *value, *countName, *count;
        Lines scripts; // of both directions
        int groups;    // WPS added
        const char* wps;
        const char* a; // the mesh's own drawing value the scripts see
        const char* named = ""; // the input error on the mesh value, "" none
    };
    const Case cases[] = {
        {551, L"WP1", L"WP3", L"WNUM1", L"2", {wp3 + "横向网片筋.js", wp3 + "纵向网片筋.js"}, 3, "2", "300"},
        // Whole piles try every pair: an empty value adds only WPS.
        {551, L"WP2", L"", L"WNUM2", L"1", {}, 3, "", ""},
        {552, L"SWP6", L"WP10", L"SWNUM3", L"1", {wp10 + "横向网片筋.js", wp10 + "纵向网片筋.js"}, 1, "1", "1000"},
        // Spliced piles skip an empty pair entirely.
        {552, L"ZWP5", L"", L"ZWNUM1", L"1", {}, 0, "", ""},
        // Type 11 has rows but no scripts. A mesh number that is no number
        // ("1x", "x") is no mesh type: it runs no mesh item, and is named
        // rather than taken for mesh 1.
        {551, L"WP1", L"WP11", L"WNUM1", L"2", {}, 3, "", ""},
        {552, L"XWP3", L"WP1x", L"XWNUM2", L"3", {}, 1, "", "", "parameter XWP3 = \"WP1x\": not a code the rules know"},
        {552, L"XWP3", L"WPx", L"XWNUM2", L"3", {}, 1, "", "", "parameter XWP3 = \"WPx\": not a code the rules know"},
        {552, L"XWP3", L"WP 3.5", L"XWNUM2", L"3", {wp3 + "横向网片筋.js", wp3 + "纵向网片筋.js"}, 1, "3", ""},
        {552, L"XWP3", L"W", L"XWNUM2", L"3", {}, 1, "", ""},
    };
    for (const Case& c : cases) {
        CCalcReport::Instance()->Reset();
        auto f = Run(c.type, {{c.mesh, c.value, 1}, {c.countName, c.count, 2}, {L"hxj", L"A6@70", 1}, {L"zxj", L"A6@70", 1}});
        std::string named;
        for (const CString& line : CCalcReport::Instance()->GetInputErrorTexts()) named += U(line);
        EXPECT_EQ(c.named, named) << U(CString(c.value));
        Lines scripts;
        for (const auto& r : f->biz.runs) scripts.push_back(U(r.script));
        EXPECT_EQ(c.scripts, scripts) << U(CString(c.value));
        EXPECT_EQ(c.groups, CountOf(f->biz.GetWorkParms(), L"WPS")) << U(CString(c.value));
        if (!f->biz.runs.empty()) {
            EXPECT_EQ(c.wps, f->biz.runs[0].Get(L"WPS"));
            EXPECT_EQ(c.a, f->biz.runs[0].Get(L"a"));
        }
    }
    auto eleven = Run(551, {{L"WP1", L"WP11", 1}});
    EXPECT_EQ("11", eleven->Work(L"e"));
    EXPECT_EQ("网片数", U(eleven->biz.GetWorkParms().GetParm(L"WPS")->GetCaption()));
    EXPECT_EQ("配筋图参数", U(eleven->biz.GetWorkParms().GetParm(L"e")->GetCaption()));
}

TEST_F(FoundationFlows, LaterMeshGroupReplacesEarlierValues)
{
    auto f = Run(552, {{L"SWP1", L"WP1", 1}, {L"SWNUM1", L"4", 2}, {L"SWP2", L"WP3", 1}, {L"SWNUM2", L"2", 2}});
    ASSERT_EQ(4u, f->biz.runs.size());
    EXPECT_EQ("100", f->biz.runs[0].Get(L"a"));
    EXPECT_EQ("A6@60", f->biz.runs[0].Get(L"hxj"));
    // Mesh 3 replaces a and the bars in place, adds its WPS, and keeps mesh 1's n1.
    EXPECT_EQ("300", f->biz.runs[3].Get(L"a"));
    EXPECT_EQ("40", f->biz.runs[3].Get(L"jj"));
    EXPECT_EQ("2", f->biz.runs[3].Get(L"WPS"));
    EXPECT_EQ("5", f->biz.runs[3].Get(L"n1"));
    EXPECT_EQ(1, CountOf(f->biz.GetWorkParms(), L"a"));

    // The filter stays on the shared table after the flow ...
    NDataModelDataSet* wp = CAccessWpTable::Instance()->GetWPDataSet();
    ASSERT_NE(nullptr, wp);
    EXPECT_EQ(3, wp->GetRowCount());
    // ... until the next pile reads the table afresh.
    auto g = Run(551, {{L"WP1", L"WP10", 1}});
    EXPECT_EQ(2u, g->biz.runs.size());
    EXPECT_EQ("1000", g->biz.runs[0].Get(L"a"));
}

TEST_F(FoundationFlows, MeshesWithoutAProject)
{
    CProjectDatabase::Instance()->Close();
    CAccessWpTable::Release();
    auto f = Run(551, {{L"WP1", L"WP3", 1}, {L"WNUM1", L"2", 2}});
    EXPECT_TRUE(f->biz.runs.empty());
    EXPECT_EQ(3, CountOf(f->biz.GetWorkParms(), L"WPS"));
    CAccessWpTable::Release();
}

// ---- rafts ----

TEST_F(FoundationFlows, RaftEdgeLengthsAndExpressionCopies)
{
    auto f = Run(561, {{L"jcl2", L"1500", 2}, {L"wzcd2", L"max(jcl,15*d)", 4}, {L"wzcd4", L"jcl1+100", 4},
                       {L"wzcd1", L"20*d", 4}, {L"hxj", L"x", 1}});
    CParms& w = f->biz.GetWorkParms();
    EXPECT_EQ("0", f->Work(L"jcl1"));
    EXPECT_EQ("1500", f->Work(L"jcl2"));
    EXPECT_EQ(1, CountOf(w, L"jcl2"));
    EXPECT_EQ("", U(w.GetParm(L"jcl4")->GetCaption()));
    EXPECT_EQ(2, w.GetParm(L"jcl4")->GetType());
    const char* const copies[] = {"max(jcl1,15*d)", "max(jcl2,15*d)", "max(jcl3,15*d)", "max(jcl4,15*d)"};
    for (int k = 1; k <= 4; ++k) {
        const CParm* p = w.GetParm(CString(L"wzcd2_") + IntToCString(k));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(copies[k - 1], U(p->GetParmValue()));
        EXPECT_EQ(4, p->GetType());
        // Without "jcl" the copies are equal.
        EXPECT_EQ("20*d", f->Work(CString(L"wzcd1_") + IntToCString(k)));
    }
    EXPECT_EQ(1, w.GetParm(L"wzcd2")->GetType());
    EXPECT_EQ(1, w.GetParm(L"wzcd1")->GetType());
    // wzcd4 is moved to the end, before jj1 and jj2.
    const int n = w.GetCount();
    EXPECT_EQ("wzcd4", U(w.GetAt(n - 3)->GetParmName()));
    EXPECT_EQ("jj1", U(w.GetAt(n - 2)->GetParmName()));
    EXPECT_EQ("间距2", U(w.GetAt(n - 1)->GetCaption()));

    auto g = Run(562, {{L"zwzcd2", L"jcl*2", 4}, {L"zwzcd1", L"1", 4}, {L"zwzcd6", L"6", 4}, {L"wzcd2", L"jcl", 4}});
    EXPECT_EQ("jcl3*2", g->Work(L"zwzcd2_3"));
    // A very long expression without "jcl" is copied as it stands.
    const std::wstring longText(20000, L'x');
    auto h = Run(562, {{L"zwzcd2", longText.c_str(), 4}});
    EXPECT_EQ(20000u, h->Work(L"zwzcd2_4").size());
    EXPECT_EQ(0, CountOf(g->biz.GetWorkParms(), L"wzcd2_1"));
    const int m = g->biz.GetWorkParms().GetCount();
    EXPECT_EQ("zwzcd1", U(g->biz.GetWorkParms().GetAt(m - 4)->GetParmName()));
    EXPECT_EQ("zwzcd6", U(g->biz.GetWorkParms().GetAt(m - 3)->GetParmName()));
}

TEST_F(FoundationFlows, RaftSmallestSpacings)
{
    struct Case { const wchar_t *top, *bottom; const char* jj; };
    const Case cases[] = {
        {L"C20@200", L"C20@150", "150"},
        {L"C18@180", L"", "180"},
        {L"", L"C18@180", "180"},
        {L"C20", L"C20@150", "0"}, // a bar without spacing reads 0
        {L"", L"", "0"},
        {L"xyz", L"C20@150", "150"},
        {L"C20@99999999999", L"", "0"},        // beyond the range: as if absent
        {L"C20@99999999999", L"C20@300", "300"},
        {L"C20@999999", L"C20@99999999999", "0"},
    };
    for (const Case& c : cases) {
        auto f = Run(561, {{L"txxgtj", c.top, 1}, {L"dxxgtj", c.bottom, 1}, {L"tyxgtj", c.top, 1}, {L"dyxgtj", c.bottom, 1}});
        EXPECT_EQ(c.jj, f->Work(L"jj1")) << U(CString(c.top)) << " " << U(CString(c.bottom));
        EXPECT_EQ(c.jj, f->Work(L"jj2"));
    }
}

TEST_F(FoundationFlows, RaftItemsAndSupportBars)
{
    const std::initializer_list<DrawingRow> bars = {
        {L"dxxgtj", L"C16@200", 1}, {L"dyxgtj", L"C16@200", 1}, {L"txxgtj", L"C20@200", 1}, {L"tyxgtj", L"C16@200", 1},
        {L"cmgzzj", L"C12@200", 1}, {L"ugzfbj", L"C12@200", 1}, {L"zjxxgj", L"C12@200", 1}, {L"zjyxgj", L"C12@200", 1},
        {L"CJ", L"C12", 1}};
    auto beamSlab = Run(561, bars);
    auto columnStrip = Run(562, bars);
    EXPECT_EQ(31u, beamSlab->biz.runs.size());
    EXPECT_EQ(33u, columnStrip->biz.runs.size());
    const Lines side = columnStrip->ScriptsOf(L"横向侧面构造纵筋");
    EXPECT_EQ((Lines{"筏形板基础\\无外伸柱下板带筏形基础\\横向侧面构造纵筋.js",
                     "筏形板基础\\有外伸式柱下板带筏形基础\\侧面X向钢筋.js",
                     "筏形板基础\\有外伸式柱下板带筏形基础\\横向侧面构造纵筋.js"}),
              side);
    EXPECT_EQ(2u, beamSlab->ScriptsOf(L"纵向侧面构造纵筋").size());
    // The support bars run with the largest through bar, then the four count scripts.
    const Lines support = beamSlab->ScriptsOf(L"撑筋");
    EXPECT_EQ((Lines{"筏形板基础\\无外伸梁板式筏形基础\\撑筋.js", "筏形板基础\\有外伸梁板式筏形板基础\\撑筋.js",
                     "筏形板基础\\无外伸梁板式筏形基础\\撑筋根数.js", "筏形板基础\\无外伸柱下板带筏形基础\\撑筋根数.js",
                     "筏形板基础\\有外伸梁板式筏形板基础\\撑筋根数.js", "筏形板基础\\有外伸式柱下板带筏形基础\\撑筋根数.js"}),
              support);
    const auto* bar = beamSlab->First(L"撑筋");
    EXPECT_EQ("20", bar->Get(L"d"));
    EXPECT_EQ("200", bar->Get(L"jj"));
    EXPECT_EQ("筏形板基础\\有外伸式柱下板带筏形基础\\撑筋根数.js", U(columnStrip->biz.runs.back().script));

    // No through bars: the support-bar items skip themselves, the counts still run.
    auto bare = Run(562, {{L"CJ", L"C12", 1}});
    EXPECT_EQ(Lines(4, "撑筋"), bare->Names());
    EXPECT_EQ("0", bare->Work(L"jj1"));
}

// ---- pits ----

TEST_F(FoundationFlows, SumpPitAndPostCastStrip)
{
    auto f = Run(581, {{L"jczj", L"C12@200", 1}, {L"hj", L"C12@200", 1}});
    EXPECT_EQ((Lines{"集水井\\井侧纵向钢筋2.js", "集水井\\井侧纵向钢筋1.js", "集水井\\井侧纵向钢筋3.js"}),
              f->ScriptsOf(L"井侧纵向钢筋"));
    EXPECT_EQ(6u, f->ScriptsOf(L"底部横向钢筋").size());
    EXPECT_EQ(6u, f->ScriptsOf(L"坡面横向钢筋").size());
    auto g = Run(582, {{L"jqj", L"2C16", 1}});
    EXPECT_EQ((Lines{"横向加强筋", "横向加强筋", "纵向加强筋", "纵向加强筋"}), g->Names());
}

TEST_F(FoundationFlows, LiftPitSupportBarCode)
{
    // Equal bars told apart by their spacings (not compared): 210 shxfbj,
    // 220 xhxfbj, 230 szxfbj, 240 xzxfbj; "" when the chosen bar is empty.
    struct Case { const wchar_t *shx, *xhx, *szx, *xzx; const char* spacing; };
    const Case cases[] = {
        {L"C12@210", L"C12@220", L"", L"", "220"},
        {L"C12@210", L"C12@220", L"C12@230", L"C12@240", "240"},
        {L"C12@210", L"C12@220", L"C14@230", L"C12@240", "230"},
        {L"C14@210", L"C12@220", L"", L"", "210"},
        {L"B25@210", L"C12@220", L"", L"", "220"}, // grade first
        {L"", L"", L"", L"", ""},
        {L"xyz", L"abc", L"", L"", ""},
    };
    for (const Case& c : cases) {
        auto f = Run(583, {{L"shxfbj", c.shx, 1}, {L"xhxfbj", c.xhx, 1}, {L"szxfbj", c.szx, 1}, {L"xzxfbj", c.xzx, 1},
                           {L"QCJGFJS", L"1", 1}});
        const auto* wall = f->First(L"墙撑筋");
        EXPECT_EQ(c.spacing, wall ? wall->Get(L"jj") : "") << U(CString(c.shx)) << U(CString(c.szx));
    }
}

TEST_F(FoundationFlows, LiftPitSupportBarItems)
{
    struct Case { const wchar_t *wall, *slab; Lines names; };
    const Case cases[] = {
        {L"1", L"1", {"墙撑筋", "底板撑筋", "底板撑筋"}},
        {L"1", L"2", {"墙撑筋", "底板撑筋", "地板撑筋"}},
        {L"2", L"3", {}},
        {L"0", L"2", {"底板撑筋", "地板撑筋"}},
        {nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto f = std::make_unique<Flow>(583);
        f->access.AddDrawing({{L"xzxfbj", L"C12@200", 1}, {L"CJ", L"C10", 1}});
        if (c.wall) f->access.AddDrawing({{L"QCJGFJS", c.wall, 1}, {L"CJGFJS", c.slab, 1}});
        f->biz.SetDataAccess(&f->access);
        f->biz.Prepare();
        ASSERT_EQ(1, f->biz.CalcByType());
        Lines names = f->Names();
        names.erase(names.begin(), names.begin() + 2); // the two bottom distribution-bar items
        EXPECT_EQ(c.names, names) << (c.wall ? U(CString(c.wall)) + U(CString(c.slab)) : "absent");
        if (c.slab && CString(c.slab) == L"2") {
            EXPECT_EQ("10", f->First(L"地板撑筋")->Get(L"d"));
            EXPECT_EQ("电梯井基础\\底板撑筋(用户自定义)0203.js", U(f->biz.runs.back().script));
        }
    }
}

TEST_F(FoundationFlows, LiftPitManualParametersAndTextInputs)
{
    const wchar_t* const xml = L"2|<DataSet><Row><Col name=\"parmname\">cjjj</Col><Col name=\"parmvalue\">1200</Col>"
                               L"<Col name=\"datatype\">2</Col></Row></DataSet>";
    struct Case { const wchar_t* text; int added; };
    const Case cases[] = {{xml, 1}, {L"<DataSet><Row><Col name=\"parmname\">cjjj</Col></Row></DataSet>", 1},
                          {L"2|<broken", 0}, {L"", 0}};
    for (const Case& c : cases) {
        auto f = std::make_unique<Flow>(583);
        f->access.AddDrawing({{L"mg", L"35*d", 2}, {L"spjjl", L"100", 2}, {L"CJ", L"C10", 1}});
        f->access.m_parms.Add(L"CJGFJS", L"2", L"", 1)->SetInvalidMsg(c.text);
        f->biz.SetDataAccess(&f->access);
        f->biz.Prepare();
        ASSERT_EQ(1, f->biz.CalcByType());
        CParms& w = f->biz.GetWorkParms();
        EXPECT_EQ(c.added, CountOf(w, L"cjjj")) << U(CString(c.text));
        if (c.added) {
            EXPECT_EQ("撑筋手动布置参数", U(w.GetParm(L"cjjj")->GetCaption()));
        }
        // The manual items are still tried.
        EXPECT_EQ((Lines{"底板撑筋", "地板撑筋"}), f->Names());
        EXPECT_EQ(1, w.GetParm(L"mg")->GetType());
        EXPECT_EQ(1, w.GetParm(L"spjjl")->GetType());
    }
}

// The two manual base-slab items write rows of two names, each numbered in
// a block of its own.
TEST_F(FoundationFlows, LiftPitManualRowsKeepTheirOwnNames)
{
    MemoryWizardAccess access(583);
    access.m_parms.Add(L"bc", L"3000", L"跨度", 2);
    access.m_parms.Add(L"TQD", L"C30", L"砼强度", 1);
    access.AddDrawing({{L"CJ", L"C10", 1}, {L"CJGFJS", L"2", 1}});
    CXDF_JCBiz biz;
    biz.SetDataAccess(&access);
    ASSERT_EQ(1, biz.ExeCalculate());
    ASSERT_EQ(2, access.m_result.GetRowCount());
    EXPECT_EQ("底板撑筋", U(access.m_result.GetAsString(L"GJLB", 1)));
    EXPECT_EQ("1001", U(access.m_result.GetAsString(L"INDEX0", 1)));
    EXPECT_EQ("地板撑筋", U(access.m_result.GetAsString(L"GJLB", 2)));
    EXPECT_EQ("2001", U(access.m_result.GetAsString(L"INDEX0", 2)));
}

} // namespace
