// Distribution bars of an AT flight whose top bars run through its whole length (AT2, sftc 1): one per spacing
// along the sloped span in both layers. The demo's AT1 has support bars at its ends instead, so it does not apply.
if (typeof tblx != "string" || tblx != "AT" || typeof sftc == "undefined" || sftc != 1) {
    g_bSuccess = 0;
} else {
    var k = Math.sqrt(bs * bs + hs * hs) / bs;
    GJSL = 2 * (ceilCount(ln * k / jj) + 1);
    L = tbkd - 2 * bhc;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = tbkd + "-2*" + bhc;
    gsms = "梯板宽-2*保护层";
    countExpression = "2*(ceil(" + ln + "*" + roundTo(k, 4) + "/" + jj + ")+1)";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
