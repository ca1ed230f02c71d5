// Input rows of slabs (family 4): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout SlabInputLayout()
{
    return {};
}

} // namespace steellayout
