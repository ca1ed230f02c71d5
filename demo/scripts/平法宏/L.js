// 平法宏\L.js: lengths shared by every rule script.
// Lengths are millimetres; the stock bar length d_length is metres.
// Only function declarations here: this text runs ahead of every rule script.

// Extension of a 180° hook, 6.25 d, for the bar of the run (global d).
function get_L() {
    return 6.25 * d;
}

// Length a bar runs into an end support of width hc (cover c) to be anchored
// for la: straight when the support is deep enough (at least la and
// 0.5 hc + 5 dd), else to the far face and bent up 15 dd.
function mgLength(la, hc, c, dd) {
    if (hc - c >= la)
        return Math.max(la, 0.5 * hc + 5 * dd);
    return hc - c + 15 * dd;
}

// Joints of a run of length len cut from stock bars of dLength metres.
function jointCount(len, dLength) {
    if (!(dLength > 0) || !(len > 0))
        return 0;
    return Math.max(0, Math.ceil(len / (dLength * 1000)) - 1);
}

// Laps of a run: joints times the lap length of one joint.
function lapLength(len, dLength, lap) {
    return jointCount(len, dLength) * lap;
}

// Outputs of a longitudinal bar of length bars before its laps: the joints
// from the stock length (jtgs), one lap of the bar's lap formula DJ per joint
// added to cd, DJ as "joints*lap", and the weight of the row.
function setLappedBar(bars) {
    jtgs = jointCount(bars, d_length);
    var lap = roundTo(eval(DJ), 3);
    cd = bars + jtgs * lap;
    DJ = jtgs + "*" + lap;
    GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
}
