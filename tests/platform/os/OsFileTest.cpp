#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include "support/ScratchFolder.h"
#include "platform/os/OsFile.h"

TEST(OsFile, BackslashPathsReachTheFileSystem)
{
    tavrintest::ScratchFolder dir;
    ASSERT_EQ(::mkdir((dir.str() + "/sysdata").c_str(), 0755), 0);
    const CString path = dir.Join(L"\\sysdata\\macrolist.log");
    EXPECT_EQ(OsFile::NativePath(path), dir.str() + "/sysdata/macrolist.log");

    EXPECT_EQ(OsFile::Exists(path), 0);
    EXPECT_EQ(OsFile::WriteAll(path, "first\r\n"), 1);
    EXPECT_EQ(OsFile::Append(path, "second\r\n"), 1);
    struct stat st;
    ASSERT_EQ(::stat((dir.str() + "/sysdata/macrolist.log").c_str(), &st), 0);

    std::string bytes;
    EXPECT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "first\r\nsecond\r\n");
    EXPECT_EQ(OsFile::WriteAll(path, "x"), 1); // truncates
    EXPECT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "x");

    EXPECT_EQ(OsFile::Exists(path), 1);
    EXPECT_EQ(OsFile::Exists(dir.Join(L"\\sysdata")), 0) << "a folder is not a file";
    EXPECT_EQ(OsFile::Remove(path), 1);
    EXPECT_EQ(OsFile::Exists(path), 0);
    EXPECT_EQ(OsFile::Remove(path), 0);
}

// A file name is bytes: its text keeps those that are not UTF-8, and gives
// them back, so that the file named is the file opened.
TEST(OsFile, ANameKeepsItsBytes)
{
    const std::pair<std::string, std::wstring> names[] = {
        {"plain/项目.db", L"plain/项目.db"},
        {"z\xff.db", L"z\xdcff.db"},
        {"z\xef\xbf\xbd.db", L"z\xfffd.db"},               // U+FFFD itself, another file
        {"\xed\xb2\x80", L"\xdced\xdcb2\xdc80"},               // a surrogate's bytes are no UTF-8
        {"\xc0\x80|\xe4\xb8|\xf4\x90\x80\x80", L"\xdcc0\xdc80|\xdce4\xdcb8|\xdcf4\xdc90\xdc80\xdc80"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(n.second, OsFile::NameText(n.first).str()) << n.first;
        EXPECT_EQ(n.first, OsFile::NameBytes(OsFile::NameText(n.first))) << n.first;
    }
    tavrintest::ScratchFolder dir;
    const CString path = OsFile::NameText(dir.str() + "/z\xff.log");
    EXPECT_EQ(OsFile::WriteAll(path, "x"), 1);
    EXPECT_EQ(::access((dir.str() + "/z\xff.log").c_str(), F_OK), 0);
    EXPECT_NE(::access((dir.str() + "/z\xef\xbf\xbd.log").c_str(), F_OK), 0);
}

TEST(OsFile, FailuresAnswerZero)
{
    tavrintest::ScratchFolder dir;
    std::string bytes = "stale";
    int err = 0;
    EXPECT_EQ(OsFile::ReadAll(dir.Join(L"\\missing.log"), bytes, &err), 0);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(err, 0);
    EXPECT_EQ(OsFile::ReadAll(CString(dir.str()), bytes, &err), 0) << "a folder cannot be read as a file";
    EXPECT_EQ(OsFile::Append(dir.Join(L"\\no\\such\\folder.log"), "x"), 0);
    EXPECT_EQ(OsFile::Remove(CString(dir.str())), 0);
    EXPECT_EQ(OsFile::SetReadOnly(dir.Join(L"\\missing.log"), 1), 0);
    EXPECT_EQ(OsFile::IsReadOnly(dir.Join(L"\\missing.log")), 0);
}

TEST(OsFile, AppendClearsTheReadOnlyAttribute)
{
    tavrintest::ScratchFolder dir;
    const CString path = dir.Join(L"\\error.log");
    ASSERT_EQ(OsFile::WriteAll(path, "a"), 1);
    EXPECT_EQ(OsFile::IsReadOnly(path), 0);
    ASSERT_EQ(OsFile::SetReadOnly(path, 1), 1);
    EXPECT_EQ(OsFile::IsReadOnly(path), 1);
    struct stat st;
    ASSERT_EQ(::stat(OsFile::NativePath(path).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH), 0u);

    EXPECT_EQ(OsFile::Append(path, "b"), 1);
    EXPECT_EQ(OsFile::IsReadOnly(path), 0);
    std::string bytes;
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "ab");

    ASSERT_EQ(OsFile::SetReadOnly(path, 1), 1);
    EXPECT_EQ(OsFile::WriteAll(path, "c"), 1);
    EXPECT_EQ(OsFile::IsReadOnly(path), 0);
    ASSERT_EQ(OsFile::SetReadOnly(path, 0), 1);
    EXPECT_EQ(OsFile::IsReadOnly(path), 0);
}

// Appends keep the log open between lines; the file removed, replaced or
// truncated in between still ends up with exactly the lines appended after.
TEST(OsFile, AppendsFollowTheFileAtItsPath)
{
    tavrintest::ScratchFolder dir;
    const CString path = dir.Join(L"\\macrolist.log");
    const std::string native = OsFile::NativePath(path);
    std::string bytes;

    ASSERT_EQ(OsFile::Append(path, "1\r\n"), 1);
    ASSERT_EQ(OsFile::Remove(path), 1);
    ASSERT_EQ(OsFile::Append(path, "2\r\n"), 1);
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "2\r\n");

    // Behind this class's back: deleted, then replaced by a renamed file.
    ASSERT_EQ(::unlink(native.c_str()), 0);
    ASSERT_EQ(OsFile::Append(path, "3\r\n"), 1);
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "3\r\n");
    const CString other = dir.Join(L"\\other.log");
    ASSERT_EQ(OsFile::WriteAll(other, "other\r\n"), 1);
    ASSERT_EQ(::rename(OsFile::NativePath(other).c_str(), native.c_str()), 0);
    ASSERT_EQ(OsFile::Append(path, "4\r\n"), 1);
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "other\r\n4\r\n");

    ASSERT_EQ(OsFile::WriteAll(path, "new\r\n"), 1);
    ASSERT_EQ(OsFile::Append(path, "5\r\n"), 1);
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "new\r\n5\r\n");

    // Renamed away: the appends in two parts start a new file at the path.
    const CString moved = dir.Join(L"\\moved.log");
    ASSERT_EQ(::rename(native.c_str(), OsFile::NativePath(moved).c_str()), 0);
    ASSERT_EQ(OsFile::Append(path, "6", 1, "\r\n", 2), 1);
    ASSERT_EQ(OsFile::Append(path, "", 0, "7\r\n", 3), 1);
    ASSERT_EQ(OsFile::Append(path, "8\r\n", 3, nullptr, 0), 1);
    ASSERT_EQ(OsFile::ReadAll(path, bytes), 1);
    EXPECT_EQ(bytes, "6\r\n7\r\n8\r\n");
    ASSERT_EQ(OsFile::ReadAll(moved, bytes), 1);
    EXPECT_EQ(bytes, "new\r\n5\r\n");
}
