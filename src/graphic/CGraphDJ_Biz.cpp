#include "graphic/CGraphDJ_Biz.h"

#include "wizard/StandIn.h"

int CGraphDJ_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphDJ_Biz", m_nComType, m_pDataAccess);
}
