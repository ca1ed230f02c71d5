// The drawn sump pit: the script each kind of row takes from the pit's sides,
// node and shallow side; the row and node parameters its items see.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraphJsj_Biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;

const int kPit = 3401;
const wchar_t* const V = L"1.5707963267949"; // 90 degrees within 0.0001
const wchar_t* const S = L"0.5";

struct Pit
{
    explicit Pit(const std::vector<InputRow>& rows, const wchar_t* diggz = nullptr, const wchar_t* nodeXml = L"")
        : request(kPit, 1, L"B01", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        if (diggz) {
            biz.SetOrAddParm(L"diggz", diggz, L"", 1);
            biz.GetWorkParms().GetParm(L"diggz")->SetInvalidMsg(nodeXml);
        }
    }
    GraphicRequest request;
    RecordingGraph<CGraphJsj_Biz> biz;
};

class SumpPit : public graphictest::GraphicFixture
{
};

TEST_F(SumpPit, ScriptByKindSidesNodeAndShallowSide)
{
    struct Case
    {
        const wchar_t* gjlb;
        const wchar_t* pd1;
        const wchar_t* pd2;
        const wchar_t* diggz; // null: none, node two
        const wchar_t* gjdd;
        std::string run;
    } cases[] = {
        // Pit-bottom bars, both kinds on the same table.
        {L"1", V, V, L"51101", L"0", "集水井\\坑底横向筋\\两端垂直.js:坑底横向筋"},
        {L"1", V, V, L"2", L"0", "集水井\\坑底横向筋\\两端垂直.js:坑底横向筋"},
        {L"2", V, S, L"51101", L"0", "集水井\\坑底横向筋\\左垂直右斜坡\\节点一.js:坑底纵向筋"},
        {L"1", V, S, nullptr, L"0", "集水井\\坑底横向筋\\左垂直右斜坡\\节点二.js:坑底横向筋"},
        {L"1", S, V, L"51101", L"0", "集水井\\坑底横向筋\\左斜坡右垂直\\节点一.js:坑底横向筋"},
        {L"1", S, V, L"7", L"0", "集水井\\坑底横向筋\\左斜坡右垂直\\节点二.js:坑底横向筋"},
        {L"1", S, S, L"51101", L"0", "集水井\\坑底横向筋\\两端斜坡\\节点一.js:坑底横向筋"},
        {L"2", S, S, L"2", L"0", "集水井\\坑底横向筋\\两端斜坡\\节点二.js:坑底纵向筋"},
        // 89.95 degrees and an unreadable angle are slopes.
        {L"1", L"1.57", L"abc", L"51101", L"0", "集水井\\坑底横向筋\\两端斜坡\\节点一.js:坑底横向筋"},
        // Slope bars.
        {L"6", V, V, L"51101", L"0", "集水井\\斜向钢筋\\两端垂直.js:斜向钢筋"},
        {L"6", V, V, L"2", L"0", "集水井\\斜向钢筋\\两端垂直.js:斜向钢筋"},
        {L"6", V, S, L"51101", L"0", "集水井\\斜向钢筋\\左垂直右斜坡\\节点一.js:斜向钢筋"},
        {L"6", V, S, L"2", L"0", "集水井\\斜向钢筋\\左垂直右斜坡\\节点二.js:斜向钢筋"},
        {L"6", S, V, L"51101", L"0", "集水井\\斜向钢筋\\左斜坡右垂直\\节点一.js:斜向钢筋"},
        {L"6", S, V, L"2", L"0", "集水井\\斜向钢筋\\左斜坡右垂直\\节点二.js:斜向钢筋"},
        {L"6", S, S, L"51101", L"0", "集水井\\斜向钢筋\\两端斜坡\\节点一.js:斜向钢筋"},
        {L"6", S, S, L"2", L"0", "集水井\\斜向钢筋\\两端斜坡\\节点二.js:斜向钢筋"},
        // Solid-pit bars: the shallow side where a node has a slope.
        {L"4", V, V, L"51101", L"2", "集水井\\底部横向筋\\两端垂直.js:实体集水井x向钢筋"},
        {L"4", V, V, L"2", L"1", "集水井\\底部横向筋\\两端垂直.js:实体集水井x向钢筋"},
        {L"5", V, S, L"51101", L"2", "集水井\\底部横向筋\\左垂直右斜坡\\节点一.js:实体集水井y向钢筋"},
        {L"4", V, S, L"2", L"0", "集水井\\底部横向筋\\左垂直右斜坡\\节点二坑深.js:实体集水井x向钢筋"},
        {L"4", V, S, L"2", L"5", "集水井\\底部横向筋\\左垂直右斜坡\\节点二坑浅.js:实体集水井x向钢筋"},
        {L"4", S, V, L"51101", L"1", "集水井\\底部横向筋\\左斜坡右垂直\\节点一.js:实体集水井x向钢筋"},
        {L"4", S, V, L"2", L"0", "集水井\\底部横向筋\\左斜坡右垂直\\节点二坑深.js:实体集水井x向钢筋"},
        {L"4", S, V, L"2", L"2", "集水井\\底部横向筋\\左斜坡右垂直\\节点二坑浅.js:实体集水井x向钢筋"},
        {L"4", S, S, L"51101", L"0", "集水井\\底部横向筋\\两端斜坡\\节点一坑深.js:实体集水井x向钢筋"},
        {L"4", S, S, L"51101", L"1", "集水井\\底部横向筋\\两端斜坡\\节点一坑浅在右侧.js:实体集水井x向钢筋"},
        {L"4", S, S, L"51101", L"2", "集水井\\底部横向筋\\两端斜坡\\节点一坑浅在左侧.js:实体集水井x向钢筋"},
        {L"4", S, S, L"2", L"0", "集水井\\底部横向筋\\两端斜坡\\节点二坑深.js:实体集水井x向钢筋"},
        {L"4", S, S, L"2", L"1.7", "集水井\\底部横向筋\\两端斜坡\\节点二坑浅在右侧.js:实体集水井x向钢筋"},
        {L"5", S, S, L"2", L"2", "集水井\\底部横向筋\\两端斜坡\\节点二坑浅在左侧.js:实体集水井y向钢筋"},
        // Both slopes and a position outside 0 to 2: the item runs without a script.
        {L"4", S, S, L"51101", L"3", ":实体集水井x向钢筋"},
        {L"5", S, S, L"2", L"3", ":实体集水井y向钢筋"},
        // The wall's horizontal bars have one script.
        {L"3", S, S, L"51101", L"1", "集水井\\井壁水平筋.js:井壁水平筋"},
    };
    for (const Case& c : cases) {
        Pit pit({{{L"gjlb", c.gjlb}, {L"gjxx", L"C12@150"}, {L"pd1", c.pd1}, {L"pd2", c.pd2}, {L"gjdd", c.gjdd}}},
                c.diggz);
        EXPECT_EQ(1, pit.biz.CalcByType());
        EXPECT_EQ(std::vector<std::string>{c.run}, pit.biz.Sequence()) << c.run;
    }
}

