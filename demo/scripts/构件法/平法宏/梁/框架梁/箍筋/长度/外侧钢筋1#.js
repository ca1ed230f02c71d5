// 构件法\平法宏\梁\框架梁\箍筋\长度\外侧钢筋1#.js: the outer closed stirrup:
// its perimeter inside the cover on every side plus two 135° hooks of
// max(10 d, 75) + 1.9 d.
var hook = Math.max(10 * d, 75) + 1.9 * d;
cd = roundTo(2 * (Bb - 2 * bhc) + 2 * (Hb - 2 * bhc) + 2 * hook, 0);
L = cd;
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "2*(Bb-2*bhc)+2*(Hb-2*bhc)+2*(max(10*d,75)+1.9*d)";
