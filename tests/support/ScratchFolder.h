#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards
// (write permission given back first: tests take it away to check read-only files).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "platform/mfc/CString.h"

namespace tavrintest {

class ScratchFolder
{
public:
    explicit ScratchFolder(const char* tag = "tavrin")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        m_path = made ? made : "";
    }
    ~ScratchFolder()
    {
        if (m_path.empty()) return;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    std::filesystem::path operator/(const std::string& rel) const { return m_path / std::filesystem::u8path(rel); }
    // The folder joined with a name written the system's way ("\x.log").
    CString Join(const wchar_t* name) const { return CString(str()) + name; }

    // Writes a file (folders made as needed).
    void Write(const std::string& rel, const std::string& bytes) const
    {
        std::filesystem::path p = *this / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& rel) const
    {
        std::ifstream in(*this / rel, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& rel) const { return std::filesystem::exists(*this / rel); }

private:
    std::filesystem::path m_path;
};

} // namespace tavrintest
