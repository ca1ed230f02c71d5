// Chairs of a slab on masonry walls, support bars from the inner edge: not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
