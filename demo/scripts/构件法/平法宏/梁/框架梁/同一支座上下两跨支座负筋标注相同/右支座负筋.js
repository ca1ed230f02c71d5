// 支座负筋 of a middle support written alike on both sides: one straight bar across the support,
// srcdz into the span before it and srcdy into the span after it; joints from the stock length, one lap (DJ) each.
var bars = srcdz + A3 + A4 + srcdy;
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
L = cd;
H = 15 * d;
