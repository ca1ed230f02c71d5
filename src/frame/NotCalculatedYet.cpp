#include "frame/NotCalculatedYet.h"

#include "frame/CBizDataAccess.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"

namespace tavrin {

int LogNotCalculatedYet(CBizDataAccess* access, const CString& what)
{
    if (CLogFileContent::Instance()->GetCalsripValue() != L"1") return 1;
    QVCommon::PrintCalAnalyse(CString(L"not calculated yet: ") + what + L" " +
                              (access ? access->Describe() : CString()));
    return 1;
}

} // namespace tavrin
