#include "graphic/CGraphHjd_Biz.h"

#include "wizard/StandIn.h"

int CGraphHjd_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphHjd_Biz", m_nComType, m_pDataAccess);
}
