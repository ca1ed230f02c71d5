#pragma once
// A temporary system data folder for one test: TAVRIN_SYSDATA points at it, the
// log switch is dropped before and after, so every test reads the settings file
// it wrote itself.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <filesystem>
#include <unistd.h>

#include "tavrin/CLogFileContent.h"

class TempSysData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/tavrin-common-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(tmpl));
        m_dir = tmpl;
        ::setenv("TAVRIN_SYSDATA", m_dir.c_str(), 1);
        CLogFileContent::Release();
    }

    void TearDown() override
    {
        CLogFileContent::Release();
        ::unsetenv("TAVRIN_SYSDATA");
        std::error_code ec;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_dir, ec);
    }

    // Writes <dir>/sysdata/QvConfig.ini with the switch value.
    void WriteSwitch(const std::string& value)
    {
        std::filesystem::create_directories(m_dir + "/sysdata");
        std::ofstream(m_dir + "/sysdata/QvConfig.ini") << "[Calsript]\r\nsript=" << value << "\r\n";
    }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::wstring WPath(const std::string& name) const { return Utf8ToWide(Path(name)); }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::string m_dir;
};
