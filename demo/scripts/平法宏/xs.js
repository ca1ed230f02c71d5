// 平法宏\xs.js: weights and rounding (系数).

// Nominal mass of a bar, kg/m, by diameter: the bar standards' figures, as
// the project's specific-gravity table holds them; 0.00617 d² to three
// decimals for a diameter the standards do not list.
function unitWeight(dd) {
    var kg = {6: 0.222, 8: 0.395, 10: 0.617, 12: 0.888, 14: 1.21, 16: 1.58, 18: 2.00, 20: 2.47,
              22: 2.98, 25: 3.85, 28: 4.83, 32: 6.31, 36: 7.99, 40: 9.87}[dd];
    return kg !== undefined ? kg : Math.round(0.00617 * dd * dd * 1000) / 1000;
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

// The net length an irregular slab hands its rules, xs3(value): the demo
// reads it as the length in millimetres as written (0 for "根据计算设置").
function xs3(v) {
    return Number(v);
}
