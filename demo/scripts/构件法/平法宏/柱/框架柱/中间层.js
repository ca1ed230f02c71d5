// Rule 中间层: a middle-storey bar runs from the non-connection zone of its floor to that of the floor above.
// Lapped with the bar above only where the floor's lap form says so (1); DJ is then the lap formula of the bar.
var lapped = typeof DJXS != "undefined" && DJXS == 1;
L = Math.round(cg - xlccd + scxlccd + (lapped ? eval(DJ) : 0));
cd = L;
jtgs = (lapped ? 0 : 1) + jointCount(cd, d_length);
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = lapped ? "cg-xlccd+scxlccd+DJ" : "cg-xlccd+scxlccd";
