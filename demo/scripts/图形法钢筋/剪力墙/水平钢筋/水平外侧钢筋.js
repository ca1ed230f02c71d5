// Outer horizontal bars: as many as the inner ones, bent 15d round each end of the wall, lapped at every joint of the stock length.
GJSL = GJSL > 0 ? GJSL : Math.ceil(cg / jj) + 1;
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
var run = Ln + zzk + yzk - 2 * bhc + 2 * 15 * d;
jtgs = jointCount(run, d_length);
cd = run + jtgs * lap;
expression = "Ln+zzk+yzk-2*bhc+2*15*d";
DJ = jtgs > 0 ? jtgs + "*" + lap : "0";
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
