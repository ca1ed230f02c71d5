// 支座负筋 at a middle support of a foundation main beam, written alike on both sides: one straight bar
// jcsrcdz (Ln/3) into the span before, across the support (A3 + A4) and jcsrcdy (Ln/3) into the span after.
var bars = jcsrcdz + A3 + A4 + jcsrcdy;
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = 1;
L = cd;
