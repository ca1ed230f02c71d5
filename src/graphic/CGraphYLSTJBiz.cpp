#include "graphic/CGraphYLSTJBiz.h"

#include "wizard/StandIn.h"

int CGraphYLSTJBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphYLSTJBiz", m_nComType, m_pDataAccess);
}
