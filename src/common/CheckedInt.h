#pragma once
// A length, level or count worked out from a component's values in a wider
// type, narrowed to the int the calculation holds it in. Every value may lie
// at the end of the int range, so their sums and products may leave it; held
// at the end of the range such a value would make rows that look right. The
// component is refused instead (CCalcReport::SetRefusal; the calculation entry
// keeps none of its rows), and the value is held to the range only so that the
// calculation can run to its end.
namespace tavrin {

int CheckedInt(long long value);
// The sum of two ints (sizes, counts), worked out in 64 bits.
inline int CheckedSum(long long a, long long b) { return CheckedInt(a + b); }
// A real's integer part; NaN reads 0.
int CheckedInt(double value);

} // namespace tavrin
