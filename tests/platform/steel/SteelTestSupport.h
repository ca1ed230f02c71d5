#pragma once
// Shared set-up of the steel-service tests: a fresh in-memory project filled by
// fixture SQL, and scratch folders on disk.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "platform/steel/CProjectDatabase.h"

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

// A scratch folder removed with everything in it at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-steel-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        m_path = made ? made : "";
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        // Permissions may have been taken away by a test.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& rel) const { return m_path / std::filesystem::u8path(rel); }

    // Writes a file (folders made as needed).
    void Write(const std::string& rel, const std::string& bytes) const
    {
        std::filesystem::path p = *this / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_path;
};

inline CString Wide(const std::filesystem::path& p)
{
    return CString(p.string());
}

} // namespace steeltest
