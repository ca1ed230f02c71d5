// The one list of the tables whose rows belong to a component, made from the
// schema's foreign keys: a row of any of them, whatever the table and its
// columns, is in its component's prints, and a NUL character in any of its
// texts refuses the component.
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CInputFingerprint.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;

namespace {

class ComponentTables : public steeltest::ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Fixture("INSERT INTO floor (id, lcmc) VALUES (10, '1'); "
                "INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 10)");
    }

    // A row of component 1 the table takes: a number in each number column,
    // a text in each other, with a NUL in the column nul.
    void AddRow(const CProjectDatabase::ComponentTable& t, const std::string& nul = "")
    {
        std::string names, values;
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(), "SELECT name, upper(type) FROM pragma_table_info(?1)",
                                                -1, &st, nullptr));
        sqlite3_bind_text(st, 1, t.table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
            values += values.empty() ? "" : ", ";
            if (name == t.column) values += "1";
            else if (name == nul) values += "'a' || char(0) || 'b'";
            else values += type == "INTEGER" || type == "REAL" ? "1" : "'x'";
        }
        sqlite3_finalize(st);
        Fixture(("INSERT INTO \"" + t.table + "\" (" + names + ") VALUES (" + values + ")").c_str());
    }

    std::string Prints()
    {
        std::string prints;
        EXPECT_TRUE(CInputFingerprint::Compute(*Project(), 1, prints));
        return prints;
    }
};

// The list is the schema's: every table with a foreign key to component but
// those a calculation writes.
TEST_F(ComponentTables, AreThoseThatReferToTheComponent)
{
    std::set<std::string> referring, own, outputs;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                            "SELECT m.name FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                                            "WHERE m.type = 'table' AND f.\"table\" = 'component'",
                                            -1, &st, nullptr));
    while (sqlite3_step(st) == SQLITE_ROW) referring.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const auto& out : CInputFingerprint::OutputTables()) outputs.insert(out.first);
    for (const auto& t : CInputFingerprint::OwnTables()) own.insert(t.table);
    std::set<std::string> expected;
    std::set_difference(referring.begin(), referring.end(), outputs.begin(), outputs.end(),
                        std::inserter(expected, expected.end()));
    EXPECT_EQ(expected, own);
    EXPECT_GE(own.size(), 5u);
}

// A row added to any of them changes its component's print of that table.
TEST_F(ComponentTables, EveryOneIsPrinted)
{
    for (const CProjectDatabase::ComponentTable& t : CInputFingerprint::OwnTables()) {
        Fixture("SAVEPOINT a");
        const std::string before = Prints();
        AddRow(t);
        std::vector<int> own, wide;
        CInputFingerprint::Differences(before, Prints(), own, wide);
        ASSERT_EQ(1u, own.size()) << t.table;
        const auto& tables = CInputFingerprint::Groups()[static_cast<size_t>(own[0])].tables;
        EXPECT_TRUE(std::any_of(tables.begin(), tables.end(), [&](const auto& g) { return t.table == g.first; }))
            << t.table;
        EXPECT_TRUE(wide.empty()) << t.table;
        Fixture("ROLLBACK TO a; RELEASE a");
    }
}

// A NUL in any text of any of them refuses the component, naming the table
// and the column.
TEST_F(ComponentTables, EveryTextIsCheckedForNul)
{
    int texts = 0;
    for (const CProjectDatabase::ComponentTable& t : CInputFingerprint::OwnTables())
        for (const std::string& column : t.texts) {
            ++texts;
            Fixture("SAVEPOINT a");
            AddRow(t, column);
            CString problem;
            EXPECT_EQ(0, CAccessComponentsGjTable::Instance()->CheckInput(1, problem)) << t.table << "." << column;
            EXPECT_NE(std::string::npos, Narrow(problem).find("the value of " + t.table + "." + column + " ("))
                << Narrow(problem);
            Fixture("ROLLBACK TO a; RELEASE a");
        }
    EXPECT_GE(texts, 10);
    CString problem;
    EXPECT_EQ(1, CAccessComponentsGjTable::Instance()->CheckInput(1, problem)) << Narrow(problem);
}

} // namespace
