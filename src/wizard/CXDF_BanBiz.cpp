#include "wizard/CXDF_BanBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [W4] replaces it.
int CXDF_BanBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_BanBiz", m_nComType, m_pDataAccess);
}
