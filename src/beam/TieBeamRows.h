#pragma once
// Tie-beam scripts are written for the first row of bars; the second and third
// rows take the same path with their row's name.
#include "platform/mfc/CString.h"

namespace beam {

// The path for row 1 to 3; "" for any other row.
inline CString TieRowPath(const wchar_t* firstRowPath, int row)
{
    static const wchar_t* const kRows[] = {L"第一排", L"第二排", L"第三排"};
    if (row < 1 || row > 3) return CString();
    CString path = firstRowPath;
    if (row > 1) path.Replace(kRows[0], kRows[row - 1]);
    return path;
}

} // namespace beam
