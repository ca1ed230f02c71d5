// The drawn strip footing with a beam (one bar line per input row) and the
// drawn column cap (bar rows carried by its vector rows, then its shape items).
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "tavrin/CCalcReport.h"
#include "wizard/CXDF_Biz.h"
#include "graphic/CGraphYLSTJBiz.h"
#include "graphic/CGraphZHM_BIZ.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;

class StripFooting : public graphictest::GraphicFixture
{
};
class ColumnCap : public graphictest::GraphicFixture
{
};

// A strip-footing row: kind, bar text and net length. Field names are matched
// without regard to case, so a row's strip width "ln" is its "Ln" as well.
InputRow Row(const wchar_t* kind, const wchar_t* bar, const wchar_t* ln = L"1000")
{
    return {{L"GJLB", kind}, {L"gjxx", bar}, {L"Ln", ln}, {L"gs", L"2"}, {L"fbfw", L"3000"}, {L"tjdlcd", L"600"}};
}

// The strip footing's runs, "script:name,code value,INDEX0,INDEX1,INDEX2,extra...". A
// waist item writes a result row (GS = its count) when writesWaist says so.
struct Strip
{
    explicit Strip(const std::vector<InputRow>& rows, std::vector<const wchar_t*> extra = {},
                   bool writesWaist = true)
        : request(3104, 1, L"B04", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        biz.SetOrAddParm(L"bhc", L"40", L"", 2);
        biz.SetOrAddParm(L"sljcdsz", L"jck-2*bhc", L"", 1);
        biz.asked = {L"sbj", L"xbj", L"slj", L"fbj", L"kj", L"yj", L"lj", L"INDEX0", L"INDEX1", L"INDEX2"};
        biz.asked.insert(biz.asked.end(), extra.begin(), extra.end());
        NDataModelDataSet* results = request.access->GetResultDataSet();
        biz.during = [this, results, writesWaist]() {
            const auto& run = biz.runs.back();
            if (!writesWaist || run.script.find("腰筋.js") == std::string::npos) return;
            const int r = results->InsertRow(0);
            results->SetAsString(L"GS", r, std::to_wstring(10 + r).c_str());
        };
    }
    std::vector<std::string> Lines()
    {
        EXPECT_EQ(1, biz.CalcByType());
        std::vector<std::string> out;
        // The bar of each run: the value of its own code parameter.
        const std::pair<const char*, size_t> codes[] = {{"上部筋", 0}, {"下部筋", 1}, {"受力筋", 2}, {"分布筋", 3},
                                                         {"箍筋", 4},   {"构造筋", 5}, {"扭筋", 5},   {"拉筋", 6}};
        for (const auto& r : biz.runs) {
            std::string bar;
            for (const auto& c : codes)
                if (r.name == c.first) bar = r.values[c.second];
            std::string line = r.script + ":" + r.name + "," + bar;
            for (size_t i = 7; i < r.values.size(); ++i) line += "," + r.values[i];
            out.push_back(line);
        }
        return out;
    }
    GraphicRequest request;
    RecordingGraph<CGraphYLSTJBiz> biz;
};

const std::string kTop = "条形基础\\有梁式条基\\上部筋.js|条形基础\\有梁式条基\\上部筋图号.js:上部筋";
const std::string kMain = "条形基础\\有梁式条基\\条基主筋.js:受力筋";
const std::string kWaist = "条形基础\\有梁式条基\\腰筋.js:";
const std::string kTie = "条形基础\\有梁式条基\\拉筋.js:拉筋";

