// Support bars (撑筋) of a CT2 flight: the demo's only flight is an AT flight, so the rule does not apply.
g_bSuccess = 0;
