#pragma once
// Number helpers of the graphic-method components, shared with the beam
// driver's row merge.

// The absolute value (0 for 0).
double AbsValue(const double& value);

// The value cut toward zero, plus 1 when the part cut off is 0.5 or more:
// 234.5 gives 235, -2.7 gives -2. Values beyond the int range give its ends.
int NearestInt(const double& value);
