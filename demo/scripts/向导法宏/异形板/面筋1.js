// Slab top bars between two beam supports: anchored la straight where the support is deep enough, else to the far face less the cover and bent 15d; the first bar half a spacing from the edge of the range.
GJSL = ceilCount((fbfw - jj) / jj) + 1;
cd = bzjc + mgLength(MGZ, zzk1, bhc, d) + mgLength(MGZ, zzk2, bhc, d);
expression = "bzjc+2*anchorage";
jtgs = jointCount(cd, d_length);
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
