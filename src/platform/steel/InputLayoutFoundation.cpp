// Input rows of foundations (family 5): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout FoundationInputLayout()
{
    return {};
}

} // namespace steellayout
