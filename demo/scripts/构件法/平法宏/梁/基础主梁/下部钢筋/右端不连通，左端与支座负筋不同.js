// 下部钢筋 of a foundation main beam's last span, not joined with the top bars at its right end and unlike the
// support bars at its left: through the support at its left (A1 + A2) and jcsrcdz (Ln/3) into the span before,
// the clear span Ln, and into the end support at its right to the far face less the cover, bent up 15d (jclmgcd2).
var bars = jcsrcdz + A1 + A2 + Ln + jclmgcd2;
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = 18;
L = cd - H;
