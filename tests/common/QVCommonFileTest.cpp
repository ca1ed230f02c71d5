#include "TempSysData.h"

#include <regex>
#include <utility>
#include <vector>
#include <sys/stat.h>

#include "tavrin/QVCommon.h"
#include "platform/base/CParms.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/os/CodePage.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

std::string Ansi(const std::wstring& s) { return CodePage::WideToAnsi(s); }

using LogSwitch = TempSysData;

TEST_F(LogSwitch, SettingsFileTurnsTheLogsOnAndReleaseReadsItAgain)
{
    WriteSwitch("1");
    EXPECT_EQ(CString(L"1"), CLogFileContent::Instance()->GetCalsripValue());
    EXPECT_EQ(-1000, CLogFileContent::Instance()->GetFloorID());

    WriteSwitch("0");
    CLogFileContent::Instance()->SetCalsripValue(L"1");   // as a component-method call does
    EXPECT_EQ(CString(L"1"), CLogFileContent::Instance()->GetCalsripValue());
    CLogFileContent::Release();
    EXPECT_EQ(nullptr, CLogFileContent::m_pInstance);
    EXPECT_EQ(CString(L"0"), CLogFileContent::Instance()->GetCalsripValue());
}

TEST_F(LogSwitch, FloorIdIsKeptForTheHost)
{
    CLogFileContent* log = CLogFileContent::Instance();
    EXPECT_EQ(-1000, log->GetFloorID());
    log->SetFloorID(7);
    CLogFileContent copy(*log);
    EXPECT_EQ(7, copy.GetFloorID());
}

TEST_F(LogSwitch, AppendWritesOnlyWhileTheSwitchIsExactlyOne)
{
    const std::wstring file = WPath("macrolist.log");
    // No settings file, "0", " 1" and "11": all off, nothing created, still success.
    for (const char* off : {"", "0", "11", "yes"}) {
        if (*off)
            WriteSwitch(off);
        CLogFileContent::Release();
        EXPECT_EQ(1, QVCommon::AppendFileContent(file.c_str(), L"x")) << off;
        EXPECT_FALSE(Exists("macrolist.log")) << off;
    }

    WriteSwitch("1");
    CLogFileContent::Release();
    EXPECT_EQ(1, QVCommon::AppendFileContent(file.c_str(), L"第1跨\r\n"));
    EXPECT_EQ(1, QVCommon::AppendFileContent(file.c_str(), L"b"));
    EXPECT_EQ(Ansi(L"第1跨\r\nb"), Read("macrolist.log"));
}

TEST_F(LogSwitch, AppendClearsReadOnlyAndWritesBackslashedPaths)
{
    WriteSwitch("1");
    Write("ro.log", "a");
    ASSERT_EQ(1, QVCommon::SetFileReadOnly(WPath("ro.log").c_str(), 1));
    EXPECT_EQ(1, QVCommon::IsFileReadOnly(WPath("ro.log").c_str()));
    // The system joins names that begin with a backslash.
    const std::wstring joined = Utf8ToWide(m_dir) + L"\\ro.log";
    EXPECT_EQ(1, QVCommon::AppendFileContent(joined.c_str(), L"b"));
    EXPECT_EQ("ab", Read("ro.log"));
    EXPECT_EQ(0, QVCommon::AppendFileContent(WPath("no-such-folder/x.log").c_str(), L"b"));
}

TEST_F(LogSwitch, DatedLogsAndTheClockLineAppearOnlyWithTheSwitchOn)
{
    WriteSwitch("0");
    QVCommon::PrintCalAnalyse(L"输入");
    QVCommon::PrintErrMsg(Path("error.log").c_str(), L"坏了");
    QVCommon::BeginClock(32, L"");
    QVCommon::EndClock(32);
    QVCommon::ShowClockInterval(32);
    EXPECT_FALSE(Exists("CalAnalyse.log"));
    EXPECT_FALSE(Exists("error.log"));
    EXPECT_FALSE(Exists("macrolist.log"));

    WriteSwitch("1");
    CLogFileContent::Release();
    QVCommon::PrintCalAnalyse(L"输入");
    QVCommon::PrintErrMsg(Path("error.log").c_str(), L"坏了");
    QVCommon::ShowClockInterval(32);

    // Month without a leading zero, two blanks between day and hour, full-width colon.
    const std::wregex analyse(L"\r\n\t\tTime：\\d{4}\\.[1-9]\\d?\\.\\d{2}  \\d{2}:\\d{2}\r\n输入");
    EXPECT_TRUE(std::regex_match(CodePage::AnsiToWide(Read("CalAnalyse.log")), analyse));
    const std::wregex err(L"\\d{4}\\.[1-9]\\d?\\.\\d{2}  \\d{2}:\\d{2}\r\n坏了");
    EXPECT_TRUE(std::regex_match(CodePage::AnsiToWide(Read("error.log")), err));
    const std::regex clock("clock\\[32\\]'s sum is \\(\\d+\\) \t \r\n");
    EXPECT_TRUE(std::regex_match(Read("macrolist.log"), clock)) << Read("macrolist.log");
}

