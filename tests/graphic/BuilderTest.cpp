// The graphic builder: the class each exact type code gets, and no object for
// a code outside its table.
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
};

const Case kCases[] = {
    {141, &typeid(CGraph_Biz)},       {142, &typeid(CGraph_Biz)},
    {146, &typeid(CGraph_Biz)},       {147, &typeid(CGraph_Biz)},
    {148, &typeid(CGraph_Biz)},       {421, &typeid(CGraph_Biz)},
    {811, &typeid(CGraph_Biz)},       {428, &typeid(CGraphFsj_Biz)},
    {429, &typeid(CGraphFsj_Biz)},    {242, &typeid(CGraphZHM_BIZ)},
    {323, &typeid(CGraphQTJJBiz)},    {324, &typeid(CGraphQTLJJ_Biz)},
    {513, &typeid(CGraphYLSTJBiz)},  {524, &typeid(CGraphDJ_Biz)},
    {537, &typeid(CGraphCT_BIZ)},     {538, &typeid(CXDF_JCBiz)},
    {571, &typeid(CGraphMTJ_biz)},    {581, &typeid(CGraphJsj_Biz)},
    {713, &typeid(CGraphLanBan_Biz)}, {720, &typeid(CGraphHjd_Biz)},
    {721, &typeid(CGraphWqjd_Biz)},  {722, &typeid(CGraphPsg_biz)},
    {723, &typeid(CGraphYd_Biz)},    {724, &typeid(CGraphYG_Biz)},
    {901, &typeid(CGraphXGJ_Biz)},
    {143, nullptr}, {425, nullptr}, {712, nullptr}, {900, nullptr},
    {0, nullptr},   {-141, nullptr}, {14200, nullptr},
};

const std::type_info* Made(int code)
{
    CGraphBuilder builder;
    builder.SetComType(code);
    std::unique_ptr<CBizCommon> biz(builder.CreateBiz());
    return biz ? &typeid(*biz) : nullptr;
}

TEST(GraphBuilder, ExactCodeGivesItsClass)
{
    for (const Case& c : kCases) {
        const std::type_info* made = Made(c.code);
        EXPECT_TRUE(made == c.cls || (made && c.cls && *made == *c.cls))
            << c.code << ": " << (made ? made->name() : "null");
    }
}

} // namespace
