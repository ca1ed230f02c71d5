#include "graphic/CGraphPsg_biz.h"

#include "wizard/StandIn.h"

int CGraphPsg_biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphPsg_biz", m_nComType, m_pDataAccess);
}
