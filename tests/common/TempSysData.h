#pragma once
// A temporary system data folder for one test: TAVRIN_SYSDATA points at it, the
// log switch is dropped before and after, so every test reads the settings file
// it wrote itself.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "support/SysDataFolder.h"

class TempSysData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<tavrintest::SysDataFolder>("tavrin-common");
        m_dir = m_folder->str();
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override { m_folder.reset(); }

    void WriteSwitch(const std::string& value) { m_folder->WriteSwitch(value); }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::wstring WPath(const std::string& name) const { return Utf8ToWide(Path(name)); }
    bool Exists(const std::string& name) const { return m_folder->Exists(name); }
    std::string Read(const std::string& name) const { return m_folder->Read(name); }
    void Write(const std::string& name, const std::string& bytes) const { m_folder->Write(name, bytes); }

    std::unique_ptr<tavrintest::SysDataFolder> m_folder;
    std::string m_dir;
};
