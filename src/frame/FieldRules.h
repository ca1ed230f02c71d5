#pragma once
// What the fields of each family hold (sizes, selector codes, bar texts,
// formulas, data tables): the rows CFieldCheck walks.
#include <cstddef>
#include "frame/CFieldCheck.h"

namespace fieldrules {

// The table's rows, in no particular order (CFieldCheck::Find picks the
// narrowest range among the rows of a field).
const CFieldCheck::Rule* Rows(size_t& count);

} // namespace fieldrules
