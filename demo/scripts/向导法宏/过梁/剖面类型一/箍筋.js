// Closed stirrups of a lintel inside the cover, as many as the text's count or spaced over the opening from 50 off
// each face, with two 135° hooks.
if (PMLX != 1) {
    g_bSuccess = 0;
} else {
    B = jmk - 2 * bhc; H = jmg - 2 * bhc; LW = Math.round(stirrupHook(KZDJ, d));
    var counted = GJSL > 0; // "10A8": the count the text gives
    if (!counted) GJSL = ceilCount((dkkd - 2 * 50) / jj) + 1;
    cd = 2 * (B + H) + 2 * LW;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 195;
    expression = "2*(" + B + "+" + H + ")+2*" + LW;
    gsms = "2*(截面宽-2*保护层+截面高-2*保护层)+2*弯钩";
    countExpression = counted ? "" + GJSL : "ceil((" + dkkd + "-2*50)/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
