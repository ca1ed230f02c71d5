// Horizontal stirrups of a one-sided corbel by count: the count as written.
if (ntms != 1 || jj > 0) {
    g_bSuccess = 0;
} else {
    B = zh + ntc - 2 * bhc; H = ntk - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
    cd = 2 * (B + H) + 2 * LW; GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 195; expression = "2*(" + B + "+" + H + ")+2*" + LW; gsms = "2*(B+H)+2*弯钩";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
