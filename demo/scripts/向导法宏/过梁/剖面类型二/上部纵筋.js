// Top bars of a section-type-two lintel (flanged): the demo's lintels are of section type one, so none applies.
g_bSuccess = 0;
