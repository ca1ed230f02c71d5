#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/base/CSeException.h"
#include "platform/base/CStringBuilder.h"
#include "platform/base/CTiming.h"
#include "platform/base/QVERROR.h"
#include "platform/base/QvMfcFun.h"
#include "platform/os/CRecordingHostUi.h"
#include "platform/os/OsFile.h"
#include "support/SysDataFolder.h"

namespace {
CString ConfigFile() { return QvMfc::Fun::GetSysDataPath(nullptr) + L"\\sysdata\\QvConfig.ini"; }
} // namespace

TEST(SysDataFolder, SettingsOfTheLogSwitch)
{
    tavrintest::SysDataFolder dir;
    const std::string folder = dir.str();
    std::filesystem::create_directory(dir / "sysdata");
    EXPECT_EQ(QvMfc::Fun::GetSysDataPath(nullptr).ToUtf8(), folder);
    CString value = L"stale";
    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"sript", value, ConfigFile()), 0) << "no file yet";
    EXPECT_EQ(value, L"error");

    EXPECT_EQ(QvMfc::Fun::WriteIniFileInfo(L"Calsript", L"sript", L"1", ConfigFile()), 1);
    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"sript", value, ConfigFile()), 1);
    EXPECT_EQ(value, L"1");
    std::string bytes;
    ASSERT_EQ(OsFile::ReadAll(CString(folder + "/sysdata/QvConfig.ini"), bytes), 1);
    EXPECT_EQ(bytes, "[Calsript]\r\nsript=1\r\n");

    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"other", value, ConfigFile()), 0);
    EXPECT_EQ(value, L"error");
    // A stored "error" reads as a failure too; long values are cut to 999 characters.
    EXPECT_EQ(QvMfc::Fun::WriteIniFileInfo(L"Calsript", L"e", L"error", ConfigFile()), 1);
    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"e", value, ConfigFile()), 0);
    EXPECT_EQ(QvMfc::Fun::WriteIniFileInfo(L"Calsript", L"long", CString(L'x', 1200), ConfigFile()), 1);
    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"long", value, ConfigFile()), 1);
    EXPECT_EQ(value.GetLength(), 999);
    EXPECT_EQ(QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"sript", value, ConfigFile()), 1);
    EXPECT_EQ(value, L"1");
}

// The settings file is read from sysdata/QvConfig.ini alone; one put anywhere
// near it is said, with the place it must go, once per process and folder.
TEST(SysDataFolder, SettingsFileInAnotherPlaceIsSaid)
{
    const struct { const char* file; bool said; } cases[] = {
        {"sysdata/QvConfig.ini", false},
        {"QvConfig.ini", true},
        {"qvconfig.INI", true},
        {"sysdata/qvconfig.ini", true},
        {"SysData/QvConfig.ini", true},
        {"other/QvConfig.ini", false},
    };
    for (const auto& c : cases) {
        tavrintest::SysDataFolder dir;
        dir.Write(c.file, "[Script]\r\nTimeLimit=1\r\n");
        CRecordingHostUiScope scope;
        const CString file = QvMfc::Fun::GetSettingsFile(nullptr);
        EXPECT_EQ(file, dir.Join(L"\\sysdata\\QvConfig.ini")) << c.file;
        const auto said = scope.ui().Messages();
        ASSERT_EQ(said.size(), c.said ? 1u : 0u) << c.file;
        if (!c.said) continue;
        EXPECT_EQ(said[0].text.ToUtf8(), "the settings file " + (dir / c.file).string() +
                                             " is not read: settings are read only from " + dir.str() +
                                             "/sysdata/QvConfig.ini");
        EXPECT_EQ(said[0].type & MB_ICONMASK, MB_ICONWARNING);
        QvMfc::Fun::GetSettingsFile(nullptr);
        EXPECT_EQ(scope.ui().Messages().size(), 1u) << "said once: " << c.file;
    }
}

TEST(BaseErrors, SeExceptionReportsThroughTheHostUi)
{
    CRecordingHostUiScope scope;
    try {
        throw CSeException(L"上部配筋计算错误");
    } catch (CSeException& e) {
        wchar_t buf[1024];
        EXPECT_TRUE(e.GetErrorMessage(buf, 1024));
        EXPECT_STREQ(buf, L"上部配筋计算错误");
        EXPECT_EQ(e.ReportError(MB_ICONERROR), IDOK);
        e.Delete();
    }
    CSeException coded(0xC0000005u);
    wchar_t small[8];
    EXPECT_TRUE(coded.GetErrorMessage(small, 8));
    EXPECT_STREQ(small, L"Excepti");
    EXPECT_EQ(coded.GetMessageText(), L"Exception 0xC0000005");

    QVERROR::PrintInfo(L"上部配筋计算错误:梁 KL1", 1000);
    const auto messages = scope.ui().Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, L"上部配筋计算错误");
    EXPECT_EQ(messages[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(messages[1].text, L"上部配筋计算错误:梁 KL1");
    EXPECT_EQ(messages[1].type & MB_ICONMASK, MB_ICONWARNING);
}

namespace {
std::vector<std::wstring> g_timed;
void RecordTiming(const CString& name, const CString& tag, DWORD, bool write)
{
    g_timed.push_back(name.str() + L"/" + tag.str() + (write ? L"/w" : L""));
}
} // namespace

TEST(BaseTiming, ScopesReachOnlyAnInstalledSink)
{
    g_timed.clear();
    { CTiming t(L"CComponentExcute::ExeCalculate", true, L"exe1", false); }
    EXPECT_TRUE(g_timed.empty());

    EXPECT_EQ(CTiming::SetSink(&RecordTiming), nullptr);
    {
        // The text-assembly timer's name is a GBK literal.
        CTiming gbk("CMacroImplement::\xBD\xC5\xB1\xBE\xD7\xE9\xBA\xCF", true, "CMacroImplement", false);
        CTiming utf8("CGetTZSheet::GetDJZ", true, L"CGetTZSheet", true);
        CTiming off(L"off", false, L"off", false);
    }
    EXPECT_EQ(CTiming::SetSink(nullptr), &RecordTiming);
    EXPECT_EQ(g_timed, (std::vector<std::wstring>{L"CGetTZSheet::GetDJZ/CGetTZSheet/w",
                                                  L"CMacroImplement::脚本组合/CMacroImplement"}));
}

TEST(CStringBuilder, JoinsPieces)
{
    CStringBuilder b;
    b.Append(L"GJLB").Append(L'=').Append(CString(L"1.吊筋")).AppendFormat(L"%2d|%s", 1, L"x").Append(L"abc", 2);
    b += L";";
    EXPECT_EQ(b.ToString(), L"GJLB=1.吊筋 1|xab;");
    EXPECT_EQ(b.GetLength(), 16);
    b.Empty();
    EXPECT_TRUE(b.IsEmpty());
}