using Files = TempSysData;

TEST_F(Files, SaveReplacesReadStopsAtZeroAndMissingFilesFail)
{
    const std::wstring file = WPath("a.txt");
    Write("a.txt", "old old old");
    ASSERT_EQ(1, QVCommon::SetFileReadOnly(file.c_str(), 1));
    EXPECT_EQ(1, QVCommon::SaveFileContent(file.c_str(), L"钢筋"));
    EXPECT_EQ(Ansi(L"钢筋"), Read("a.txt"));
    EXPECT_EQ(0, QVCommon::IsFileReadOnly(file.c_str()));

    CString text;
    EXPECT_EQ(1, QVCommon::GetFileContent(file.c_str(), text));
    EXPECT_EQ(CString(L"钢筋"), text);

    Write("z.txt", std::string("ab\0cd", 5));
    EXPECT_EQ(1, QVCommon::GetFileContent(WPath("z.txt").c_str(), text));
    EXPECT_EQ(CString(L"ab"), text);
    EXPECT_EQ(1, QVCommon::IsFileExists(WPath("z.txt").c_str()));
    EXPECT_EQ(0, QVCommon::IsFileExists(Utf8ToWide(m_dir).c_str()));   // a folder
    EXPECT_NE(0, QVCommon::RemoveFile(WPath("z.txt").c_str()));
    EXPECT_EQ(0, QVCommon::IsFileExists(WPath("z.txt").c_str()));

    text = L"kept";
    EXPECT_EQ(0, QVCommon::GetFileContent(WPath("missing.txt").c_str(), text));
    EXPECT_EQ(0, QVCommon::File2CString(text, WPath("missing.txt").c_str()));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, QVCommon::SaveFileContent(WPath("no-such-folder/a.txt").c_str(), L"x"));
}

TEST_F(Files, File2CStringReadsUtf16WithByteOrderMarkOrAnsi)
{
    Write("u.txt", std::string("\xFF\xFE\x2C\x7B\x31\x00", 6));   // 第1
    CString text = L"stale";
    EXPECT_EQ(1, QVCommon::File2CString(text, WPath("u.txt").c_str()));
    EXPECT_EQ(CString(L"第1"), text);

    Write("e.txt", "");
    EXPECT_EQ(1, QVCommon::File2CString(text, WPath("e.txt").c_str()));
    EXPECT_TRUE(text.IsEmpty());

    Write("a.txt", Ansi(L"跨中"));
    EXPECT_EQ(1, QVCommon::File2CString(text, WPath("a.txt").c_str()));
    EXPECT_EQ(CString(L"跨中"), text);
}

TEST_F(Files, ReadErrorsAfterOpeningReachOnlyFile2CStringsCaller)
{
    // Reading this file at offset 0 fails after it opened (EIO): a read error.
    const wchar_t* unreadable = L"/proc/self/mem";
    CString text = L"kept";
    EXPECT_EQ(0, QVCommon::GetFileContent(unreadable, text));
    EXPECT_EQ(CString(L"kept"), text);
    EXPECT_THROW(QVCommon::File2CString(text, unreadable), CFileException);
    EXPECT_TRUE(text.IsEmpty());
    // A folder cannot be opened as a file: an ordinary failure.
    text = L"kept";
    EXPECT_EQ(0, QVCommon::File2CString(text, Utf8ToWide(m_dir).c_str()));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Files, SettingsFileValuesRoundTrip)
{
    const CString file = CString(Utf8ToWide(m_dir)) + L"\\set.ini";
    CString value;
    EXPECT_EQ(0, QVCommon::ReadIniFileInfo(L"S", L"k", value, file));
    EXPECT_EQ(CString(L"error"), value);
    EXPECT_EQ(1, QVCommon::WriteIniFileInfo(L"S", L"k", L"值", file));
    EXPECT_EQ(1, QVCommon::ReadIniFileInfo(L"S", L"k", value, file));
    EXPECT_EQ(CString(L"值"), value);
}

