#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include "platform/os/OsModule.h"

TEST(OsModule, FolderOfTheModuleOrTheOverride)
{
    const char* saved = std::getenv("TAVRIN_SYSDATA");
    const std::string keep = saved ? saved : "";
    ::unsetenv("TAVRIN_SYSDATA");

    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    std::string folder(exe, static_cast<size_t>(n));
    folder.erase(folder.rfind('/'));
    EXPECT_EQ(OsModule::GetModuleFolder(nullptr).ToUtf8(), folder) << "the tests link the engine statically";
    EXPECT_EQ(OsModule::GetModuleFolder(OsModule::Self()).ToUtf8(), folder);

    ::setenv("TAVRIN_SYSDATA", "/tmp/tavrin-data//", 1);
    EXPECT_EQ(OsModule::GetModuleFolder(nullptr), L"/tmp/tavrin-data");
    ::setenv("TAVRIN_SYSDATA", "", 1);
    EXPECT_EQ(OsModule::GetModuleFolder(nullptr).ToUtf8(), folder);

    if (saved) ::setenv("TAVRIN_SYSDATA", keep.c_str(), 1);
    else ::unsetenv("TAVRIN_SYSDATA");
}
