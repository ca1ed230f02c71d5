#pragma once
// Wizard handler of the minor components of family 7: balcony 711, canopy 712,
// parapet panel 713, coping 714, eaves gutter 715, external-wall moulding 716,
// parapet wall 717, masonry ties 718 and bay window 719. Each is a fixed chain
// of candidate items; the scripts decide which candidate applies.
#include "wizard/CXDF_Biz.h"

class CXDF_OtherBiz : public CXDF_Biz
{
public:
    // By type code; any other code answers 0 and writes nothing.
    int CalcByType() override;

    int CalcBalcony();
    int CalcCanopy();
    int CalcParapetPanel();
    int CalcCoping();
    int CalcEavesGutter();
    int CalcWallMoulding();
    int CalcParapetWall();
    int CalcMasonryTies();
    int CalcBayWindow();

    // The canopy bar parameter with the largest bar, the one its support bars take.
    static CString GetLargestBarName(CParms& parms);
    // The manual support-bar parameters join the working list, mgz last.
    void PrepareManualSupportBars();
    // MGZ "0" first in sort order; mg becomes a formula.
    void AddAnchorageParm();
};
