#include "graphic/CGraphLanBan_Biz.h"

#include "wizard/StandIn.h"

int CGraphLanBan_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphLanBan_Biz", m_nComType, m_pDataAccess);
}
