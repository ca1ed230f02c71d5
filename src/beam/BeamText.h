#pragma once
// Small text helpers of the beam context's sources.
#include <string>

#include "common/CheckedInt.h"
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

// Lengths, levels, steps and counts are worked out in 64 bits; one beyond the
// int range refuses the component.
using tavrin::CheckedInt;
using tavrin::CheckedSum;

// The number a run of digits writes, INT_MAX when it is larger: item counts
// pass the parsers' checks first, this only keeps a conversion from wrapping.
inline int ClampedCount(const CString& digits)
{
    long long n = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        const wchar_t c = digits.GetAt(i);
        if (c < L'0' || c > L'9') break;
        if ((n = n * 10 + (c - L'0')) > 2147483647LL) return 2147483647;
    }
    return static_cast<int>(n);
}

} // namespace beam
