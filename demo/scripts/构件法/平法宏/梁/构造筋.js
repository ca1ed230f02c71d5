// 构造筋.js: side structural bars (构造筋) of a run with supported ends: the
// clear length Lnz of the run plus 15 d into the support at each end.
cd = roundTo(Lnz + 2 * 15 * d, 0);
L = cd;
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "Lnz+2*15*d";
