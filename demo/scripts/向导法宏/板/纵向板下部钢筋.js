// Longitudinal bottom bars of a slab on beams: the clear span Ly plus max(5d, b/2) into each beam,
// one bar per spacing across Lx, the first half a spacing from the beam face.
if (dzzlx == 2 || dzzlx == 3) {
    g_bSuccess = 0;
} else {
    var into = Math.max(5 * d, lkb / 2);
    GJSL = ceilCount((Lx - jj) / jj) + 1;
    L = Ly + 2 * into;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = Ly + "+2*" + into;
    gsms = "净跨+2*max(5d,梁宽/2)";
    countExpression = "ceil((" + Lx + "-" + jj + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
