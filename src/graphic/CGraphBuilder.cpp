#include "graphic/CGraphBuilder.h"

#include <new>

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

template <class T>
CBizCommon* Make()
{
    return new (std::nothrow) T;
}

// The graphic method picks its class by the exact type code. A row whose
// class is not built yet is off: the builder answers null for it, so the host
// counts the component as skipped rather than calculated with no rows.
struct GraphRow
{
    int code;
    CBizCommon* (*make)();
    bool on;
};

const GraphRow kGraphRows[] = {
    {538, Make<CXDF_JCBiz>, true},
    {141, Make<CGraph_Biz>, true},
    {142, Make<CGraph_Biz>, true},
    {146, Make<CGraph_Biz>, true},
    {147, Make<CGraph_Biz>, true},
    {148, Make<CGraph_Biz>, true},
    {421, Make<CGraph_Biz>, true},
    {811, Make<CGraph_Biz>, true},
    {428, Make<CGraphFsj_Biz>, true},
    {429, Make<CGraphFsj_Biz>, true},
    {242, Make<CGraphZHM_BIZ>, true},
    {323, Make<CGraphQTJJBiz>, true},
    {324, Make<CGraphQTLJJ_Biz>, true},
    {513, Make<CGraphYLSTJBiz>, true},
    {524, Make<CGraphDJ_Biz>, true},
    {537, Make<CGraphCT_BIZ>, true},
    {571, Make<CGraphMTJ_biz>, true},
    {581, Make<CGraphJsj_Biz>, true},
    {713, Make<CGraphLanBan_Biz>, true},
    {720, Make<CGraphHjd_Biz>, true},
    {721, Make<CGraphWqjd_Biz>, true},
    {722, Make<CGraphPsg_biz>, true},
    {723, Make<CGraphYd_Biz>, true},
    {724, Make<CGraphYG_Biz>, true},
    {901, Make<CGraphXGJ_Biz>, true},
};

bool g_standInsOn = false;

} // namespace

void tavrin::SetGraphicStandInsOn(bool on)
{
    g_standInsOn = on;
}

CBizCommon* CGraphBuilder::CreateBiz()
{
    for (const GraphRow& row : kGraphRows) {
        if (row.code == m_nComType) return row.on || g_standInsOn ? row.make() : nullptr;
    }
    return nullptr;
}
