// 外侧竖向钢筋 of a single-storey wall without an opening between end columns: one per spacing along the clear length, none at
// the column faces; anchored la straight into the support below and bent 12d into the roof slab at the top less the cover.
if (WDQX != 31134 || PMLX < 31102 || PMLX > 31105) {
    g_bSuccess = 0; // another section type or a wall with an opening: other rules
} else {
    var between = qc - zzk - yzk;
    GJSL = countBetween(between, jj);
    countExpression = "ceil(" + between + "/" + jj + ")-1";
    L = MGZ + cg - bhc; H = 12 * d;
    cd = L + H;
    gjth = 18;
    expression = MGZ + "+" + (cg - bhc) + "+" + H;
    gsms = "锚固+层高-保护层+12d";
    jtgs = jointCount(cd, d_length); // a bar beyond the stock length is lapped at each joint
    var lap = jtgs * roundTo(eval(DJ), 3);
    cd = cd + lap; L = L + lap;
    if (lap > 0) expression = expression + "+" + lap; else DJ = "0";
    GJ_weight = barWeight(GJSL, cd, d);
    g_bSuccess = 1;
}
