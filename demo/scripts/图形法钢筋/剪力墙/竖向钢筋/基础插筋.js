// Foundation dowels: one per vertical bar, down through the foundation wall to its bottom cover (40), bent 15d, and up by one lap.
GJSL = Math.ceil(Ln / jj) + 1;
cd = fjqlength - 40 + 15 * d + eval(DJ);
expression = "" + cd;
jtgs = jointCount(cd, d_length);
gjth = 1;
L = cd;
GJ_weight = GJSL * cd / 1000 * GJBZ;
