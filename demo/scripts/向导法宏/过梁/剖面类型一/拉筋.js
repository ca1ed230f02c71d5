// Ties of a section-type-one lintel hold middle bars; the demo's lintels have none, so no tie applies.
g_bSuccess = 0;
