#pragma once
// Isolated footing (type 524) of the graphic method, the stepped footings
// (sections 50305 and 50306) included: transverse bars `jchj` along side A,
// longitudinal bars `jczj` along side B, each a full-length item and, where
// the side reaches the shortening range, the shortened bars.
#include "wizard/CXDF_Biz.h"

class CGraphDJ_Biz : public CXDF_Biz
{
public:
    // The footing's items in order; always 1.
    int CalcByType() override;
    // The stepped-footing items of one direction, by the two distances from
    // the column axis to the footing edges against the range.
    void CalcSteppedTransverseBars(int distance1, int distance2, int range);
    void CalcSteppedLongitudinalBars(int distance1, int distance2, int range);

    // One bar direction: its bar text, side, row names and scripts.
    struct Direction;

private:
    // Rewrites `dsljcdsz` for the side (A or B) and adds `gsms` and `expression`.
    void RebuildFormula(const Direction& dir, bool emptyExpressionCaption);
    void CalcSteppedBars(const Direction& dir, int distance1, int distance2, int range);
    int SideOf(const Direction& dir) const;
    void RetypeToText(const wchar_t* name);
    int IntParm(const wchar_t* name) const;

    int m_nSideA = 0;
    int m_nRange = 0;
    int m_nSideB = 0;
};
