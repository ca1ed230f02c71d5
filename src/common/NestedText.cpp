#include "common/NestedText.h"

#include "platform/base/CQvRegex.h"

namespace tavrin {

CString NestedField(const CString& container, int row, const CString& field)
{
    CString path;
    path.Format(L"%s row %d, %s", container, row, field);
    return path;
}

CString NestedField(const CString& container, const CString& name) { return container + L" " + name; }

CString NestedItem(const CString& container, int k1, int k2)
{
    CString path;
    path.Format(L"%s Item %d*%d", container, k1, k2);
    return path;
}

CRegularExp::Checked NestedChecked(const CString& path, const CString& text, bool parameter)
{
    CRegularExp::Checked where;
    where.field = path;
    where.text = text;
    where.parameter = parameter;
    return where;
}

CString PlaneText(const CString& text)
{
    CString held(text);
    held.Trim();
    return held.IsEmpty() ? held : text;
}

int ReadsWhole(const CString& pattern, const CString& text)
{
    return CQvRegex::checkValue(pattern, text) && CRegularExp::NumbersFitInt(text) ? 1 : 0;
}

void PlusParts(const CString& text, CStringArray& parts)
{
    const std::wstring& s = text.str();
    size_t from = 0;
    for (;;) {
        const size_t plus = s.find(L'+', from);
        parts.Add(CString(s.substr(from, plus == std::wstring::npos ? std::wstring::npos : plus - from)));
        if (plus == std::wstring::npos) break;
        from = plus + 1;
    }
}

} // namespace tavrin
