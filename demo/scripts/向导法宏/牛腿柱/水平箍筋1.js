// Horizontal stirrups of a one-sided corbel by spacing: hoops round column and corbel, up the root height.
if (ntms != 1 || !(jj > 0)) {
    g_bSuccess = 0;
} else {
    B = zh + ntc - 2 * bhc; H = ntk - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
    GJSL = ceilCount((ntgd - 2 * bhc) / jj) + 1;
    cd = 2 * (B + H) + 2 * LW;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 195;
    expression = "2*(" + B + "+" + H + ")+2*" + LW;
    gsms = "2*(柱高+挑出长-2*保护层+牛腿宽-2*保护层)+2*弯钩";
    countExpression = "ceil((" + ntgd + "-2*" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