TEST_F(SumpPit, RowParametersByKind)
{
    const InputRow fields = {{L"gjxx", L"C12@150"}, {L"Ln", L"2000"}, {L"gs", L"8"}, {L"h1", L"300"},
                             {L"h2", L"400"}, {L"pd1", V}, {L"pd2", V}, {L"hd", L"250"}, {L"jpk1", L"600"},
                             {L"jpk2", L"700"}};
    for (const wchar_t* gjlb : {L"1", L"6", L"7"}) {
        InputRow row = fields;
        row.insert(row.begin(), {L"gjlb", gjlb});
        Pit pit({row});
        pit.biz.asked = {L"kdhxj", L"xxgj", L"gjgs", L"h1", L"Ln1", L"H", L"jpk1"};
        pit.biz.CalcByType();
        CParms& parms = pit.biz.GetWorkParms();
        if (std::wstring(gjlb) == L"1") {
            ASSERT_EQ(1u, pit.biz.runs.size());
            EXPECT_EQ((std::vector<std::string>{"坑底横向筋", "", "8", "300", "", "", "600"}), pit.biz.runs[0].values);
            EXPECT_EQ("钢筋类别", parms.GetParm(L"kdhxj")->GetCaption().ToUtf8());
            EXPECT_EQ("左端高度", parms.GetParm(L"h2")->GetCaption().ToUtf8());
            EXPECT_EQ("右井坡宽", parms.GetParm(L"jpk1")->GetCaption().ToUtf8());
        } else if (std::wstring(gjlb) == L"6") {
            // The slope bars name the heights Ln1, Ln2 and the first width H.
            ASSERT_EQ(1u, pit.biz.runs.size());
            EXPECT_EQ((std::vector<std::string>{"", "斜向钢筋", "8", "", "300", "600", ""}), pit.biz.runs[0].values);
            EXPECT_EQ("400", parms.GetValue(L"Ln2").ToUtf8());
            EXPECT_EQ("左井坡宽", parms.GetParm(L"H")->GetCaption().ToUtf8());
        } else {
            // Another kind adds its row but no kind and runs nothing.
            EXPECT_TRUE(pit.biz.runs.empty());
            EXPECT_EQ("300", parms.GetValue(L"h1").ToUtf8());
            for (const wchar_t* kind : {L"kdhxj", L"kdzxj", L"jbspj", L"dbhj", L"dbzj", L"xxgj"})
                EXPECT_EQ(nullptr, parms.GetParm(kind));
            EXPECT_EQ(0, pit.biz.CalcByType());
        }
    }
}

