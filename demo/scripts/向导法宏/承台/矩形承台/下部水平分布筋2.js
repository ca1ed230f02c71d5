// Distribution bars along X on the bottom mesh of a pile cap deeper than 1500: bent up the side faces to mid-depth, A - 2c + 2(h/2 - c).
if (!(h > 1500)) {
    g_bSuccess = 0;
} else {
    L = A - 2 * bhc; H = h / 2 - bhc;
    GJSL = ceilCount((B - 2 * bhc) / jj) + 1;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64; expression = L + "+2*" + H; gsms = "承台长-2*保护层+2*(承台高/2-保护层)";
    countExpression = "ceil((" + B + "-2*" + bhc + ")/" + jj + ")+1";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
