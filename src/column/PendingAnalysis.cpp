#include "column/PendingAnalysis.h"
#include "column/CBizContext_PF_ZHU.h"
#include "frame/NotCalculatedYet.h"

namespace tavrin {

int LogNotCalculatedYet(CBizContext_PF_ZHU* context, const wchar_t* operation)
{
    return LogNotCalculatedYet(context ? context->GetDataAccess() : nullptr, CString(operation));
}

} // namespace tavrin
