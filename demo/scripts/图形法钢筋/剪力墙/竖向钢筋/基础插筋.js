// Foundation dowels: one per vertical bar, down through the foundation wall to its bottom cover (40), bent 15d, and up by one lap.
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
GJSL = Math.ceil(Ln / jj) + 1;
cd = fjqlength - 40 + 15 * d + lap;
expression = "fjqlength-40+15*d+" + lap;
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
