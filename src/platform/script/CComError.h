#pragma once
// The error the script control raises where COM would fail a call: it carries
// the failing result code, as a COM error does. Thrown by value; whoever creates
// an engine may see it (a control that cannot be created or reset).
#include "platform/mfc/CString.h"

typedef int32_t HRESULT;

// The result codes the script control answers with.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);   // unknown language name
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);   // the script raised an error
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);

inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

class TAVRIN_API CComError
{
public:
    explicit CComError(HRESULT hr) : m_hr(hr) {}
    HRESULT Error() const { return m_hr; }
    // A short English text for the code, e.g. "Unspecified error (0x80004005)".
    CString ErrorMessage() const;

private:
    HRESULT m_hr;
};

// Raises CComError for a failed result; a succeeded one passes.
inline void ComCheck(HRESULT hr) { if (FAILED(hr)) throw CComError(hr); }
