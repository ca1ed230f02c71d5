// Top support bars at the low end of an AT flight: ln/4 along the slope from the beam face, into the low-end
// beam to its far face less the cover and bent 15d, and 90° down the slab less both covers at the free end.
if (typeof tblx != "string" || tblx != "AT") {
    g_bSuccess = 0;
} else {
    var beam = typeof dkb == "undefined" ? 0 : dkb; // none given reads as 0, as an empty one
    var k = Math.sqrt(bs * bs + hs * hs) / bs;
    GJSL = ceilCount((tbkd - 2 * bhc) / jj) + 1;
    var into = Math.max(beam - bhc, 0); // to the beam's far face less the cover; no beam, none
    L = roundTo(ln / 4 * k + into + 15 * d, 0);
    H = h - 2 * bhc;
    cd = L + H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 18;
    expression = ln + "/4*" + roundTo(k, 4) + "+" + into + "+15*" + d + "+" + H;
    gsms = "净跨/4*斜度系数+梁宽-保护层+15d+板厚-2*保护层";
    countExpression = "ceil((" + tbkd + "-2*" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
