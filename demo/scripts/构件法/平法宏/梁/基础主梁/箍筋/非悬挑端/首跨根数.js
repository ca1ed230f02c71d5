// 首跨根数: stirrups of a foundation main beam's first span: the span as a frame beam's (dense zones of
// max(1.5 Hb, 500) at jmjj, the first 50 from the face, fjmjj between), plus the end support at its left
// and the support at its right crossed at jmjj (gjgs.js).
GJSL = foundationSpanStirrups(Ln, Hb, jmjj, fjmjj) + endSupportStirrups(A1 + A2, bhc, jmjj)
     + middleSupportStirrups(A3 + A4, jmjj);
countExpression = "span+floor((hc+50-bhc)/" + jmjj + ")+ceil((hc+100)/" + jmjj + ")-1";
