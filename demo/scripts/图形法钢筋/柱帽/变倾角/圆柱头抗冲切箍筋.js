// Punching-shear hoops round the column head: at spacing S across its diameter ZTD, the first and the last 50 from its edges.
GJSL = countWithEnds(ZTD - 2 * 50, S);
countExpression = "ceil((" + ZTD + "-2*50)/" + S + ")+1";
