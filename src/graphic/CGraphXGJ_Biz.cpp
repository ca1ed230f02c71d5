#include "graphic/CGraphXGJ_Biz.h"

#include "wizard/StandIn.h"

int CGraphXGJ_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphXGJ_Biz", m_nComType, m_pDataAccess);
}
