// Input rows of slabs (family 4). Irregular slabs give one row per bar group;
// every field is text, so a field the host left empty stays "" for the rules.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout SlabInputLayout()
{
    static const InputField kFields[] = {
        {L"gjxx", 15},  // bar text
        {L"gjlb", 15},  // bar category code
        {L"fbfw", 15},  // distribution range, mm
        {L"zzlx", 15},  // left support type
        {L"yzlx", 15},  // right support type
        {L"zzk1", 15},  // left (upper) support width, mm
        {L"zzk2", 15},  // right (lower) support width, mm
        {L"bzjc", 15},  // net length, mm, or "根据计算设置"
        {L"bh", 15},    // thickness, mm
        {L"bh2", 15},   // second thickness, mm
        {L"gs", 15},    // number of such bar groups
        {L"index", 15}, // graphic method: the entity's index
        {L"wzsm", 15},  // position text put before the row name
    };
    return Layout(kFields);
}

} // namespace steellayout
