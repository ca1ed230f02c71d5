// Other bar: the length its figure's formula gives, as many bars as the user entered.
GJSL = gs;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
