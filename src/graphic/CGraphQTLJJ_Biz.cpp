#include "graphic/CGraphQTLJJ_Biz.h"

#include "wizard/StandIn.h"

int CGraphQTLJJ_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphQTLJJ_Biz", m_nComType, m_pDataAccess);
}
