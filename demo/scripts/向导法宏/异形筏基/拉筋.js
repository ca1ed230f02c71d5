// Raft ties on a jj by jj2 grid over the range and the net length, through the thickness inside the covers with two 135-degree hooks of max(10d, 75) + 1.9d.
GJSL = (Math.floor(fbfw / jj) + 1) * (Math.floor(bzjc / jj2) + 1);
cd = bh - 2 * bhc + 2 * (Math.max(10 * d, 75) + 1.9 * d);
expression = "bh-2*bhc+2*(max(10*d,75)+1.9*d)";
jtgs = 0;
DJ = "0";
gjth = 1;
L = cd;
GJ_weight = barWeight(GJSL, cd, d);
