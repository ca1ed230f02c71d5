// Distribution bars under support bars: one per spacing across the bars' extension, running the net length and lapping 150 with the crossing bars at each end.
GJSL = ceilCount(fbfw / jj);
cd = bzjc + 2 * 150;
expression = "bzjc+2*150";
jtgs = jointCount(cd, d_length);
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
