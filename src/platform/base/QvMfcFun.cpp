#include "platform/base/QvMfcFun.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>
#include "platform/os/CHostUi.h"
#include "platform/os/OsFile.h"
#include "platform/os/SettingsFile.h"

namespace {
const wchar_t kMissing[] = L"error";
const DWORD kBufferChars = 1000;

// A name is bytes: read as a file name is (OsFile::NameText), one that is no
// UTF-8 is some other name.
bool SameNameAnyCase(const std::filesystem::path& p, const wchar_t* name)
{
    std::wstring n = OsFile::NameText(p.filename().string()).str();
    std::transform(n.begin(), n.end(), n.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return n == name;
}

// A settings file anywhere but in its place is read by nothing: its time limit
// or log switch would be ignored without a word. Each folder is looked at once
// per process.
void WarnOfMisplacedSettings(const CString& folder)
{
    static std::mutex lock;
    static std::set<std::wstring> looked;
    std::lock_guard<std::mutex> hold(lock);
    if (!looked.insert(folder.str()).second) return;
    namespace fs = std::filesystem;
    const fs::path root = OsFile::NativePath(folder);
    const fs::path place = root / "sysdata" / "QvConfig.ini";
    std::vector<fs::path> misplaced;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameNameAnyCase(it->path(), L"qvconfig.ini")) misplaced.push_back(it->path());
        if (!SameNameAnyCase(it->path(), L"sysdata") || !it->is_directory(ec)) continue;
        std::error_code inner;
        for (fs::directory_iterator in(it->path(), inner); !inner && in != end; in.increment(inner))
            if (SameNameAnyCase(in->path(), L"qvconfig.ini") && in->path() != place) misplaced.push_back(in->path());
    }
    std::sort(misplaced.begin(), misplaced.end());
    for (const fs::path& p : misplaced) {
        const CString text = L"the settings file " + OsFile::NameText(p.string()) +
                             L" is not read: settings are read only from " + OsFile::NameText(place.string());
        CHostUi::Current()->MessageBox(text, L"Tavrin17", MB_OK | MB_ICONWARNING);
    }
}
} // namespace

CString QvMfc::Fun::GetSysDataPath(HINSTANCE module)
{
    return OsModule::GetModuleFolder(module);
}

CString QvMfc::Fun::GetSettingsFile(HINSTANCE module)
{
    const CString folder = GetSysDataPath(module);
    WarnOfMisplacedSettings(folder);
    return folder + L"\\sysdata\\QvConfig.ini";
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
