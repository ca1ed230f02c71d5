#include "graphic/GraphicNumbers.h"

#include <cmath>

#include "common/CheckedInt.h"

double AbsValue(const double& value)
{
    return value < 0 ? -value : (value > 0 ? value : 0.0);
}

long long NearestWhole(const double& value)
{
    if (std::isnan(value)) return 0;
    if (!(std::fabs(value) < 9.0e18)) {
        tavrin::CheckedInt(value);
        return 0;
    }
    const long long whole = static_cast<long long>(value);
    return value - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

int NearestInt(const double& value)
{
    return tavrin::CheckedInt(NearestWhole(value));
}
