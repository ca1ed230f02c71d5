// 其他箍筋总重: an other stirrup's length is its figure's formula with the
// figure parameters put in (expression); its weight is count x coefficient x
// length x the bar's kg/m.
cd = roundTo(eval(expression), 0);
L = cd;
// A stirrup is one closed bar: no joint, no lap.
jtgs = 0;
DJ = "0";
GJSL = GJSL * GJCOEF;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
