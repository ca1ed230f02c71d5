// Line-member longitudinal bar: the member's length less the cover at each end, plus the bend at each end.
L = Ln - 2 * bhc;
// An end whose bend the list does not give has none.
H1 = typeof X_wzcd1 == "undefined" ? 0 : X_wzcd1;
H2 = typeof X_wzcd2 == "undefined" ? 0 : X_wzcd2;
cd = L + H1 + H2;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
// Two 90° bends of their own lengths, one bend, or a straight bar.
if (H1 > 0 && H2 > 0) {
    gjth = 1002;
} else if (H1 > 0 || H2 > 0) {
    gjth = 18;
    H = H1 + H2;
} else {
    gjth = 1;
}
expression = "(" + Ln + "-2*" + bhc + ")+" + H1 + "+" + H2;
gsms = "构件长度-2*保护层+左边弯折+右边弯折";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
