// Transverse distribution bars of an irregular slab (outer edge): not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
