// 上部通长筋 of a foundation main beam joined with the bottom through bars at both ends: the clear length of
// the beam (Lnz) and through each end support to its far face less the cover, where the bottom bar bent up
// meets it; one lap (DJ) per joint from the stock length.
var bars = Lnz + (A1 + A2 - bhc) + (A3 + A4 - bhc);
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = 1;
L = cd;
