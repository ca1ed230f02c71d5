#pragma once
// The module's own handle, which every system-data-folder lookup of the module
// passes. On Linux it is an address inside the module; dladdr maps it back to
// the module's file (TAVRIN_SYSDATA overrides the folder).
#include "platform/mfc/CString.h"
#include "platform/os/OsModule.h"

namespace tavrin {

// The handle kept at load; until then (static initialisers) the module's own address.
HINSTANCE ModuleHandle();
// Load step: keep the handle given at start-up.
void KeepModuleHandle(HINSTANCE handle);
// The system data folder (no trailing separator) joined with a name that
// begins with a backslash, e.g. SysDataFile(L"\\macrolist.log").
CString SysDataFile(const wchar_t* name);

} // namespace tavrin
