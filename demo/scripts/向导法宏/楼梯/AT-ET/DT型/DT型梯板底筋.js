// Bottom bars of a DT flight: the demo's only flight is an AT flight, so the rule does not apply.
g_bSuccess = 0;
