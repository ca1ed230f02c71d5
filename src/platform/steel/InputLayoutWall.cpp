// Bar rows of a shear wall (family 3), one row per bar group.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout WallInputLayout()
{
    static const InputField kFields[] = {
        {L"ID", 3},
        {L"GJXX", 15},      // bar text
        {L"GJLB", 3},       // bar kind
        {L"GJGS", 3},       // bar count
        {L"ZZZLX", 3},      // left support type
        {L"ZZZWD", 6},      // left support width, mm
        {L"YZZLX", 3},      // right support type
        {L"YZZWD", 6},      // right support width, mm
        {L"LENGTH", 6},     // wall length, mm
        {L"YSRZCD", 6},
        {L"ZSRZCD", 6},
        {L"BH", 6},         // thickness, mm
        {L"FJQLENGTH", 6},
    };
    return Layout(kFields);
}

} // namespace steellayout
