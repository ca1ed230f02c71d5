#include "frame/ModuleLifecycle.h"

#include "common/ModuleHandle.h"
#include "macro/CMacroImpManager.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"

void TavrinModuleAttach()
{
    tavrin::KeepModuleHandle(OsModule::Self());
}

void TavrinModuleDetach()
{
    CLogFileContent::Release();
    CComponentExcute::Release();
    CMacroImpManager::Release();
}

namespace {

// In the shared module the destructor runs before the module's static objects
// are destroyed (the constant strings, the clock table), as the detach step ran
// before the runtime's own clean-up on the original platform.
__attribute__((constructor)) void OnModuleLoad()
{
    TavrinModuleAttach();
}

__attribute__((destructor)) void OnModuleUnload()
{
    TavrinModuleDetach();
}

} // namespace
