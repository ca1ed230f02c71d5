// Slab bottom bars between two beam supports: into each support max(5d, half its width); the first bar half a spacing from the edge of the range; a bar text without a spacing (8C12) gives its own count.
GJSL = jj > 0 ? ceilCount((fbfw - jj) / jj) + 1 : GJSL;
cd = bzjc + Math.max(5 * d, zzk1 / 2) + Math.max(5 * d, zzk2 / 2);
expression = "bzjc+max(5*d,zzk1/2)+max(5*d,zzk2/2)";
jtgs = jointCount(cd, d_length);
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
