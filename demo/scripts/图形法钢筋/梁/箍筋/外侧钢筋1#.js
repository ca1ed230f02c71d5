// Outer closed hoop: round the section less the covers, closed by two 135° hooks of max(10d, 75) + 1.9d.
B = b - 2 * bhc; H = h - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
cd = 2 * (B + H) + 2 * LW;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 195;
expression = "2*(" + B + "+" + H + ")+2*" + LW;
gsms = "2*(截面宽-2*保护层+截面高-2*保护层)+2*弯钩";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
