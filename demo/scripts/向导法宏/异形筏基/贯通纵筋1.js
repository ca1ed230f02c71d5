// Raft through bars with both edges closed: the net length less the cover at each edge, bent 12d at each edge; the first bar min(s/2, 75) from the edge of the range; a bar text without a spacing (8C12) gives its own count.
GJSL = jj > 0 ? ceilCount((fbfw - 2 * Math.min(jj / 2, 75)) / jj) + 1 : GJSL;
cd = bzjc - 2 * bhc + 2 * 12 * d;
expression = "bzjc-2*bhc+2*12*d";
jtgs = jointCount(cd, d_length);
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
