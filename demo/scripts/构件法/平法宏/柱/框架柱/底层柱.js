// Rule 底层柱: a bottom-storey bar of a frame column runs down through its footing (thickness jchd, bottom cover jcbhc) and is bent on the footing's bottom mesh, max(6 d, 150) where the footing is deep enough to anchor it straight (jchd >= MGZ), else 15 d; upwards it reaches the non-connection zone of the floor above.
// Lapped with the bar above only where the floor's lap form says so (1); DJ is then the lap formula of the bar.
var lapped = typeof DJXS != "undefined" && DJXS == 1;
var bend = jchd >= MGZ ? Math.max(6 * d, 150) : 15 * d;
L = Math.round(jchd - jcbhc + cg + scxlccd + (lapped ? eval(DJ) : 0));
H = bend;
cd = L + H;
jtgs = (lapped ? 0 : 1) + jointCount(cd, d_length);
gjth = 18;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "jchd-jcbhc+cg+scxlccd" + (lapped ? "+DJ" : "") + (jchd >= MGZ ? "+max(6*d,150)" : "+15*d");
