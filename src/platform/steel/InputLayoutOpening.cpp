// Input rows of opening reinforcement (family 8): no standard fields of their own.
// Every code of the family is a wizard code, whose rows take the wizard's
// drawing-parameter fields (InputLayoutWizard.cpp).
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout OpeningInputLayout()
{
    return {};
}

} // namespace steellayout
