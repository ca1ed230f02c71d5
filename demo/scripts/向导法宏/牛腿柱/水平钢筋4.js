// Bent bars of a two-sided corbel: sloping down on both sides, through the column between.
if (ntms != 2) {
    g_bSuccess = 0;
} else {
    H = Math.round(Math.sqrt(Math.pow(ntc - bhc, 2) + Math.pow(ntgd - ntdg, 2))); L = zh;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64; expression = L + "+2*" + H; gsms = "柱高+2*斜段长";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
