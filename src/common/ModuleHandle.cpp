#include "common/ModuleHandle.h"
#include "platform/base/QvMfcFun.h"

namespace {
HINSTANCE g_module = nullptr;
}

namespace tavrin {

HINSTANCE ModuleHandle()
{
    return g_module ? g_module : OsModule::Self();
}

void KeepModuleHandle(HINSTANCE handle)
{
    g_module = handle;
}

CString SysDataFile(const wchar_t* name)
{
    return QvMfc::Fun::GetSysDataPath(ModuleHandle()) + name;
}

} // namespace tavrin
