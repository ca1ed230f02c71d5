// 构造筋.js: side structural bars (构造筋) of a run with supported ends: the
// clear length Lnz of the run plus 15 d into the support at each end; joints
// from the stock length, each adding one lap (DJ, the lap formula of the bar).
var bars = Lnz + 2 * 15 * d;
jtgs = jointCount(bars, d_length);
var lap = eval(DJ);
cd = roundTo(bars + jtgs * lap, 0);
DJ = jtgs + "*" + lap;
L = cd;
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "Lnz+2*15*d";
