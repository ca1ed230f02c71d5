#pragma once
// Times both runs of the macro engine where a calculation makes them: the
// benchmark that includes this links with both symbols wrapped (see
// CMakeLists.txt). Include it in one source of that benchmark only.
#include <chrono>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"

namespace scriptclock {
using Clock = std::chrono::steady_clock;
inline Clock::duration inRuns{};    // inside either run
inline Clock::duration inSkipped{}; // inside first runs whose candidate did not apply
inline long long engineRuns = 0;    // runs on the shared engine
inline long long firstRuns = 0;     // runs without the shared scripts

inline void Reset()
{
    inRuns = inSkipped = {};
    engineRuns = firstRuns = 0;
}
} // namespace scriptclock

extern "C" int __real__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(CMacroImpManager*, const CString&,
                                                                                CParms&, CParms&, int);
extern "C" int __wrap__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(CMacroImpManager* self,
                                                                                const CString& script, CParms& in,
                                                                                CParms& out, int log)
{
    const scriptclock::Clock::time_point start = scriptclock::Clock::now();
    const int ran = __real__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(self, script, in, out, log);
    scriptclock::inRuns += scriptclock::Clock::now() - start;
    ++scriptclock::engineRuns;
    return ran;
}

extern "C" int __real__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(
    CMacroImpManager*, const CString&, const CString&, CParms&, CParms&, int);
extern "C" int __wrap__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(
    CMacroImpManager* self, const CString& share, const CString& script, CParms& in, CParms& out, int log)
{
    const scriptclock::Clock::time_point start = scriptclock::Clock::now();
    const int ran =
        __real__ZN16CMacroImpManager22ExecuteScriptWithShareERK7CStringS2_R6CParmsS4_i(self, share, script, in, out, log);
    const scriptclock::Clock::duration spent = scriptclock::Clock::now() - start;
    scriptclock::inRuns += spent;
    if (ran) scriptclock::inSkipped += spent;
    ++scriptclock::firstRuns;
    return ran;
}
