#include "graphic/CGraphCT_BIZ.h"

#include "wizard/StandIn.h"

int CGraphCT_BIZ::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphCT_BIZ", m_nComType, m_pDataAccess);
}
