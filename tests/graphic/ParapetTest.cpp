// The drawn parapet panel: the items of each section type per segment, the
// support bars from the arrangement's message, the rewritten formulas, the
// bend list and the area text.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphic/CGraphLanBan_Biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;
typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

// 3501: section 81403 by its vector rows, width 200; 3502: neither.
struct Panel
{
    Panel(int comId, const Values& values, const std::vector<InputRow>& rows = {{{L"Ln", L"3000"}, {L"zzlx", L"1"}}})
        : request(comId, 1, comId == 3501 ? L"P01" : L"P02", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    }
    CParms& Parms() { return biz.GetWorkParms(); }
    GraphicRequest request;
    RecordingGraph<CGraphLanBan_Biz> biz;
};

// A support-bar data set of the given (name, value) rows.
std::wstring SupportXml(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& rows)
{
    std::wstring xml = L"<DataSet><Field name=\"parmName\" type=\"15\"/><Field name=\"parmValue\" type=\"15\"/>";
    for (const auto& r : rows)
        xml += std::wstring(L"<Row><Col name=\"parmName\">") + r.first + L"</Col><Col name=\"parmValue\">" + r.second +
               L"</Col></Row>";
    return xml + L"</DataSet>";
}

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

// Every section code present.
const Values kAllCodes = {{L"Lbncspj", L"C8@200"}, {L"Lbwcspj", L"C8@200"}, {L"Lbncczj", L"C10@200"},
                          {L"Lbwcczj", L"C10@200"}, {L"Lbuxczj", L"C10@200"}, {L"Lbydspj", L"2C12"}};

class Parapet : public graphictest::GraphicFixture
{
};

TEST_F(Parapet, SectionItemsPerSegmentOtherBarsOnce)
{
    const std::string inH = "栏板\\内侧水平筋.js:栏板内侧水平筋";
    const std::string outH = "栏板\\外侧水平筋.js:栏板外侧水平筋";
    struct Case
    {
        int comId;
        const wchar_t* section; // null: the component's own (81403)
        std::vector<std::string> perRow;
    } cases[] = {
        {3501, nullptr,
         {inH, outH, "栏板\\内侧垂直筋.js:栏板内侧垂直筋", "栏板\\外侧垂直筋.js:栏板外侧垂直筋"}},
        // No vertical bars of either side in 81404, whatever the codes.
        {3502, L"81404", {inH, outH, "栏板\\U型垂直筋.js:栏板U型垂直筋"}},
        // 81405 swaps the vertical scripts.
        {3502, L"81405",
         {inH, outH, "栏板\\外侧垂直筋2.js:栏板内侧垂直筋", "栏板\\内侧垂直筋.js:栏板外侧垂直筋",
          "栏板\\栏板压顶附加水平钢筋.js:栏板压顶附加水平钢筋"}},
        {3502, L"81406", {}},
        {3502, L"x", {}},
    };
    const CString other = OneOtherBar();
    for (const Case& c : cases) {
        Values values = kAllCodes;
        values.push_back({L"qtgj", other});
        values.push_back({L"H", L"900"});
        if (c.section) values.push_back({L"VectorID_Gj", c.section});
        Panel panel(c.comId, values,
                    {{{L"Ln", L"3000"}, {L"zzlx", L"1"}}, {{L"Ln", L"2000"}, {L"zzlx", L"2"}}});
        panel.biz.asked = {L"Ln", L"zzlx", L"bmj"};
        const int answer = panel.biz.CalcByType();
        std::vector<std::string> expected;
        for (const char* row : {",3000,1,3000*900", ",2000,2,2000*900"})
            for (const std::string& s : c.perRow) expected.push_back(s + row);
        expected.push_back("线构件\\其它钢筋\\其它钢筋.js:其它钢筋.1,2000,2,2000*900");
        std::vector<std::string> lines;
        for (const auto& r : panel.biz.runs)
            lines.push_back(r.script + ":" + r.name + "," + r.values[0] + "," + r.values[1] + "," + r.values[2]);
        EXPECT_EQ(expected, lines) << (c.section ? CString(c.section).ToUtf8() : "own");
        EXPECT_EQ(c.perRow.empty() ? 0 : 1, answer);
        EXPECT_EQ(nullptr, panel.Parms().GetParm(L"qtgj"));
    }
}

