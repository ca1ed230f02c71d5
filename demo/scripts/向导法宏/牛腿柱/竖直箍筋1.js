// Vertical stirrups given by spacing: closed hoops round the corbel width and its mean height,
// one at the column face and one per spacing out to the free end less the cover; two 135° hooks.
if (!(jj > 0)) {
    g_bSuccess = 0;
} else {
    B = ntk - 2 * bhc; H = (ntgd + ntdg) / 2 - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
    GJSL = ceilCount((ntc - bhc) / jj) + 1;
    cd = 2 * (B + H) + 2 * LW;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 195;
    expression = "2*(" + B + "+" + H + ")+2*" + LW;
    gsms = "2*(牛腿宽-2*保护层+平均高-2*保护层)+2*弯钩";
    countExpression = "ceil((" + ntc + "-" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
