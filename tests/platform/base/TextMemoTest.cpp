// A memo makes a value once per text; what the making noted (a text that is
// no number) is noted again with every use, so each calculation handed the
// value is stopped, not only the one that made it.
#include <gtest/gtest.h>

#include "platform/base/TextMemo.h"
#include "platform/mfc/NumberText.h"

TEST(TextMemo, EveryUseNotesWhatItsMakingNoted)
{
    numbertext::TakeUnread();
    tavrin::TextMemo<int> memo;
    int made = 0;
    auto read = [&](const wchar_t* text) {
        return memo.Get(text, [&] {
            ++made;
            return numbertext::Integer(text, L"d");
        });
    };
    for (int use = 0; use < 3; ++use) {
        SCOPED_TRACE(use);
        EXPECT_EQ(0, read(L"25abc"));
        const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
        ASSERT_EQ(1u, noted.size());
        EXPECT_EQ(L"d", noted[0].what);
        EXPECT_EQ(L"25abc", noted[0].text);
        EXPECT_EQ(25, read(L"25"));
        EXPECT_TRUE(numbertext::TakeUnread().empty());
    }
    EXPECT_EQ(2, made) << "each text made once";

    // Used while another cache is built, the value's notes are kept by that
    // cache too, and so noted with each of its uses.
    numbertext::Kept outer;
    {
        numbertext::Keeping keeping(outer);
        read(L"25abc");
        read(L"25");
    }
    numbertext::TakeUnread();
    ASSERT_EQ(1u, outer.Notes().size());
    EXPECT_EQ(L"25abc", outer.Notes()[0].text);
}
