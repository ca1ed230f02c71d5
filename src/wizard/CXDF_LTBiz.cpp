#include "wizard/CXDF_LTBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [X5] replaces it.
int CXDF_LTBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_LTBiz", m_nComType, m_pDataAccess);
}
