#pragma once
// The sum of a clock after one more interval, in the 32-bit arithmetic of the
// tick counter: a tick count that wrapped between start and stop still gives
// the true interval, and the sum itself wraps as a 32-bit integer.
#include "platform/mfc/MfcTypes.h"

namespace tavrin {

inline int ClockSumAfter(int sum, int start, DWORD now)
{
    const DWORD elapsed = now - static_cast<DWORD>(start);
    return static_cast<int>(static_cast<DWORD>(sum) + elapsed);
}

} // namespace tavrin
