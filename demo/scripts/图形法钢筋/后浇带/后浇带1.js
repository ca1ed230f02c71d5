// Post-cast strip bar: as long and as many as the length and count formulas of the strip's crossing give.
L = Length; // the bar's own length, as its figure (a straight bar) reads it
GJSL = gjgs;
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
expression = expression_HJD; // the formula with the strip's figures in place
gsms = gsms_HJD;             // the formula in words
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = GJSL > 0 && cd > 0 ? 1 : 0;
