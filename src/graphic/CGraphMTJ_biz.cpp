#include "graphic/CGraphMTJ_biz.h"

#include "wizard/StandIn.h"

int CGraphMTJ_biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphMTJ_biz", m_nComType, m_pDataAccess);
}