TEST_F(StripFooting, RowsToItems)
{
    struct Case
    {
        const char* what;
        std::vector<InputRow> rows;
        bool writesWaist;
        std::vector<std::string> lines;
    } cases[] = {
        {"two parts: two items, sequences r and r + 1; unknown kinds write nothing and stop nothing",
         {Row(L"9", L"C20"), Row(L"1", L"2C20+2C22"), Row(L"", L"C20"), Row(L"2", L"3C25")},
         true,
         {kTop + ",2C20,20302,3,2", kTop + ",2C22,20303,3,2",
          "条形基础\\有梁式条基\\下部筋.js|条形基础\\有梁式条基\\下部筋图号.js:下部筋,3C25,20404,4,2"}},
        {"two tie rows: the waist rows run once, with the first tie row's sequence; both ties run",
         {Row(L"6", L"G2C12"), Row(L"7", L"A6@400"), Row(L"6", L"N2C14"), Row(L"7", L"A6@600")},
         true,
         {kWaist + "构造筋,G2C12,20602,6,2", kWaist + "扭筋,N2C14,20602,6,2", kTie + ",A6@400,20702,7,2",
          kTie + ",A6@600,20704,7,2"}},
        {"no tie row: the waist rows still run once, each with its own sequence",
         {Row(L"6", L"G2C12"), Row(L"1", L"2C20"), Row(L"6", L"2C14")},
         true,
         {kTop + ",2C20,20302,3,2", kWaist + "构造筋,G2C12,20601,6,2", kWaist + "构造筋,2C14,20603,6,2"}},
        {"a waist item that writes nothing: no tie from an earlier item's row",
         {Row(L"1", L"2C20"), Row(L"6", L"G2C12"), Row(L"7", L"A6@400")},
         false,
         {kTop + ",2C20,20301,3,2", kWaist + "构造筋,G2C12,20603,6,2"}},
        {"main bars: 2 x 40 <= 80 runs, 2 x 40 > 79 does not",
         {{{L"GJLB", L"3"}, {L"gjxx", L"C12@200"}, {L"ln", L"80"}},
          {{L"GJLB", L"3"}, {L"gjxx", L"C12@200"}, {L"ln", L"79"}}},
         true,
         {kMain + ",C12@200,20101,1,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip strip(c.rows, {}, c.writesWaist);
        EXPECT_EQ(c.lines, strip.Lines());
    }
}

TEST_F(StripFooting, TiesTakeTheLastWaistRowThatWrote)
{
    Strip strip({Row(L"6", L"G2C12", L"3000"), Row(L"6", L"G2C14", L"4000"), Row(L"7", L"A6@400", L"500"),
                 Row(L"7", L"A6@600", L"700")},
                {L"yjcd", L"yjsl", L"Ln"});
    const std::vector<std::string> lines = strip.Lines();
    ASSERT_EQ(4u, lines.size());
    // Result rows 1 and 2 carry GS 11 and 12: the ties take 4000 and 12 and their own Ln.
    EXPECT_EQ(kTie + ",A6@400,20703,7,2,4000,12,500", lines[2]);
    EXPECT_EQ(kTie + ",A6@600,20704,7,2,4000,12,700", lines[3]);
}

TEST_F(StripFooting, MainBarFormulaStirrupsAndExpressions)
{
    Strip strip({Row(L"1", L"2C20+2C25"), Row(L"2", L"3C22"),
                 {{L"GJLB", L"3"}, {L"gjxx", L"C12@200"}, {L"ln", L"1500"}, {L"gs", L"3"}},
                 {{L"GJLB", L"5"}, {L"gjxx", L"A8@200(4)"}, {L"Ln", L"500"}, {L"fbfw", L"6000"},
                  {L"tjdlcd", L"700"}}},
                {L"expression", L"gsms", L"D", L"b", L"h", L"fbfw"});
    strip.biz.SetOrAddParm(L"yjmg", L"LlE(Ll)+max(a,b)", L"", 1);
    const std::vector<std::string> lines = strip.Lines();
    ASSERT_GE(lines.size(), 5u);
    // The main bar's length: jck the row's Ln, bhc the cover; shown from the attribute.
    EXPECT_EQ(0u, lines[3].find(kMain + ",C12@200,20103,1,2,1500-2*40,条基宽-2*保护层,")) << lines[3];
    // Stirrups: D the larger of the last top (C25) and bottom (C22) bars, b the row's Ln,
    // h its tjdlcd.
    // A8@200(4): four legs of arrangement 2, the inner hoops only.
    EXPECT_EQ("条形基础\\箍筋\\箍筋.js|梁\\箍筋\\内侧钢筋2#.js:箍筋", lines[4].substr(0, lines[4].find(',')));
    EXPECT_NE(std::string::npos, lines[4].find(",25,500,700,6000")) << lines[4];
    EXPECT_EQ(L"eval(DJ)+Math.max(a,b)", strip.biz.GetWorkParms().GetValue(L"yjmg").str());
}

// A stirrup row whose text no stirrup form reads runs no stirrup and is said
// with its row and field, never left out unsaid.
TEST_F(StripFooting, StirrupTextsItCannotReadAreSaid)
{
    const wchar_t* const texts[] = {L"A8@2OO(4)", L"A8@200(4"};
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(CString(text).ToUtf8());
        Strip strip({Row(L"1", L"2C20"), {{L"GJLB", L"5"}, {L"gjxx", text}, {L"Ln", L"500"}, {L"fbfw", L"6000"}}});
        CCalcReport::Instance()->Reset();
        const std::vector<std::string> lines = strip.Lines();
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(0u, lines[0].find(kTop)) << lines[0];
        const std::vector<CString>& errors = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(1u, errors.size());
        EXPECT_EQ("input row 2, gjxx = \"" + CString(text).ToUtf8() + "\": " + CString(tavrin::kUnreadBar).ToUtf8(),
                  errors[0].ToUtf8());
    }
}

// The cap's runs as "script:name,Length,gjgs,expression_ZM,gsms_ZM,b,h".
struct Cap
{
    explicit Cap(int comId) : request(comId, 1, L"B05")
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        biz.asked = {L"Length", L"gjgs", L"expression_ZM", L"gsms_ZM", L"b", L"h"};
    }
    std::vector<std::string> Lines()
    {
        EXPECT_EQ(0, biz.CalcByType());
        std::vector<std::string> out;
        for (const auto& r : biz.runs) {
            std::string line = r.script + ":" + r.name;
            for (const std::string& v : r.values) line += "," + v;
            out.push_back(line);
        }
        return out;
    }
    GraphicRequest request;
    RecordingGraph<CGraphZHM_BIZ> biz;
};

