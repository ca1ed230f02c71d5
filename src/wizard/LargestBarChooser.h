#pragma once
// The largest bar of a list of bar parameters, by grade letter first and then
// diameter. Handlers differ only in their scan order and in which name wins
// between equal bars, so each writes that as a table of steps.
#include <cstddef>

#include "wizard/CXDF_Biz.h"

namespace tavrin {

enum class OnTie
{
    KeepCurrent, // the step's bar takes over only when strictly larger
    TakeNew,     // the step's bar takes over unless the current one is strictly larger
};

struct LargestBarStep
{
    const wchar_t* name;
    OnTie tie;
};

// The first step's name starts as current (its tie rule is not read).
inline CString ChooseLargestBar(CParms& parms, const LargestBarStep* steps, size_t count)
{
    if (count == 0) return CString();
    CString current = steps[0].name;
    for (size_t i = 1; i < count; ++i) {
        const CString next = steps[i].name;
        current = steps[i].tie == OnTie::KeepCurrent ? CXDF_Biz::GetLargerRebar(parms, next, current)
                                                      : CXDF_Biz::GetLargerRebar(parms, current, next);
    }
    return current;
}

template <size_t N>
CString ChooseLargestBar(CParms& parms, const LargestBarStep (&steps)[N])
{
    return ChooseLargestBar(parms, steps, N);
}

} // namespace tavrin
