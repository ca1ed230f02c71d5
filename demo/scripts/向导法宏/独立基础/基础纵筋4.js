// Bottom bars along B of a stepped footing with a column off its centre: not a case of the demo's footing, so the rule does not apply.
g_bSuccess = 0;
