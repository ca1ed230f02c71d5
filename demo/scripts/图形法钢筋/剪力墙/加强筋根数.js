// Strengthening bars of the wall table: the count and the length its row gives (the figure's formula with its parameters).
expression = "" + cd;
jtgs = jointCount(cd, d_length);
L = cd;
GJ_weight = GJSL * cd / 1000 * GJBZ;
