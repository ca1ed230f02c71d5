// 尾跨根数: stirrups of a foundation main beam's last span: the span as a frame beam's (dense zones of
// max(1.5 Hb, 500) at jmjj, the first 50 from the face, fjmjj between), plus the end support at its right
// crossed at jmjj; the support at its left belongs to the span before (gjgs.js).
GJSL = foundationSpanStirrups(Ln, Hb, jmjj, fjmjj) + endSupportStirrups(A3 + A4, bhc, jmjj);
countExpression = "span+floor((hc+50-bhc)/" + jmjj + ")";
