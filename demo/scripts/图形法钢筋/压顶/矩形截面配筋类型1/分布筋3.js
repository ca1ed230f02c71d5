// Coping distribution bars, segment meeting others at both ends: their bars hold the ends, so the two end bars are left out.
GJSL = Math.max(countWithEnds(Ln - 2 * 50, jj) - 2, 0);
LW = hookLength(180, d);
L = b - 2 * bhc;
cd = L + 2 * LW;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 3;
expression = b + "-2*" + bhc + "+2*" + LW;
gsms = "压顶宽-2*保护层+2*弯钩";
countExpression = "ceil((" + Ln + "-2*50)/" + jj + ")-1";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
