#pragma once
// Small text helpers of the beam context's sources.
#include <string>

#include "common/CheckedInt.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"

namespace beam {

// 1 when every run of decimal digits in the text is at most INT_MAX, so that a
// leading-digit conversion of any number written in it is exact.
inline int AllNumbersFitInt(const CString& text)
{
    const wchar_t* p = text.GetString();
    while (*p) {
        if (*p < L'0' || *p > L'9') {
            ++p;
            continue;
        }
        while (*p == L'0') ++p;
        long long v = 0;
        for (; *p >= L'0' && *p <= L'9'; ++p)
            if ((v = v * 10 + (*p - L'0')) > 2147483647LL) return 0;
    }
    return 1;
}

// The first leg type "(n-t)" of a stirrup text that its legs do not have, as
// "t"; empty when there is none. Only legs that come in kinds have a type: 4
// and 5 legs types 1 and 2, 6 legs 1 to 3; any other would be read as none.
inline CString UnreadLegType(const CString& text)
{
    const std::wstring& s = text.str();
    for (size_t open = s.find(L'('); open != std::wstring::npos; open = s.find(L'(', open + 1)) {
        size_t at = open + 1;
        int legs = 0;
        for (; at < s.size() && s[at] >= L'0' && s[at] <= L'9' && legs < 100; ++at) legs = legs * 10 + (s[at] - L'0');
        if (at == open + 1 || at + 2 >= s.size() || s[at] != L'-' || s[at + 2] != L')' || s[at + 1] < L'0' ||
            s[at + 1] > L'9')
            continue;
        const int type = s[at + 1] - L'0';
        const bool taken = ((legs == 4 || legs == 5) && type >= 1 && type <= 2) || (legs == 6 && type >= 1 && type <= 3);
        if (!taken) return CString(s.substr(at + 1, 1).c_str());
    }
    return CString();
}

// Lengths, levels, steps and counts are worked out in 64 bits; one beyond the
// int range refuses the component.
using tavrin::CheckedInt;
using tavrin::CheckedSum;

// The number a run of digits writes, INT_MAX when it is larger: item counts
// pass the parsers' checks first, this only keeps a conversion from wrapping.
inline int ClampedCount(const CString& digits)
{
    double n = 0;
    numbertext::ReadWhole(digits.GetString(), n, numbertext::Form::Whole);
    return n > 2147483647.0 ? 2147483647 : static_cast<int>(n);
}

} // namespace beam
