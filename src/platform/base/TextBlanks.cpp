#include "platform/base/TextBlanks.h"

namespace textblanks {

bool IsBlank(wchar_t c)
{
    switch (c) {
    case L' ': case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return (c >= L'\t' && c <= L'\r') || (c >= 0x2000 && c <= 0x200A);
    }
}

CString Trimmed(const CString& text)
{
    const std::wstring& s = text.str();
    size_t from = 0, to = s.size();
    while (from < to && IsBlank(s[from])) ++from;
    while (to > from && IsBlank(s[to - 1])) --to;
    return CString(s.substr(from, to - from));
}

bool IsBlankText(const CString& text)
{
    for (wchar_t c : text.str())
        if (!IsBlank(c)) return false;
    return true;
}

bool IsBlankText(const std::string& utf8)
{
    return IsBlankText(CString(utf8));
}

} // namespace textblanks
