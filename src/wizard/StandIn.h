#pragma once
// The answer of a wizard handler that is not built yet.
#include "frame/NotCalculatedYet.h"
#include "platform/mfc/CString.h"

namespace tavrin {

// Logs "not calculated yet:" with the class and the type code; 0, no row written.
inline int NotCalculatedYet(const wchar_t* className, int comType, CBizDataAccess* access)
{
    CString what;
    what.Format(L"%s type %d", className, comType);
    LogNotCalculatedYet(access, what);
    return 0;
}

} // namespace tavrin
