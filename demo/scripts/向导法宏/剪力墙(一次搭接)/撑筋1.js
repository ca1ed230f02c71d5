// Support bars of an automatic arrangement, holding the two layers of a wall apart: one per square metre of wall face between the
// end columns, each across the wall inside the covers with a 10d leg tied along a vertical bar at each end.
var between = qc - zzk - yzk;
GJSL = ceilCount(between * cg / 1000000);
countExpression = "ceil(" + between + "*" + cg + "/1000000)";
L = qh - 2 * bhc; H = 10 * d;
cd = L + 2 * H;
gjth = 64;
expression = L + "+2*" + H;
gsms = "墙厚-2*保护层+2*10d";
DJ = "0"; // shorter than a stock length: no lap
GJ_weight = barWeight(GJSL, cd, d);
g_bSuccess = 1;
