// 内侧钢筋2#: an inner two-leg hoop across B of a stirrup of zs legs: the legs
// stand evenly over the core (B = Bb - 2 bhc), so the hoop spans one space
// (B - D)/(zs - 1) plus a main bar D, the full core height H = Hb - 2 bhc, and
// two 135° hooks (Lw.js).
B = Bb - 2 * bhc;
H = Hb - 2 * bhc;
b = (B - D) / (zs - 1) + D;
LW = roundTo(stirrupHook(KZDJ, d), 1);
cd = roundTo(2 * (b + H) + 2 * LW, 0);
L = cd;
// A stirrup is one closed bar: no joint, no lap.
jtgs = 0;
DJ = "0";
gjth = 195;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "2*((B-D)/(zs-1)+D+H)+2*LW";
