// Rule 顶层中柱: a top-storey bar of an interior column runs from its floor's non-connection zone to the column top less the cover, bent 12 d into the slab when the joint is too shallow to anchor it straight.
var bend = jdg - bhc >= MGZ ? 0 : 12 * d;
L = Math.round(cg - xlccd - bhc);
H = bend;
cd = L + H;
jtgs = jointCount(cd, d_length);
DJ = "0"; // the bar ends in the slab: no bar above to lap with, so its length holds no lap
gjth = bend > 0 ? 18 : 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = bend > 0 ? "cg-xlccd-bhc+12*d" : "cg-xlccd-bhc";
