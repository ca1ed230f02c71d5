// Inner horizontal bars at a right end column (一型端柱): straight max(la, hc/2 + 5d) where the column is deep enough for la, else to its far face bent 15d.
ywg = yzk - bhc >= MGZ ? 0 : 15 * d;
ymg = ywg > 0 ? yzk - bhc : Math.max(MGZ, 0.5 * yzk + 5 * d);
