// Isolated footing, shortened longitudinal bars: every bar but the two edge bars, dsljcdsz (0.9 of side B) long, placed alternately.
var all = ceilCount((A - 2 * Math.min(75, jj / 2)) / jj) + 1;
GJSL = all - 2;
L = roundTo(dsljcdsz, 3); // a length is kept to the 3 decimals of a figure
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
// expression and gsms come in from the footing: the formula as evaluated and as written.
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = GJSL > 0 ? 1 : 0;
