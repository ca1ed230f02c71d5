// Bottom bars along X of a rectangular pile cap: A - 2c long with 10d bent up at each end, count ceil((B - 2c)/s) + 1.
L = A - 2 * bhc; H = 10 * d;
GJSL = ceilCount((B - 2 * bhc) / jj) + 1;
cd = L + 2 * H;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 64; expression = L + "+2*" + H; gsms = "承台长-2*保护层+2*10d";
countExpression = "ceil((" + B + "-2*" + bhc + ")/" + jj + ")+1";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
