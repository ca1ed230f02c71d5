#pragma once
// A number worked out in a wider type, held to the int range: an absurd input
// saturates instead of wrapping into a plausible value.
#include <climits>
#include <cmath>

namespace tavrin {

inline int SaturatedInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// A real's integer part; NaN reads 0.
inline int SaturatedInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace tavrin
