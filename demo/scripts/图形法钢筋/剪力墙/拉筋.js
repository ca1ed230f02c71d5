// Ties: "GJGS" rows up the storey, one per spacing along the wall plus one in each row; across the wall inside the cover with two 135-degree hooks of 11.9d.
GJSL = GJSL * (Math.floor(Ln / jj) + 1);
cd = bw - 2 * bhc + 2 * 11.9 * d;
expression = "bw-2*bhc+2*11.9*d";
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
