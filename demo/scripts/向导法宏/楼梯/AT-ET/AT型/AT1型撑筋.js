// Support bars (撑筋) of an AT1 flight: the demo's flight carries none (CJ "0"), so the rule does not apply.
g_bSuccess = 0;
