// Input rows of line members (family 9): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout LineInputLayout()
{
    return {};
}

} // namespace steellayout
