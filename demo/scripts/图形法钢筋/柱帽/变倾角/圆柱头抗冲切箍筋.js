// Punching-shear hoops across the column head's diameter b, the first and the last 50 from its edges: at the dense
// spacing jmjj near each edge (the first jmgs hoops, or half the cap's thickness h without a count), the looser
// spacing fjmjj between them; a set of one spacing (either, as the second of "+" sets) all across; the count jmgs
// alone where the text gives no spacing ("10A8").
var run = b - 100;
var band = jmgs > 0 ? (jmgs - 1) * jmjj : h / 2;
if (!(jmjj > 0) && !(fjmjj > 0)) {
    GJSL = jmgs;
    countExpression = "" + jmgs;
} else if (!(jmjj > 0) || !(fjmjj > 0) || fjmjj == jmjj || 2 * band >= run) {
    var s = jmjj > 0 ? jmjj : fjmjj;
    GJSL = countWithEnds(run, s);
    countExpression = "ceil((" + b + "-2*50)/" + s + ")+1";
} else {
    GJSL = 2 * countWithEnds(band, jmjj) + countBetween(run - 2 * band, fjmjj);
    countExpression = "2*(ceil(" + band + "/" + jmjj + ")+1)+ceil((" + b + "-2*50-2*" + band + ")/" + fjmjj + ")-1";
}
