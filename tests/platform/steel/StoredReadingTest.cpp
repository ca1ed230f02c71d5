// A stored number is read one way by every reader of a number column (the
// stored check, the readers of settings, figures, layouts and data sets): a
// value of its kind within its bounds reads as stored, anything else is
// unread with its words, never cut, wrapped or held at the int's end.
#include <gtest/gtest.h>
#include <string>
#include "SteelTestSupport.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelSql.h"

namespace {

class StoredReading : public steeltest::ProjectTest
{
};

TEST_F(StoredReading, AValueReadsAsStoredOrIsNamedInTheChecksWords)
{
    rowranges::Bounds needed = rowranges::kInt;
    needed.needed = true;
    const struct {
        const char* stored;
        const rowranges::Bounds* bounds;
        const char* problem;   // null: it reads, as read
        double read;
    } cases[] = {
        {"2147483647", &rowranges::kInt, nullptr, 2147483647.0},
        {"-2147483648", &rowranges::kInt, nullptr, -2147483648.0},
        {"2147483648", &rowranges::kInt, "out of range", 0},
        {"-2147483649", &rowranges::kInt, "out of range", 0},
        {"4294967298", &rowranges::kInt, "out of range", 0},
        {"2.5", &rowranges::kInt, "not a whole number", 0},
        {"1e20", &rowranges::kInt, "out of range", 0},
        {"9e999", &rowranges::kInt, "not a number", 0},
        {"'12'", &rowranges::kInt, "not a number", 0},
        {"x'3132'", &rowranges::kInt, "not a number (a blob)", 0},
        {"NULL", &rowranges::kInt, nullptr, 0},
        {"NULL", &needed, "no number where one is required", 0},
        {"2.5", &rowranges::kFinite, nullptr, 2.5},
        {"4294967298", &rowranges::kFinite, nullptr, 4294967298.0},
        {"-9e999", &rowranges::kFinite, "not a number", 0},
        {"' 2.5'", &rowranges::kFinite, "not a number", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.bounds == &rowranges::kFinite ? " as a number" : " as a whole number"));
        steelsql::Statement s(*Project(), ("SELECT " + std::string(c.stored)).c_str());
        ASSERT_TRUE(s.Next());
        double value = -1;
        const char* problem = s.Stored(0, *c.bounds, value);
        EXPECT_STREQ(c.problem, problem);
        EXPECT_EQ(c.read, value);
        // A reader that keeps what it read keeps the unread value as written.
        numbertext::Kept kept;
        int whole = -1;
        if (c.bounds == &rowranges::kInt) {
            EXPECT_EQ(!c.problem, s.KeptWhole(0, L"seq", L"t row 1", kept, whole));
            EXPECT_EQ(c.problem ? 0 : static_cast<int>(c.read), whole);
            EXPECT_EQ(c.problem ? 1u : 0u, kept.Notes().size());
        }
    }
}

} // namespace
