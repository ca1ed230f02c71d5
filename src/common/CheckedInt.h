#pragma once
// A length, level or count worked out from a component's values in a wider
// type, narrowed to the int the calculation holds it in. Every value may lie
// at the end of the int range, so their sums and products may leave it; held
// at the end of the range such a value would make rows that look right. The
// component is refused instead (CCalcReport::SetRefusal; the calculation entry
// keeps none of its rows), and the value is held to the range only so that the
// calculation can run to its end.
#include "platform/mfc/CString.h"

namespace tavrin {

// The words of such a refusal, before the value that is out of range.
extern const wchar_t kWorkedOutOfRange[];
// Refuses the component for a value worked out of range (what: the value, or
// where it is), unless something refused it already: the first such value
// says why, the others follow from it.
void RefuseOutOfRange(const CString& what);

int CheckedInt(long long value);
// The sum of two ints (sizes, counts), worked out in 64 bits.
inline int CheckedSum(long long a, long long b) { return CheckedInt(a + b); }
// A real's integer part; NaN reads 0.
int CheckedInt(double value);

} // namespace tavrin
