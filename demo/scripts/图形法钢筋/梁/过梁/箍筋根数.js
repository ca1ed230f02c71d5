// Lintel stirrup count over the clear opening Ln, the first and the last 50 from its faces: at spacing S, or with a
// looser second spacing fjmjj at S within max(1.5h, 500) of each face (as a beam's dense zones) and fjmjj between.
var run = Ln - 2 * 50;
var band = Math.max(1.5 * h, 500) - 50;
if (!(fjmjj > S) || 2 * band >= run) {
    GJSL = countWithEnds(run, S);
    countExpression = "ceil((" + Ln + "-2*50)/" + S + ")+1";
} else {
    GJSL = 2 * countWithEnds(band, S) + countBetween(run - 2 * band, fjmjj);
    countExpression = "2*(ceil(" + band + "/" + S + ")+1)+ceil((" + run + "-2*" + band + ")/" + fjmjj + ")-1";
}
