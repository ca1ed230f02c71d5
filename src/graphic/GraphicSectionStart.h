#pragma once
// The start the coping and the eaves share: vector parameters joined, the
// expression parameters made script-ready, the other bars taken aside.
#include <initializer_list>

#include "platform/mfc/CString.h"

class CParms;
class CXDF_Biz;

namespace tavrin {

struct SectionStart
{
    int section = 0;   // VectorID_Gj as an integer (0 when not a number)
    CString otherBars; // qtgj, "" when absent
};

// An expression parameter made script-ready when present: max, min and Ll
// rewritten (with lapToMGZ the lap lengths LaE and La too, before Ll), then
// moved to the end of the list.
void RewriteScriptExpression(CParms& parms, const wchar_t* name, bool lapToMGZ = false);

// Each named expression present rewritten as above.
SectionStart StartSectionMember(CXDF_Biz& biz, std::initializer_list<const wchar_t*> expressions);

} // namespace tavrin
