#include "macro/MissingScript.h"

#include "platform/base/CParm.h"

namespace tavrin {

namespace {
const wchar_t kMarker[] = L"//rule script not found: ";
}

CString MissingScriptMessage(const CString& what)
{
    // One line: the message also ends a comment line of the text.
    CString flat = what;
    flat.Replace(L"\r\n", L" ");
    flat.Replace(L"\r", L" ");
    flat.Replace(L"\n", L" ");
    return CString(kMarker + 2) + flat;
}

CString MissingScriptText(const CString& what)
{
    const CString message = MissingScriptMessage(what);
    return L"//" + message + L"\r\nthrow new Error(" + CParm::QuoteScriptString(message) + L");\r\n";
}

int FindMissingScript(const CString& text, CString& message)
{
    const std::wstring& s = text.str();
    size_t at = s.find(kMarker);
    while (at != std::wstring::npos && at != 0 && s[at - 1] != L'\n')
        at = s.find(kMarker, at + 1);
    if (at == std::wstring::npos)
        return 0;
    const size_t begin = at + 2;
    const size_t end = s.find_first_of(L"\r\n", begin);
    message = CString(s.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin));
    return 1;
}

} // namespace tavrin
