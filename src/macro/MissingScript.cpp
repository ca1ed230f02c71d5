#include "macro/MissingScript.h"

#include "platform/base/CParm.h"

namespace tavrin {

namespace {
const wchar_t kMarker[] = L"//rule script not found: ";
const wchar_t kNulMarker[] = L"//rule script holds a NUL character: ";

// The marker without its "//" and what, on one line: the message also ends a
// comment line of the text.
CString Message(const wchar_t* marker, const CString& what)
{
    CString flat = what;
    flat.Replace(L"\r\n", L" ");
    flat.Replace(L"\r", L" ");
    flat.Replace(L"\n", L" ");
    return CString(marker + 2) + flat;
}

CString FailingText(const CString& message)
{
    return L"//" + message + L"\r\nthrow new Error(" + CParm::QuoteScriptString(message) + L");\r\n";
}
} // namespace

CString MissingScriptMessage(const CString& what)
{
    return Message(kMarker, what);
}

CString MissingScriptText(const CString& what)
{
    return FailingText(MissingScriptMessage(what));
}

CString NulScriptText(const CString& key)
{
    return FailingText(Message(kNulMarker, key));
}

int FindMissingScript(const CString& text, CString& message)
{
    const std::wstring& s = text.str();
    for (const wchar_t* marker : {kMarker, kNulMarker}) {
        size_t at = s.find(marker);
        while (at != std::wstring::npos && at != 0 && s[at - 1] != L'\n')
            at = s.find(marker, at + 1);
        if (at == std::wstring::npos)
            continue;
        const size_t begin = at + 2;
        const size_t end = s.find_first_of(L"\r\n", begin);
        message = CString(s.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin));
        return 1;
    }
    return 0;
}

} // namespace tavrin
