#pragma once
// Parts of the calculation that are not built yet leave one line in
// "CalAnalyse.log" (while the logs are on), so a missing bar is never silent.
#include "platform/mfc/CString.h"

class CBizDataAccess;

namespace tavrin {

// "not calculated yet: " + what + the data access's description; 1, the
// answer of a step that ran.
int LogNotCalculatedYet(CBizDataAccess* access, const CString& what);

} // namespace tavrin
