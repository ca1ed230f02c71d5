#pragma once
// Small text helpers of the beam context's sources.
#include "platform/mfc/CString.h"

namespace beam {

inline CString IntText(int value)
{
    CString s;
    s.Format(L"%d", value);
    return s;
}

} // namespace beam
