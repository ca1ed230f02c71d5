// 附加箍筋根数: additional stirrups beside a secondary beam are as many as
// written (half on each side); the length script that follows shapes them.
GJSL = GJSL * 1;
countExpression = "" + GJSL;
