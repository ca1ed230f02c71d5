// The longitudinal bottom bars of a slab resting on masonry walls: not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
