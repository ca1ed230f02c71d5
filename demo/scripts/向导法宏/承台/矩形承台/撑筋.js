// Chairs holding a pile cap's top mesh, one per square metre of plan: a 200 top with two 100 feet, legs h - 2c.
if ((typeof sspj != "string" || sspj == "" || sspj == "0") && (typeof scxj != "string" || scxj == "" || scxj == "0")) {
    g_bSuccess = 0;
} else {
    GJSL = ceilCount(A * B / 1e6);
    L = 200 + 2 * 100; H = h - 2 * bhc;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64; expression = L + "+2*" + H; gsms = "200+2*100+2*(承台高-2*保护层)";
    countExpression = "ceil(" + A + "*" + B + "/1000000)";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
