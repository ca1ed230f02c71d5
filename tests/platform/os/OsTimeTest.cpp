#include <gtest/gtest.h>
#include <regex>
#include <thread>
#include "platform/os/OsTime.h"

TEST(OsTime, FormatsOfTheLogs)
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2; // March
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    t.tm_yday = 64;
    t.tm_wday = 2;
    struct { const wchar_t* format; const wchar_t* want; } cases[] = {
        {L"%Y%m%d %H:%M:%S", L"20240305 07:08:09"},
        {L"%Y.%#m.%d  %H:%M\r\n", L"2024.3.05  07:08\r\n"},
        {L"\r\n\t\tTime：%Y.%#m.%d  %H:%M\r\n", L"\r\n\t\tTime：2024.3.05  07:08\r\n"},
        {L"%#d|%#H|%#M|%#S|%#j|%j|%y|%#y", L"5|7|8|9|65|065|24|24"},
        {L"100%% %", L"100% %"},
        {L"%a %b", L"Tue Mar"},
    };
    for (auto& c : cases)
        EXPECT_EQ(OsTime::FormatTime(c.format, t), c.want) << CString(c.format).ToUtf8();

    t.tm_mon = 11;
    t.tm_hour = 0;
    EXPECT_EQ(OsTime::FormatTime(L"%Y.%#m.%d %I", t), L"2024.12.05 12");
}

TEST(OsTime, LocalTimeHasTheShape)
{
    const std::string now = OsTime::FormatLocalTime(L"%Y.%#m.%d  %H:%M").ToUtf8();
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}\.([1-9]|1[0-2])\.\d\d  \d\d:\d\d)"))) << now;
}

TEST(OsTime, TicksWrapAround)
{
    EXPECT_EQ(OsTime::TicksBetween(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(OsTime::TicksBetween(100u, 250u), 150u);
    const DWORD a = OsTime::GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const DWORD elapsed = OsTime::TicksBetween(a, OsTime::GetTickCount());
    EXPECT_GE(elapsed, 19u);
    // A busy machine may wake the sleeper late; only a wrong unit would be this far off.
    EXPECT_LT(elapsed, 120000u);
}
