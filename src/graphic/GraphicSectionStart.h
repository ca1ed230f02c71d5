#pragma once
// The start the coping and the eaves share: vector parameters joined, the
// expression parameters made script-ready, the other bars taken aside.
#include <initializer_list>

#include "platform/mfc/CString.h"

class CXDF_Biz;

namespace tavrin {

struct SectionStart
{
    int section = 0;   // VectorID_Gj as an integer (0 when not a number)
    CString otherBars; // qtgj, "" when absent
};

// Each named expression present has max, min and Ll rewritten and moves last.
SectionStart StartSectionMember(CXDF_Biz& biz, std::initializer_list<const wchar_t*> expressions);

} // namespace tavrin
