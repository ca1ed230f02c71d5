// Chairs of a double-layer slab on beams: only a slab with top bars has a top mesh to hold up.
if ((typeof hxbsbgj != "string" || hxbsbgj == "" || hxbsbgj == "0") && (typeof zxbsbgj != "string" || zxbsbgj == "" || zxbsbgj == "0")) {
    g_bSuccess = 0;
} else {
    GJSL = ceilCount(Lx * Ly / 1e6);
    L = 200 + 2 * 100; H = h - 2 * bhc;
    cd = L + 2 * H;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
    gjth = 64; expression = L + "+2*" + H; gsms = "200+2*100+2*(板厚-2*保护层)";
    DJ = 0; // no lap: the bar is shorter than a stock length
    g_bSuccess = 1;
}
