#pragma once
// The functions a parameter's declaration may call without any effect beyond
// the value it returns (see CParms::DropShadowed): the members of Math that
// compute, a few built-in conversions, and the functions of the shared
// scripts whose body returns an expression of their arguments alone, through
// such functions only. A name that a rule script may declare a function of is
// none of them (a declaration in the rule text comes first in its run), nor
// is one the shared scripts declare otherwise than so.
#include <vector>
#include "platform/base/CQuietCalls.h"
#include "platform/mfc/CString.h"

namespace tavrin {

// From the shared scripts' text (the prelude of every run) and the texts of
// every other script a run may take as its rule. Nothing is quiet when the
// prelude runs code of its own or a rule's function names cannot be read.
CQuietCalls FindQuietCalls(const CString& prelude, const std::vector<CString>& rules);

// Those of calls that stay quiet in a run without the shared scripts: Math's
// and the built-ins (a rule that declares one of them has made it not quiet
// in calls already).
CQuietCalls WithoutPrelude(const CQuietCalls& calls);

} // namespace tavrin
