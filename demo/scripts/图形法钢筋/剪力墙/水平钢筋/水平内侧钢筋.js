// Inner horizontal bars: "GJGS" bars up the storey, each through the clear length and into both end supports to their far face (less cover).
cd = Ln + zzk + yzk - 2 * bhc;
expression = "" + cd;
jtgs = jointCount(cd, d_length);
GJ_weight = GJSL * cd / 1000 * GJBZ;
