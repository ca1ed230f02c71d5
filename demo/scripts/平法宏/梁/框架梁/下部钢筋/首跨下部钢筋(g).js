// 下部钢筋 of a frame beam's first span: the clear length (Lnz), anchored in the end support at its left,
// straight max(laE, 0.5 hc + 5d) when deep enough, else bent 15d up (xbwmcd1), and max(laE, 0.5 hc + 5d)
// straight into the middle support at its right; one lap (DJ) per joint from the stock length.
var hcz = A1 + A2, hcy = A3 + A4;
var bent = hcz - bhc < MGZ;
var bars = (bent ? xbwmcd1 : Math.max(MGZ, 0.5 * hcz + 5 * d)) + Lnz + Math.max(MGZ, 0.5 * hcy + 5 * d);
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = bent ? 18 : 1;
L = bent ? cd - H : cd;
