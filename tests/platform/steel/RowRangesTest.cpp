// The ranges of the stored rows' numbers (rowranges), one definition for
// every reader: every number column of the result tables has one, and a
// stored value is in range as its kind and number say, whatever reads it.
#include <gtest/gtest.h>
#include <string>
#include <sqlite3.h>
#include "SteelTestSupport.h"
#include "platform/steel/RowRanges.h"

namespace {

class RowRanges : public steeltest::ProjectTest
{
protected:
    // What the query gives, as text.
    std::string One(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(Project()->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(Project()->Handle());
        std::string said = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)
                               ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                               : sqlite3_errmsg(Project()->Handle());
        sqlite3_finalize(st);
        return said;
    }
};

// A value stored as each kind, against a whole-number range and a number
// range, needed or not: by the value's kind and number, never by a text's
// leading digits; the one test a row's columns are read by agrees.
TEST_F(RowRanges, AStoredValueIsInRangeByItsKindAndNumber)
{
    const rowranges::Bounds whole = {1, 1000, true, false}, number = {0, 1e9, false, true};
    const struct {
        const char* value;
        bool inWhole, inNumber;
    } cases[] = {
        {"1", true, true},        {"1000", true, true},    {"1001", false, true},  {"0", false, true},
        {"2.5", false, true},     {"-0.5", false, false},  {"1e9", false, true},   {"1000000001", false, false},
        {"9e999", false, false},  {"'12'", false, false},  {"'12abc'", false, false}, {"x'3132'", false, false},
        {"NULL", true, false},    {"3000000000", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inWhole ? "1" : "0", One("SELECT " + rowranges::InRange(whole, c.value))) << c.value;
        EXPECT_EQ(c.inNumber ? "1" : "0", One("SELECT " + rowranges::InRange(number, c.value))) << c.value;
    }
}

// Every number column of both result tables (each the schema declares an
// integer or a real) has its range, but a drawn row's own id; the figures the
// bill counts by are needed.
TEST_F(RowRanges, EveryNumberColumnOfTheResultTablesHasItsRange)
{
    for (const char* table : rowranges::kResultTables) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                                "SELECT name FROM pragma_table_info(?1) WHERE upper(type) IN "
                                                "('INTEGER', 'REAL') AND NOT (pk > 0 AND name = 'id')",
                                                -1, &st, nullptr));
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        int columns = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string column = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            ++columns;
            bool ranged = false, needed = false;
            for (const rowranges::Range& r : rowranges::All())
                if (r.table == table && r.column == column) {
                    ranged = true;
                    needed = r.bounds.needed;
                }
            EXPECT_TRUE(ranged) << table << "." << column;
            const bool figure = column == "ZJ" || column == "GS" || column == "CD" || column == "ZZ" || column == "ccAmount";
            if (figure) {
                EXPECT_TRUE(needed) << table << "." << column;
            }
        }
        sqlite3_finalize(st);
        EXPECT_GT(columns, 15) << table;
    }
}

} // namespace