// ---- conversions ----

TEST(QVCommonConvert, EvaluationSubstitutionAndConversions)
{
    EXPECT_EQ(0.0, QVCommon::Calstr(nullptr));
    EXPECT_DOUBLE_EQ(1120.0, QVCommon::Calstr(L"40*28"));
    EXPECT_EQ(0.0, QVCommon::Calstr(L"40*"));

    CParms parms;
    parms.Add(L"L", L"a+b/3");
    parms.Add(L"a", L"1");
    parms.Add(L"b", L"2");
    CStringArray vars;
    vars.Add(L"a");
    vars.Add(L"b");
    EXPECT_DOUBLE_EQ(1.667, QVCommon::CSToD(parms, L"L", vars));
    EXPECT_EQ(0.0, QVCommon::CSToD(parms, L"missing", vars));
    vars.Add(L"c");   // not in the list: replaced by nothing
    parms.Add(L"M", L"c+4");
    EXPECT_DOUBLE_EQ(4.0, QVCommon::CSToD(parms, L"M", vars));

    // Each value goes in as plain text wherever its name is written; only
    // where that text does not read (a negative value behind a minus sign)
    // does each value go in as one quantity. Each name is listed, with its
    // value (null: the list has no such parameter).
    struct Case { const wchar_t* formula; std::vector<std::pair<const wchar_t*, const wchar_t*>> values; double value; };
    const Case cases[] = {
        {L"bb+1zz", {{L"b", L"3"}, {L"z", L""}}, 34.0},   // "33+1"
        {L"bb+1zz", {{L"b", L"3"}, {L"z", nullptr}}, 34.0},
        {L"2*a", {{L"a", L"1+2"}}, 4.0},                    // "2*1+2"
        {L"-BG", {{L"BG", L"-0.45"}}, 0.45},                // "-(-0.45)"
        {L"h-BG*2", {{L"h", L"500"}, {L"BG", L"-0.45"}}, 500.9},
        {L"a/b", {{L"a", L"1"}, {L"b", L"3"}}, 0.333},
    };
    for (const Case& c : cases) {
        CParms list;
        CStringArray names;
        list.Add(L"f", c.formula);
        for (const auto& v : c.values) {
            if (v.second) list.Add(v.first, v.second);
            names.Add(v.first);
        }
        EXPECT_DOUBLE_EQ(c.value, QVCommon::CSToD(list, L"f", names)) << CString(c.formula).ToUtf8();
    }

    EXPECT_EQ(CString(L"2.500"), QVCommon::DToCS(2.5));
    EXPECT_EQ(CString(L"-0.333"), QVCommon::DToCS(-1.0 / 3));

    const std::string bytes = Ansi(L"钢筋A");
    EXPECT_EQ(CString(L"钢筋A"), QVCommon::A2CStr(bytes.c_str(), static_cast<long>(bytes.size())));
    EXPECT_EQ(CString(L"钢"), QVCommon::A2CStr(bytes.c_str(), static_cast<long>(Ansi(L"钢").size())));
    EXPECT_EQ(CString(L"钢筋A"), QVCommon::A2CStr(bytes.c_str(), -1));
    EXPECT_EQ(CString(L""), QVCommon::A2CStr(nullptr, 4));

    QVCommon::QvTraceDebug(L"%s %d", L"ignored", 3);   // formats and drops
}

// ---- dumps ----

