// Floor rows of a column (family 2), one row per floor. The column's analyses add
// the fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout ColumnInputLayout()
{
    static const InputField kFields[] = {
        {L"xh", 3},         // row number
        {L"cc", 3},         // floor
        {L"floorId", 3},    // floor id of the lap-form table
        {L"jmcc", 15},      // section "b*h"
        {L"qbzj", 15},      // all longitudinal bars
        {L"jj", 15},        // corner bars
        {L"kj", 15},        // stirrups
        {L"kjzh", 15},      // stirrup legs "m*n"
        {L"jdygj", 15},     // stirrups in the joint
        {L"tqd", 15},       // concrete grade
        {L"bhc", 15},       // cover, mm
        {L"jdg", 15},       // joint height, mm
        {L"dibg", 15},      // bottom elevation, m
        {L"dbg", 15},       // top elevation, m
        {L"cg", 15},        // storey height, mm
        {L"kjzhlx", 15},    // stirrup leg types "m*n"
        {L"cjgj", 15},      // dowel stirrups
        {L"bbzbj", 15},     // middle bars of the b side
        {L"hbzbj", 15},     // middle bars of the h side
        {L"JMLX", 15},      // concealed-column section code
        {L"VectorParms", 15}, // concealed-column section parameters (data-set XML)
        {L"bFillGjxx", 15}, // "1": the stirrups are the drawn pattern's pieces
        {L"qtgj", 15},      // other stirrups of the floor (data-set XML)
    };
    return Layout(kFields);
}

} // namespace steellayout
