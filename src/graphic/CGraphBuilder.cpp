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

// The graphic method picks its class by the exact type code. A code outside
// the table gets no object, so the host counts the component as skipped rather
// than calculated with no rows.
struct GraphRow
{
    int code;
    CBizCommon* (*make)();
};

const GraphRow kGraphRows[] = {
    {538, Make<CXDF_JCBiz>},
    {141, Make<CGraph_Biz>},
    {142, Make<CGraph_Biz>},
    {146, Make<CGraph_Biz>},
    {147, Make<CGraph_Biz>},
    {148, Make<CGraph_Biz>},
    {421, Make<CGraph_Biz>},
    {811, Make<CGraph_Biz>},
    {428, Make<CGraphFsj_Biz>},
    {429, Make<CGraphFsj_Biz>},
    {242, Make<CGraphZHM_BIZ>},
    {323, Make<CGraphQTJJBiz>},
    {324, Make<CGraphQTLJJ_Biz>},
    {513, Make<CGraphYLSTJBiz>},
    {524, Make<CGraphDJ_Biz>},
    {537, Make<CGraphCT_BIZ>},
    {571, Make<CGraphMTJ_biz>},
    {581, Make<CGraphJsj_Biz>},
    {713, Make<CGraphLanBan_Biz>},
    {720, Make<CGraphHjd_Biz>},
    {721, Make<CGraphWqjd_Biz>},
    {722, Make<CGraphPsg_biz>},
    {723, Make<CGraphYd_Biz>},
    {724, Make<CGraphYG_Biz>},
    {901, Make<CGraphXGJ_Biz>},
};

} // namespace

CBizCommon* CGraphBuilder::CreateBiz()
{
    for (const GraphRow& row : kGraphRows) {
        if (row.code == m_nComType) return row.make();
    }
    return nullptr;
}
