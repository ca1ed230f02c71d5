// Longitudinal distribution bars of a slab resting on columns: not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
