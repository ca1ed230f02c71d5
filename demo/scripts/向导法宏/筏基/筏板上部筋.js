// Raft strip top bars with both edges closed: across the strip width one per spacing, the net length less the cover at each edge, bent 12d at each edge.
GJSL = ceilCount((fbfw - jj) / jj) + 1;
cd = bzjc - 2 * bhc + 2 * 12 * d;
expression = "bzjc-2*bhc+2*12*d";
jtgs = jointCount(cd, d_length);
DJ = "0";
GJ_weight = barWeight(GJSL, cd, d);
