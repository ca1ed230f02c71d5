// The bill's sums are whole numbers, exact for every row the ranges admit: a
// row's weight in whole grams and its length in whole millimetres as its
// figures show, rounded half up on their digits, and the views' aggregates
// add them times the multiplier without losing a gram however large. The
// expected figures are worked out in decimal by hand.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "SteelTestSupport.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/ExactSums.h"

using steeltest::Narrow;

namespace {

TEST(ExactSums, ARowCountsAsItShowsRoundedHalfUp)
{
    const struct {
        double kg;
        const char* grams;
    } weights[] = {
        {1.0005, "1001"},           // the binary value lies below 1.0005
        {70.255, "70255"},
        {123.4565, "123457"},
        {0.0004999, "0"},
        {0.0005, "1"},
        {1e-300, "0"},
        {1e9, "1000000000000"},
        {999999999.9995, "1000000000000"},
    };
    for (const auto& w : weights) EXPECT_EQ(w.grams, exactsums::Text(exactsums::Grams(w.kg))) << w.kg;

    const struct {
        double count, length;
        const char* millimetres;
    } lengths[] = {
        {5, 0.3, "2"},              // 1.5 on the digits shown; the binary product lies below
        {2.5, 0.3, "1"},            // 0.75
        {56, 392, "21952"},
        {1e9, 1e9, "1000000000000000000"},
        // Beyond a double's whole numbers: the product of the digits, exact.
        {999999999, 999999999.999, "999999998999000000"},
        {123456789.123, 987654321.987, "121932631355968601"},
    };
    for (const auto& l : lengths)
        EXPECT_EQ(l.millimetres, exactsums::Text(exactsums::Millimetres(l.count, l.length))) << l.count << " x " << l.length;
}

class ExactSumsInViews : public steeltest::ProjectTest
{
protected:
    // What the query gives, or its error.
    std::string One(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(Project()->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(Project()->Handle());
        std::string said;
        if (sqlite3_step(st) == SQLITE_ROW)
            said = exactsums::Text(exactsums::Column(st, 0));
        else
            said = sqlite3_errmsg(Project()->Handle());
        sqlite3_finalize(st);
        return said;
    }
};

// Rows at the ends of the ranges, a weight of 1e9 kg on a floor counted 1e9
// times: added as doubles the gram below would be lost, in any order.
TEST_F(ExactSumsInViews, AddEveryGramAndMillimetre)
{
    const std::string rows = "(VALUES (1e9, 1, 1e9, 1000000000), (0.001, 3, 0.5, 1), (1e9, 1e9, 1e9, 1000000000))";
    EXPECT_EQ("2000000000000000000001", One("SELECT tv_grams(column1, column4) FROM " + rows));
    EXPECT_EQ("1000000001000000000000000002", One("SELECT tv_millimetres(column2, column3, column4) FROM " + rows));
    // No row, or none with a figure: nothing.
    EXPECT_EQ("0", One("SELECT tv_grams(column1, column2) FROM (VALUES (NULL, 'x')) WHERE column1 IS NULL"));
    EXPECT_EQ("0", One("SELECT tv_grams(1, 1) WHERE 0"));
}

// The aggregates sum rows in range only; a value no such row holds fails the
// query rather than pass into a sum.
TEST_F(ExactSumsInViews, RefuseAValueNoRowInRangeHolds)
{
    for (const char* args : {"'12abc', 1", "x'3132', 1", "2e9, 1", "1, 2.5", "1, '2'", "1, 2000000000"}) {
        const std::string said = One(std::string("SELECT tv_grams(") + args + ")");
        EXPECT_NE(std::string::npos, said.find("tv_grams: a value out of the bill's range")) << args << ": " << said;
    }
    EXPECT_NE(std::string::npos, One("SELECT tv_millimetres(1, '3abc', 1)").find("out of the bill's range"));
}

} // namespace
