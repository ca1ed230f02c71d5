// 单个间距根数: stirrups at one spacing jj. A storey's run over its clear height
// Hn, the first and last 50 from the floor and the beam soffit; a joint-core row
// (节点域箍筋) over the joint height jdg, the storey's stirrups at its ends.
if (GJLB.indexOf("节点域箍筋") >= 0) {
    GJSL = countBetween(jdg, jj) + 1;
    countExpression = "ceil(jdg/" + jj + ")";
} else {
    GJSL = countWithEnds(Hn - 100, jj);
    countExpression = "ceil((Hn-100)/" + jj + ")+1";
}
