// 非悬挑端单个间距根数: stirrups at one spacing jj over the clear span, the first
// and last 50 from the support faces.
GJSL = countWithEnds(Ln - 2 * 50, jj);
countExpression = "ceil((Ln-100)/" + jj + ")+1";
