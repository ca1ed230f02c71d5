#include "graphic/CGraphJsj_Biz.h"

#include "wizard/StandIn.h"

int CGraphJsj_Biz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CGraphJsj_Biz", m_nComType, m_pDataAccess);
}
