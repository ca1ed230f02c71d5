#pragma once
// The column stirrup, tie, other-stirrup and hanger-bar analyses are not built
// yet; until they are, each of their operations leaves one line in
// "CalAnalyse.log" (while the logs are on) so a missing bar is never silent.
#include "platform/mfc/CString.h"

class CBizContext_PF_ZHU;

namespace tavrin {

// "not calculated yet:" + operation + the data access's description; 1, the
// answer of an analysis that ran.
int LogNotCalculatedYet(CBizContext_PF_ZHU* context, const wchar_t* operation);

} // namespace tavrin
