// Strengthening bars of the wall table: the count and the length its row gives (the figure's formula with its parameters), lapped at every joint of the stock length.
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
var run = cd;
jtgs = jointCount(run, d_length);
cd = run + jtgs * lap;
DJ = jtgs > 0 ? jtgs + "*" + lap : "0";
L = cd;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
