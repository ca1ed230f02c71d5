// Top bars of a two-sided corbel: straight through the column from free end to free end, down both faces.
if (ntms != 2) {
    g_bSuccess = 0;
} else {
    L = 2 * (ntc - bhc) + zh; H = ntdg - 2 * bhc;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64; expression = L + "+2*" + H; gsms = "2*挑出长+柱高+2*端部高";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
