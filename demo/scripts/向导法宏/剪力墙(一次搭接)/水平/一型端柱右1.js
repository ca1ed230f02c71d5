// Outer horizontal bars at a right end column (一型端柱): into the column to its far face less the cover, bent 15d along it.
ymg = yzk - bhc; ywg = 15 * d;