TEST_F(ColumnCap, BarRowsThenShapeItems)
{
    Cap cap(3105);
    const std::vector<std::string> expected = {
        "柱帽\\柱帽.js:U形宽方向分布筋,B-2*bhc+2*(T-2*bhc),ceilCount((H-2*bhc)/jj)+1,"
        "B+\"-\"+2+\"*\"+bhc+\"+\"+2+\"*(\"+T+\"-\"+2+\"*\"+bhc+\")\",柱帽B边长-2*保护层+2*(柱帽厚-2*保护层),,",
        // π is 3.142, shown as 圆周率; SQRT becomes sqrt, LaE the anchorage.
        "柱帽\\柱帽.js:U形长方向分布筋,2*3.142*Math.sqrt(B)+MGZ,Math.ceil(3.142*B/jj),"
        "2+\"*\"+3.142+\"*\"+sqrt+\"(\"+B+\")\"+\"+\"+MGZ,2*圆周率*sqrt(柱帽B边长)+锚固长度,,",
        // Shape 20507, the bar rows' formulas gone: the hoop with b, h = B, H; the stirrups
        // with B1, T (four legs of arrangement 2: inner hoops only), then H1 (h stays T).
        "柱帽\\矩形\\矩形水平箍.js:矩形水平箍,,,,,1200,1000",
        "柱帽\\矩形\\顺宽方向抗冲切箍筋.js|梁\\箍筋\\内侧钢筋2#.js:方柱头顺宽方向抗冲切箍筋（N）,,,,,600,500",
        "柱帽\\矩形\\顺长方向抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:方柱头顺长方向抗冲切箍筋（N）,,,,,700,500",
    };
    EXPECT_EQ(expected, cap.Lines());
}

