// The foundation handler: its dispatch, support-bar codes and "+" splits, and
// which items the pile-cap and standard pile-cap flows try, with which derived
// parameters. Script runs are recorded, not run.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "graphic/CGraphBuilder.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/RecordingBiz.h"
#include "tavrin/CCalcReport.h"
#include "wizard/CXDF_JCBiz.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using tavrintest::DrawingRow;
using tavrintest::MemoryWizardAccess;
using wizardtest::U;

namespace {

typedef tavrintest::RecordingBizOf<CXDF_JCBiz> RecordingJC;

// A component of the memory access whose drawn vector parameters are given.
class DrawnAccess : public MemoryWizardAccess
{
public:
    using MemoryWizardAccess::MemoryWizardAccess;
    int GetVectorParms(CParms& out, int) override
    {
        ++vectorReads;
        out.Append(vector);
        return 1;
    }
    CParms vector;
    int vectorReads = 0;
};

// One foundation component: drawing rows, component parameters with their
// invalid-message texts, the recording handler prepared on them.
struct Foundation
{
    Foundation(int type, int method, std::initializer_list<DrawingRow> rows) : access(type, 1, method)
    {
        access.AddDrawing(rows);
    }
    // A component parameter carrying a second value in its invalid-message text.
    void AddCarrier(const wchar_t* name, const wchar_t* value, const CString& invalidMsg, int type = 1)
    {
        CParm* p = access.m_parms.Add(name, value, L"", type);
        p->SetInvalidMsg(invalidMsg);
    }
    int Calc()
    {
        biz.SetDataAccess(&access);
        biz.Prepare();
        return biz.CalcByType();
    }
    std::vector<std::string> Sequence() const { return biz.Sequence(); }
    bool Ran(const std::string& scriptAndName) const
    {
        const std::vector<std::string> s = Sequence();
        return std::find(s.begin(), s.end(), scriptAndName) != s.end();
    }
    std::string Work(const wchar_t* name) { return U(biz.GetWorkParms().GetValue(name)); }
    bool Has(const wchar_t* name) { return biz.GetWorkParms().GetParm(name) != nullptr; }
    int TypeOf(const wchar_t* name)
    {
        const CParm* p = biz.GetWorkParms().GetParm(name);
        return p ? p->GetType() : 0;
    }

