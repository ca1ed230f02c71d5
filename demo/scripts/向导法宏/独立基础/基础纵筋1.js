// Bottom bars along B of an isolated footing with B under 2500 (22G101-3): every bar full length
// B - 2c, the first and last min(75, s/2) from the edges across A.
if (B >= 2500) {
    g_bSuccess = 0;
} else {
    var edge = Math.min(75, jj / 2);
    GJSL = ceilCount((A - 2 * edge) / jj) + 1;
    L = B - 2 * bhc;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = B + "-2*" + bhc;
    gsms = "底板长-2*保护层";
    countExpression = "ceil((" + A + "-2*" + edge + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
