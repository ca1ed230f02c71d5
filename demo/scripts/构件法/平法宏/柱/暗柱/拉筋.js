// 拉筋: a tie across the concealed column's dimension BD less the covers,
// around the bars (2 d) with two 135° hooks (Lw.js).
LW = roundTo(stirrupHook(KZDJ, d), 1);
cd = roundTo(BD - 2 * bhc + 2 * d + 2 * LW, 0);
L = cd;
jtgs = 0;
DJ = "0";
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "BD-2*bhc+2*d+2*LW";
