// Single-sided support bars measured from the support's inner edge: the extension into the slab, over the support to its far face less the cover and bent 15d into it, and bent down the slab thickness less two covers at the slab end; a bar text without a spacing (8C12) gives its own count.
GJSL = jj > 0 ? ceilCount((fbfw - jj) / jj) + 1 : GJSL;
cd = bzjc + zzk1 - bhc + 15 * d + (bh - 2 * bhc);
expression = "bzjc+zzk1-bhc+15*d+(bh-2*bhc)";
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
