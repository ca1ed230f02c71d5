// Slab top bars between two beam supports: anchored la straight where the support is deep enough, else to the far face less the cover and bent 15d; the first bar half a spacing from the edge of the range; a bar text without a spacing (8C12) gives its own count.
var left = mgLength(MGZ, zzk1, bhc, d);
var right = mgLength(MGZ, zzk2, bhc, d);
GJSL = jj > 0 ? ceilCount((fbfw - jj) / jj) + 1 : GJSL;
cd = bzjc + left + right;
expression = bzjc + "+" + left + "+" + right;
jtgs = jointCount(cd, d_length);
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
