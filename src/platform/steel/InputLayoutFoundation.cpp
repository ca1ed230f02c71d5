// Input rows of foundations (family 5). Irregular rafts give one row per bar
// group; every field is text, so a field the host left empty stays "".
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout FoundationInputLayout()
{
    static const InputField kFields[] = {
        {L"gjxx", 15},    {L"gjlb", 15},    {L"fbfw", 15},  {L"zzlx", 15}, {L"yzlx", 15},
        {L"zzk1", 15},    {L"zzk2", 15},    {L"bzjc", 15},  {L"bh", 15},   {L"bh2", 15},
        {L"gs", 15},      {L"index", 15},   {L"wzsm", 15},
        {L"dbgzbh", 15},  // left end construction code ("" reads end type 3)
        {L"dbgzbh2", 15}, // right end construction code
        {L"srcd1", 15},   {L"srcd2", 15},   // outward extensions, mm
        {L"gc1", 15},     {L"gc2", 15},     // level differences, mm
        {L"pd1", 15},     {L"pd2", 15},     // slopes
        {L"xlbh1", 15},   {L"xlbh2", 15},   // neighbouring thicknesses, mm
    };
    return Layout(kFields);
}

} // namespace steellayout
