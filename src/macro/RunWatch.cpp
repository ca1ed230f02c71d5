#include "macro/RunWatch.h"

namespace tavrin {

namespace {

RunWatcher g_watcher = nullptr;

} // namespace

RunWatcher WatchRuns(RunWatcher watcher)
{
    const RunWatcher before = g_watcher;
    g_watcher = watcher;
    return before;
}

void TellRun(const CString& script, const CParms& in)
{
    if (g_watcher) g_watcher(script, in);
}

} // namespace tavrin
