// Ties of a single storey: one at every crossing of the jj1 x jj2 grid over the wall face between the end columns (none at the
// column faces; the first and the last row 50 from the floor and the top), across the wall inside the covers with two 135° hooks.
var between = qc - zzk - yzk;
GJSL = countBetween(between, jj1) * countWithEnds(cg - 100, jj2);
countExpression = "(ceil(" + between + "/" + jj1 + ")-1)*(ceil((" + cg + "-100)/" + jj2 + ")+1)";
B = qh - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
cd = B + 2 * LW;
gjth = 485;
expression = B + "+2*" + LW;
gsms = "墙厚-2*保护层+2*弯钩";
DJ = "0"; // shorter than a stock length: no lap
GJ_weight = barWeight(GJSL, cd, d);
g_bSuccess = 1;
