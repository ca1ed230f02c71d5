#include "platform/base/QVERROR.h"
#include "platform/os/CHostUi.h"

void QVERROR::PrintInfo(const CString& text, int /*code*/)
{
    CHostUi::Current()->MessageBox(text, L"Tavrin17", MB_OK | MB_ICONWARNING);
}
