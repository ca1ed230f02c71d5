// 平法宏\xs.js: weights and rounding (系数).

// Theoretical weight of a bar, kg/m: 0.00617 d², to three decimals, as the
// project's specific-gravity table holds it.
function unitWeight(dd) {
    return Math.round(0.00617 * dd * dd * 1000) / 1000;
}

// Total weight in kg of n bars of length len (mm) and diameter dd.
function barWeight(n, len, dd) {
    return roundTo(n * len / 1000 * unitWeight(dd), 3);
}

// x rounded half away from zero to digits decimals.
function roundTo(x, digits) {
    var f = Math.pow(10, digits);
    var v = Math.round(Math.abs(x) * f + 1e-9) / f;
    return x < 0 ? -v : v;
}

// The smallest integer not below x, ignoring noise in the last bits
// (1200 / 200 may come out as 6.000000000000001).
function ceilCount(x) {
    return Math.ceil(x - 1e-9);
}

// The larger and the smaller of any number of values: the column settings
// write their non-connection lengths as max(Hn/6,Hc,500).
function max() {
    return Math.max.apply(null, arguments);
}
function min() {
    return Math.min.apply(null, arguments);
}
