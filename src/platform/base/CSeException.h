#pragma once
// The base library's exception: a failure that ends a calculation and is caught only
// at the calculation entry, which reports it (GetErrorMessage, ReportError) and
// releases it (Delete).
//
// Like every exception of this code base it is thrown by value and caught by
// reference; Delete therefore releases nothing and exists for the catcher's sake.
#include "platform/mfc/MfcExceptions.h"
#include "platform/os/CHostUi.h"

class TAVRIN_API CSeException : public CException
{
public:
    explicit CSeException(const CString& message, UINT code = 0) : m_message(message), m_code(code) {}
    explicit CSeException(UINT code = 0) : m_code(code) {}

    UINT GetSeCode() const { return m_code; }

    // The message given at construction; without one, "Exception 0x%08X" of the code.
    CString GetMessageText() const override;

    // Shows the message through the host UI (CHostUi::Current) with the caption
    // "Tavrin17" and the given style (callers pass MB_ICONERROR); returns the answer.
    // messageId stands for a resource message to use when there is no text; there are
    // no resources here, so it is ignored.
    int ReportError(UINT type = MB_OK, UINT messageId = 0) const;

private:
    CString m_message;
    UINT m_code = 0;
};
