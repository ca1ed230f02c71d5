// Bottom bars along B of an isolated footing with B of 2500 or more (22G101-3): the two outermost bars
// stay full length B - 2c.
if (B < 2500) {
    g_bSuccess = 0;
} else {
    GJSL = 2;
    L = B - 2 * bhc;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = B + "-2*" + bhc;
    gsms = "底板长-2*保护层(外侧钢筋)";
    countExpression = "2";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
