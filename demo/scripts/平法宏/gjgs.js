// 平法宏\gjgs.js: stirrup and distribution-bar counts (箍筋根数).

// Bars at spacing s over a zone of length len with a bar at each end.
function countWithEnds(len, s) {
    if (!(s > 0) || !(len > 0))
        return 0;
    return Math.ceil(len / s - 1e-9) + 1;
}

// Bars at spacing s over a zone of length len, none at the ends.
function countBetween(len, s) {
    if (!(s > 0) || !(len > 0))
        return 0;
    return Math.max(0, Math.ceil(len / s - 1e-9) - 1);
}

// Length of the dense zone at each end of a frame beam of height hb:
// max(2 hb, 500) for seismic grade 1, max(1.5 hb, 500) otherwise.
function denseZone(seismicGrade, hb) {
    return seismicGrade == 1 ? Math.max(2 * hb, 500) : Math.max(1.5 * hb, 500);
}

// Stirrups of a span of clear length ln: dense spacing s1 over both dense
// zones (starting 50 from the support face), spacing s2 between them.
function spanStirrups(ln, zone, s1, s2) {
    if (!(ln > 0))
        return 0;
    if (2 * zone >= ln)
        return countWithEnds(ln - 100, s1);
    return 2 * countWithEnds(zone - 50, s1) + countBetween(ln - 2 * zone, s2);
}

// Stirrups of a foundation main beam's clear span ln of height hb: dense zones
// of max(1.5 hb, 500) at each end at spacing s1, the first 50 from the support
// face, spacing s2 between them.
function foundationSpanStirrups(ln, hb, s1, s2) {
    return spanStirrups(ln, Math.max(1.5 * hb, 500), s1, s2);
}

// Stirrups through an end support of width hc at spacing s: on from the span's
// first stirrup (50 from the face) to the far face less the cover c.
function endSupportStirrups(hc, c, s) {
    if (!(s > 0) || !(hc > 0))
        return 0;
    return Math.floor((hc + 50 - c) / s + 1e-9);
}

// Stirrups through a middle support of width hc at spacing s, between the
// first stirrups of the two spans, 50 from each face.
function middleSupportStirrups(hc, s) {
    return countBetween(hc + 100, s);
}
