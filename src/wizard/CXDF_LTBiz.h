#pragma once
// Wizard handler of the stairs: stair beams, landings, the flights AT to ET and
// FT to LT, and the ordinary stair. Every candidate script of a type runs in a
// fixed order and the scripts settle which one serves the stair; the handler
// itself only chooses the bar code of each group of support bars (撑筋).
#include "wizard/CXDF_Biz.h"

class CXDF_LTBiz : public CXDF_Biz
{
public:
    CXDF_LTBiz();
    ~CXDF_LTBiz() override;

    // 611 stair beam, 612 landing, 613 flights AT to ET, 614 flights FT to
    // LT, 621 ordinary stair; any other code writes nothing and answers 0.
    int CalcByType() override;

    int CalcStairBeam();
    int CalcLanding();
    int CalcFlightsAtoE();
    int CalcFlightsFtoL();
    int CalcOrdinaryStair();

    // ps (the waist-bar count) and D (the larger longitudinal diameter).
    void PrepareStairBeam();
    void PrepareOrdinaryStair();
    void PrepareFlightsAtoE();
    // The 28 reserved output-order names, then the manual support bars.
    void PrepareFlightsFtoL();

    // Support-bar codes: the name holding the largest bar of a scan order,
    // the earliest of equal bars, the first name when none holds a bar. They
    // read the component's own parameters; C-C, D-D and E-E also the section
    // type PMLX of the working parameters.
    static CString GetLandingSupportBarCode(CParms& comParms);
    static CString GetOrdinarySupportBarCode(CParms& comParms);
    static CString GetAtoESupportBarCode(CParms& comParms);
    static CString GetSectionASupportBarCode(CParms& comParms);
    static CString GetSectionBSupportBarCode(CParms& comParms);
    CString GetSectionCSupportBarCode(CParms& comParms) const;
    CString GetSectionDSupportBarCode(CParms& comParms) const;
    CString GetSectionESupportBarCode(CParms& comParms) const;

    // PMLX as an integer: optional sign and leading digits, 0 without them.
    int GetSectionType() const;

private:
    // The component's parameters, or an empty list when there are none.
    CParms& ComParms();
};
