#include "graphic/CGraphYd_Biz.h"

#include "wizard/StandIn.h"

int CGraphYd_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphYd_Biz", m_nComType, m_pDataAccess);
}
