// The wizard slabs: the items each slab runs, the chair bar, the support-length
// names, and the demo slab LB1 end to end against rows worked out by hand.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "support/RecordingBiz.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "wizard/CXDF_BanBiz.h"
#include "wizard/DemoWizardFixture.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using tavrintest::DrawingRow;
using tavrintest::MemoryWizardAccess;
using tavrintest::RecordingBizOf;
using wizardtest::RowLine;
using wizardtest::U;

namespace {

typedef RecordingBizOf<CXDF_BanBiz> RecordingSlab;

class WizardSlabTest : public wizardtest::WizardFixture
{
protected:
    // The items run, as "code:name" of the bar each names, one per candidate.
    std::vector<std::string> Items(int type, std::initializer_list<DrawingRow> bars)
    {
        MemoryWizardAccess access(type);
        access.AddDrawing(bars);
        RecordingSlab slab;
        slab.SetDataAccess(&access);
        EXPECT_EQ(1, slab.ExeCalculate());
        std::vector<std::string> out;
        for (const auto& run : slab.runs) {
            std::string item = U(run.name);
            if (out.empty() || out.back().rfind(item, 0) != 0)
                out.push_back(item + " x1");
            else
                out.back() = item + " x" + std::to_string(std::stoi(out.back().substr(out.back().rfind('x') + 1)) + 1);
        }
        return out;
    }
};

TEST_F(WizardSlabTest, ItemsOfBothSlabs)
{
    // Bottom bars only: the top bars are "0" and "", so no chairs.
    EXPECT_EQ((std::vector<std::string>{"横向下部钢筋 x3", "纵向下部钢筋 x3"}),
              Items(412, {{L"hxbxbgj", L"C10@150", 1}, {L"zxbxbgj", L"C10@150", 1}, {L"hxbsbgj", L"0", 1},
                          {L"zxbsbgj", L"", 1}, {L"CJ", L"C8", 1}}));
    EXPECT_EQ((std::vector<std::string>{"横向下部钢筋 x3", "纵向下部钢筋 x3", "横向上部钢筋 x3", "纵向上部钢筋 x3",
                                        "撑筋 x10"}),
              Items(412, {{L"hxbxbgj", L"C10@150", 1}, {L"zxbxbgj", L"C10@150", 1}, {L"hxbsbgj", L"C8@200", 1},
                          {L"zxbsbgj", L"C8@200", 1}, {L"CJ", L"C8", 1}}));
    // Only zfj2 among the support bars: its items, every distribution and chair candidate.
    EXPECT_EQ((std::vector<std::string>{"横向下部钢筋 x3", "纵向负筋下 x2", "横向分布筋 x18", "纵向分布筋 x18",
                                        "撑筋 x8"}),
              Items(411, {{L"hxbxbgj", L"C10@150", 1}, {L"zfj2", L"C8@200", 1}, {L"fbj", L"A6@250", 1}}));
    // No support bar: nothing after the top bars.
    EXPECT_EQ((std::vector<std::string>{"横向下部钢筋 x3", "纵向下部钢筋 x3", "横向上部钢筋 x6"}),
              Items(411, {{L"hxbxbgj", L"C10@150", 1}, {L"zxbxbgj", L"C10@150", 1}, {L"hxbsbgj", L"C8@200", 1},
                          {L"fbj", L"A6@250", 1}, {L"CJ", L"C8", 1}}));
    EXPECT_TRUE(Items(413, {{L"hxbxbgj", L"C10@150", 1}}).empty());
    // A slab without any bar writes nothing and succeeds.
    EXPECT_TRUE(Items(411, {}).empty());
}

TEST_F(WizardSlabTest, ScriptsFormsAndTheChairBar)
{
    MemoryWizardAccess access(411);
    access.AddDrawing({{L"hxbxbgj", L"C10@150", 1}, {L"zxbxbgj", L"C12@150", 1}, {L"hfj1", L"C10@200", 1},
                       {L"fbj", L"A6@250", 1}, {L"CJ", L"C8", 1}});
    // The chairs take the bar code they are given; the component's bars decide which.
    access.m_parms.Add(L"hxbxbgj", L"C10@150", L"", 1);
    access.m_parms.Add(L"zxbxbgj", L"C12@150", L"", 1);
    RecordingSlab slab;
    slab.SetDataAccess(&access);
    slab.ExeCalculate();
    ASSERT_FALSE(slab.runs.empty());
    EXPECT_EQ("板\\端支座为砌体墙时\\横向板下部钢筋.js", U(slab.runs.front().script));
    const auto dist = std::find_if(slab.runs.begin(), slab.runs.end(), [](const auto& r) { return r.name == L"横向分布筋"; });
    ASSERT_NE(slab.runs.end(), dist);
    EXPECT_EQ("板\\普通\\端支座为砌体墙时\\横向分布筋(内边)1.js", U(dist->script));
    EXPECT_EQ("250", dist->Get(L"jj")); // form 5
    std::vector<std::string> chairs, counts;
    for (const auto& r : slab.runs)
        if (r.name == L"撑筋") (r.Get(L"d") == "12" ? chairs : counts).push_back(U(r.script));
    EXPECT_EQ(8u, chairs.size()); // the largest bar, C12 of zxbxbgj
    EXPECT_EQ("板\\撑筋.js", chairs.back());
    ASSERT_EQ(8u, counts.size()); // CJ, form 7
    EXPECT_EQ("板\\撑筋根数.js", counts.front());
    EXPECT_EQ("板\\普通\\撑筋根数(中心).js", counts.back());
}

TEST(WizardSlab, LargestBar)
{
    const wchar_t* const all[] = {L"hxbxbgj", L"hxbsbgj", L"zxbsbgj", L"zxbxbgj", L"zfj1", L"zfj2", L"hfj1", L"hfj2"};
    CParms equal;
    for (const wchar_t* n : all) equal.Add(n, L"C10@200");
    EXPECT_EQ("hxbxbgj", U(CXDF_BanBiz::GetLargestMainBar(equal)));
    EXPECT_EQ("hxbxbgj", U(CXDF_BanBiz::GetLargestBar(equal)));
    for (const wchar_t* n : all) {
        CParms one = equal;
        one.SetValue(n, L"C12@200");
        const bool main = CString(n).Find(L"fj") < 0;
        EXPECT_EQ(U(n), U(CXDF_BanBiz::GetLargestBar(one)));
        EXPECT_EQ(main ? U(n) : "hxbxbgj", U(CXDF_BanBiz::GetLargestMainBar(one))) << U(n);
    }
    // Grade first: a C8 beats a B12.
    CParms grades;
    grades.Add(L"hxbxbgj", L"B12");
    grades.Add(L"zxbsbgj", L"C8");
    EXPECT_EQ("zxbsbgj", U(CXDF_BanBiz::GetLargestMainBar(grades)));
}

TEST_F(WizardSlabTest, SupportLengthNames)
{
    CString manual = L"x|<DataSet><Row><Col name=\"parmName\">cjsl</Col><Col name=\"ParmValue\">4</Col>"
                     L"<Col name=\"DataType\">2</Col></Row></DataSet>";
    for (bool grade : {true, false}) {
        MemoryWizardAccess access(411);
        if (grade) access.m_parms.Add(L"KZDJ", L"2", L"抗震等级", 2);
        access.m_parms.Add(L"swzcd", L"100", L"", 2);
        access.m_parms.Add(L"xwzcd", L"110", L"", 2);
        access.m_parms.Add(L"fjwzcd", L"120", L"", 2);
        access.m_parms.Add(L"CJGFJS", L"2", L"", 1)->SetInvalidMsg(manual);
        access.m_parms.Add(L"tail", L"1", L"", 2);
        CXDF_BanBiz slab;
        slab.SetDataAccess(&access);
        slab.Prepare();
        const int before = slab.GetWorkParms().GetCount();
        slab.PrepareSupportParms();
        CParms& work = slab.GetWorkParms();
        EXPECT_EQ("0", U(work.GetValue(L"KZDJ")));
        struct Row { const char* name; const char* caption; int type; };
        const Row added[] = {
            {"zzk", "not in use,but needed", 2}, {"srzqcd", "not in use,but needed", 2},
            {"xrzzcd", "板底钢筋伸入支座的长度", 4}, {"srzzcd", "面筋伸入支座锚固长度", 4},
            {"xrzcd", "板底钢筋伸入支座的长度", 4}, {"srzcd", "面筋伸入支座的长度", 4},
            {"cjsl", "配筋图参数", 2}, {"swzcd", "", 2}, {"xwzcd", "", 2}, {"fjwzcd", "", 2}};
        const int start = work.GetCount() - 10;
        EXPECT_EQ(before + (grade ? 7 : 8), work.GetCount());
        for (int i = 0; i < 10; ++i) {
            const CParm* p = work.GetAt(start + i);
            EXPECT_EQ(added[i].name, U(p->GetParmName()));
            EXPECT_EQ(added[i].caption, U(p->GetCaption())) << added[i].name;
            EXPECT_EQ(added[i].type, p->GetType()) << added[i].name;
        }
        EXPECT_EQ("", U(work.GetValue(L"srzcd")));
        EXPECT_EQ("120", U(work.GetValue(L"fjwzcd")));
    }
}

class DemoSlab : public wizardtest::DemoWizardFixture
{
protected:
    DemoSlab() : DemoWizardFixture("tavrin-demo-slab") {}
};

// LB1: clear spans Lx 6000 (transverse) and Ly 4500, 120 thick, on beams 250 wide, cover 15 (slabs),
// support bars 1200 from the beam's inner edge; unit weights A6 0.222, C8 0.395, C10 0.617.
const std::vector<std::string> kHandRows = {
    // C10@150: ceil((4500 - 150) / 150) + 1 = 30; 6000 + 2 * max(5*10, 250/2) = 6250; 30 * 6.25 * 0.617 = 115.6875
    "横向下部钢筋 | C | 10 | 30 | 6250.0 | 115.688 | 1 | 0",
    // C10@180: ceil((6000 - 180) / 180) + 1 = 34; 4500 + 250 = 4750; 34 * 4.75 * 0.617 = 99.6455
    "纵向下部钢筋 | C | 10 | 34 | 4750.0 | 99.646 | 1 | 0",
    // C10@200: ceil((4500 - 200) / 200) + 1 = 23; 1200 + 250 - 15 + 15*10 = 1585, down 120 - 30 = 90: 1675;
    // 23 * 1.675 * 0.617 = 23.769925
    "横向负筋左 | C | 10 | 23 | 1675.0 | 23.770 | 18 | 0",
    "横向负筋右 | C | 10 | 23 | 1675.0 | 23.770 | 18 | 0",
    // C8@200: ceil((6000 - 200) / 200) + 1 = 30; 1200 + 235 + 15*8 + 90 = 1645; 30 * 1.645 * 0.395 = 19.49325
    "纵向负筋上 | C | 8 | 30 | 1645.0 | 19.493 | 18 | 0",
    "纵向负筋下 | C | 8 | 30 | 1645.0 | 19.493 | 18 | 0",
    // A6@250 under each transverse support bar: ceil(1200 / 250) = 5; 4500 - 2*1200 + 2*150 = 2400;
    // 5 * 2.4 * 0.222 = 2.664
    "横向分布筋1 | A | 6 | 5 | 2400.0 | 2.664 | 1 | 0",
    "横向分布筋2 | A | 6 | 5 | 2400.0 | 2.664 | 1 | 0",
    // under each longitudinal support bar: 6000 - 2400 + 300 = 3900; 5 * 3.9 * 0.222 = 4.329
    "纵向分布筋1 | A | 6 | 5 | 3900.0 | 4.329 | 1 | 0",
    "纵向分布筋2 | A | 6 | 5 | 3900.0 | 4.329 | 1 | 0",
    // Chairs of the largest bar C10 (hxbxbgj, the first of the equal C10 bars): strips of 1200 round the
    // edges, 2*1200*4500 + 2*1200*6000 - 4*1200^2 = 19.44 m2: 20; 200 + 2*100 + 2*90 = 580; 20 * 0.58 * 0.617
    "撑筋 | C | 10 | 20 | 580.0 | 7.157 | 64 | 0",
};

TEST_F(DemoSlab, ComponentMethodGivesTheHandRows)
{
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(411, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1004, 411));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    EXPECT_EQ(kHandRows, lines);

    // Every candidate is in the demo: no failed run, 58 lines in all.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    size_t lines58 = 0;
    for (size_t at = log.find("向导法宏\\板\\"); at != std::string::npos; at = log.find("向导法宏\\板\\", at + 1)) ++lines58;
    EXPECT_EQ(58u, lines58) << log;
}

// LB1's span captions fit their values: Lx 6000 is the long span, Ly 4500 the short one.
TEST_F(DemoSlab, SpanCaptionsFitTheirValues)
{
    CBizDataAccess_Com access(1004, 411);
    const CParms& parms = *access.GetParms();
    const double lx = numbertext::Number(parms.GetValue(L"Lx"));
    const double ly = numbertext::Number(parms.GetValue(L"Ly"));
    ASSERT_NE(lx, ly);
    EXPECT_EQ(lx > ly ? "长跨净长" : "短跨净长", U(parms.GetParm(L"Lx")->GetCaption()));
    EXPECT_EQ(lx > ly ? "短跨净长" : "长跨净长", U(parms.GetParm(L"Ly")->GetCaption()));
}

} // namespace
