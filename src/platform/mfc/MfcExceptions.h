#pragma once
// MFC's exception world: a base with a message, file errors and invalid arguments.
#include "platform/mfc/CString.h"

class TAVRIN_API CException
{
public:
    virtual ~CException() = default;
    // Copies the message into buf (at most maxLen characters with the terminator); 1 when there is one.
    virtual BOOL GetErrorMessage(wchar_t* buf, UINT maxLen, UINT* helpContext = nullptr) const;
    virtual CString GetMessageText() const { return CString(); }
    // MFC exceptions are deleted by their catcher; here they are thrown by value, so this does nothing.
    void Delete() {}
};

class TAVRIN_API CFileException : public CException
{
public:
    enum { none = 0, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
           invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
           lockViolation, diskFull, endOfFile };
    CFileException(int cause = none, long osError = -1, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    CString GetMessageText() const override;
    int m_cause;
    long m_lOsError;
    CString m_strFileName;
};

class TAVRIN_API CInvalidArgException : public CException
{
public:
    CString GetMessageText() const override { return L"Invalid argument."; }
};
