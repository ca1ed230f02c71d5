// Transverse distribution bars with the support bars measured from the outer edge: not a case of the demo's slabs, so the rule does not apply.
g_bSuccess = 0;
