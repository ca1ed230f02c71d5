#include "wizard/CXDF_OtherBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [X4] replaces it.
int CXDF_OtherBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_OtherBiz", m_nComType, m_pDataAccess);
}
