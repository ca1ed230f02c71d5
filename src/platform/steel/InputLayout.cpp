#include "platform/steel/InputLayout.h"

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

} // namespace steellayout
