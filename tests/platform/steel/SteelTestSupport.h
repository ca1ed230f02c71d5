#pragma once
// Shared set-up of the steel-service tests: a fresh in-memory project filled by
// fixture SQL, and scratch folders on disk.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "platform/steel/CProjectDatabase.h"
#include "support/ScratchFolder.h"

namespace steeltest {

inline std::string Narrow(const CString& s)
{
    return s.ToUtf8();
}

// Each test gets a new in-memory project as the process-wide one.
class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Project()->OpenMemory()) << Narrow(Project()->GetLastError());
    }
    void TearDown() override { Project()->Close(); }

    static CProjectDatabase* Project() { return CProjectDatabase::Instance(); }

    void Fixture(const char* sql)
    {
        ASSERT_TRUE(Project()->Exec(CString(sql))) << Narrow(Project()->GetLastError());
    }
};

using tavrintest::ScratchFolder;

inline CString Wide(const std::filesystem::path& p)
{
    return CString(p.string());
}

} // namespace steeltest
