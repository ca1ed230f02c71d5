// 上部通长筋 of a frame beam: the clear length of the beam (Lnz) plus the anchorage in each end support,
// straight max(laE, 0.5 hc + 5d) when the support is deep enough, else bent 15d down (sbwmcd1, sbwmcd2);
// joints from the stock length, each adding one lap (DJ, the lap formula of the bar); the laps count in cd, DJ reads "joints*lap".
var hcz = A1 + A2, hcy = A3 + A4;
var bentz = hcz - bhc < MGZ, benty = hcy - bhc < MGZ;
var mz = bentz ? sbwmcd1 : Math.max(MGZ, 0.5 * hcz + 5 * d);
var my = benty ? sbwmcd2 : Math.max(MGZ, 0.5 * hcy + 5 * d);
var bars = Lnz + mz + my;
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = bentz && benty ? 64 : (bentz || benty ? 18 : 1);
L = cd - ((bentz ? 1 : 0) + (benty ? 1 : 0)) * H;
