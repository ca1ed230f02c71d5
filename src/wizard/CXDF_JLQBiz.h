#pragma once
// Wizard handler of the shear walls and coupling beams: 311, a wall whose
// vertical bars are lapped once; 312, lapped twice; 322, a coupling beam.
// A wall's inner horizontal and vertical bar texts may hold several "/" parts:
// the bar chains run once per part, with the part as the bar text and its row
// count as `ps`, and the outer-face items only for the first part.
#include "wizard/CXDF_Biz.h"

class CXDF_JLQBiz : public CXDF_Biz
{
public:
    // 311, 312 and 322 run their flows; any other code answers 0 and writes nothing.
    int CalcByType() override;
    // The base item step, after two skips: the outer horizontal and the outer
    // vertical item of every "/" part after the first.
    int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form) override;

    // The wall flows; both answer 1.
    int CalcWallOneLap();
    int CalcWallTwoLap();
    // azzk, lq, cnt1, cnt2, the text types of alyj and allj, JLQ_ISSXGJ.
    void PrepareWallParms();
    // The leading count of one bar part (1 without one); 0 when it is no spaced bar.
    static double GetPartCount(const CString& part);
    // 1 when the whole part is a spaced bar without a count.
    static int IsCountlessSpec(CString part);
    // The name among spj1, spj2, zj1 and zj2 holding the largest bar (equal
    // bars: the later name).
    static CString GetSupportBarCode(CParms* parms);

    // Horizontal bars of one part of spj2, chosen by the wall-end types.
    void CalcHorizontalBars();
    void CalcHorizontalByEndTypes();
    void CalcHorizontalWithOpening();

    // Vertical bars of one part of zj2 (JLQ_ISSXGJ 1 while they run), and the dowels.
    void CalcVerticalBarsOneLap();
    void CalcVerticalBarsTwoLap();
    void CalcDowelsOneLap();
    void CalcDowelsTwoLap();

    // The coupling beam: top, bottom and side bars, stirrups and ties.
    int CalcCouplingBeam();
    // ps (the side bars' rows) and D.
    void PrepareCouplingBeamParms();

private:
    // The flow both wall types share: their horizontal section types, their
    // vertical chain and their dowels differ.
    int CalcWall(const int (&horizontalSections)[4], void (CXDF_JLQBiz::*vertical)(), void (CXDF_JLQBiz::*dowels)());
    // One run of body per "/" part of the working code, with ps and the marker set for it.
    template <class Body>
    void ForEachPart(const wchar_t* code, const wchar_t* marker, double startRows, Body&& body);
    // The integer value of a working parameter (its integer prefix; 0 without digits).
    int GetParmInt(const wchar_t* name) const;
};
