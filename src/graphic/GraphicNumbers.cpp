#include "graphic/GraphicNumbers.h"

#include <climits>
#include <cmath>

double AbsValue(const double& value)
{
    return value < 0 ? -value : (value > 0 ? value : 0.0);
}

int NearestInt(const double& value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    int whole = static_cast<int>(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}
