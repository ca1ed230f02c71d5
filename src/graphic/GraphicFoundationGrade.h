#pragma once
// The concrete grade of a drawn foundation member, as the anchorage lookup and
// the scripts read it.
class CParms;

namespace tavrin {

// TQD = JCTQD's value (empty when missing) joins the component's parameters,
// which the anchorage lookup reads; the grade and lap-length settings among
// the working parameters become texts.
void AddFoundationGrade(CParms* comParms, CParms& work);

} // namespace tavrin
