// 横向加强吊筋1: strengthening hanger bars across the column's B side: the
// figure's straight part L1 over the core and 20 d anchored beyond each end.
cd = Math.round(L1 + 2 * 20 * d);
L = cd;
jtgs = 0;
DJ = "0";
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "L1+2*20*d";
