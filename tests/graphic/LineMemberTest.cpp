// The drawn line members with end bends: the bend lengths read from the
// bend list, one longitudinal item per "+" part, each class with its script.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraphWqjd_Biz.h"
#include "graphic/CGraphXGJ_Biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"
#include "tavrin/CCalcReport.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;

class LineMember : public graphictest::GraphicFixture
{
};

struct BendCase
{
    const wchar_t* list; // null: no X_wzcd
    const char* left;    // null: X_wzcd1 not added
    const char* right;
};

const BendCase kBends[] = {
    {L"0$150;0$200", "150", "200"},
    {L"0$150", nullptr, nullptr},          // one part: neither end
    {L"150;0$200", nullptr, "200"},        // a part without "$" leaves its end out
    {L"0$;0$200", "", "200"},              // nothing after "$": the empty length
    {L"0$150;0$200;0$300", "150", "200"},  // further parts are not read
    {L"", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

template <class Biz>
void CheckBends(int comId, const wchar_t* handles, const std::string& script)
{
    for (const BendCase& c : kBends) {
        const std::string what = c.list ? CString(c.list).ToUtf8() : "(none)";
        GraphicRequest request(comId, 1, handles);
        RecordingGraph<Biz> biz;
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        biz.SetOrAddParm(L"qbzj", L"2C12+2C10", L"", 1);
        if (c.list) biz.SetOrAddParm(L"X_wzcd", c.list, L"", 1);
        biz.SetOrAddParm(L"qtgj", L"", L"", 1);
        biz.asked = {L"qbzj", L"X_wzcd1", L"X_wzcd2"};
        EXPECT_EQ(1, biz.CalcByType()) << what;
        // One run per "+" part, the whole text restored afterwards.
        EXPECT_EQ((std::vector<std::string>{script + ":纵筋", script + ":纵筋"}), biz.Sequence()) << what;
        CParms& parms = biz.GetWorkParms();
        EXPECT_EQ("2C12+2C10", parms.GetValue(L"qbzj").ToUtf8()) << what;
        EXPECT_EQ(nullptr, parms.GetParm(L"qtgj")) << what;
        const CParm* left = parms.GetParm(L"X_wzcd1");
        const CParm* right = parms.GetParm(L"X_wzcd2");
        ASSERT_EQ(c.left != nullptr, left != nullptr) << what;
        ASSERT_EQ(c.right != nullptr, right != nullptr) << what;
        if (left) {
            EXPECT_EQ(c.left, left->GetParmValue().ToUtf8()) << what;
            EXPECT_EQ("左边弯折", left->GetCaption().ToUtf8());
            EXPECT_EQ(2, left->GetType());
        }
        if (right) {
            EXPECT_EQ(c.right, right->GetParmValue().ToUtf8()) << what;
            EXPECT_EQ("右边弯折", right->GetCaption().ToUtf8());
        }
    }
}

TEST_F(LineMember, LinearComponentBendsAndScript)
{
    CheckBends<CGraphXGJ_Biz>(3402, L"B02", "线构件\\线构件纵筋.js");
}

TEST_F(LineMember, ExternalWallJointBendsAndScript)
{
    CheckBends<CGraphWqjd_Biz>(3403, L"B03", "外墙节点\\纵筋.js");
}

// An empty part between the separators is a slip ("++" typed for "+"): the
// text is refused whole, with its field and value, and no part runs.
TEST_F(LineMember, EmptyPlusPartIsRefused)
{
    for (const wchar_t* text : {L"2C12++2C10", L"+2C12", L"2C12+"}) {
        const std::string what = CString(text).ToUtf8();
        GraphicRequest request(3402, 1, L"B02");
        RecordingGraph<CGraphXGJ_Biz> biz;
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        biz.SetOrAddParm(L"qbzj", text, L"", 1);
        biz.SetOrAddParm(L"qtgj", L"", L"", 1);
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(0, biz.CalcByType()) << what;
        EXPECT_TRUE(biz.Sequence().empty()) << what;
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(1u, said.size()) << what;
        EXPECT_EQ("parameter qbzj = \"" + what + "\": not a bar text of its item's form", said[0].ToUtf8());
    }
}

} // namespace
