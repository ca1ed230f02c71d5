#include "platform/os/OsModule.h"
#include "platform/os/OsFile.h"
#include <cstdlib>
#include <stdlib.h>
#include <climits>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {
// Its address identifies the module that holds this code.
void ModuleAnchor() {}

CString WithoutTrailingSeparators(std::wstring path)
{
    while (path.size() > 1 && (path.back() == L'/' || path.back() == L'\\')) path.pop_back();
    return CString(std::move(path));
}

CString CurrentFolder()
{
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) return WithoutTrailingSeparators(OsFile::NameText(buf).str());
    return CString(L".");
}
} // namespace

HMODULE OsModule::Self()
{
    return reinterpret_cast<HMODULE>(&ModuleAnchor);
}

namespace {
// A loaded module stays where the loader found it: its folder is looked up once
// (every log line asks for it), unless the lookup fell back to the current folder.
std::mutex g_folderMutex;
std::map<HMODULE, CString> g_moduleFolders;

CString LookUpModuleFolder(HMODULE module, bool& found);
} // namespace

CString OsModule::GetModuleFolder(HMODULE module)
{
    const char* env = std::getenv("TAVRIN_SYSDATA");
    if (env && *env) return WithoutTrailingSeparators(OsFile::NameText(env).str());

    if (!module) module = Self();
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        auto it = g_moduleFolders.find(module);
        if (it != g_moduleFolders.end()) return it->second;
    }
    bool found = false;
    CString folder = LookUpModuleFolder(module, found);
    if (found) {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        g_moduleFolders.emplace(module, folder);
    }
    return folder;
}

namespace {
CString LookUpModuleFolder(HMODULE module, bool& found)
{
    Dl_info info{};
    struct link_map* map = nullptr;
    if (::dladdr1(module, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return CurrentFolder();
    std::string file;
    if (map && map->l_name && *map->l_name) {
        // The name the loader used, which may hold "..", or be relative to the
        // current folder; made canonical when it still exists.
        file = map->l_name;
        char buf[PATH_MAX];
        if (::realpath(file.c_str(), buf)) file = buf;
        else if (file[0] != '/') return CurrentFolder();
    } else {
        // The main program carries no name of its own (dladdr would give how it was
        // started, "./tavrin"); its real path comes from /proc.
        char buf[PATH_MAX];
        ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) return CurrentFolder();
        file.assign(buf, static_cast<size_t>(n));
    }
    found = true;
    const size_t slash = file.rfind('/');
    if (slash == 0) return CString(L"/");
    std::wstring folder = OsFile::NameText(file.substr(0, slash)).str();
    return WithoutTrailingSeparators(std::move(folder));
}
} // namespace
