// Inner horizontal bars at a left end column (一型端柱): straight max(la, hc/2 + 5d) where the column is deep enough for la, else to its far face bent 15d.
zwg = zzk - bhc >= MGZ ? 0 : 15 * d;
zmg = zwg > 0 ? zzk - bhc : Math.max(MGZ, 0.5 * zzk + 5 * d);
