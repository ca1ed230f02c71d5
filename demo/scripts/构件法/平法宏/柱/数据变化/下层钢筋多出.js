// Rule 下层钢筋多出: a bar the floor above does not continue runs from its floor's non-connection zone through the floor and 1.2 anchorage lengths into the column above.
L = Math.round(cg - xlccd + 1.2 * MGZ);
cd = L;
jtgs = jointCount(cd, d_length);
DJ = "0"; // anchored in the column above, not lapped: its length holds no lap
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "cg-xlccd+1.2*MGZ";
