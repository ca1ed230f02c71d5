#pragma once
// The drawn line members with end bends (external-wall joint, linear
// component): one body, the longitudinal-bar script their only difference.
class CXDF_Biz;

namespace tavrin {

// The other bars taken aside, X_wzcd1 and X_wzcd2 from the bend list
// "a$left;b$right", one longitudinal item per "+" part of qbzj, then the
// other bars; the answer of the longitudinal run.
int CalcLineMember(CXDF_Biz& biz, const wchar_t* script);

} // namespace tavrin
