// Outer horizontal bars at a left end column (一型端柱): into the column to its far face less the cover, bent 15d along it.
zmg = zzk - bhc; zwg = 15 * d;
