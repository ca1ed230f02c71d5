#include "graphic/CGraphQTJJBiz.h"

#include "wizard/StandIn.h"

int CGraphQTJJBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphQTJJBiz", m_nComType, m_pDataAccess);
}
