// Lintel top and side bars: straight over the clear opening and on into both bearings, less the cover at each end.
L = Ln + zzk + yzk - 2 * bhc;
cd = L;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
gjth = 1;
expression = Ln + "+" + zzk + "+" + yzk + "-2*" + bhc;
gsms = "洞口净宽+左支座宽+右支座宽-2*保护层";
DJ = 0; // no lap: the bar is shorter than a stock length
g_bSuccess = 1;
