#include "graphic/CGraphYG_Biz.h"

#include "wizard/StandIn.h"

int CGraphYG_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphYG_Biz", m_nComType, m_pDataAccess);
}
