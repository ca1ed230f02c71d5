// Lintel stirrup count: at spacing S over the clear opening, the first and the last 50 from its faces.
GJSL = countWithEnds(Ln - 2 * 50, S);
countExpression = "ceil((" + Ln + "-2*50)/" + S + ")+1";
