#include "graphic/CGraphZHM_BIZ.h"

#include "wizard/StandIn.h"

int CGraphZHM_BIZ::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphZHM_BIZ", m_nComType, m_pDataAccess);
}
