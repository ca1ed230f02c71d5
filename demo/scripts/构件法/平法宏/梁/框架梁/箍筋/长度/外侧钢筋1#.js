// 外侧钢筋1#: the outer closed hoop of a stirrup: the section less the cover on
// every side (B = Bb - 2 bhc, H = Hb - 2 bhc) and two 135° hooks (Lw.js).
B = Bb - 2 * bhc;
H = Hb - 2 * bhc;
LW = roundTo(stirrupHook(KZDJ, d), 1);
cd = roundTo(2 * (B + H) + 2 * LW, 0);
L = cd;
// A stirrup is one closed bar: no joint, no lap.
jtgs = 0;
DJ = "0";
gjth = 195;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "2*(B+H)+2*LW";
