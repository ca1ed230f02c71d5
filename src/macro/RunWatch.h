#pragma once
// What each rule-script run is handed, for a watcher that wants to see it: a
// test of the readers asks what the engine derived from a text it read, at
// the step where the rule script gets it, whatever the script makes of it.
#include "platform/base/CParms.h"
#include "platform/mfc/CString.h"

namespace tavrin {

// Called with a run's script list and its input list, before the run.
typedef void (*RunWatcher)(const CString& script, const CParms& in);

// Hangs a watcher (null: none); answers the one hung before.
RunWatcher WatchRuns(RunWatcher watcher);

// Tells the watcher of a run, where there is one.
void TellRun(const CString& script, const CParms& in);

} // namespace tavrin
