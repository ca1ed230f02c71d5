// Additional bars 2 of a section-type-one lintel (over a column or a wide opening): none in the demo's lintels.
g_bSuccess = 0;
