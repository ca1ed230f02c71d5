// Top bars of a lintel: straight over the opening and into both bearings, less the cover at each end.
if (PMLX != 1) {
    g_bSuccess = 0;
} else {
    L = dkkd + 2 * zcc - 2 * bhc;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = dkkd + "+2*" + zcc + "-2*" + bhc;
    gsms = "洞口宽+2*支承长度-2*保护层";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
