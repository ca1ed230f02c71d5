#pragma once
// What a rule script hands back is an input of the row made of it, and a
// project's scripts are data anyone may edit: a run's answer is judged as a
// value of the component is, where it enters the engine, before anything is
// made of it. A count, length, weight, diameter, joint count or figure number
// that is no finite number (NaN, a text, undefined), is negative, or lies
// beyond what its result-row column holds would be dropped as "no bars",
// stored at the column's end or left out of the bill, and pass for success.
#include "platform/mfc/CString.h"

class CParms;
class CMacroImplement;

namespace tavrin {

// What is wrong with the answer of the run engine has just finished, its
// outputs out: "cd = NaN: not a number", "GJSL = -2: below 0", "gjth =
// 1000000000000000: out of range", "DJ = 56*x: not a number", "cd = 1120,
// while expression = 585+4800+585+150 gives 6120: the row contradicts
// itself"; empty when nothing is, and for an answer that makes no row (a
// wizard candidate that declines, g_bSuccess 0). Judged, each where out has it:
//  - every output that fills a number column of the result rows: a finite
//    number, not below 0, within what the column holds (an int, whole, for an
//    integer column; the magnitude the bill counts for a real one); 0 keeps
//    its meaning, no bars. Below 0 is as a figure is kept, to 3 decimals
//    (numbertext::BelowZero): a number below 0 that is 0 so (the -2.8e-17
//    of "0.3-0.1-0.2") is written 0 in out, which the checks after it and
//    the row read; so is a lap DJ that is such a number;
//  - g_bSuccess: 0 or 1;
//  - the lap DJ: plain arithmetic (qvcommon::IsArithmeticFormula) that the
//    run's values work out to such a number;
//  - the formulas expression and gsms: formulas in figures or in words
//    (qvcommon::IsFormulaInWords); one of figures alone gives the row's
//    length cd to the whole millimetre the bill counts it by;
//  - each parameter of the figure gjth, worked out with the run's values: a
//    finite number within the int it is held in (one below 1 is a figure the
//    row cannot draw, marked as an error row where the row is written).
//  - the row as a whole: its grade, diameter and weight with the project's
//    unit weights (tavrin::RowWeightFault).
// beyond, where the fault is a number beyond the bound of a real column (one the
// bill counts: a diameter, count, length or weight), receives the
// row it would have made as a calculation names such a row ("row "底筋", CD =
// 2316367902"): the component's own values may be that large
// (CCalcReport::NoteAnswerBeyondRange).
CString AnswerFault(CParms& out, CMacroImplement& engine, CString* beyond = nullptr);

// What is wrong with a value one script of a run hands on to the next of its
// list (HandedOn.h), as "GJSL = null: not a number": an output of a row is
// judged as AnswerFault judges it, field by field; a value of the rule's own
// only when it is none (null, undefined, NaN, Infinity). "" when nothing is.
CString HandedOnFault(const CString& name, const CString& value, CMacroImplement& engine);

} // namespace tavrin
