// Vertical bars standing on the foundation dowels: one per spacing along the wall plus one, each a storey high plus the lap to the bars above.
GJSL = Math.ceil(Ln / jj) + 1;
cd = cg + eval(DJ);
expression = "" + cd;
jtgs = jointCount(cd, d_length);
gjth = 1;
L = cd;
GJ_weight = GJSL * cd / 1000 * GJBZ;