    DrawnAccess access;
    RecordingJC biz;
};

// A regional table's row as the host hands it: the empty data set of the
// table with rows filled in, saved as XML.
CString RowXml(NDataModelDataSet* table, const std::vector<std::vector<std::pair<const wchar_t*, const wchar_t*>>>& rows)
{
    std::unique_ptr<NDataModelDataSet> owned(table);
    for (const auto& fields : rows) {
        const int r = owned->InsertRow(0);
        for (const auto& f : fields) owned->SetAsString(f.first, r, f.second);
    }
    CString xml;
    owned->SaveDataSetXMLBuf(xml);
    return xml;
}

class PileCapTest : public wizardtest::WizardFixture
{
};

TEST_F(PileCapTest, DispatchByTypeAndMethod)
{
    struct Case { int type; int method; int result; const char* first; };
    const Case cases[] = {
        {531, 1, 1, "承台\\矩形承台\\X方向配筋.js:X方向配筋"},
        {531, 2, 1, "承台\\矩形承台\\X方向配筋.js:X方向配筋"},
        {532, 1, 1, "承台\\三桩承台\\桩间连接筋1(正三角).js:桩间连接筋"},
        {532, 2, 1, "承台\\三桩承台\\桩间连接筋1(正三角).js:桩间连接筋"},
        {533, 1, 1, "承台\\五桩承台\\桩间连筋.js:桩间连筋"},
        {534, 1, 1, "承台\\六边承台\\底部横向分布筋1.js:底部横向分布筋"},
        {535, 2, 1, "承台\\八边承台\\底部横向分布筋1.js:底部横向分布筋"},
        {536, 1, 1, "承台\\标准承台\\1#箍筋.js:1号钢筋"},
        {538, 1, 1, "承台\\标准承台\\1#箍筋.js:1号钢筋"},
        {538, 2, 1, "承台\\标准承台\\1#箍筋.js:1号钢筋"},
        {537, 1, 0, ""},
        {513, 1, 0, ""},
        {599, 2, 0, ""},
    };
    for (const Case& c : cases) {
        Foundation f(c.type, c.method,
                     {{L"xpj", L"C16@150", 1}, {L"lj1", L"C12@200", 1}, {L"LJ", L"4C16", 1}, {L"hfbjlow", L"C12@200", 1},
                      {L"XZ", L"53601", 1}, {L"gj1", L"C12@200", 1}});
        EXPECT_EQ(c.result, f.Calc()) << c.type << " " << c.method;
        const std::vector<std::string> s = f.Sequence();
        EXPECT_EQ(c.first, s.empty() ? "" : s.front()) << c.type << " " << c.method;
        if (c.type == 538) {
            EXPECT_EQ("向导法宏", U(f.biz.GetScriptFolder())) << c.method;
        }
    }
}

// 537, the drawn pile cap, has a graphic class of its own.
TEST(PileCapBuilder, GraphicBuilderMakesTheHandlerFor538Only)
{
    for (int type : {538, 531}) {
        CGraphBuilder builder;
        builder.SetComType(type);
        std::unique_ptr<CBizCommon> biz(builder.CreateBiz());
        EXPECT_EQ(type == 538, dynamic_cast<CXDF_JCBiz*>(biz.get()) != nullptr) << type;
        if (type != 538) {
            EXPECT_EQ(nullptr, biz.get()) << type;
        }
    }
}

TEST(PileCapSupportBars, LargestBarOfEachList)
{
    enum Op { Rect, Polygon, Raft };
    struct Case { Op op; std::vector<std::pair<const wchar_t*, const wchar_t*>> bars; const char* code; };
    const Case cases[] = {
        {Rect, {{L"sspj", L"C12@200"}, {L"scxj", L"C12@150"}}, "sspj"},                  // equal: the earlier stays
        {Rect, {{L"sspj", L"C12@200"}, {L"xspj", L"C14@200"}}, "xspj"},
        {Rect, {}, "sspj"},
        {Rect, {{L"sspj", L"abc"}, {L"zspj", L"C@"}, {L"xczj", L""}}, "sspj"},          // nothing parses
        {Rect, {{L"scxj", L"B25@200"}, {L"zspj", L"C12@200"}}, "zspj"},                 // grade before diameter
        {Polygon, {{L"zfbjlow", L"C12@200"}, {L"hfbjhigh", L"C16@200"}}, "hfbjhigh"},
        {Polygon, {{L"hfbjlow", L"C16@200"}, {L"zfbjhigh", L"C16@100"}}, "hfbjlow"},
        {Polygon, {}, "zfbjlow"},
        {Raft, {{L"txxgtj", L"C20@200"}, {L"tyxgtj", L"C16@200"}, {L"dyxgtj", L"C16@200"}, {L"dxxgtj", L"C20@200"}},
         "txxgtj"},
        {Raft, {{L"dyxgtj", L"C18@200"}}, "dyxgtj"},
        {Raft, {{L"tyxgtj", L"xx"}}, "txxgtj"},
    };
    CXDF_JCBiz biz;
    for (const Case& c : cases) {
        CParms list;
        for (const auto& b : c.bars) list.Add(b.first, b.second);
        const CString code = c.op == Rect ? biz.GetRectCapSupportBarCode(&list)
                             : c.op == Polygon ? biz.GetPolygonCapSupportBarCode(&list)
                                               : biz.GetRaftSupportBarCode(&list);
        EXPECT_EQ(c.code, U(code)) << c.op << " " << c.code;
    }
    EXPECT_EQ("sspj", U(biz.GetRectCapSupportBarCode(nullptr)));
}

TEST_F(PileCapTest, EachPlusPartRunsEveryPartAndRestoresTheBar)
{
    // A "+" at an end or beside another is a slip, not an empty part: the
    // text runs nothing and is reported.
    struct Case { const wchar_t* value; std::vector<std::string> parts; bool reported; };
    const Case cases[] = {
        {L"B12+B14", {"B12", "B14"}, false},
        {L"C12+", {}, true},
        {L"C12++C14", {}, true},
        {L"+", {}, true},
        {nullptr, {}, false}, // no such parameter
    };
    for (const Case& c : cases) {
        Foundation f(532, 1, {});
        if (c.value) f.access.AddDrawing({{L"ljj1", c.value, 1}});
        f.Calc();
        f.biz.runs.clear();
        CCalcReport::Instance()->Reset();
        f.biz.ImpMacroEachPlusPart(L"ljj1", L"1桩间连接筋", L"s.js");
        std::vector<std::string> seen;
        for (const auto& r : f.biz.runs) seen.push_back(r.Get(L"ljj1"));
        EXPECT_EQ(c.parts, seen) << (c.value ? U(c.value) : "absent");
        EXPECT_EQ(c.value ? U(c.value) : "", f.Work(L"ljj1"));
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(c.reported ? 1u : 0u, said.size()) << (c.value ? U(c.value) : "absent");
        if (c.reported) {
            EXPECT_EQ("parameter ljj1 = \"" + U(c.value) + "\": not a bar text of its item's form", U(said[0]));
        }
    }
}

// Derived parameters of the rectangular cap, and the tie item only with waist bars.
TEST_F(PileCapTest, RectCapDerivedParameters)
{
    struct Case
    {
        const wchar_t* sspj; const wchar_t* yj; const wchar_t* sbj; const wchar_t* xbj;
        const char* ds; const char* ps; const char* D; bool ties;
    };
    const Case cases[] = {
        {L"C12@200", L"2B14", L"5C20", L"5C25", "12", "2", "25", true},
        {L"", L"B14@200", L"5C25", L"5C20", "", "0", "25", true},
        {L"abc", L"", L"", L"", "", "1", "0", false},
        {L"A8@200", L"0", L"4C22", L"", "8", "1", "22", false},
        {L"C12@200", L"99999999999C14", L"", L"3C16", "12", "99999999999", "16", true}, // passes as it stands
    };
    for (const Case& c : cases) {
        Foundation f(531, 1,
                     {{L"sspj", c.sspj, 1}, {L"xspj", L"C14@200", 1}, {L"scxj", L"", 1}, {L"yj", c.yj, 1},
                      {L"sbj", c.sbj, 1}, {L"xbj", c.xbj, 1}, {L"lj", L"A6@400", 1}});
        EXPECT_EQ(1, f.Calc());
        const std::string what = U(c.sspj) + " " + U(c.yj) + " " + U(c.sbj) + " " + U(c.xbj);
        EXPECT_EQ(c.ds, f.Work(L"ds")) << what;
        EXPECT_EQ("14", f.Work(L"dx")) << what;
        EXPECT_EQ("", f.Work(L"dsz")) << what;
        EXPECT_EQ("", f.Work(L"dxz")) << what;
        EXPECT_EQ(c.ps, f.Work(L"ps")) << what;
        EXPECT_EQ(c.D, f.Work(L"D")) << what;
        EXPECT_EQ(2, f.TypeOf(L"D"));
        EXPECT_EQ(c.ties, f.Ran("承台\\矩形承台\\拉筋.js:拉筋")) << what;
    }
}

// Support bars of the rectangular cap by method and arrangement: the
// component method takes the largest mesh bar, the graphic method CJGFJS.
TEST_F(PileCapTest, RectCapSupportBarsByMethodAndArrangement)
{
    const std::string bar = "承台\\矩形承台\\撑筋.js:撑筋";
    const std::string count = "承台\\矩形承台\\撑筋根数.js:撑筋";
    const CString manual =
        L"1|<DataSet><Row><Col name=\"parmName\">CJSL</Col><Col name=\"ParmValue\">12</Col></Row></DataSet>";
    struct Case { int method; const wchar_t* arrangement; CString invalidMsg; std::vector<std::string> support; const char* cjsl; };
    const Case cases[] = {
        {1, nullptr, L"", {bar, count}, ""},
        {1, L"1", L"", {bar, count}, ""},
        {1, L"2", manual, {bar, count}, "12"},
        {2, L"1", L"", {bar}, ""},
        {2, L"2", manual, {count}, "12"},
        {2, L"2", L"no bar", {count}, ""},
        {2, L"2", L"1|<DataSet><Row>", {count}, ""},
        {2, L"3", L"", {}, ""},
        {2, nullptr, L"", {}, ""},
    };
    for (const Case& c : cases) {
        Foundation f(531, c.method, {{L"sspj", L"C12@200", 1}, {L"xspj", L"C14@200", 1}, {L"CJ", L"C12", 1}});
        if (c.arrangement) f.AddCarrier(L"CJGFJS", c.arrangement, c.invalidMsg);
        f.Calc();
        std::vector<std::string> support;
        std::vector<std::string> diameters;
        for (const auto& r : f.biz.runs) {
            const std::string s = (r.script + L":" + r.name).ToUtf8();
            if (s != bar && s != count) continue;
            support.push_back(s);
            diameters.push_back(r.Get(L"d"));
        }
        const std::string what = std::to_string(c.method) + " " + (c.arrangement ? U(c.arrangement) : "absent");
        EXPECT_EQ(c.support, support) << what;
        // The component method's bar item runs with the largest mesh bar, xspj C14.
        if (c.method == 1) {
            EXPECT_EQ("14", diameters.front()) << what;
        }
        EXPECT_EQ(c.cjsl, f.Work(L"CJSL")) << what;
    }
}

TEST_F(PileCapTest, RectCapStirrupsRunBetweenWaistBarsAndTies)
{
    Foundation f(531, 1, {{L"PJLX", L"53102", 2}, {L"kj", L"C10@200(4)", 1}, {L"yj", L"2C14", 1}, {L"lj", L"A6@400", 1}});
    f.Calc();
    const std::vector<std::string> s = f.Sequence();
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ("承台\\矩形承台\\腰筋.js:腰筋", s.front());
    EXPECT_EQ("承台\\矩形承台\\拉筋.js:拉筋", s.back());
    for (size_t i = 1; i + 1 < s.size(); ++i) EXPECT_EQ(0u, s[i].find("承台\\矩形承台\\箍筋.js")) << s[i];
}

TEST_F(PileCapTest, PerPartItemsSplitOnPlus)
{
    Foundation f(531, 1, {{L"xpj", L"C12@150+C14@200", 1}});
    f.Calc();
    std::vector<std::string> seen;
    for (const auto& r : f.biz.runs) seen.push_back(r.Get(L"d"));
    EXPECT_EQ((std::vector<std::string>{"12", "14"}), seen);
    EXPECT_EQ("C12@150+C14@200", f.Work(L"xpj"));
}

TEST_F(PileCapTest, ThreePileCapByMethod)
{
    for (int method : {1, 2}) {
        Foundation f(532, method,
                     {{L"dlj1", L"C12@200", 1}, {L"hj", L"C12@200", 1}, {L"cj", L"C12@200", 1}, {L"hxslj", L"C14@200", 1},
                      {L"sxslj", L"C14@200", 1}, {L"CJ", L"C12", 1}, {L"CJGFJS", L"1", 1}, {L"fbj", L"C10@200", 1}});
        f.Calc();
        const bool component = method == 1;
        EXPECT_EQ(component, f.Ran("承台\\三桩承台\\底桩间连接筋1.js:1底桩间连接筋")) << method;
        EXPECT_EQ(component, f.Ran("承台\\三桩承台\\底桩间连接筋1(斜角).js:1底桩间连接筋")) << method;
        EXPECT_EQ(component, f.Ran("承台\\三桩承台\\横向分布筋2.js:横向分布筋")) << method;
        EXPECT_EQ(component, f.Ran("承台\\三桩承台\\纵向分布筋.js:纵向分布筋")) << method;
        EXPECT_EQ(component, f.Ran("承台\\三桩承台\\纵向分布筋2.js:纵向分布筋")) << method;
        EXPECT_EQ(!component, f.Ran("承台\\三桩承台\\横向分布筋2.js:横向受力筋")) << method;
        EXPECT_EQ(!component, f.Ran("承台\\三桩承台\\纵向分布筋.js:纵向受力筋")) << method;
        EXPECT_EQ(!component, f.Ran("承台\\三桩承台\\撑筋.js:撑筋")) << method;
        // Both methods: the distribution bars of the equilateral cap, full-width brackets in the second.
        EXPECT_TRUE(f.Ran("承台\\三桩承台\\横向分布筋(正三角).js:横向分布筋")) << method;
        EXPECT_TRUE(f.Ran("承台\\三桩承台\\纵向分布筋（正三角）.js:纵向分布筋")) << method;
    }
}

TEST_F(PileCapTest, FivePileCapCountsBeforeEachConnectingBar)
{
    Foundation f(533, 1, {{L"LJ1", L"6C16", 1}, {L"LJ2", L"", 1}, {L"LJ", L"4C16", 1}, {L"HFBJ", L"C12@200", 1}});
    f.biz.runs.clear();
    EXPECT_EQ(1, f.Calc());
    std::vector<std::string> seen;
    for (const auto& r : f.biz.runs) seen.push_back(r.name.ToUtf8() + " ps=" + r.Get(L"ps"));
    EXPECT_EQ((std::vector<std::string>{"桩间连筋1 ps=6", "桩间连筋 ps=4", "横向分布筋 ps=4", "横向分布筋 ps=4",
                                        "横向分布筋 ps=4"}),
              seen);
    EXPECT_EQ("4", f.Work(L"ps"));

    // A count beyond the int range passes as it stands.
    Foundation big(533, 1, {{L"LJ1", L"99999999999C16", 1}});
    big.Calc();
    ASSERT_EQ(1u, big.biz.runs.size());
    EXPECT_EQ("99999999999", big.biz.runs[0].Get(L"ps"));
}

TEST_F(PileCapTest, PolygonCapsFolderAndSupportBars)
{
    struct Case { int type; int method; const wchar_t* arrangement; std::vector<std::string> support; };
    const Case cases[] = {
        {534, 1, nullptr, {"承台\\六边承台\\撑筋1.js:撑筋", "承台\\六边承台\\撑筋2.js:撑筋", "承台\\六边承台\\撑筋根数1.js:撑筋", "承台\\六边承台\\撑筋根数2.js:撑筋"}},
        {535, 2, L"1", {"承台\\八边承台\\撑筋1.js:撑筋", "承台\\八边承台\\撑筋2.js:撑筋"}},
        {535, 2, L"2", {"承台\\八边承台\\撑筋根数1.js:撑筋", "承台\\八边承台\\撑筋根数2.js:撑筋"}},
        {535, 2, L"3", {}},
    };
    for (const Case& c : cases) {
        Foundation f(c.type, c.method, {{L"zfbjlow", L"C12@200", 1}, {L"cmj", L"C10@200", 1}, {L"CJ", L"C12", 1}});
        if (c.arrangement) f.access.AddDrawing({{L"CJGFJS", c.arrangement, 1}});
        f.Calc();
        std::vector<std::string> s = f.Sequence();
        ASSERT_GE(s.size(), 2u);
        const std::string folder = c.type == 534 ? "承台\\六边承台\\" : "承台\\八边承台\\";
        EXPECT_EQ(folder + "底部纵向分布筋1.js:底部纵向分布筋", s[0]);
        EXPECT_EQ(folder + "底部纵向分布筋2.js:底部纵向分布筋", s[1]);
        s.erase(s.begin(), s.begin() + 2);
        s.erase(s.begin(), s.begin() + 2); // the side bars
        EXPECT_EQ(c.support, s) << c.type << " " << c.method;
    }
}

// Standard caps: the drawing number's range picks the row filler and items.
TEST_F(PileCapTest, StdCapRanges)
{
    // A number that is none ("53601x", "abc") is in no range, and is noted as XZ's,
    // which stops the component at the entry: never read by its leading digits.
    struct Case { const wchar_t* number; const char* first; bool noted = false; };
    const Case cases[] = {
        {L"53600", ""},
        {L"53601", "承台\\标准承台\\1#箍筋.js:1号钢筋"},
        {L"53632", "承台\\标准承台\\1#箍筋.js:1号钢筋"},
        {L"53633", ""},
        {L"53651", "承台\\标准承台(苏)\\1#箍筋.js:1号钢筋"},
        {L"53665", "承台\\标准承台(苏)\\1#箍筋.js:1号钢筋"},
        {L"53666", ""},
        {L"53601x", "", true},
        {L"abc", "", true},
        {L"99999999999", ""},
    };
    for (const Case& c : cases) {
        Foundation f(536, 1, {{L"gj1", L"C12@200", 1}, {L"TJMC", L"CT", 2}});
        f.AddCarrier(L"XZ", c.number, L"", 2);
        numbertext::TakeUnread();
        EXPECT_EQ(1, f.Calc()) << U(c.number);
        bool noted = false;
        for (const numbertext::Unread& u : numbertext::TakeUnread()) noted = noted || (u.what == L"XZ" && u.text == c.number);
        EXPECT_EQ(c.noted, noted) << U(c.number);
        const std::vector<std::string> s = f.Sequence();
        EXPECT_EQ(c.first, s.empty() ? "" : s.front()) << U(c.number);
        EXPECT_EQ(U(c.number), f.Work(L"CTLX"));
        EXPECT_EQ(2, f.TypeOf(L"CTLX"));
        EXPECT_EQ(1, f.TypeOf(L"XZ"));
        EXPECT_EQ(1, f.TypeOf(L"TJMC"));
    }
}

TEST_F(PileCapTest, StdCapTableRow)
{
    struct Case { const wchar_t* zjj; const char* S; };
    const Case cases[] = {{L"1200(1000)", "1200"}, {L"0", "0"}, {L"1500", "1500"}, {L"", ""}};
    for (const Case& c : cases) {
        Foundation f(536, 1, {{L"chj", L"C12@150", 2}});
        f.AddCarrier(L"XZ", L"53602",
                     RowXml(CBizDataAccess::GetEmptyDataSet_BZCT_JZ(),
                            {{{L"ctbh", L"CT-2"}, {L"zjj", c.zjj}, {L"bp", L"400"}, {L"h1", L"1000"}, {L"gj1", L"C16@150"},
                              {L"gj4", L"C10@200"}}}));
        f.Calc();
        EXPECT_EQ(c.S, f.Work(L"S")) << U(c.zjj);
        EXPECT_EQ("CT-2", f.Work(L"ctbh"));
        EXPECT_EQ(1, f.TypeOf(L"ctbh"));
        EXPECT_EQ("1000", f.Work(L"H"));
        EXPECT_EQ("", f.Work(L"B"));
        EXPECT_EQ(2, f.TypeOf(L"B"));
        EXPECT_EQ(1, f.TypeOf(L"chj"));
        EXPECT_TRUE(f.Ran("承台\\标准承台\\1#箍筋.js:1号钢筋"));
        // Bar 4's stirrups of cap 53602 (400 wide: four legs) run between items 6 and 8 (gj2, gj3 absent).
        const std::vector<std::string> s = f.Sequence();
        std::string joined;
        for (const std::string& x : s) joined += x + "\n";
        EXPECT_NE(std::string::npos, joined.find("承台\\标准承台\\1#钢筋2.js:1号钢筋\n承台\\标准承台\\4#钢筋2钢筋根数.js"))
            << joined;
        EXPECT_NE(std::string::npos, joined.find(":4号钢筋\n承台\\标准承台\\1#钢筋3.js:1号钢筋")) << joined;
    }

    // Two rows, or XML that does not load: no row parameter, the items still run, chj still retyped.
    for (const CString& xml :
         {RowXml(CBizDataAccess::GetEmptyDataSet_BZCT_JZ(), {{{L"ctbh", L"A"}}, {{L"ctbh", L"B"}}}), CString(L"<x")}) {
        Foundation f(536, 1, {{L"chj", L"C12@150", 2}, {L"gj1", L"C12@200", 1}});
        f.AddCarrier(L"XZ", L"53610", xml);
        f.Calc();
        EXPECT_FALSE(f.Has(L"ctbh"));
        EXPECT_FALSE(f.Has(L"S"));
        EXPECT_EQ("53610", f.Work(L"CTLX"));
        EXPECT_EQ(1, f.TypeOf(L"chj"));
        EXPECT_TRUE(f.Ran("承台\\标准承台\\1#箍筋.js:1号钢筋"));
    }

    // The second range: its sixteen fields with empty captions.
    Foundation js(536, 1, {});
    js.AddCarrier(L"XZ", L"53655",
                  RowXml(CBizDataAccess::GetEmptyDataSet_BZCT_JS(), {{{L"A", L"2000"}, {L"gj1", L"C20@150"}, {L"gj3", L"C12"}}}));
    js.Calc();
    EXPECT_EQ("2000", js.Work(L"A"));
    EXPECT_EQ(2, js.TypeOf(L"A"));
    EXPECT_EQ(1, js.TypeOf(L"gj1"));
    EXPECT_EQ("承台\\标准承台(苏)\\1#箍筋.js:1号钢筋", js.Sequence().front());
    EXPECT_TRUE(js.Ran("承台\\标准承台(苏)\\2,3#钢筋3-1(圆桩).js:3号钢筋"));
}

TEST_F(PileCapTest, StdCapDrawingNumberFromTheVectorGraph)
{
    struct Case { const wchar_t* vector; const char* number; bool items; };
    const Case cases[] = {{L"7001", "53610", true}, {L"7002", "53655", true}, {L"9999", "0", false}, {L"x", "0", false}};
    for (const Case& c : cases) {
        Foundation f(536, 1, {});
        f.AddCarrier(L"VectorID_Gj", c.vector,
                     RowXml(CBizDataAccess::GetEmptyDataSet_BZCT_JZ(), {{{L"ctbh", L"V"}, {L"gj1", L"C16@150"}}}), 2);
        EXPECT_EQ(1, f.Calc());
        EXPECT_EQ(c.number, f.Work(L"CTLX")) << U(c.vector);
        EXPECT_EQ(1, f.TypeOf(L"VectorID_Gj"));
        // Only the first range reads this (first-range) row.
        EXPECT_EQ(std::string(c.number) == "53610", f.Has(L"ctbh")) << U(c.vector);
        EXPECT_EQ(c.items, !f.Sequence().empty()) << U(c.vector);
    }
}

TEST_F(PileCapTest, GraphicStdCapReadsTheDrawnCap)
{
    Foundation f(538, 2, {});
    f.AddCarrier(L"XZ", L"53610", RowXml(CBizDataAccess::GetEmptyDataSet_BZCT_JZ(), {{{L"ctbh", L"T"}, {L"gj1", L"C16"}}}));
    f.access.vector.Add(L"JCTQD", L"C30", L"", 2);
    f.access.vector.Add(L"DCTQD", L"C35", L"", 2);
    f.access.vector.Add(L"gj1", L"C18@150", L"", 1);
    f.Calc();
    EXPECT_EQ(1, f.access.vectorReads);
    EXPECT_FALSE(f.Has(L"ctbh"));
    EXPECT_EQ(1, f.TypeOf(L"JCTQD"));
    EXPECT_EQ(1, f.TypeOf(L"DCTQD"));
    ASSERT_FALSE(f.biz.runs.empty());
    EXPECT_EQ("承台\\标准承台\\1#箍筋.js:1号钢筋", f.Sequence().front());
    EXPECT_EQ("18", f.biz.runs.front().Get(L"d"));
}

TEST_F(PileCapTest, StdCapWithoutDrawingNumberSaysSo)
{
    WorkInSysDataFolder();
    Foundation f(536, 1, {{L"gj1", L"C12@200", 1}});
    EXPECT_EQ(1, f.Calc());
    EXPECT_FALSE(f.Has(L"CTLX"));
    EXPECT_TRUE(f.biz.runs.empty());
    const std::string log = ErrorLog();
    EXPECT_NE(std::string::npos, log.find("memory wizard component")) << log;
    EXPECT_EQ(1, static_cast<int>(std::count(log.begin(), log.end(), '\n'))) << log;
}

} // namespace
