#include "graphic/CGraphWqjd_Biz.h"

#include "wizard/StandIn.h"

int CGraphWqjd_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphWqjd_Biz", m_nComType, m_pDataAccess);
}
