#pragma once
// The end types a folded-end rule gives its run ("ztype", "ytype"): they hold
// over whatever an earlier marked top run left in the beam's template, which
// the run's parameter builder appends after them.
#include "platform/base/CParms.h"

namespace beam {

// Sets the parameter where the list holds it (keeping its place in the list),
// else appends it.
inline void KeepEndType(CParms& parms, const wchar_t* name, const CString& value, const wchar_t* caption)
{
    if (!parms.SetValue(name, value)) parms.Add(name, value, caption, 2);
}

} // namespace beam
