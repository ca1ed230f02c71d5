// Distribution bars of an AT flight whose top bars are support bars at its ends (AT1): across the flight width
// less the covers, one per spacing along the sloped span under the bottom bars and along each support bar's
// ln/4 extension above.
if (typeof tblx != "string" || tblx != "AT" || (typeof sftc != "undefined" && sftc == 1)) {
    g_bSuccess = 0;
} else {
    var k = Math.sqrt(bs * bs + hs * hs) / bs;
    var ends = (typeof sfj == "string" && sfj != "" && sfj != "0" ? 1 : 0) + (typeof xfj == "string" && xfj != "" && xfj != "0" ? 1 : 0);
    var bottom = ceilCount(ln * k / jj) + 1, top = ceilCount(ln / 4 * k / jj) + 1;
    GJSL = bottom + ends * top;
    L = tbkd - 2 * bhc;
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = tbkd + "-2*" + bhc;
    gsms = "梯板宽-2*保护层";
    countExpression = "ceil(" + ln + "*" + roundTo(k, 4) + "/" + jj + ")+1+" + ends + "*(ceil(" + ln + "/4*" + roundTo(k, 4) + "/" + jj + ")+1)";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
