#pragma once
// Wizard handler of the beam-like members that plane notation does not
// calculate: the foundation-beam haunch 133, ring beam 141, lintel 142,
// pile-cap beam 143, foundation tie beam 144 and the folded beams 114 and 124.
// Each type prepares a few working parameters its scripts read and runs a
// fixed table of candidate items; the scripts decide which candidate applies.
#include "wizard/CXDF_Biz.h"

class CXDF_LianBiz : public CXDF_Biz
{
public:
    // By type code; any other code answers 0 and writes nothing.
    int CalcByType() override;

    int CalcLintel();
    int CalcRingBeam();
    int CalcFoundationBeamHaunch();
    int CalcPileCapBeam();
    int CalcFoundationTieBeam();
    int CalcFoldedBeam114();
    int CalcFoldedBeam124();

    // Preparations: the working parameters each type's scripts read.
    void PrepareLintel();
    void PrepareRingBeam();
    void PrepareHaunchSection();
    void PreparePierParms();
    int PrepareFoldedBeam();
    // The folded beam's stirrup dense-zone length from the formula of kjjmcd,
    // run as a run would run it (CMacroImpManager::ExecuteAside): the integer
    // prefix of the result; "" when the run fails, the value named
    // (numbertext::Note), which stops the component.
    CString EvalDenseZoneLength();

private:
    int CalcFoldedBeam(int type);
    // D (caption "箍筋计算用大D"): the largest diameter of the bars named, a
    // later bar winning ties.
    void AddLargestDiameter(const wchar_t* const* codes, size_t count);
    // ps (caption "排数"): the bar count of the waist bars yj, "0" without one.
    void AddWaistBarRows();
    // The working parameter name split at "*" into two new parameters, when
    // it holds exactly two parts.
    void SplitSection(const wchar_t* name, const wchar_t* width, const wchar_t* height);
    // A copy of the anchorage text source under name, with hc for every "Hc".
    void AddAnchorageCopy(const wchar_t* source, const wchar_t* name, const wchar_t* hc, const wchar_t* caption,
                          int type);
};
