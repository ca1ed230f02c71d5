// The drawn coping and eaves: the items of each section type, by end type
// for the coping's segments, and the other bars once.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphic/CGraphYG_Biz.h"
#include "graphic/CGraphYd_Biz.h"
#include "graphic/DrawnGraph.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::Drawn;
using graphictest::Values;

CString OneOtherBar()
{
    std::unique_ptr<NDataModelDataSet> xml(CQvSpecialDataSet::GetQTGJDataSet());
    const int r = xml->InsertRow(0);
    xml->SetAsString(L"gj", r, L"C8");
    xml->SetAsString(L"th", r, L"1");
    xml->SetAsString(L"xl", r, L"4");
    CString text;
    xml->SaveDataSetXMLBuf(text);
    return text;
}

class CopingEaves : public graphictest::GraphicFixture
{
};

TEST_F(CopingEaves, CopingSegmentsByEndTypeOtherBarsOnce)
{
    const CString other = OneOtherBar();
    // Section 81305 from the component's vector rows.
    Drawn<CGraphYd_Biz> coping(3404, L"B04",
                               {{L"qbzj", L"2C12+2C10"}, {L"zj", L"3C10"}, {L"fbj", L"A6@200"}, {L"qtgj", other},
                                {L"YD_mgcd", L"max(La,Ll)"}},
                               {{{L"Ln", L"3000"}, {L"zzlx", L"0"}},
                                {{L"Ln", L"2000"}, {L"zzlx", L"3"}},
                                {{L"Ln", L"1000"}, {L"zzlx", L"5"}}});
    coping.biz.asked = {L"Ln", L"qbzj"};
    coping.biz.CalcByType();
    std::vector<std::string> lines;
    for (const auto& r : coping.biz.runs) lines.push_back(r.script + ":" + r.name + "," + r.values[0] + "," + r.values[1]);
    EXPECT_EQ((std::vector<std::string>{
                  "压顶\\T形、倒锥形\\全部纵筋1.js:全部纵筋,3000,2C12",
                  "压顶\\T形、倒锥形\\全部纵筋1.js:全部纵筋,3000,2C10",
                  "压顶\\矩形截面配筋类型1\\主筋.js:主筋,3000,2C12+2C10",
                  "压顶\\矩形截面配筋类型1\\分布筋1.js:分布筋,3000,2C12+2C10",
                  "压顶\\T形、倒锥形\\全部纵筋3.js:全部纵筋,2000,2C12",
                  "压顶\\T形、倒锥形\\全部纵筋3.js:全部纵筋,2000,2C10",
                  "压顶\\矩形截面配筋类型1\\主筋.js:主筋,2000,2C12+2C10",
                  "压顶\\矩形截面配筋类型1\\分布筋3.js:分布筋,2000,2C12+2C10",
                  // An end type outside 0 to 3: only the items of one script.
                  "压顶\\矩形截面配筋类型1\\主筋.js:主筋,1000,2C12+2C10",
                  // The other bars of the whole coping, once.
                  "线构件\\其它钢筋\\其它钢筋.js:其它钢筋.1,1000,2C12+2C10",
              }),
              lines);
    CParms& parms = coping.biz.GetWorkParms();
    EXPECT_EQ("Math.max(La,eval(get_dj()))", parms.GetValue(L"YD_mgcd").ToUtf8());
    EXPECT_EQ(nullptr, parms.GetParm(L"qtgj"));
}

TEST_F(CopingEaves, CopingOtherSections)
{
    struct Case
    {
        const wchar_t* section;
        const wchar_t* zzlx;
        std::vector<std::string> runs;
    } cases[] = {
        {L"81306", L"1",
         {"压顶\\矩形截面配筋类型2\\箍筋根数.js|压顶\\矩形截面配筋类型2\\外侧钢筋1#.js:箍筋",
          "压顶\\矩形截面配筋类型1\\分布筋2.js:上部筋", "压顶\\矩形截面配筋类型1\\分布筋2.js:下部筋"}},
        {L"81306", L"4", {"压顶\\矩形截面配筋类型2\\箍筋根数.js|压顶\\矩形截面配筋类型2\\外侧钢筋1#.js:箍筋"}},
        {L"81307", L"2", {"压顶\\L形截面配筋类型1\\主筋.js:主筋", "压顶\\L形截面配筋类型1\\分布筋2.js:分布筋"}},
        {L"81307", L"x", {"压顶\\L形截面配筋类型1\\主筋.js:主筋", "压顶\\L形截面配筋类型1\\分布筋1.js:分布筋"}},
        {L"99999", L"0", {}},
    };
    for (const Case& c : cases) {
        Drawn<CGraphYd_Biz> coping(3405, L"B05",
                                   {{L"VectorID_Gj", c.section}, {L"zj", L"3C10"}, {L"fbj", L"A6@200"},
                                    {L"ydgj", L"A6@200"}, {L"ydsbj", L"2C10"}, {L"ydxbj", L"2C10"}},
                                   {{{L"Ln", L"3000"}, {L"zzlx", c.zzlx}}});
        coping.biz.CalcByType();
        EXPECT_EQ(c.runs, coping.biz.Sequence()) << CString(c.section).ToUtf8();
    }
}

// Every code of the eaves set: each section runs its own scripts in step order.
const Values kEavesCodes = {
    {L"xtslj", L"C10@150"}, {L"xtdbfbj", L"A6@200"}, {L"ybj", L"2C12+2C10"}, {L"xbj", L"C8@200"},
    {L"xtzbfbj", L"2C10@200"}, {L"fLtytgzjcgj", L"3C12"}, {L"rzjtytgzjcgj", L"3C14"},
    {L"zdybdfbj", L"A6@250"}, {L"qtslj", L"C8@200"}, {L"qbzj", L"4C12+2C10"}, {L"ZYC", L"400"},
};