TEST_F(Parapet, SupportBarsFromTheArrangementMessage)
{
    const std::wstring three = SupportXml({{L"cjzj", L"C10"}, {L"cjjj", L"600"}, {L"cjcd", L"300"}});
    const std::wstring one = SupportXml({{L"cjzj", L"C12"}});
    const std::wstring two = SupportXml({{L"cjzj", L"C10"}, {L"cjjj", L"600"}});
    struct Case
    {
        const wchar_t* value; // CJGFJS; null: absent
        std::wstring message;
        const char* mode;     // CJGFJS1; null: not added
        const char* diameter; // cjzj as the support item sees it
        const char* script;   // null: no support item
    } cases[] = {
        {L"1", L"81451|" + three, "2", "C10", "栏板\\撑筋1.js"},
        {L"1", L"81450|" + one, "1", "C12", "栏板\\撑筋2.js"},
        {L"1", L"99|" + one, "", "C12", "栏板\\撑筋2.js"},
        // No "|": the whole message is the data set, and no mode.
        {L"1", three, nullptr, "C10", "栏板\\撑筋2.js"},
        // Two rows, or a message that does not load: no support parameters.
        {L"1", L"81451|" + two, "2", "", "栏板\\撑筋1.js"},
        {L"1", L"81451|<DataSet><Row>", "2", "", "栏板\\撑筋1.js"},
        {L"2", L"81451|" + three, "2", "C10", nullptr},
        {nullptr, L"", nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        Values values = {{L"VectorID_Gj", L"81406"}, {L"Lbcj", L"C10@600"}, {L"H", L"900"}};
        if (c.value) values.push_back({L"CJGFJS", c.value});
        Panel panel(3502, values, {{{L"Ln", L"3000"}, {L"zzlx", L"1"}}, {{L"Ln", L"2000"}, {L"zzlx", L"0"}}});
        CParms& parms = panel.Parms();
        parms.GetParm(L"Lbcj")->SetType(CParm::NUMBER);
        if (c.value) parms.GetParm(L"CJGFJS")->SetInvalidMsg(c.message.c_str());
        panel.biz.asked = {L"cjzj", L"Ln"};
        panel.biz.CalcByType();
        const std::string label = c.value ? CString(c.message.c_str()).ToUtf8() : "no CJGFJS";
        std::vector<std::string> expected;
        if (c.script)
            for (const char* ln : {"3000", "2000"})
                expected.push_back(std::string(c.script) + ":撑筋," + c.diameter + "," + ln);
        std::vector<std::string> lines;
        for (const auto& r : panel.biz.runs) lines.push_back(r.script + ":" + r.name + "," + r.values[0] + "," + r.values[1]);
        EXPECT_EQ(expected, lines) << label;
        const CParm* mode = parms.GetParm(L"CJGFJS1");
        EXPECT_EQ(c.mode != nullptr, mode != nullptr) << label;
        if (c.mode && mode) {
            EXPECT_EQ(c.mode, mode->GetParmValue().ToUtf8()) << label;
        }
        EXPECT_EQ(c.diameter, parms.GetValue(L"cjzj").ToUtf8()) << label;
        // Retyped to text with or without an arrangement.
        EXPECT_EQ(CParm::TEXT, parms.GetParm(L"Lbcj")->GetType()) << label;
    }
}

TEST_F(Parapet, FormulasAndBendList)
{
    struct Case
    {
        const wchar_t* bends;
        const char* first; // Sx_wzcd1; null: not added
        const char* second;
    } cases[] = {
        {L"a$120;b$150", "120", "150"},
        {L"a$120", nullptr, nullptr},
        {L"a120;b$150", nullptr, "150"},
        {L"a$;b$150$9", "", "150"},
        {L"a$120;b$150;c$180", "120", "150"},
    };
    for (const Case& c : cases) {
        Panel panel(3502, {{L"Sp_srcd", L"LaE+La+Ll"},
                           {L"Sx_mgcd", L"max(La,min(LaE,300))"},
                           {L"Sp_wzcd", L"15*d+Ll"},
                           {L"Sx_wzcd", c.bends},
                           {L"zz", L"1"}});
        panel.biz.CalcByType();
        CParms& parms = panel.Parms();
        const std::string label = CString(c.bends).ToUtf8();
        EXPECT_EQ("MGZ+MGZ+eval(get_dj())", parms.GetValue(L"Sp_srcd").ToUtf8());
        EXPECT_EQ("Math.max(MGZ,Math.min(MGZ,300))", parms.GetValue(L"Sx_mgcd").ToUtf8());
        EXPECT_EQ("15*d+eval(get_dj())", parms.GetValue(L"Sp_wzcd").ToUtf8());
        EXPECT_EQ(CParm::NUMBER, parms.GetParm(L"Sp_wzcd")->GetType());
        EXPECT_EQ(CString(c.bends), parms.GetValue(L"Sx_wzcd")) << label;
        for (const auto& [name, value] : {std::make_pair(L"Sx_wzcd1", c.first), std::make_pair(L"Sx_wzcd2", c.second)}) {
            const CParm* p = parms.GetParm(name);
            EXPECT_EQ(value != nullptr, p != nullptr) << label << " " << CString(name).ToUtf8();
            if (value && p) {
                EXPECT_EQ(value, p->GetParmValue().ToUtf8()) << label;
            }
        }
    }
}

TEST_F(Parapet, AreaTextFromHeightOrAreaOverWidth)
{
    struct Case
    {
        int comId;
        Values values;
        const char* bmj;
        const char* b; // B the item sees
    } cases[] = {
        {3501, {{L"H", L"900"}}, "3000*900", ""},
        {3501, {{L"H", L""}, {L"mj", L"0.18"}}, "3000*0.18/200", "200"},
        // A blank height is none.
        {3501, {{L"H", L"  "}, {L"mj", L"0.18"}}, "3000*0.18/200", "200"},
        // A B of the user's stays.
        {3501, {{L"mj", L"0.18"}, {L"B", L"250"}}, "3000*0.18/200", "250"},
        // Neither height nor area nor width: the text still holds the row's length.
        {3502, {}, "3000*/", ""},
    };
    for (const Case& c : cases) {
        Values values = c.values;
        values.push_back({L"Lbncspj", L"C8@200"});
        Panel panel(c.comId, values);
        if (c.comId == 3502) panel.biz.SetOrAddParm(L"VectorID_Gj", L"81403", L"", 2);
        panel.biz.asked = {L"bmj", L"B", L"Ln", L"zzlx"};
        panel.biz.CalcByType();
        ASSERT_EQ(1u, panel.biz.runs.size()) << c.bmj;
        EXPECT_EQ((std::vector<std::string>{c.bmj, c.b, "3000", "1"}), panel.biz.runs[0].values);
        EXPECT_EQ("面积", panel.Parms().GetParm(L"bmj")->GetCaption().ToUtf8());
    }
}

} // namespace
