#include "column/PendingAnalysis.h"
#include "column/CBizContext_PF_ZHU.h"
#include "frame/CBizDataAccess.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"

namespace tavrin {

int LogNotCalculatedYet(CBizContext_PF_ZHU* context, const wchar_t* operation)
{
    if (CLogFileContent::Instance()->GetCalsripValue() != L"1") return 1;
    CBizDataAccess* access = context ? context->GetDataAccess() : nullptr;
    QVCommon::PrintCalAnalyse(CString(L"not calculated yet: ") + operation + L" " +
                              (access ? access->Describe() : CString()));
    return 1;
}

} // namespace tavrin
