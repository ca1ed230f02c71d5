// Outer horizontal bars: as the inner ones, bent 15d round each end of the wall.
cd = Ln + zzk + yzk - 2 * bhc + 2 * 15 * d;
expression = "" + cd;
jtgs = jointCount(cd, d_length);
GJ_weight = GJSL * cd / 1000 * GJBZ;
