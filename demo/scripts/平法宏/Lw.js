// 平法宏\Lw.js: hook extensions (弯钩), by bend angle.

// Extension of a hook of the given angle (90, 135 or 180 degrees) on a bar of
// diameter dd; 0 for any other angle.
function hookLength(angle, dd) {
    if (angle == 180)
        return 6.25 * dd;
    if (angle == 135)
        return 4.9 * dd;
    if (angle == 90)
        return 12 * dd;
    return 0;
}

// Extension of one 135° stirrup or tie hook: seismic members (grade 1 to 4)
// max(10 d, 75) + 1.9 d, other members 5 d + 1.9 d.
function stirrupHook(seismicGrade, dd) {
    if (seismicGrade >= 1 && seismicGrade <= 4)
        return Math.max(10 * dd, 75) + 1.9 * dd;
    return 5 * dd + 1.9 * dd;
}