std::vector<std::string> EavesRuns(const std::string& n1, const std::string& n2, const std::string& n3,
                                   const std::string& x4, const std::string& n4, const std::string& n5,
                                   const std::string& corner, const std::string& cornerName,
                                   const std::string& x7, const std::string& n7, bool edgePlus,
                                   const std::string& name4, const std::string& name7)
{
    const auto at = [](const std::string& n, const std::string& x) { return "挑檐\\挑檐" + n + "\\" + x + ".js:"; };
    std::vector<std::string> runs = {at(n1, "悬挑受力筋") + "悬挑受力筋", at(n2, "悬挑底板分布筋") + "悬挑底板分布筋"};
    runs.push_back(at(n3, "檐边筋") + "檐边筋");
    if (edgePlus) runs.push_back(at(n3, "檐边筋") + "檐边筋");
    runs.push_back(at(n4, x4) + name4);
    runs.push_back(at(n5, "悬挑折板分布筋") + "悬挑折板分布筋");
    runs.push_back(corner + cornerName);
    runs.push_back(at(n7, x7) + name7);
    runs.push_back("挑檐\\挑檐1\\其他受力筋.js:其它受力筋");
    return runs;
}

std::vector<std::string> Without(std::vector<std::string> runs, const std::string& run)
{
    runs.erase(std::remove(runs.begin(), runs.end(), run), runs.end());
    return runs;
}

TEST_F(CopingEaves, EavesSectionsToScripts)
{
    const std::string fL = "挑檐\\挑檐1\\反L挑檐天沟转角处钢筋.js:";
    const std::string rzj = "挑檐\\挑檐6\\锐折角挑檐天沟转角处钢筋.js:";
    const std::string fLName = "反L挑檐天沟转角处钢筋", rzjName = "锐折角挑檐天沟转角处钢筋";
    struct Case
    {
        const wchar_t* section;
        std::vector<std::string> runs;
    } cases[] = {
        // 80510 reads its edge bars as one bar: "2C12+2C10" is not one, and runs nothing.
        {L"80510", Without(EavesRuns("1", "1", "1", "下部筋", "1", "1", fL, fLName, "自定义板底分布筋", "1", false,
                                     "下部筋", "自定义板底分布筋"),
                           "挑檐\\挑檐1\\檐边筋.js:檐边筋")},
        {L"80511", EavesRuns("3", "3", "3", "挑檐下部受力筋", "3", "3", fL, fLName, "下部筋", "3", true,
                             "下部筋受力筋", "下部分布筋")},
        {L"80512", EavesRuns("4", "3", "4", "下部筋", "4", "4", fL, fLName, "自定义板底分布筋", "4", true, "下部筋",
                             "自定义板底分布筋")},
        // 80513 and 80514 take the acute-corner code; 80513 keeps the folder-1 script.
        {L"80513", EavesRuns("5", "5", "4", "下部筋", "5", "5", fL, rzjName, "自定义板底分布筋", "5", true, "下部筋",
                             "自定义板底分布筋")},
        {L"80514", EavesRuns("6", "3", "4", "下部筋", "6", "6", rzj, rzjName, "自定义板底分布筋", "6", true, "下部筋",
                             "自定义板底分布筋")},
        {L"80515", EavesRuns("7", "7", "4", "下部筋", "7", "7", rzj, fLName, "自定义板底分布筋", "5", true, "下部筋",
                             "自定义板底分布筋")},
        {L"80503", {"挑檐\\挑檐2\\全部纵筋.js:全部纵筋", "挑檐\\挑檐2\\全部纵筋.js:全部纵筋"}},
        {L"80599", {}},
        {L"abc", {}},
    };
    for (const Case& c : cases) {
        Values values = kEavesCodes;
        values.push_back({L"VectorID_Gj", c.section});
        Drawn<CGraphYG_Biz> eaves(3406, L"B06", values);
        eaves.biz.asked = {L"ZYL"};
        EXPECT_EQ(c.runs.empty() ? 0 : 1, eaves.biz.CalcByType()) << CString(c.section).ToUtf8();
        EXPECT_EQ(c.runs, eaves.biz.Sequence()) << CString(c.section).ToUtf8();
        for (const auto& r : eaves.biz.runs) EXPECT_EQ("400", r.values[0]);
    }
}

TEST_F(CopingEaves, EavesRowsFromTheFoldedSlabText)
{
    struct Case
    {
        const wchar_t* xtzbfbj;
        std::string before; // PS at the lower bars, which run first
        std::string at;     // PS at the folded-slab bars
    } cases[] = {
        {L"2C10@200", "0", "2"},
        {L"C10@200", "0", "0"},
    };
    for (const Case& c : cases) {
        Drawn<CGraphYG_Biz> eaves(3406, L"B06",
                                  {{L"VectorID_Gj", L"80515"}, {L"xbj", L"C8@200"}, {L"xtzbfbj", c.xtzbfbj},
                                   {L"mgcd", L"min(La,Ll)"}, {L"qtgj", OneOtherBar()}});
        eaves.biz.asked = {L"PS"};
        eaves.biz.CalcByType();
        ASSERT_EQ(3u, eaves.biz.runs.size());
        EXPECT_EQ(c.before, eaves.biz.runs[0].values[0]);
        EXPECT_EQ(c.at, eaves.biz.runs[1].values[0]);
        EXPECT_EQ("线构件\\其它钢筋\\其它钢筋.js:其它钢筋.1", eaves.biz.Sequence()[2]);
        EXPECT_EQ("Math.min(La,eval(get_dj()))", eaves.biz.GetWorkParms().GetValue(L"mgcd").ToUtf8());
    }
}

} // namespace
