// Transverse distribution bars of an irregular slab on columns: not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
