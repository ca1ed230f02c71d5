// Foundation flows not built yet: each says so in the analysis log, naming
// itself, and writes no row. The builder does not offer their codes, so the
// host counts such components as skipped.
#include "wizard/CXDF_JCBiz.h"

#include "wizard/StandIn.h"

int CXDF_JCBiz::CalcStripFootingWithBeam()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcStripFootingWithBeam", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcBeamlessStripFooting()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcBeamlessStripFooting", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcIsolatedFooting()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcIsolatedFooting", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcCupFooting()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcCupFooting", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcTwinColumnFooting()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcTwinColumnFooting", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcCastPileWallMainBars()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcCastPileWallMainBars", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcCastPileWallLongBars()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcCastPileWallLongBars", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcWholePrecastPile()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcWholePrecastPile", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcSplicedPrecastPile()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcSplicedPrecastPile", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcBeamSlabRaft()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcBeamSlabRaft", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcColumnStripRaft()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcColumnStripRaft", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcSumpPit()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcSumpPit", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcPostCastStrip()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcPostCastStrip", m_nComType, m_pDataAccess);
}

int CXDF_JCBiz::CalcLiftPitFoundation()
{
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz::CalcLiftPitFoundation", m_nComType, m_pDataAccess);
}
