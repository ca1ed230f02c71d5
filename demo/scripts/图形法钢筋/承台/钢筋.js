// Pile cap bar drawn row by row: the drawn net length less the cover at each end with 10d bent up at each end, as many bars as the row gives.
L = Ln - 2 * bhc; H = 10 * d;
GJSL = gjsl;
cd = L + 2 * H;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 64; // two 90° bends of H each
expression = L + "+2*" + H;
gsms = "净长-2*保护层+2*10d";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
