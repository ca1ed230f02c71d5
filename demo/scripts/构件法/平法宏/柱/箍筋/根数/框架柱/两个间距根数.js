// 两个间距根数: a storey's stirrups over its clear height Hn: dense spacing jmjj
// over the lower dense zone (xlxcd) and the upper one (slccd, max(Hn/6, Hc, 500)),
// the first and last 50 from the floor and the beam soffit, spacing fjmjj between.
var lower = eval(xlxcd), upper = eval(slccd);
if (lower + upper >= Hn)
    GJSL = countWithEnds(Hn - 100, jmjj);
else
    GJSL = countWithEnds(lower - 50, jmjj) + countWithEnds(upper - 50, jmjj) + countBetween(Hn - lower - upper, fjmjj);
countExpression = "ceil((xlxcd-50)/" + jmjj + ")+1+ceil((slccd-50)/" + jmjj + ")+1+ceil((Hn-xlxcd-slccd)/" + fjmjj + ")-1";
