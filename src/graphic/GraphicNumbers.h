#pragma once
// Number helpers of the graphic-method components, shared with the beam
// driver's row merge.

// The absolute value (0 for 0).
double AbsValue(const double& value);

// The value cut toward zero, plus 1 when the part cut off is 0.5 or more, in
// 64 bits: 234.5 gives 235, -2.7 gives -2; NaN gives 0. Weights are summed in
// hundredths so. A value beyond the 64 bits refuses the component
// (tavrin::CheckedInt) and gives 0.
long long NearestWhole(const double& value);
// The same in an int: beyond its range the component is refused.
int NearestInt(const double& value);
