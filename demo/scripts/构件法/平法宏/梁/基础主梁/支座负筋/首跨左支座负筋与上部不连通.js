// 左支座负筋 at the first (end) support of a foundation main beam, not joined with the top bars: into the end
// support to its far face less the cover, bent up 15d (zzfjmg1), and jcsrcdz (Ln/3) into the span from its face.
var bars = zzfjmg1 + jcsrcdz;
setLappedBar(bars);
H = 15 * d;
gjth = 18;
L = cd - H;
