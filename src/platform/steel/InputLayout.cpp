#include "platform/steel/InputLayout.h"
#include "platform/steel/CalcFamilies.h"

namespace steellayout {

InputLayout StandardInputLayout(int family)
{
    static InputLayout (*const kFamilies[])() = {
        BeamInputLayout, ColumnInputLayout, WallInputLayout, SlabInputLayout, FoundationInputLayout,
        StairInputLayout, AncillaryInputLayout, OpeningInputLayout, LineInputLayout,
    };
    if (family < 1 || family > 9)
        return {};
    return kFamilies[family - 1]();
}

InputLayout InputLayoutOf(int comType)
{
    return calcfamilies::IsWizardCode(comType) ? WizardInputLayout() : StandardInputLayout(comType / 100);
}

} // namespace steellayout
