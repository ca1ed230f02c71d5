// Bent bars of a one-sided corbel: anchored in the column as the top bars, then sloping down
// across the projection by the fall of the corbel from its root to its free end.
if (ntms != 1) {
    g_bSuccess = 0;
} else {
    L = mgLength(MGZ, zh, bhc, d); H = Math.round(Math.sqrt(Math.pow(ntc - bhc, 2) + Math.pow(ntgd - ntdg, 2)));
    cd = L + H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 18;
    expression = L + "+sqrt(" + (ntc - bhc) + "^2+" + (ntgd - ntdg) + "^2)";
    gsms = "柱内锚固+斜段长";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
