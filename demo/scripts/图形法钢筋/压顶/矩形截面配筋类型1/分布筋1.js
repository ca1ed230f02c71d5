// Coping distribution bars, segment with free ends: at spacing S, the first and the last 50 from the ends; across the width with two 180° hooks.
GJSL = countWithEnds(Ln - 2 * 50, jj);
LW = hookLength(180, d);
L = b - 2 * bhc;
cd = L + 2 * LW;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 3;
expression = b + "-2*" + bhc + "+2*" + LW;
gsms = "压顶宽-2*保护层+2*弯钩";
countExpression = "ceil((" + Ln + "-2*50)/" + jj + ")+1";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
