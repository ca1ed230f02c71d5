// Linked with --wrap of the engine manager's script run (see CMakeLists.txt):
// every rule-script run of the fuzzed calculations succeeds at once, leaving
// its outputs as they were.
#include "platform/base/CParms.h"
#include "platform/mfc/CString.h"

class CMacroImpManager;

extern "C" int __wrap__ZN16CMacroImpManager13ExecuteScriptERK7CStringR6CParmsS4_i(CMacroImpManager*, const CString&,
                                                                                CParms&, CParms&, int)
{
    return 1;
}
