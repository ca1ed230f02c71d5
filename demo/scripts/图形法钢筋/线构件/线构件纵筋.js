// Line-member longitudinal bar: the member's length less the cover at each end, plus the bend at each end.
L = Ln - 2 * bhc;
H1 = X_wzcd1; H2 = X_wzcd2;
cd = L + H1 + H2;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1002; // two 90° bends of their own lengths
expression = "(" + Ln + "-2*" + bhc + ")+" + H1 + "+" + H2;
gsms = "构件长度-2*保护层+左边弯折+右边弯折";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
