// Inner horizontal bars: "GJGS" bars up the storey where it gives them, else one per spacing up the storey height plus one; each through the clear length and into both end supports to their far face (less cover), lapped at every joint of the stock length.
GJSL = GJSL > 0 ? GJSL : Math.ceil(cg / jj) + 1;
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
var run = Ln + zzk + yzk - 2 * bhc;
jtgs = jointCount(run, d_length);
cd = run + jtgs * lap;
expression = "Ln+zzk+yzk-2*bhc";
DJ = jtgs > 0 ? jtgs + "*" + lap : "0";
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
