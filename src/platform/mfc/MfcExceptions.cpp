#include "platform/mfc/MfcExceptions.h"
#include <cstring>
#include <cwchar>

BOOL CException::GetErrorMessage(wchar_t* buf, UINT maxLen, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    if (!buf || maxLen == 0) return FALSE;
    const CString msg = GetMessageText();
    std::wcsncpy(buf, msg, maxLen - 1);
    buf[maxLen - 1] = L'\0';
    return msg.IsEmpty() ? FALSE : TRUE;
}

CString CFileException::GetMessageText() const
{
    CString s;
    if (m_lOsError > 0)
        s.Format(L"File error %d (%S) on %s", m_cause, std::strerror(static_cast<int>(m_lOsError)),
                 m_strFileName);
    else
        s.Format(L"File error %d on %s", m_cause, m_strFileName);
    return s;
}
