#include "wizard/CXDF_JLQBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [X3] replaces it.
int CXDF_JLQBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_JLQBiz", m_nComType, m_pDataAccess);
}
