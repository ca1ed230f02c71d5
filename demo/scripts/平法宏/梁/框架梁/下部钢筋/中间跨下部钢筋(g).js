// 下部钢筋 of a frame beam's middle span: the clear length (Lnz) and max(laE, 0.5 hc + 5d) straight into the
// middle support at each end; one lap (DJ) per joint from the stock length.
var bars = Math.max(MGZ, 0.5 * (A1 + A2) + 5 * d) + Lnz + Math.max(MGZ, 0.5 * (A3 + A4) + 5 * d);
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
L = cd;
H = 15 * d;
