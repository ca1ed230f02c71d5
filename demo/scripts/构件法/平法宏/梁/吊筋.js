// 构件法\平法宏\梁\吊筋.js: hanger bars (吊筋) under a secondary beam of width
// clk: 20 d level at the top on each side, two slopes over the beam height less
// both covers (45° up to Hb 800, 60° above), and at the bottom the secondary
// beam's width plus 50 on each side.
var angle = Hb > 800 ? 60 : 45;
var slope = (Hb - 2 * bhc) / Math.sin(angle * Math.PI / 180);
cd = roundTo(2 * 20 * d + 2 * slope + clk + 2 * 50, 0);
L = cd;
gjth = 1;
GJ_weight = barWeight(GJSL, cd, d);
expression = "2*20*d+2*(Hb-2*bhc)/sin(" + angle + ")+clk+2*50";