TEST_F(ColumnCap, ShapeCodes)
{
    struct Case
    {
        int comId; // the cap of 3105 with another shape code
        std::vector<std::string> tail; // the runs after the two bar rows
    } cases[] = {
        {3107, // 20508
         {"柱帽\\矩形\\顺宽方向抗冲切箍筋.js|梁\\箍筋\\内侧钢筋2#.js:方柱头顺宽方向抗冲切箍筋（N）,,,,,600,500",
          "柱帽\\矩形\\顺长方向抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:方柱头顺长方向抗冲切箍筋（N）,,,,,700,500"}},
        // yspg, yxtgzj, ltkxgzj are not set; ytgj (a vector row of type 3, no bar row) is a
        // working parameter all the same.
        {3108, {"柱帽\\圆台形\\圆柱头抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:圆柱头抗冲切箍筋（2）,,,,,800,500"}},
        // The hoop before any b or h is set.
        {3109,
         {"柱帽\\上方底圆形\\矩形水平箍.js:矩形水平箍,,,,,,",
          "柱帽\\上方底圆形\\圆柱头抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:圆柱头抗冲切箍筋（N）,,,,,800,500"}},
        {3110, {"柱帽\\变倾角\\圆柱头抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:圆柱头抗冲切箍筋（2）,,,,,800,500"}},
        {3111,
         {"柱帽\\倾角联托板\\矩形水平箍.js:矩形水平箍,,,,,,",
          "柱帽\\倾角联托板\\圆柱头抗冲切箍筋.js|梁\\箍筋\\外侧钢筋1#.js:圆柱头抗冲切箍筋（2）,,,,,800,500"}},
        {3112, {}}, // 20513
        {3113, {}}, // 20506
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comId);
        Cap cap(c.comId);
        const std::vector<std::string> lines = cap.Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(c.tail, std::vector<std::string>(lines.begin() + 2, lines.end()));
    }
}

// The cap's punching-shear stirrups read their whole notation: a dense count
// and two spacings reach the script, which counts the dense bands from them.
TEST_F(ColumnCap, StirrupsHandOnTheirDenseCountAndSpacings)
{
    struct Case
    {
        const wchar_t* ytgj;
        std::vector<std::string> values; // jmgs, jj, jmjj, fjmjj, zs
    } cases[] = {
        {L"A8@100(2)", {"0", "100", "100", "0", "2"}},
        {L"10A8@100/200(2)", {"10", "100", "100", "200", "2"}},
        {L"A8@100/400(2)", {"0", "100", "100", "400", "2"}},
        {L"2A8@100(2)", {"2", "100", "100", "0", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.ytgj).ToUtf8());
        ASSERT_TRUE(CProjectDatabase::Instance()->Exec(L"UPDATE component_vector SET parmvalue = '" + CString(c.ytgj) +
                                                       L"' WHERE com_id = 3110 AND parmname = 'ytgj'"));
        Cap cap(3110);
        cap.biz.asked = {L"jmgs", L"jj", L"jmjj", L"fjmjj", L"zs"};
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(0, cap.biz.CalcByType());
        EXPECT_TRUE(CCalcReport::Instance()->GetInputErrorTexts().empty());
        EXPECT_TRUE(CCalcReport::Instance()->GetUnread().empty());
        ASSERT_FALSE(cap.biz.runs.empty());
        EXPECT_EQ(c.values, cap.biz.runs.back().values);
    }
}

TEST_F(ColumnCap, WithoutVectorRowsOnlyTheOtherBarsRun)
{
    Cap cap(3106);
    EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(ColumnCap, EvaluableTextAndWords)
{
    struct Case
    {
        const wchar_t* formula;
        const wchar_t* evaluable;
    } cases[] = {
        {L"2*(H-2*bhc)", L"2+\"*(\"+H+\"-\"+2+\"*\"+bhc+\")\""},
        {L"max(B,H)/(2*T)", L"\"max(\"+B,H+\")\"+\"/(\"+2+\"*\"+T+\")\""},
        {L"Math.sin(0.5)*B", L"\"sin(\"+0.5+\")\"+\"*\"+B"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.evaluable, CGraphZHM_BIZ::BuildEvaluableText(c.formula).str());

    Cap cap(3106);
    cap.biz.BuildFormulaText(L"2*T1+T+H1+B1+PBH+S+d");
    EXPECT_EQ(L"2*柱帽斜段厚度+柱帽厚+柱帽内柱头纵向的长度+柱帽内柱头横向的长度+柱帽平板厚)+间距)+直径",
              cap.biz.GetWorkParms().GetValue(L"gsms_ZM").str());
}

} // namespace
