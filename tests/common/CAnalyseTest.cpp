#include "TempSysData.h"

#include "frame/CAnalyse.h"
#include "platform/os/CodePage.h"
#include "support/WorkingFolder.h"

namespace {

// P: the caller's preset, which entries the text does not give must keep.
constexpr double P = -1;

struct FlagCase {
    const wchar_t* text;
    int masks[2];
    double names[8];
    double values[8];
};

TEST(CAnalyseParseFlagValues, BitsRestartAtTheFifthEntry)
{
    const FlagCase cases[] = {
        {L"1;2.5|0;3|1;4", {5, 0}, {1, 0, 1, P, P, P, P, P}, {2.5, 3, 4, P, P, P, P, P}},
        {L"1;1|2;2|3;3|4;4|5;5", {15, 1}, {1, 2, 3, 4, 5, P, P, P}, {1, 2, 3, 4, 5, P, P, P}},
        {L"0;1|0;1|0;1|0;1|0;1|1;1|0;1|1;1", {0, 10}, {0, 0, 0, 0, 0, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {L"1.23456;7", {1, 0}, {1.235, P, P, P, P, P, P, P}, {7, P, P, P, P, P, P, P}},
        {L"", {0, 0}, {P, P, P, P, P, P, P, P}, {P, P, P, P, P, P, P, P}},
        // More than 8 entries: the ninth is not read (the arrays hold 8).
        {L"1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;9", {15, 15}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
        // An entry without ";" gives no value: the preset stays.
        {L"1|1;2", {3, 0}, {1, 1, P, P, P, P, P, P}, {P, 2, P, P, P, P, P, P}},
    };
    for (const FlagCase& c : cases) {
        int masks[2] = {-1, -1};
        double names[8];
        double values[8];
        for (int i = 0; i < 8; ++i)
            names[i] = values[i] = P;
        CAnalyse::ParseFlagValues(c.text, masks, names, values);
        EXPECT_EQ(c.masks[0], masks[0]) << c.text;
        EXPECT_EQ(c.masks[1], masks[1]) << c.text;
        for (int i = 0; i < 8; ++i) {
            EXPECT_DOUBLE_EQ(c.names[i], names[i]) << c.text << L" name " << i;
            EXPECT_DOUBLE_EQ(c.values[i], values[i]) << c.text << L" value " << i;
        }
    }
}

class NotationErrors : public TempSysData
{
protected:
    void SetUp() override
    {
        TempSysData::SetUp();
        m_working = std::make_unique<tavrintest::WorkingFolder>(m_dir);
        ASSERT_TRUE(m_working->Moved());
    }
    void TearDown() override
    {
        m_working.reset();
        TempSysData::TearDown();
    }
    std::unique_ptr<tavrintest::WorkingFolder> m_working;
};

TEST_F(NotationErrors, AppendToTheCurrentFolderWhateverTheSwitch)
{
    WriteSwitch("0");
    CAnalyse analyse;
    EXPECT_TRUE(analyse.m_strErrorInfo.IsEmpty());
    analyse.SetErrorInfo(L"第1跨，下部钢筋格式不正确");
    analyse.SetErrorInfo(L"第2跨，跨中筋格式不正确");
    EXPECT_EQ(CString(L"第2跨，跨中筋格式不正确"), analyse.m_strErrorInfo);
    EXPECT_EQ(CodePage::WideToAnsi(L"\r\n第1跨，下部钢筋格式不正确\r\n第2跨，跨中筋格式不正确"),
              Read("error_analyse.log"));
}

} // namespace
