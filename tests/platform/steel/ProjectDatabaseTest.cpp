#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sqlite3.h>
#include "platform/steel/CAccessFloorTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;
using steeltest::ScratchFolder;
using steeltest::Wide;

namespace {

bool Contains(const CString& text, const char* part)
{
    return Narrow(text).find(part) != std::string::npos;
}

// Runs raw SQL on a file with SQLite itself, as another program would.
void RawExec(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

int CountFloors()
{
    CAccessFloorTable::Release();
    NDataModelDataSet* floors = CAccessFloorTable::Instance()->GetFloorDataSet();
    return floors ? floors->GetRowCount() : -1;
}

} // namespace

TEST(ProjectDatabase, CreateOpenAndRefuseToOverwrite)
{
    ScratchFolder dir;
    const CString file = Wide(dir / "p.tvp");
    CProjectDatabase db;
    ASSERT_TRUE(db.Create(file)) << Narrow(db.GetLastError());
    EXPECT_EQ(db.GetSchemaVersion(), CProjectDatabase::GetCurrentSchemaVersion());
    ASSERT_TRUE(db.Exec(L"INSERT INTO floor (id, lcmc) VALUES (1, '1')"));
    db.Close();
    EXPECT_FALSE(db.IsOpen());

    EXPECT_FALSE(db.Create(file));
    EXPECT_TRUE(Contains(db.GetLastError(), "already exists"));

    ASSERT_TRUE(db.Open(file)) << Narrow(db.GetLastError());
    EXPECT_EQ(db.GetPath(), file);
    EXPECT_TRUE(db.Exec(L"SELECT 1 FROM floor WHERE id = 1"));
    // Foreign keys are enforced on every connection.
    EXPECT_FALSE(db.Exec(L"INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 99)"));
    EXPECT_TRUE(Contains(db.GetLastError(), "FOREIGN KEY"));
}

TEST(ProjectDatabase, RefusesFilesThatAreNotProjects)
{
    ScratchFolder dir;
    dir.Write("notes.txt", "these are not the tables you are looking for\n");
    RawExec(dir / "other.db", "CREATE TABLE t (x)");
    dir.Write("empty.db", "");

    struct Case {
        std::string file;
        const char* reason;
    } cases[] = {
        {"missing.tvp", "does not exist"},
        {"notes.txt", "not a project"},
        {"other.db", "not a project"},
        {"empty.db", "not a project"},
        {"", "not a file"},     // the folder itself
    };
    CProjectDatabase db;
    for (const Case& c : cases) {
        EXPECT_FALSE(db.Open(Wide(dir / c.file))) << c.file;
        EXPECT_TRUE(Contains(db.GetLastError(), c.reason)) << c.file << ": " << Narrow(db.GetLastError());
        EXPECT_FALSE(db.IsOpen());
    }
    // Nothing was written into the foreign files.
    EXPECT_EQ(std::filesystem::file_size(dir / "empty.db"), 0u);
}

TEST(ProjectDatabase, RefusesANewerSchemaAndUpgradesAnOlderOne)
{
    ScratchFolder dir;
    const int current = CProjectDatabase::GetCurrentSchemaVersion();
    ASSERT_GE(current, 2);

    // Newer than this program: refused, the file untouched.
    {
        CProjectDatabase db;
        ASSERT_TRUE(db.Create(Wide(dir / "new.tvp")));
        db.Close();
        RawExec(dir / "new.tvp", "UPDATE tv_project SET value = '" + std::to_string(current + 1) +
                                     "' WHERE name = 'schema_version'");
        EXPECT_FALSE(db.Open(Wide(dir / "new.tvp")));
        EXPECT_TRUE(Contains(db.GetLastError(), "newer")) << Narrow(db.GetLastError());
        EXPECT_FALSE(db.Open(Wide(dir / "new.tvp"), 1));
    }

    // A project written at version 1 by hand: opened for writing, it goes up
    // step by step and keeps its rows.
    std::string schema = CProjectDatabase::GetSchemaText();
    size_t step2 = schema.find("-- @version 2");
    ASSERT_NE(step2, std::string::npos);
    RawExec(dir / "old.tvp", schema.substr(0, step2) +
                                 "INSERT INTO tv_project VALUES ('schema_version', '1');"
                                 "INSERT INTO floor (id, lcmc) VALUES (7, '2~3');");
    CProjectDatabase db;
    EXPECT_FALSE(db.Open(Wide(dir / "old.tvp"), 1));
    EXPECT_TRUE(Contains(db.GetLastError(), "upgraded")) << Narrow(db.GetLastError());
    ASSERT_TRUE(db.Open(Wide(dir / "old.tvp"))) << Narrow(db.GetLastError());
    EXPECT_EQ(db.GetSchemaVersion(), current);
    EXPECT_TRUE(db.Exec(L"INSERT INTO wp_mesh (parmtype, parmName) VALUES ('1', 'L')"));
    db.Close();
    ASSERT_TRUE(db.Open(Wide(dir / "old.tvp"), 1));
    EXPECT_EQ(db.GetSchemaVersion(), current);
    EXPECT_TRUE(db.Exec(L"SELECT lcmc FROM floor WHERE id = 7 AND lcmc = '2~3'"));
}

TEST(ProjectDatabase, RefusesReadOnlyAndLockedFilesForWriting)
{
    ScratchFolder dir;
    const std::filesystem::path file = dir / "p.tvp";
    {
        CProjectDatabase db;
        ASSERT_TRUE(db.Create(Wide(file)));
    }

    // Another program holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    CProjectDatabase db;
    EXPECT_FALSE(db.Open(Wide(file)));
    EXPECT_TRUE(Contains(db.GetLastError(), "locked")) << Narrow(db.GetLastError());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Marked read-only: refused for writing, fine for reading.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(db.Open(Wide(file)));
    EXPECT_TRUE(Contains(db.GetLastError(), "read-only")) << Narrow(db.GetLastError());
    ASSERT_TRUE(db.Open(Wide(file), 1)) << Narrow(db.GetLastError());
    EXPECT_TRUE(db.IsReadOnly());
    EXPECT_FALSE(db.Exec(L"INSERT INTO floor (id, lcmc) VALUES (1, '1')"));
}

TEST(ProjectDatabase, TheServiceAnswersFromTheProcessWideProjectAndForgetsAClosedOne)
{
    CProjectDatabase* project = CProjectDatabase::Instance();
    ASSERT_TRUE(project->OpenMemory());
    ASSERT_TRUE(project->Exec(L"INSERT INTO floor (id, lcmc) VALUES (1, '1'), (2, '2~3')"));
    EXPECT_EQ(CountFloors(), 2);
    NDataModelDataSet* floors = CAccessFloorTable::Instance()->GetFloorDataSet();
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 2);

