#include "platform/base/QvMfcFun.h"
#include "platform/os/SettingsFile.h"

namespace {
const wchar_t kMissing[] = L"error";
const DWORD kBufferChars = 1000;
} // namespace

CString QvMfc::Fun::GetSysDataPath(HINSTANCE module)
{
    return OsModule::GetModuleFolder(module);
}

int QvMfc::Fun::ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file)
{
    SettingsFile::GetString(section, key, kMissing, value, kBufferChars, file);
    return value == kMissing ? 0 : 1;
}

int QvMfc::Fun::WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    return SettingsFile::WriteString(section, key, value, file);
}
