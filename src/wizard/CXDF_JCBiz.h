#pragma once
// Wizard handler of the foundations.
#include "wizard/CXDF_Biz.h"

class CXDF_JCBiz : public CXDF_Biz
{
public:
    int CalcByType() override;

    // Strip footings.
    int CalcStripFootingWithBeam();
    int CalcBeamlessStripFooting();
    void PrepareStripFootingParms();
    // Pad footings.
    int CalcIsolatedFooting();
    int CalcCupFooting();
    void PrepareCupFootingParms();
    int CalcTwinColumnFooting();
    // Cast-in-place piles.
    int CalcCastPileWallMainBars();
    int CalcCastPileWallLongBars();
    void AddMainBarDiameterParm();
    // Precast piles and their meshes.
    int CalcWholePrecastPile();
    int CalcSplicedPrecastPile();
    void CalcWholePileMeshes();
    void CalcSplicedPileMeshes();
    void CalcPileMesh(const CString& number, const CString& count);
    // Rafts.
    int CalcBeamSlabRaft();
    void PrepareBeamSlabRaftParms();
    int CalcColumnStripRaft();
    void PrepareColumnStripRaftParms();
    static CString GetRaftSupportBarCode(CParms* list);
    // Pits and joints of the base slab.
    int CalcSumpPit();
    int CalcPostCastStrip();
    int CalcLiftPitFoundation();
    void PrepareLiftPitParms();
};
