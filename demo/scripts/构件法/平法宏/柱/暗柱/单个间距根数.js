// 单个间距根数: ties of a concealed column at one spacing jj over the storey's
// clear height Hn, the first and last 50 from the floor and the top; spgs
// ties side by side at each level.
GJSL = spgs * countWithEnds(Hn - 100, jj);
countExpression = spgs + "*(ceil((Hn-100)/" + jj + ")+1)";
