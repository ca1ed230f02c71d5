// Bottom bars of an AT flight: the clear span plus max(5d, b/2) into each end beam, all measured along the slope
// (k = √(bs² + hs²)/bs), one per spacing across the flight width less the covers.
if (typeof tblx != "string" || tblx != "AT") {
    g_bSuccess = 0;
} else {
    var k = Math.sqrt(bs * bs + hs * hs) / bs;
    // A flight that gives no end beam width reads it as 0, as an empty one.
    var lowBeam = typeof dkb == "undefined" ? 0 : dkb, highBeam = typeof gkb == "undefined" ? 0 : gkb;
    var low = max(5 * d, lowBeam / 2), high = max(5 * d, highBeam / 2);
    GJSL = ceilCount((tbkd - 2 * bhc) / jj) + 1;
    L = roundTo((ln + low + high) * k, 0);
    cd = L;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 1;
    expression = "(" + ln + "+" + low + "+" + high + ")*" + roundTo(k, 4);
    gsms = "(净跨+低端max(5d,b/2)+高端max(5d,b/2))*斜度系数";
    countExpression = "ceil((" + tbkd + "-2*" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
