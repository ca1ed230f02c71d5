#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "graphic/GraphicNumbers.h"

TEST(GraphicNumbers, NearestIntCutsTowardZeroAndRoundsUpFromAHalf)
{
    struct Case { double value; int expected; };
    const Case cases[] = {{234.5, 235}, {234.49, 234}, {-2.7, -2}, {-2.2, -2}, {0.0, 0}, {123.4, 123},
                          {0.5, 1},     {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.expected, NearestInt(c.value)) << c.value;
}

TEST(GraphicNumbers, AbsValue)
{
    EXPECT_EQ(2.5, AbsValue(-2.5));
    EXPECT_EQ(2.5, AbsValue(2.5));
    EXPECT_FALSE(std::signbit(AbsValue(-0.0)));
}
