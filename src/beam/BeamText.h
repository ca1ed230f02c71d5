#pragma once
// Small text helpers of the beam context's sources.
#include <string>

#include "platform/mfc/CString.h"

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

} // namespace beam
