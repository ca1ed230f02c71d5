// 支座负筋 at a middle support of a foundation main beam, written alike on both sides: one straight bar
// jcsrcdz (Ln/3) into the span before, across the support (A3 + A4) and jcsrcdy (Ln/3) into the span after.
var bars = jcsrcdz + A3 + A4 + jcsrcdy;
setLappedBar(bars);
H = 15 * d;
gjth = 1;
L = cd;
