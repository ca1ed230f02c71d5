// 构件法\平法宏\梁\框架梁\箍筋\根数\非悬挑端根数.js: stirrups of a frame-beam
// span between supports: a dense zone of max(1.5 Hb, 500) at each end with the
// first stirrup 50 from the support face, the rest of the clear span at the
// non-dense spacing.
var dense = Math.max(1.5 * Hb, 500);
var denseCount = Math.ceil((dense - 50) / jmjj) + 1;
var middleCount = Math.max(Math.ceil((Ln - 2 * dense) / fjmjj) - 1, 0);
GJSL = 2 * denseCount + middleCount;
countExpression = "2*(ceil((" + dense + "-50)/" + jmjj + ")+1)+ceil((Ln-2*" + dense + ")/" + fjmjj + ")-1";
