// How many storeys a floor's name stands for: the multiplier of every row
// calculated on the floor. A name that does not say it exactly counts none.
#include <gtest/gtest.h>
#include "platform/steel/FloorNames.h"
#include "SteelTestSupport.h"

namespace {

TEST(FloorNames, StoreysOfANameOrNoneWhenItDoesNotRead)
{
    struct Case { const wchar_t* name; int lo; int hi; int storeys; };
    const Case cases[] = {
        {L"3", 3, 3, 1},
        {L"2~5", 2, 5, 4},
        {L"2~2", 2, 2, 1},
        {L"-1", -1, -1, 1},          // a basement storey
        {L"-2~-1", -2, -1, 2},
        {L"-1~2", -1, 2, 4},
        {L" 2 ~ 3 ", 2, 3, 2},
        {L"1~1000", 1, 1000, 1000},
        // Typing slips, which a split at "~" alone would count as one storey.
        {L"2～3", 0, 0, 0}, {L"2-3", 0, 0, 0}, {L"2,3", 0, 0, 0}, {L"２", 0, 0, 0},
        // Ranges that a subtraction alone would count as 0 storeys or fewer.
        {L"3~2", 0, 0, 0}, {L"-1~-2", 0, 0, 0},
        // No number, or no number where one must be.
        {L"", 0, 0, 0}, {L"屋面", 0, 0, 0}, {L"B1~B3", 0, 0, 0}, {L"~3", 0, 0, 0}, {L"2~", 0, 0, 0},
        {L"2~3~4", 0, 0, 0}, {L"-", 0, 0, 0}, {L"3F", 0, 0, 0},
        // Beyond an int, or beyond any building.
        {L"99999999999", 0, 0, 0}, {L"1~1001", 0, 0, 0}, {L"-2147483647~2147483647", 0, 0, 0},
    };
    for (const Case& c : cases) {
        int lo = 0, hi = 0;
        const floornames::Reading r = floornames::Read(c.name, lo, hi);
        EXPECT_EQ(c.storeys > 0, r == floornames::kStoreys) << steeltest::Narrow(c.name);
        EXPECT_EQ(c.lo, lo) << steeltest::Narrow(c.name);
        EXPECT_EQ(c.hi, hi) << steeltest::Narrow(c.name);
        EXPECT_EQ(c.storeys, floornames::Storeys(c.name)) << steeltest::Narrow(c.name);
    }
    int lo = 0, hi = 0;
    EXPECT_EQ(floornames::kTooMany, floornames::Read(L"1~1001", lo, hi));
}

// Why nothing can stand on a floor: the project lacks it, its name does not
// read, or it shares a storey with another floor, named with the floor of
// lowest id it shares one with, so that both floors say the same.
class FloorProblems : public steeltest::ProjectTest
{
};

TEST_F(FloorProblems, NameTheFloorAndWhatItShares)
{
    Fixture("INSERT INTO floor (id, lcmc) VALUES (1, '1'), (2, '2~4'), (3, '4'), (4, '3~5'), (5, '2～3'), "
            "(6, '6'), (7, '-2~-1'), (8, '-1'), (10, '')");
    const struct { int id; const char* says; } cases[] = {
        {1, ""},
        {2, "floors 2 (2~4) and 3 (4) both hold storey 4"},
        {3, "floors 2 (2~4) and 3 (4) both hold storey 4"},
        {4, "floors 2 (2~4) and 4 (3~5) both hold storey 3"},
        // A name that does not read holds no storey to share.
        {5, "floor 5 is named \"2～3\", which is neither a floor number nor a range a~b of floor numbers with a ≤ b"},
        {6, ""},
        {7, "floors 7 (-2~-1) and 8 (-1) both hold storey -1"},
        // Without a name, a floor is told by its id.
        {9, "floor id 9 is not in the project"},
        {10, "floor id 10 has an empty name, which is neither a floor number nor a range a~b of floor numbers "
             "with a ≤ b"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.says, steeltest::Narrow(floornames::Problem(c.id))) << c.id;

    // Read again once the project changed.
    Fixture("UPDATE floor SET lcmc = '7' WHERE id = 3; DELETE FROM floor WHERE id = 8");
    EXPECT_EQ("floors 2 (2~4) and 4 (3~5) both hold storey 3", steeltest::Narrow(floornames::Problem(2)));
    EXPECT_EQ("", steeltest::Narrow(floornames::Problem(3)));
    EXPECT_EQ("", steeltest::Narrow(floornames::Problem(7)));
}

} // namespace
