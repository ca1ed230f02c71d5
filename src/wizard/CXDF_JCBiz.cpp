#include "wizard/CXDF_JCBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [X1] replaces it.
int CXDF_JCBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz", m_nComType, m_pDataAccess);
}
