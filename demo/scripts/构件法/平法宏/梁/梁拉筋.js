// 梁拉筋.js: ties (拉筋) holding the side bars: one row of ties per pair of side
// bars (ps bars, half on each face), each row at spacing jj along the clear span
// less 50 at each end; a tie spans the width inside the covers plus two 135°
// hooks as long as the stirrups' (Lw.js: max(10 d, 75) + 1.9 d in seismic members).
var rows = Math.ceil(ps / 2);
GJSL = rows * (Math.ceil((Ln - 2 * 50) / jj) + 1);
LW = roundTo(stirrupHook(KZDJ, d), 1);
cd = roundTo(Bb - 2 * bhc + 2 * d + 2 * LW, 0);
L = cd;
// One bar, shorter than a stock length: no joint, no lap.
jtgs = 0;
DJ = "0";
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "Bb-2*bhc+2*d+2*LW";
