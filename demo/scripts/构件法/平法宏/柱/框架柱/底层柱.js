// Rule 底层柱: a bottom-storey bar of a frame column on its footing runs from the column foot (less the cover) to the non-connection zone of the floor above.
// Lapped only where the floor's lap form says so (1); the demo's column bars are jointed.
var lapped = typeof DJXS != "undefined" && DJXS == 1;
L = Math.round(cg - bhc + scxlccd + (lapped ? DJ : 0));
cd = L;
jtgs = (lapped ? 0 : 1) + jointCount(cd, d_length);
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = lapped ? "cg-bhc+scxlccd+DJ" : "cg-bhc+scxlccd";
