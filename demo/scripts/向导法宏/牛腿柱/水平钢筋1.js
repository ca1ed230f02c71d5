// Top bars of a one-sided corbel: along the top to the free end and down its face less the covers,
// anchored in the column straight for the anchorage length or to its far face bent 15d.
if (ntms != 1) {
    g_bSuccess = 0;
} else {
    L = (ntc - bhc) + mgLength(MGZ, zh, bhc, d); H = ntdg - 2 * bhc;
    cd = L + H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 18;
    expression = (ntc - bhc) + "+" + mgLength(MGZ, zh, bhc, d) + "+" + H;
    gsms = "挑出长-保护层+柱内锚固+端部高-2*保护层";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
