// Input rows of ancillary members (family 7): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout AncillaryInputLayout()
{
    return {};
}

} // namespace steellayout
