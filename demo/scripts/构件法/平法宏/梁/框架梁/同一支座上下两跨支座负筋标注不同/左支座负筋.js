// 左支座负筋 where the two sides of the support are written differently: srcdy into its own span; at the beam's
// first support (no span before it, Lnq 0) anchored there, straight max(laE, 0.5 hc + 5d) when deep enough, else
// bent 15d down (sbwmcd1); at a middle support through it and laE (MGZ) past its far face; one lap (DJ) per joint.
var hc = A1 + A2;
var bent = Lnq == 0 && hc - bhc < MGZ;
var anchor = Lnq != 0 ? hc + MGZ : (bent ? sbwmcd1 : Math.max(MGZ, 0.5 * hc + 5 * d));
var bars = srcdy + anchor;
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
H = 15 * d;
gjth = bent ? 18 : 1;
L = bent ? cd - H : cd;
