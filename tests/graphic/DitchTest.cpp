// The drawn drainage ditch: the items each section and node run, and the node
// parameters seen only by the bottom bars.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraphPsg_biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace {

class Ditch : public graphictest::GraphicFixture
{
};

TEST_F(Ditch, ItemsBySectionAndNode)
{
    const std::string walls[] = {"排水沟\\槽壁水平筋.js:槽壁水平筋,", "排水沟\\槽底纵筋.js:槽底纵筋,"};
    struct Case
    {
        const wchar_t* section;
        const wchar_t* node; // null: no psggz
        std::vector<std::string> bottom;
    } cases[] = {
        {L"80809", L"80802",
         {"排水沟\\底部纵筋\\底部纵筋(1,2,4).js:底部纵筋,300", "排水沟\\底部横筋\\配筋类型(1,2,4)节点二.js:底部横筋,300",
          "排水沟\\槽底横筋\\配筋类型(1,2,4)节点二.js:槽底横筋,300"}},
        {L"80810", L"80801",
         {"排水沟\\底部纵筋\\底部纵筋(3,5).js:底部纵筋,300", "排水沟\\底部横筋\\配筋类型(3,5)节点一.js:底部横筋,300",
          "排水沟\\槽底横筋\\配筋类型(3,5)节点一.js:槽底横筋,300"}},
        {L"80806", L"80801",
         {"排水沟\\底部纵筋\\底部纵筋(1,2,4).js:底部纵筋,300", "排水沟\\底部横筋\\配筋类型(1,2,4)节点一.js:底部横筋,300",
          "排水沟\\槽底横筋\\配筋类型(1,2,4)节点一.js:槽底横筋,300"}},
        {L"80808", nullptr, {"排水沟\\底部纵筋\\底部纵筋(3,5).js:底部纵筋,"}},
        // Another node still brings its parameters but no node items.
        {L"80807", L"9", {"排水沟\\底部纵筋\\底部纵筋(1,2,4).js:底部纵筋,300"}},
        {L"80805", L"80801", {}},
        {L"x", L"80802", {}},
    };
    const wchar_t* xml = L"<DataSet><Field name=\"parmName\" type=\"15\"/><Field name=\"parmValue\" type=\"15\"/>"
                         L"<Row><Col name=\"parmName\">jdcd</Col><Col name=\"parmValue\">300</Col></Row></DataSet>";
    for (const Case& c : cases) {
        tavrintest::GraphicRequest request(3407, 1, L"B07");
        graphictest::RecordingGraph<CGraphPsg_biz> biz;
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const wchar_t* code : {L"cbspj", L"cdzxgj", L"dbzxgj", L"dbhxgj", L"cdhxgj"})
            biz.SetOrAddParm(code, L"C12@200", L"", 1);
        biz.SetOrAddParm(L"VectorID_Gj", c.section, L"", 2);
        biz.SetOrAddParm(L"mgcd", L"max(La,Ll)", L"", 1);
        if (c.node) {
            biz.SetOrAddParm(L"psggz", c.node, L"", 2);
            biz.GetWorkParms().GetParm(L"psggz")->SetInvalidMsg(xml);
        }
        biz.asked = {L"jdcd"};
        EXPECT_EQ(1, biz.CalcByType());
        std::vector<std::string> expected(std::begin(walls), std::end(walls));
        expected.insert(expected.end(), c.bottom.begin(), c.bottom.end());
        std::vector<std::string> got;
        for (const auto& r : biz.runs) got.push_back(r.script + ":" + r.name + "," + r.values[0]);
        EXPECT_EQ(expected, got) << CString(c.section).ToUtf8();
        const CParms& parms = biz.GetWorkParms();
        EXPECT_EQ("Math.max(La,eval(get_dj()))", parms.GetValue(L"mgcd").ToUtf8());
    }
}

} // namespace
