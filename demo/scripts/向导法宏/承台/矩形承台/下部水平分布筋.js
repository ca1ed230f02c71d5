// Distribution bars along X on the bottom mesh of a pile cap up to 1500 deep: straight, A - 2c, count ceil((B - 2c)/s) + 1.
if (h > 1500) {
    g_bSuccess = 0;
} else {
    L = A - 2 * bhc;
    GJSL = ceilCount((B - 2 * bhc) / jj) + 1;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1; expression = "" + L; gsms = "承台长-2*保护层";
    countExpression = "ceil((" + B + "-2*" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
