// Vertical bars standing on the foundation dowels: one per spacing along the wall plus one, each a storey high plus the lap to the bars above.
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
GJSL = Math.ceil(Ln / jj) + 1;
cd = cg + lap;
expression = "cg+" + lap;
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
