#pragma once
// A test that runs the real steel service on an in-memory project loaded from a
// fixture folder (tables/*.csv, tables/*.sql and a scripts/ tree), with its own
// system data folder for the logs and a host UI that records message boxes.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "frame/CBuilderMaker.h"
#include "platform/os/CRecordingHostUi.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"
#include "tavrin/CComponentExcute.h"

namespace tavrintest {

class ProjectFixture : public ::testing::Test
{
protected:
    // folder: a project folder below tests/fixtures ("frame/project", "beam", ...).
    explicit ProjectFixture(std::string folder, const char* sysDataTag = "tavrin-project")
        : m_folder(std::move(folder)), m_sysDataTag(sysDataTag) {}

    void SetUp() override
    {
        m_sysData = std::make_unique<SysDataFolder>(m_sysDataTag);
        CProjectDatabase* db = CProjectDatabase::Instance();
        ASSERT_EQ(1, db->OpenMemory()) << db->GetLastError().ToUtf8();
        ASSERT_EQ(1, CProjectFolderLoader::LoadFolder(*db, CString((std::string(TAVRIN_FIXTURES "/") + m_folder).c_str())))
            << db->GetLastError().ToUtf8();
        m_previousUi = CHostUi::Install(&m_ui);
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
    }

    void TearDown() override
    {
        m_workingFolder.reset();
        CBuilderMaker::Install(nullptr);
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
        CHostUi::Install(m_previousUi);
        CProjectDatabase::Instance()->Close();
        m_sysData.reset();
    }

    std::string ReadLog(const std::string& name) const { return m_sysData->Read(name); }
    bool LogExists(const std::string& name) const { return m_sysData->Exists(name); }
    std::vector<CRecordingHostUi::Call> Messages() const { return m_ui.Messages(); }

    // Makes the system data folder the current one until the test ends: the
    // notation log "error_analyse.log" lands in the current folder.
    void WorkInSysDataFolder()
    {
        m_workingFolder = std::make_unique<WorkingFolder>(m_sysData->str());
        ASSERT_TRUE(m_workingFolder->Moved());
    }
    std::string ErrorLog() const { return LogExists("error_analyse.log") ? ReadLog("error_analyse.log") : ""; }

    std::unique_ptr<SysDataFolder> m_sysData;
    CRecordingHostUi m_ui;
    CHostUi* m_previousUi = nullptr;

private:
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::string m_folder;
    const char* m_sysDataTag;
};

} // namespace tavrintest