    // A change through Exec is seen: the cache belongs to one generation.
    ASSERT_TRUE(project->Exec(L"INSERT INTO floor (id, lcmc) VALUES (3, '4')"));
    floors = CAccessFloorTable::Instance()->GetFloorDataSet();
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 3);

    project->Close();
    EXPECT_EQ(CAccessFloorTable::Instance()->GetFloorDataSet(), nullptr);
    EXPECT_TRUE(Contains(project->GetLastError(), "No project"));
}

// Statements are kept prepared between uses, one connection at a time: a query
// answers from the database open now, also while the same query is still open,
// and across a close and a new open.
TEST(ProjectDatabase, KeptStatementsAnswerFromTheOpenDatabase)
{
    CProjectDatabase* project = CProjectDatabase::Instance();
    const char* const sql = "SELECT count(*) FROM floor WHERE id > ?1";
    auto count = [&](int above) {
        steelsql::Statement s(*project, sql);
        s.Bind(1, above);
        return s.Next() ? s.Int(0) : -1;
    };
    ASSERT_TRUE(project->OpenMemory());
    ASSERT_TRUE(project->Exec(L"INSERT INTO floor (id, lcmc) VALUES (1, '1'), (2, '2'), (3, '3')"));
    EXPECT_EQ(count(0), 3);
    EXPECT_EQ(count(1), 2) << "a kept statement starts without the last bindings' rows";
    {
        steelsql::Statement open(*project, sql);
        open.Bind(1, 2);
        ASSERT_TRUE(open.Next());
        EXPECT_EQ(count(0), 3) << "the same query while one is open";
        EXPECT_EQ(open.Int(0), 1);
    }
    project->Close();
    ASSERT_TRUE(project->OpenMemory());
    ASSERT_TRUE(project->Exec(L"INSERT INTO floor (id, lcmc) VALUES (7, '1')"));
    EXPECT_EQ(count(0), 1);
    project->Close();
}
