// Bottom bars along B of an isolated footing with B of 2500 or more (22G101-3): the bars between the two
// outermost ones are cut to 0.9 B and placed staggered, the first and last min(75, s/2) from the edges.
if (B < 2500) {
    g_bSuccess = 0;
} else {
    var edge = Math.min(75, jj / 2);
    GJSL = ceilCount((A - 2 * edge) / jj) + 1 - 2;
    L = roundTo(0.9 * B, 0);
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = "0.9*" + B;
    gsms = "0.9*底板长";
    countExpression = "ceil((" + A + "-2*" + edge + ")/" + jj + ")+1-2";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
