// Longitudinal distribution bars of a slab on masonry walls (outer edge): not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
