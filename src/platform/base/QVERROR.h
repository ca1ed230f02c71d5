#pragma once
// Error reports of the base library.
#include "platform/mfc/CString.h"

namespace QVERROR {

// Reports the text as a warning message box through the host UI (caption "Tavrin17");
// the calculation then goes on. code is the caller's message number (the engine passes
// 1000); it is not shown.
TAVRIN_API void PrintInfo(const CString& text, int code);

} // namespace QVERROR
