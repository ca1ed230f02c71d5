// 非悬挑端根数: stirrups of a span between supports: a dense zone at each end
// (max(1.5 Hb, 500), max(2 Hb, 500) at seismic grade 1) at spacing jmjj, the
// first 50 from the support face, and spacing fjmjj between the zones.
GJSL = spanStirrups(Ln, denseZone(KZDJ, Hb), jmjj, fjmjj);
countExpression = "2*(ceil((zone-50)/" + jmjj + ")+1)+ceil((Ln-2*zone)/" + fjmjj + ")-1";
