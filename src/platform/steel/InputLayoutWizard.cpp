// Input rows of the components the wizard calculates: one drawing parameter
// per row, whatever the family digit.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout WizardInputLayout()
{
    static const InputField kFields[] = {
        {L"parmName", 15},  // parameter name
        {L"ParmValue", 15}, // its value, as text
        {L"DataType", 3},   // 1 text, 2 number
    };
    return Layout(kFields);
}

} // namespace steellayout
