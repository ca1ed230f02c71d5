#pragma once
// A row's weight is its count times its length times the unit weight of its
// bar, which the project's unit weights give by grade and diameter. A row
// whose grade or diameter they do not hold is a bar no one can weigh, and one
// whose weight is not what its figures give puts steel in the bill that no
// bar has (or leaves out steel that one has): each passes for success unless
// the run that answers it is failed.
#include "platform/mfc/CString.h"

class CParms;

namespace tavrin {

// The outputs of a run that a result row's grade, diameter, count, length and
// weight are written from, in every method.
struct RowFigureOutputs
{
    const wchar_t* grade;
    const wchar_t* diameter;
    const wchar_t* count;
    const wchar_t* length;
    const wchar_t* weight;
};
extern const RowFigureOutputs kRowFigures;

// What keeps the row the answer out makes from agreeing with itself and with
// the project's unit weights (CAccessSpecificGravityTable), said as the
// answer's faults are ("JB = Q: ...", "GJ_weight = 999999999: the row's 2
// bars of C22, 24084 mm, weigh 143.54 kg"); empty when nothing does. Its
// grade must be one they hold, its diameter one they hold for that grade, and
// its weight count x length / 1000 x unit weight to the decimals the weight
// is written with (half a unit of its last decimal either way). Judged only
// on an answer that makes a row (one that has a weight output) whose count,
// length and weight are numbers: one the calculation marks as an error row
// for a count, diameter, length or weight not above 0 is saved as marked.
CString RowWeightFault(const CParms& out);

} // namespace tavrin
