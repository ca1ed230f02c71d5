// Coping main bars: along the segment, less the cover at each end.
L = Ln - 2 * bhc;
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
expression = Ln + "-2*" + bhc;
gsms = "压顶长-2*保护层";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
