// 构造筋.js: side structural bars (构造筋) of a run with supported ends: the
// clear length Lnz of the run plus 15 d into the support at each end; joints
// from the stock length, each lapped 15 d (a structural bar carries no design
// force, so its lap is 15 d, not the longitudinal bars' lap).
var bars = Lnz + 2 * 15 * d;
jtgs = jointCount(bars, d_length);
var lap = 15 * d;
cd = roundTo(bars + jtgs * lap, 0);
DJ = jtgs + "*" + lap;
L = cd;
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "Lnz+2*15*d+jtgs*15*d";
