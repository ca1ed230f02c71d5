// Rows of horizontal bars up a single storey: the first and the last 50 from the floor and the top, one per spacing between,
// in each layer an inner text's count gives ("2C10@200": two layers; the outer faces give none);
// a bar longer than the stock length is lapped at each joint.
var layers = Math.max(GJSL, 1);
GJSL = countWithEnds(cg - 100, jj) * layers;
countExpression = "ceil((" + cg + "-100)/" + jj + ")+1" + (layers > 1 ? "*" + layers : "");
jtgs = jointCount(cd, d_length);
var lap = jtgs * roundTo(eval(DJ), 3);
cd = cd + lap; L = L + lap;
if (lap > 0) expression = expression + "+" + lap; else DJ = "0";
GJ_weight = barWeight(GJSL, cd, d);
g_bSuccess = 1;
