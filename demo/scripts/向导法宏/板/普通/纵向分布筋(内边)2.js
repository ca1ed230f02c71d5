// Distribution bars under the lower longitudinal support bars zfj2 of a slab on beams (extension fjcd from the inner edge):
// one per spacing over the extension, along the support between the crossing support bars, lapped 150 with each.
if (dzzlx == 2 || dzzlx == 3 || fjbz != 1 || typeof zfj2 != "string" || zfj2 == "" || zfj2 == "0") {
    g_bSuccess = 0;
} else {
    GJSL = ceilCount(fjcd / jj);
    L = Lx - 2 * fjcd + 2 * 150;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = Lx + "-2*" + fjcd + "+2*150";
    gsms = "净跨-两侧负筋伸出长度+2*150搭接";
    countExpression = "ceil(" + fjcd + "/" + jj + ")";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
