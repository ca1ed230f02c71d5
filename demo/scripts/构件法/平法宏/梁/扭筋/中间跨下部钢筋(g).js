// 扭筋 of a middle span: torsion bars run the clear span and are anchored in
// both supports like bottom bars: straight max(laE, 0.5 hc + 5 d) (MGZ = laE).
var hcz = A1 + A2, hcy = A3 + A4;
var mz = Math.max(MGZ, 0.5 * hcz + 5 * d), my = Math.max(MGZ, 0.5 * hcy + 5 * d);
var bars = Ln + mz + my;
jtgs = jointCount(bars, d_length);
var lap = roundTo(eval(DJ), 3); // a lap is kept to the 3 decimals of a figure
cd = bars + jtgs * lap;
DJ = jtgs + "*" + lap;
L = cd;
gjth = 1;
GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);
expression = "Ln+max(MGZ,0.5*hc+5*d)*2";
