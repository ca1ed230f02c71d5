#include "platform/script/CComError.h"

CString CComError::ErrorMessage() const
{
    const wchar_t* text = L"Unknown error";
    switch (static_cast<uint32_t>(m_hr)) {
    case 0x80004005u: text = L"Unspecified error"; break;
    case 0x80004003u: text = L"Invalid pointer"; break;
    case 0x80070057u: text = L"The parameter is incorrect"; break;
    case 0x8007000Eu: text = L"Not enough memory"; break;
    case 0x8000FFFFu: text = L"Catastrophic failure"; break;
    case 0x800401F3u: text = L"Invalid class string"; break;
    case 0x80020009u: text = L"Exception occurred"; break;
    case 0x8002000Bu: text = L"Invalid index"; break;
    default: break;
    }
    CString s;
    s.Format(L"%s (0x%08X)", text, static_cast<unsigned>(m_hr));
    return s;
}
