// Column-cap bar row: the length and count formulas the cap's row carries, evaluated as the component gives them.
L = Length;
GJSL = gjgs;
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
expression = expression_ZM; // the formula with the cap's figures in place
gsms = gsms_ZM;             // the formula in words
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = GJSL > 0 && cd > 0 ? 1 : 0;
