// Ties: "GJGS" rows up the storey where it gives them, else one row per second spacing ("*", fjmjj) up the storey height; one per spacing along the wall plus one in each row; across the wall inside the covers, round the bars (2 d), with two 135-degree hooks of max(10 d, 75) + 1.9 d (Lw.js), as the beam and column ties.
var rows = GJSL > 0 ? GJSL : Math.ceil(cg / fjmjj);
GJSL = rows * (Math.floor(Ln / jj) + 1);
LW = roundTo(stirrupHook(KZDJ, d), 1);
cd = roundTo(bw - 2 * bhc + 2 * d + 2 * LW, 0);
expression = "bw-2*bhc+2*d+2*LW";
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
