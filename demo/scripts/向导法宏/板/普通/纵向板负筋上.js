// The upper longitudinal support bars of a slab on beams, their extension fjcd measured from the beam's inner edge:
// into the beam to its far face less the cover and bent 15d, and 90° down the slab less both covers at the span end.
if (dzzlx == 2 || dzzlx == 3 || fjbz != 1) {
    g_bSuccess = 0;
} else {
    GJSL = ceilCount((Lx - jj) / jj) + 1;
    L = fjcd + lkb - bhc + 15 * d;
    H = h - 2 * bhc;
    cd = L + H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 18;
    expression = fjcd + "+" + (lkb - bhc) + "+15*" + d + "+" + H;
    gsms = "伸出长度+梁宽-保护层+15d+板厚-2*保护层";
    countExpression = "ceil((" + Lx + "-" + jj + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
