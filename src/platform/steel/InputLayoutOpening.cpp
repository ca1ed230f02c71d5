// Input rows of opening reinforcement (family 8): no standard fields yet; the family's
// analyses add the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout OpeningInputLayout()
{
    return {};
}

} // namespace steellayout
