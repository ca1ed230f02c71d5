// Rows of horizontal bars up a single storey: the first and the last 50 from the floor and the top, one per spacing between;
// a bar longer than the stock length is lapped at each joint.
GJSL = countWithEnds(cg - 100, jj);
countExpression = "ceil((" + cg + "-100)/" + jj + ")+1";
jtgs = jointCount(cd, d_length);
var lap = jtgs * eval(DJ);
cd = cd + lap; L = L + lap;
if (lap > 0) expression = expression + "+" + lap; else DJ = "0";
GJ_weight = barWeight(GJSL, cd, d);
g_bSuccess = 1;