TEST_F(SumpPit, NodeParametersAndRewrittenLengths)
{
    const wchar_t* xml = L"<DataSet><Field name=\"parmName\" type=\"15\"/><Field name=\"parmValue\" type=\"15\"/>"
                         L"<Row><Col name=\"parmName\">jdcd</Col><Col name=\"parmValue\">LaE+Ll</Col></Row>"
                         L"<Row><Col name=\"parmName\">jdwz</Col><Col name=\"parmValue\">La+15*d</Col></Row>"
                         L"</DataSet>";
    Pit pit({{{L"gjlb", L"1"}, {L"gjxx", L"C12@150"}}}, L"51101", xml);
    pit.biz.SetOrAddParm(L"mgcd", L"La+JH", L"", 1);
    pit.biz.SetOrAddParm(L"wzcd", L"Ll", L"", 1);
    pit.biz.SetOrAddParm(L"JCTQD", L"C30", L"", 2);
    pit.biz.SetOrAddParm(L"qtgj", L"<not xml", L"", 1);
    pit.biz.asked = {L"jdcd", L"jdwz", L"mgcd", L"wzcd"};
    EXPECT_EQ(1, pit.biz.CalcByType());
    ASSERT_EQ(1u, pit.biz.runs.size());
    EXPECT_EQ((std::vector<std::string>{"MGZ+eval(get_dj())", "MGZ+15*d", "MGZ+KS", "eval(get_dj())"}),
              pit.biz.runs[0].values);
    CParms& parms = pit.biz.GetWorkParms();
    EXPECT_EQ("wzcd", parms.GetAt(parms.GetCount() - 11 - 1)->GetParmName().ToUtf8()); // before the row's 11
    EXPECT_EQ(1, parms.GetParm(L"JCTQD")->GetType());
    EXPECT_EQ(nullptr, parms.GetParm(L"qtgj"));
    // Node parameters that do not load add nothing.
    Pit bad({{{L"gjlb", L"1"}, {L"gjxx", L"C12@150"}}}, L"51101", L"<DataSet><Row>");
    const int before = bad.biz.GetWorkParms().GetCount();
    bad.biz.CalcByType();
    EXPECT_EQ(before + 11, bad.biz.GetWorkParms().GetCount());
}

} // namespace
