// The graphic builder: the class each exact type code gets, with the rows of
// classes still to be built off unless the test switch turns them on.
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

#include "graphic/CGraphBuilder.h"
#include "graphic/CGraphCT_BIZ.h"
#include "graphic/CGraphDJ_Biz.h"
#include "graphic/CGraphFsj_Biz.h"
#include "graphic/CGraphHjd_Biz.h"
#include "graphic/CGraphJsj_Biz.h"
#include "graphic/CGraphLanBan_Biz.h"
#include "graphic/CGraphMTJ_biz.h"
#include "graphic/CGraphPsg_biz.h"
#include "graphic/CGraphQTJJBiz.h"
#include "graphic/CGraphQTLJJ_Biz.h"
#include "graphic/CGraphTestHooks.h"
#include "graphic/CGraphWqjd_Biz.h"
#include "graphic/CGraphXGJ_Biz.h"
#include "graphic/CGraphYG_Biz.h"
#include "graphic/CGraphYLSTJBiz.h"
#include "graphic/CGraphYd_Biz.h"
#include "graphic/CGraphZHM_BIZ.h"
#include "graphic/CGraph_Biz.h"
#include "wizard/CXDF_JCBiz.h"

namespace {

struct Case
{
    int code;
    const std::type_info* cls; // null: no object
    bool built;                // false: a stand-in, made only with the switch on
};

const Case kCases[] = {
    {141, &typeid(CGraph_Biz), true},       {142, &typeid(CGraph_Biz), true},
    {146, &typeid(CGraph_Biz), true},       {147, &typeid(CGraph_Biz), true},
    {148, &typeid(CGraph_Biz), true},       {421, &typeid(CGraph_Biz), true},
    {811, &typeid(CGraph_Biz), true},       {428, &typeid(CGraphFsj_Biz), true},
    {429, &typeid(CGraphFsj_Biz), true},    {242, &typeid(CGraphZHM_BIZ), true},
    {323, &typeid(CGraphQTJJBiz), true},    {324, &typeid(CGraphQTLJJ_Biz), true},
    {513, &typeid(CGraphYLSTJBiz), true},  {524, &typeid(CGraphDJ_Biz), true},
    {537, &typeid(CGraphCT_BIZ), true},     {538, &typeid(CXDF_JCBiz), true},
    {571, &typeid(CGraphMTJ_biz), true},    {581, &typeid(CGraphJsj_Biz), true},
    {713, &typeid(CGraphLanBan_Biz), true}, {720, &typeid(CGraphHjd_Biz), true},
    {721, &typeid(CGraphWqjd_Biz), true},  {722, &typeid(CGraphPsg_biz), true},
    {723, &typeid(CGraphYd_Biz), true},    {724, &typeid(CGraphYG_Biz), true},
    {901, &typeid(CGraphXGJ_Biz), true},
    {143, nullptr, false}, {425, nullptr, false}, {712, nullptr, false}, {900, nullptr, false},
    {0, nullptr, false},   {-141, nullptr, false}, {14200, nullptr, false},
};

const std::type_info* Made(int code)
{
    CGraphBuilder builder;
    builder.SetComType(code);
    std::unique_ptr<CBizCommon> biz(builder.CreateBiz());
    return biz ? &typeid(*biz) : nullptr;
}

TEST(GraphBuilder, ExactCodeGivesItsClassStandInsOnlyWithTheSwitch)
{
    for (bool on : {false, true}) {
        tavrin::SetGraphicStandInsOn(on);
        for (const Case& c : kCases) {
            const std::type_info* expected = c.built || on ? c.cls : nullptr;
            const std::type_info* made = Made(c.code);
            EXPECT_TRUE(made == expected || (made && expected && *made == *expected))
                << c.code << (on ? " with" : " without") << " stand-ins: " << (made ? made->name() : "null");
        }
    }
    tavrin::SetGraphicStandInsOn(false);
}

} // namespace
