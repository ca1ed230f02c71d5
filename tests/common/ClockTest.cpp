#include "TempSysData.h"

#include <chrono>
#include <climits>
#include <regex>
#include <thread>

#include "tavrin/QVCommon.h"
#include "common/ClockArithmetic.h"

namespace {

class Clocks : public TempSysData
{
protected:
    void SetUp() override
    {
        TempSysData::SetUp();
        WriteSwitch("1");
        QVCommon::ReleaseAllClock();
    }
    void TearDown() override
    {
        QVCommon::ReleaseAllClock();
        TempSysData::TearDown();
    }
    // The sums of the lines written so far, in order.
    std::vector<std::pair<int, int>> Lines()
    {
        std::vector<std::pair<int, int>> out;
        const std::string log = Read("macrolist.log");
        const std::regex line("clock\\[(\\d+)\\]'s sum is \\((-?\\d+)\\) \t([^\r]*) \r\n");
        for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
            out.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
        return out;
    }
};

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST_F(Clocks, SumsGrowOverEveryStartStopPair)
{
    QVCommon::BeginClock(32, L"");
    Sleep(20);
    QVCommon::EndClock(32);
    QVCommon::ShowClockInterval(32);
    QVCommon::BeginClock(32, L"");
    Sleep(20);
    QVCommon::EndClock(32);
    QVCommon::ShowClockInterval(32);

    const auto lines = Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_GE(lines[0].second, 15);
    EXPECT_GE(lines[1].second, lines[0].second + 15);
    EXPECT_EQ("clock[32]'s sum is (" + std::to_string(lines[0].second) + ") \t \r\n",
              Read("macrolist.log").substr(0, Read("macrolist.log").find('\n') + 1));
}

TEST_F(Clocks, UnknownIdsAreIgnoredAndCreateNothing)
{
    QVCommon::EndClock(5);
    QVCommon::ShowClockInterval(5);
    EXPECT_FALSE(Exists("macrolist.log"));
    QVCommon::ShowAllClock();   // the empty table appends an empty text
    EXPECT_TRUE(Exists("macrolist.log"));
    EXPECT_EQ("", Read("macrolist.log"));
}

TEST_F(Clocks, NamesAreKeptUnlessANewOneIsGiven)
{
    QVCommon::BeginClock(6, L"脚本");
    QVCommon::BeginClock(6, L"");
    QVCommon::BeginClock(9, L"a");
    QVCommon::BeginClock(9, L"b");
    QVCommon::ShowAllClock();
    const std::string log = Read("macrolist.log");
    EXPECT_NE(std::string::npos, log.find("clock[6]'s sum is (0) \t" + CString(L"脚本").ToUtf8() + " \r\n"));
    EXPECT_NE(std::string::npos, log.find("clock[9]'s sum is (0) \tb \r\n"));
    EXPECT_EQ(2u, Lines().size());
}

TEST_F(Clocks, ReleaseStartsEveryClockAgainFromZero)
{
    QVCommon::BeginClock(11, L"");
    Sleep(15);
    QVCommon::EndClock(11);
    QVCommon::ReleaseAllClock();
    QVCommon::ShowAllClock();
    EXPECT_EQ("", Read("macrolist.log"));
    QVCommon::BeginClock(11, L"");
    QVCommon::ShowClockInterval(11);
    ASSERT_EQ(1u, Lines().size());
    EXPECT_EQ(0, Lines()[0].second);
}

TEST(ClockArithmetic, TicksAndSumsWrapAs32BitMilliseconds)
{
    struct Case { int sum; int start; DWORD now; int expected; };
    const Case cases[] = {
        {0, 1000, 1500, 500},
        {100, 1000, 1000, 100},
        {0, static_cast<int>(0xFFFFFF00u), 0x00000100u, 0x200},         // tick count wrapped
        {INT_MAX, 0, 1, INT_MIN},                                      // sum wraps
        {0, -10, 5, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, tavrin::ClockSumAfter(c.sum, c.start, c.now)) << c.start << " " << c.now;
}

} // namespace