TEST(QVCommonDump, DataSetDumpCutsLongValuesAndLines)
{
    EXPECT_EQ(CString(L"ERROR: dataset是空指针！"), QVCommon::GetContentFrom(static_cast<NDataModelDataSet*>(nullptr)));

    NDataModelDataSet ds;
    ds.AddField(L"name", 15);
    ds.AddField(L"n", 3);
    ds.AddField(L"r", 6);
    ds.AddField(L"odd", 9);
    int row = ds.InsertRow();
    ds.SetAsString(L"name", row, std::wstring(49, L'x').c_str());
    ds.SetAsInteger(L"n", row, -4);
    ds.SetAsFloat(L"r", row, 2.5);
    ds.SetAsString(L"odd", row, L"v");
    row = ds.InsertRow();
    ds.SetAsString(L"name", row, std::wstring(50, L'x').c_str());

    const std::wstring expected =
        L"\r\n*************** TraceDataSet *****************\r\n"
        L"---------------------- Begin ----------------------\r\n"
        L"name=" + std::wstring(49, L'x') + L",n=-4,r=2.500,odd=,\r\n"
        L"name=too-large-Parm,n=0,r=0.000,odd=,\r\n"
        L"--------------------- End ----------------------\r\n";
    EXPECT_EQ(expected, QVCommon::GetContentFrom(&ds).str());

    // A line of 512 characters or more keeps its first 511.
    NDataModelDataSet wide;
    for (int i = 0; i < 20; ++i)
        wide.AddField((L"f" + std::to_wstring(100 + i)).c_str(), 15);   // "f1xx=" 5 + value 20 + "," 1 = 26 each
    row = wide.InsertRow();
    for (int i = 0; i < 20; ++i)
        wide.SetAsString(i, row, std::wstring(20, L'a' + i % 26).c_str());
    const std::wstring dump = QVCommon::GetContentFrom(&wide).str();
    const size_t begin = dump.find(L"Begin ----------------------\r\n") + 30;
    const size_t end = dump.find(L"\r\n", begin);
    EXPECT_EQ(511u, end - begin);

    NDataModelDataSet exact;   // 19 fields x 26 = 494 + 17: 511 stays whole
    for (int i = 0; i < 19; ++i)
        exact.AddField((L"f" + std::to_wstring(100 + i)).c_str(), 15);
    exact.AddField(L"g", 15);
    row = exact.InsertRow();
    for (int i = 0; i < 19; ++i)
        exact.SetAsString(i, row, std::wstring(20, L'a').c_str());
    exact.SetAsString(L"g", row, std::wstring(14, L'b').c_str());   // "g=" 2 + 14 + "," 1 = 17
    const std::wstring dump2 = QVCommon::GetContentFrom(&exact).str();
    const size_t begin2 = dump2.find(L"Begin ----------------------\r\n") + 30;
    EXPECT_EQ(511u, dump2.find(L"\r\n", begin2) - begin2);
    EXPECT_EQ(L',', dump2[begin2 + 510]);
}

TEST(QVCommonDump, ParameterDumpMarksValuesOf200CharactersOrMore)
{
    EXPECT_EQ(CString(L"ERROR: CParms是空指针！"), QVCommon::GetContentFrom(static_cast<CParms*>(nullptr)));
    CParms parms;
    parms.Add(L"d", L"25", L"直径", 2);
    parms.Add(L"a", CString(std::wstring(199, L'x')), L"", 1);
    parms.Add(L"b", CString(std::wstring(200, L'x')), L"长", 1);
    const std::wstring expected =
        L"\r\n*************** TraceCParms *****************\r\n"
        L"d=25<2> //直径\r\n"
        L"a=" + std::wstring(199, L'x') + L"<1> //\r\n"
        L"b= <too large> //长\r\n"
        L"---------------------- End ----------------------\r\n";
    EXPECT_EQ(expected, QVCommon::GetContentFrom(&parms).str());
}

TEST(QVCommonDataSet, BinarySearchSortsFirstAndCountsRowsFromOne)
{
    NDataModelDataSet ds;
    ds.AddField(L"id", 3);
    ds.AddField(L"name", 15);
    const int ids[] = {30, 10, 20};
    const wchar_t* names[] = {L"c", L"a", L"b"};
    for (int i = 0; i < 3; ++i) {
        const int row = ds.InsertRow();
        ds.SetAsInteger(L"id", row, ids[i]);
        ds.SetAsString(L"name", row, names[i]);
    }
    EXPECT_EQ(2, QVCommon::FindInt_DataSet(&ds, L"id", 20));
    EXPECT_EQ(10, ds.GetAsInteger(L"id", 1));   // stays sorted
    EXPECT_EQ(-1, QVCommon::FindInt_DataSet(&ds, L"id", 25));
    EXPECT_EQ(3, QVCommon::FindString_DataSet(&ds, L"name", L"c"));
    EXPECT_EQ(-1, QVCommon::FindString_DataSet(&ds, L"name", L"d"));
    EXPECT_EQ(-1, QVCommon::FindInt_DataSet(nullptr, L"id", 1));
}

} // namespace
