// Isolated footing, full-length longitudinal bars along B: B - 2c long, the first bar min(75, s/2) from each edge; from a side of dsljfwsz on only the two edge bars stay full length.
L = B - 2 * bhc;
var all = ceilCount((A - 2 * Math.min(75, jj / 2)) / jj) + 1;
// A footing that gives no range shortens from 0 on, as the footing itself reads it.
var range = typeof dsljfwsz == "undefined" ? 0 : dsljfwsz;
GJSL = B >= range ? 2 : all;
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
expression = B + "-2*" + bhc;
gsms = "基础宽-2*保护层";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
