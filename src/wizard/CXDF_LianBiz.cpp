#include "wizard/CXDF_LianBiz.h"

#include "wizard/StandIn.h"

// Stand-in: [X4] replaces it.
int CXDF_LianBiz::CalcByType()
{
    return tavrin::NotCalculatedYet(L"CXDF_LianBiz", m_nComType, m_pDataAccess);
}
