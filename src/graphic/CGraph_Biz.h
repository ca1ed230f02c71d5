#pragma once
// The generic graphic class: ring beams (141), lintels (142), ring-beam corner
// bars (146), coupling beams (147), concealed beams (148) and slab and wall
// openings (421, 811) drawn in the CAD drawing, each an ordered table of rebar
// items over the working parameters.
#include "wizard/CXDF_Biz.h"

class CGraph_Biz : public CXDF_Biz
{
public:
    // The item list of the type code; 1, also for codes it does not handle.
    int CalcByType() override;

    // The script run on the shared engine alone, its row written as the item
    // step writes it; no item calls it.
    int ImpMacroToResultSet(CParms& parms, const CString& script, const CString& name);
    // D, the larger diameter of the top and bottom through bars, for stirrups.
    void AddLargerDiameterD();
    // D, and ps, the side-bar rows of a coupling beam.
    void PrepareCouplingBeamParms();
    // "max" and "min" of a formula parameter become the script's Math functions;
    // the parameter moves to the end of the list.
    void ConvertMathNames(const CString& name);
    // Raises the two maxima to the anchorage and the lap length of every bar
    // item of the bar text code; without lapNeeded the lap is not read and
    // maxDJ stays as it is.
    void GetMaxAnchorageAndLap(const CString& code, const CString& name, double& maxMGZ, double& maxDJ,
                               tavrin::ItemForm form, bool lapNeeded = true);

private:
    int CalcRingBeam();
    int CalcLintel();
    int CalcCornerBars();
    int CalcCouplingBeam();
    int CalcConcealedBeam();
    int CalcOpening();
    void AddCouplingAnchorageTexts();
    void ReadConcealedBendLength();
};
