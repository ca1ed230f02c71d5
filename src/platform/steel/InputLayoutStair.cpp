// Input rows of stairs (family 6): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout StairInputLayout()
{
    return {};
}

} // namespace steellayout
