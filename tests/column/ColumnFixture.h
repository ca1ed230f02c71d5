#pragma once
// Column tests run the real steel service on the in-memory project of
// tests/fixtures/column/project and the real macro engine. The request itself
// is a small data access of the test's own: its floor rows, component and floor
// parameters and calculation method are set by each test, so one table can try
// the cases the project would need dozens of components for.
#include <gtest/gtest.h>
#include <string>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHUBiz.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/InputLayout.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ColumnAccess.h"
#include "support/ProjectFixture.h"
#include "tavrin/CLogFileContent.h"

namespace columntest {

class ColumnTest : public tavrintest::ProjectFixture
{
protected:
    explicit ColumnTest(const char* folder = "column/project") : ProjectFixture(folder, "tavrin-column") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        WorkInSysDataFolder();
    }

    // A context attached to the access and initialised.
    static std::unique_ptr<CBizContext_PF_ZHU> Context(ColumnAccess& access)
    {
        std::unique_ptr<CBizContext_PF_ZHU> ctx(new CBizContext_PF_ZHU);
        ctx->Attach(&access);
        ctx->Init();
        return ctx;
    }

    // The four floors of the fixture project with a foundation layer.
    static void AddFrameFloors(ColumnAccess& a)
    {
        a.AddRow({{L"xh", L"0"}, {L"cc", L"10"}, {L"cg", L"1500"}, {L"dbg", L"0"}, {L"dibg", L"-1.5"},
                  {L"jdg", L"0"}, {L"jmcc", L"600*600"}});
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"4200"}, {L"dbg", L"4.2"}, {L"dibg", L"0"},
                  {L"jdg", L"600"}, {L"jmcc", L"600*600"}});
        a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3600"}, {L"dbg", L"7.8"}, {L"dibg", L"4.2"},
                  {L"jdg", L"600"}, {L"jmcc", L"600*500"}});
        a.AddRow({{L"xh", L"3"}, {L"cc", L"12"}, {L"cg", L"3600"}, {L"dbg", L"11.4"}, {L"dibg", L"7.8"},
                  {L"jdg", L"600"}, {L"jmcc", L"500*500"}});
    }

    void LogsOn() { m_sysData->WriteSwitch("1"); CLogFileContent::Release(); }

};

inline std::string Utf8(const CString& s) { return s.ToUtf8(); }

} // namespace columntest
