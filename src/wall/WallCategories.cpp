#include "wall/WallCategories.h"

#include "common/FirstMatch.h"

namespace wall {

namespace {

using namespace tavrin;

// The wall's notation writes a mark, a count, legs and a second spacing after
// "/" or "*"; a cell reads the count, the bar and the spacing of its first
// match, and the count of most bars comes from "GJGS". The rest is named.
constexpr unsigned kWritten = kPartMark | kPartCount | kPartLegs | kPartSecondSpacing | kPartStarSpacing | kPartSecondLegs;
// Bars counted by "GJGS": the grade, diameter and spacing of the text.
const BarReading kCountedByRows = {kPartSpacing, kWritten, L"GJGS"};
// Ties: their spacing along the wall and, after "*", up it; "GJGS" rows. A
// tie without a spacing would make no cell.
const BarReading kTies = {kPartSpacing | kPartStarSpacing, kWritten, L"GJGS", true};
// Support and strengthening bars count their bars by the text.
const BarReading kCountedByText = {kPartCount | kPartSpacing, kWritten};

const Category kCategories[] = {
    {1, L"水平内侧钢筋", 0, HorizontalInner, UBarsHorizontal, 1, kCountedByRows},
    {2, L"水平外侧钢筋", 0, HorizontalOuter, UBarsHorizontal, 2, kCountedByRows},
    {3, L"竖向内侧钢筋", 0, Vertical, UBarsVertical, 3, kCountedByRows},
    {4, L"竖向外侧钢筋", 0, Vertical, UBarsVertical, 4, kCountedByRows},
    {5, L"拉筋", 3, Ties, NoUBars, 5, kTies},
    {6, L"撑筋", 0, SupportBars, NoUBars, 6, kCountedByText},
    {7, L"水平加强筋", 0, HorizontalInner, NoUBars, 7, kCountedByText},
    // Dowel and strengthening rows use 8 and 9; spans of them make no cell.
    {8, L"", -1, NoHandler, NoUBars, 8, {}},
    {9, L"", -1, NoHandler, NoUBars, 9, {}},
    {10, L"水平内侧附加钢筋", 0, HorizontalInner, NoUBars, 7, kCountedByRows},
    {11, L"水平外侧附加钢筋", 0, HorizontalOuter, NoUBars, 5, kCountedByRows},
};
} // namespace

const Category* FindCategory(int code)
{
    return tavrin::FirstMatch(kCategories, [code](const Category& c) { return c.code == code; });
}

} // namespace wall
