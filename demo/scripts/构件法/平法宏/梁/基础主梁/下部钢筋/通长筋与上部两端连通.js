// 下部通长筋 of a foundation main beam joined with the top bars at both ends: the clear length of the beam
// (Lnz), through each end support to its far face less the cover, then bent up the inner height Hb - 2 bhc
// to meet the top bar there (the top bar stops at the bend); one lap (DJ) per joint from the stock length.
var hcz = A1 + A2, hcy = A3 + A4;
H = Hb - 2 * bhc;
var bars = Lnz + (hcz - bhc) + (hcy - bhc) + 2 * H;
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 64;
L = cd - 2 * H;
