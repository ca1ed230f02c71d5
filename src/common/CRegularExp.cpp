#include "common/CRegularExp.h"

#include "platform/base/CQvRegex.h"

CRegularExp::CRegularExp(void* source) : m_pSource(source) {}

CRegularExp::~CRegularExp() {}

CRegularExp::Checked CRegularExp::GetChecked(int)
{
    return Checked();
}

int CRegularExp::ParseBarSpec(CString text, int& count, CString& grade, CString& diameter)
{
    // One pattern text for every call, so the compiled form is found in the cache.
    static const CString kBarItem = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)";
    CStringArray groups;
    if (!CQvRegex::getValue(kBarItem, text, groups) || groups.GetSize() < 3)
        return 0;
    count = groups[0].IsEmpty() ? 1 : CStringToInt(groups[0]);
    grade = groups[1];
    diameter = groups[2];
    return 1;
}

int CRegularExp::NumbersFitInt(const CString& text)
{
    long long value = -1;
    for (const wchar_t ch : text.str())
    {
        if (ch >= L'0' && ch <= L'9')
        {
            value = (value < 0 ? 0 : value) * 10 + (ch - L'0');
            if (value > 2147483647LL) return 0;
        }
        else
            value = -1;
    }
    return 1;
}
