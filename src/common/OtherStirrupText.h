#pragma once
// What the beam's and the column's other stirrups write alike: the hook class
// of a figure number and the lap symbols of a length expression.
#include "platform/mfc/CString.h"

class CParms;

namespace tavrin {

// "th_wg" of a figure number: its hundreds digit as written (the character
// at index 1), "0" for figure 0 or a number of one digit.
CString FigureHookClass(int figure);
// Adds "th_wg" (type 2), and again as 2 for the figures 1002 and 1004.
void AddFigureHookClass(CParms& parms, int figure);
// Whole names only, in this order: "bhc", "LaE" and "La" (the anchorage
// "MGZ"), "Ll" (the lap "DJ") and "d" take the list's values, so "La" inside
// "LaE" or "d" inside another name is never touched.
void SubstituteLapSymbols(CString& expression, const CParms& parms);

} // namespace tavrin
