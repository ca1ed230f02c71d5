// 左支座负筋 at the first (end) support of a foundation main beam, not joined with the top bars: into the end
// support to its far face less the cover, bent up 15d (zzfjmg1), and jcsrcdz (Ln/3) into the span from its face.
var bars = zzfjmg1 + jcsrcdz;
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = 18;
L = cd - H;
