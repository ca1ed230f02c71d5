#include "wizard/CXDF_JCBiz.h"

#include "wizard/LargestBarChooser.h"
#include "wizard/StandIn.h"

// Until the foundation handler's own dispatch lands: the flows built so far.
int CXDF_JCBiz::CalcByType()
{
    switch (m_nComType) {
    case 511: return CalcStripFootingWithBeam();
    case 512: return CalcBeamlessStripFooting();
    case 521: return CalcIsolatedFooting();
    case 522: return CalcCupFooting();
    case 523: return CalcTwinColumnFooting();
    case 541: return CalcCastPileWallMainBars();
    case 542: return CalcCastPileWallLongBars();
    case 551: return CalcWholePrecastPile();
    case 552: return CalcSplicedPrecastPile();
    case 561: return CalcBeamSlabRaft();
    case 562: return CalcColumnStripRaft();
    case 581: return CalcSumpPit();
    case 582: return CalcPostCastStrip();
    case 583: return CalcLiftPitFoundation();
    default: break;
    }
    return tavrin::NotCalculatedYet(L"CXDF_JCBiz", m_nComType, m_pDataAccess);
}

CString CXDF_JCBiz::GetRaftSupportBarCode(CParms* list)
{
    static const tavrin::LargestBarStep kSteps[] = {{L"txxgtj", tavrin::OnTie::KeepCurrent},
                                                    {L"tyxgtj", tavrin::OnTie::KeepCurrent},
                                                    {L"dyxgtj", tavrin::OnTie::KeepCurrent},
                                                    {L"dxxgtj", tavrin::OnTie::KeepCurrent}};
    return list ? tavrin::ChooseLargestBar(*list, kSteps) : CString(kSteps[0].name);
}
