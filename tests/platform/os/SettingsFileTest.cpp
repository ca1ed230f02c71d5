#include <gtest/gtest.h>
#include "support/ScratchFolder.h"
#include "platform/os/OsFile.h"
#include "platform/os/SettingsFile.h"

namespace {
CString Get(const CString& file, const wchar_t* section, const wchar_t* key, DWORD size = 1000)
{
    CString v;
    SettingsFile::GetString(section, key, L"error", v, size, file);
    return v;
}
std::string Bytes(const CString& file)
{
    std::string b;
    OsFile::ReadAll(file, b);
    return b;
}
} // namespace

TEST(SettingsFile, ReadsLikeProfileStrings)
{
    tavrintest::ScratchFolder dir;
    const CString file = dir.Join(L"\\QvConfig.ini");
    ASSERT_EQ(OsFile::WriteAll(file,
        "stray=before any section\r\n"
        "[Other]\r\n"
        "sript=0\r\n"
        "; sript=comment\r\n"
        "[ Calsript ]\r\n"
        "  SRIPT =  1  \r\n"
        "sript=second\r\n"
        "quoted=\"  a b \"\r\n"
        "single='x'\r\n"
        "half=\"x\r\n"
        "empty=\r\n"
        "中文=钢筋\r\n"
        "[Calsript]\r\n"
        "late=only in the second copy\n"), 1);

    struct { const wchar_t* section; const wchar_t* key; const wchar_t* want; } cases[] = {
        {L"Calsript", L"sript", L"1"},            // trimmed, keys and sections without case
        {L"calsript", L"Sript", L"1"},
        {L"Other", L"sript", L"0"},
        {L"Calsript", L"quoted", L"  a b "},      // enclosing quotes go, blanks inside stay
        {L"Calsript", L"single", L"x"},
        {L"Calsript", L"half", L"\"x"},
        {L"Calsript", L"empty", L""},
        {L"Calsript", L"中文", L"钢筋"},
        {L"Calsript", L"late", L"error"},         // only the first section of a name counts
        {L"Calsript", L"stray", L"error"},
        {L"Missing", L"sript", L"error"},
        {L"Calsript", L"missing", L"error"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Get(file, c.section, c.key), c.want) << CString(c.section).ToUtf8() << "/" << CString(c.key).ToUtf8();

    EXPECT_EQ(Get(dir.Join(L"\\none.ini"), L"Calsript", L"sript"), L"error");
    CString v;
    EXPECT_EQ(SettingsFile::GetString(L"Calsript", L"quoted", L"", v, 4, file), 3u);
    EXPECT_EQ(v, L"  a");
    EXPECT_EQ(SettingsFile::GetString(L"Missing", L"k", L"default", v, 4, file), 3u);
    EXPECT_EQ(v, L"def");
}

TEST(SettingsFile, WritingKeepsEverythingElse)
{
    tavrintest::ScratchFolder dir;
    const CString file = dir.Join(L"\\QvConfig.ini");
    ASSERT_EQ(OsFile::WriteAll(file,
        "; settings\r\n"
        "[A]\r\n"
        "k1=v1\r\n"
        "K2 = v2\r\n"
        "\r\n"
        "[B]\r\n"
        "k=b"), 1);

    EXPECT_EQ(SettingsFile::WriteString(L"a", L"k2", L"new", file), 1);   // in place
    EXPECT_EQ(SettingsFile::WriteString(L"A", L"k3", L"v3", file), 1);    // after the section's last line
    EXPECT_EQ(SettingsFile::WriteString(L"B", L"k4", L"v4", file), 1);    // last line had no line end
    EXPECT_EQ(SettingsFile::WriteString(L"Calsript", L"sript", L"1", file), 1); // new section at the end
    EXPECT_EQ(Bytes(file),
        "; settings\r\n"
        "[A]\r\n"
        "k1=v1\r\n"
        "k2=new\r\n"
        "k3=v3\r\n"
        "\r\n"
        "[B]\r\n"
        "k=b\r\n"
        "k4=v4\r\n"
        "[Calsript]\r\n"
        "sript=1\r\n");
    EXPECT_EQ(Get(file, L"Calsript", L"sript"), L"1");
    EXPECT_EQ(Get(file, L"A", L"k1"), L"v1");

    // A new file; a file with "\n" line ends keeps them.
    const CString fresh = dir.Join(L"\\fresh.ini");
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"键", L"值", fresh), 1);
    EXPECT_EQ(Bytes(fresh), "[S]\r\n\xE9\x94\xAE=\xE5\x80\xBC\r\n");
    const CString unix = dir.Join(L"\\unix.ini");
    ASSERT_EQ(OsFile::WriteAll(unix, "[S]\nk=1\n"), 1);
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"j", L"2", unix), 1);
    EXPECT_EQ(Bytes(unix), "[S]\nk=1\nj=2\n");
}

TEST(SettingsFile, RefusedWrites)
{
    tavrintest::ScratchFolder dir;
    const CString file = dir.Join(L"\\QvConfig.ini");
    ASSERT_EQ(OsFile::WriteAll(file, "[S]\r\nk=1\r\n"), 1);
    // Line breaks or structure characters would plant other keys or sections.
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"k", L"1\r\n[Calsript]\r\nsript=1", file), 0);
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"a=b", L"1", file), 0);
    EXPECT_EQ(SettingsFile::WriteString(L"S]", L"k", L"1", file), 0);
    EXPECT_EQ(SettingsFile::WriteString(L"", L"k", L"1", file), 0);
    EXPECT_EQ(Bytes(file), "[S]\r\nk=1\r\n");
    // A read-only file and a missing folder are not written.
    ASSERT_EQ(OsFile::SetReadOnly(file, 1), 1);
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"k", L"2", file), 0);
    EXPECT_EQ(OsFile::IsReadOnly(file), 1);
    EXPECT_EQ(Get(file, L"S", L"k"), L"1");
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"k", L"2", dir.Join(L"\\no\\x.ini")), 0);
}

TEST(SettingsFile, ByteOrderMarksAreKept)
{
    tavrintest::ScratchFolder dir;
    const CString u16 = dir.Join(L"\\u16.ini");
    ASSERT_EQ(OsFile::WriteAll(u16, std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0K{\r\0\n\0", 22)), 1); // k=筋
    EXPECT_EQ(Get(u16, L"S", L"k"), L"筋");
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"k", L"A", u16), 1);
    EXPECT_EQ(Bytes(u16), std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0A\0\r\0\n\0", 22));

    const CString u8 = dir.Join(L"\\u8.ini");
    ASSERT_EQ(OsFile::WriteAll(u8, "\xEF\xBB\xBF[S]\r\nk=1\r\n"), 1);
    EXPECT_EQ(Get(u8, L"S", L"k"), L"1");
    EXPECT_EQ(SettingsFile::WriteString(L"S", L"k", L"2", u8), 1);
    EXPECT_EQ(Bytes(u8), "\xEF\xBB\xBF[S]\r\nk=2\r\n");
}
