// Chairs under the support bars of a slab on beams (extension fjcd from the inner edge): one per square metre of
// the support-bar strips round the edges, each a 200 top, two 100 feet and two legs of the slab less both covers.
if (dzzlx == 2 || dzzlx == 3 || fjbz != 1) {
    g_bSuccess = 0;
} else {
    var area = 2 * fjcd * Ly + 2 * fjcd * Lx - 4 * fjcd * fjcd;
    GJSL = ceilCount(area / 1e6);
    L = 200 + 2 * 100; H = h - 2 * bhc;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64;
    expression = L + "+2*" + H;
    gsms = "200+2*100+2*(板厚-2*保护层)";
    countExpression = "ceil(" + area + "/1000000)";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
