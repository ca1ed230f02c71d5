#include <gtest/gtest.h>
#include "platform/os/CodePage.h"

TEST(CodePage, GbkToWideAndBack)
{
    // "CMacroImplement::脚本组合" as the module's GBK literal.
    const std::string gbk = "CMacroImplement::\xBD\xC5\xB1\xBE\xD7\xE9\xBA\xCF";
    const std::wstring wide = L"CMacroImplement::脚本组合";
    EXPECT_EQ(CodePage::GbkToWide(gbk), wide);
    EXPECT_EQ(CodePage::WideToGbk(wide), gbk);
    // Full-width punctuation and rebar words survive the round trip.
    const std::wstring mixed = L"属于短柱，钢筋归并到了下层柱！（正三角）";
    EXPECT_EQ(CodePage::GbkToWide(CodePage::WideToGbk(mixed)), mixed);
    EXPECT_EQ(CodePage::GbkToWide("", 0), L"");
}

TEST(CodePage, BadInputNeverFails)
{
    // A lone lead byte at the end, and a byte that starts no GBK character.
    EXPECT_EQ(CodePage::GbkToWide(std::string("A\xBD")), L"A\xFFFD");
    EXPECT_EQ(CodePage::GbkToWide(std::string("A\xFF" "B")), L"A\xFFFD" L"B");
    // A character GBK cannot hold becomes "?".
    EXPECT_EQ(CodePage::WideToGbk(L"a\U0001F600b"), "a?b");
    EXPECT_EQ(CodePage::ToWide("NO-SUCH-CODE-PAGE", "abc", 3), L"");
}

TEST(CodePage, AnsiIsTheLocaleCharsetOrUtf8)
{
    // The test machines run a UTF-8 locale or the plain C one; both give UTF-8.
    EXPECT_TRUE(CodePage::AnsiIsUtf8()) << CodePage::AnsiName();
    const std::wstring text = L"Time：2024.3.05 吊筋";
    EXPECT_EQ(CodePage::AnsiToWide(CodePage::WideToAnsi(text)), text);
    EXPECT_EQ(CodePage::WideToAnsi(L"筋"), "\xE7\xAD\x8B");
}

TEST(CodePage, Utf16LittleEndian)
{
    const char bytes[] = {'A', 0, 0x4B, 0x7B /* 筋 */, 0x3D, (char)0xD8, 0x00, (char)0xDE /* U+1F600 */, 0x00, (char)0xDC /* lone */, 'z'};
    EXPECT_EQ(CodePage::Utf16LeToWide(bytes, sizeof bytes), L"A筋\U0001F600\xFFFD");
}
