#pragma once
// Whole-text replacement lists of the drawn classes' formula rewriting: each
// replacement runs on what the earlier ones left.
#include <cstddef>

#include "platform/mfc/CString.h"

namespace tavrin {

struct Replacement
{
    const wchar_t* from;
    const wchar_t* to;
};

template <size_t N>
void ReplaceAll(CString& text, const Replacement (&list)[N])
{
    for (const Replacement& r : list) text.Replace(r.from, r.to);
}

} // namespace tavrin
