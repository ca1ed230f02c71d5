#pragma once
// What the fields of each family hold (sizes, selector codes, bar texts,
// formulas, data tables): the rows CFieldCheck walks.
#include <cstddef>
#include "frame/CFieldCheck.h"

namespace fieldrules {

// The table's rows, in no particular order (CFieldCheck::Find picks the
// narrowest range among the rows of a field).
const CFieldCheck::Rule* Rows(size_t& count);

// Whether a type, in a method, calculates from input rows and gives a
// component without any no meaning: such a component is refused, never
// passed as calculated with no rows.
bool NeedsRows(int comType, CFieldCheck::Method method);

// Whether a pattern of the table takes whole numbers only (the codes a
// reader compares with numbers): such a value is a number to the scripts.
bool IsWholeNumberPattern(const wchar_t* pattern);

// Whether a pattern of the table takes an arithmetic formula (an anchorage
// setting, a beam's extension length): such a value is a formula that the
// calculation, or a rule script, works out.
bool IsArithmeticPattern(const wchar_t* pattern);

// Whether a pattern of the table takes numbers joined by "|" (hook factors,
// which the calculation puts into the hook formulas it hands on).
bool IsNumberListPattern(const wchar_t* pattern);

} // namespace fieldrules
