#include "platform/base/CSeException.h"

CString CSeException::GetMessageText() const
{
    if (!m_message.IsEmpty()) return m_message;
    CString s;
    s.Format(L"Exception 0x%08X", m_code);
    return s;
}

int CSeException::ReportError(UINT type, UINT /*messageId*/) const
{
    return CHostUi::Current()->MessageBox(GetMessageText(), L"Tavrin17", type);
}
