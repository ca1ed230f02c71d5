#pragma once
// The script rules of the frame and constructional column chains, shared by
// the longitudinal-bar analyses. Each is a static table of rows (ColumnRule.h).
#include "column/ColumnRule.h"

namespace column_rules {

// Storey scripts of frame columns by diameter-change code.
extern const ColumnCodeScripts kStoreyByCode;
// Single-storey scripts of the top-floor rules, by family.
extern const ColumnSingleFamily kInteriorFamily;
extern const ColumnSingleFamily kGroup1Family;
extern const ColumnSingleFamily kGroup2Family;

extern const ColumnRule SectionChange; // the code rule that heads every chain
extern const ColumnRule RuleFoundationDowel;
extern const ColumnRule RuleNextToFoundation;
extern const ColumnRule RuleBottomStorey;
extern const ColumnRule RuleFirstStorey;
extern const ColumnRule RuleMiddleStorey;
extern const ColumnRule RuleStarredBar;
extern const ColumnRule RuleStarredBarFrameSupporting;
extern const ColumnRule RuleSectionChangeDowel;
extern const ColumnRule RuleLowerFloorMore;
extern const ColumnRule RuleUpperFloorMore;
extern const ColumnRule RuleTopInterior;
extern const ColumnRule RuleTopOuterBC;
extern const ColumnRule RuleTopPositionD;
extern const ColumnRule RuleTopGroup11;
extern const ColumnRule RuleTopGroup12;
extern const ColumnRule RuleTopEdgeOther;
extern const ColumnRule RuleTopCore;
extern const ColumnRule RuleWallTopFoundationDowel;
extern const ColumnRule RuleBeamTopFoundationDowel;
extern const ColumnRule RuleFrameSupportingTop;
extern const ColumnRule RuleSecondaryLapDowel;
extern const ColumnRule RuleWallTopConstructionalFoundationDowel;
extern const ColumnRule RuleConstructionalFoundationDowel;
extern const ColumnRule RuleBeamTopConstructionalFoundationDowel;
extern const ColumnRule RuleConstructionalNextToFoundation;
extern const ColumnRule RuleConstructionalBottomStorey;
extern const ColumnRule RuleConstructionalFirstStorey;
extern const ColumnRule RuleConstructionalMiddleStorey;
extern const ColumnRule RuleConstructionalTop;
extern const ColumnRule RuleBeamTopConstructionalTop;
extern const ColumnRule RuleWallTopConstructionalTop;
extern const ColumnRule RuleSingleStoreyNoFoundation;
extern const ColumnRule RuleStarredBarConstructional;
extern const ColumnRule RuleConstructionalLowerFloorMore;
extern const ColumnRule RuleConstructionalUpperFloorMore;

} // namespace column_rules

// The rules of the H-side and corner chains whose rows differ from the B side's.
namespace column_rules::hside {
extern const ColumnRule RuleWallTopFoundationDowel;
extern const ColumnRule RuleSingleStoreyNoFoundation; // tests SkipsFloorLinks
extern const ColumnRule RuleTopInterior;
extern const ColumnRule RuleTopOuterBC;
extern const ColumnRule RuleTopPositionD; // letter "D" only
extern const ColumnRule RuleTopGroup11;
extern const ColumnRule RuleTopGroup12;
extern const ColumnRule RuleTopEdgeOther;
} // namespace column_rules::hside

namespace column_rules::corner {
extern const ColumnRule RuleBottomStorey;
extern const ColumnRule RuleWallTopFoundationDowel;
extern const ColumnRule RuleConstructionalNextToFoundation;
extern const ColumnRule RuleConstructionalLowerFloorMore;
extern const ColumnRule RuleTopInterior;
extern const ColumnRule RuleTopOuterB;
extern const ColumnRule RuleTopPositionD;
extern const ColumnRule RuleTopGroup11;
extern const ColumnRule RuleTopGroup12;
extern const ColumnRule RuleTopCornerC;
extern const ColumnRule RuleTopNotOuter;
// An outer top-floor bar of an edge or corner column that no rule above takes
// (letter "E", or "A" without a group): the middle family, so no bar is lost.
extern const ColumnRule RuleTopOuterOther;
} // namespace column_rules::corner

// The rules of the all-bar chains whose rows differ from those above; the
// all-bar top-floor interior and group rules are the corner's.
namespace column_rules::allbar {
extern const ColumnRule RuleFoundationDowel; // "jtsz" of row 1 only in the graphic method
extern const ColumnRule RuleFirstStorey;     // positions 3 and 5
extern const ColumnRule RuleTopOuterBC;
extern const ColumnRule RuleTopPositionD;    // letter "D" only, outer or not
extern const ColumnRule RuleTopEdgeOther;
extern const ColumnRule RuleSecondaryLapDowel; // off the foundation layer
extern const ColumnRule RuleConstructionalNextToFoundation; // single, "IsExistJc_G", or neither
extern const ColumnRule RuleConstructionalLowerFloorMore;
} // namespace column_rules::allbar
