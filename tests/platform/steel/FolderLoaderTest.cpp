#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/base/CParms.h"
#include "platform/mfc/Blanks.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelService.h"
#include "platform/table/NDataModelDataSet.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;
using steeltest::ScratchFolder;
using steeltest::Wide;

namespace {

class FolderLoader : public steeltest::ProjectTest
{
protected:
    // A small valid project folder.
    void WriteProject(const ScratchFolder& dir)
    {
        dir.Write("tables/floor.csv", "id,lcmc,bg\r\n1,1,-0.05\r\n2,\"2~3\",4.15\r\n\r\n");
        // Tables in any order: the component comes after its parameters.
        dir.Write("tables/component_parm.csv",
                  "com_id,parmname,parmvalue,caption\n"
                  "7,TQD,C30,砼强度等级\n"
                  "7,note,\"a, \"\"quoted\"\"\nline\",\n"
                  "7,empty,\"\",\n");
        dir.Write("tables/component.csv", "id,com_type,floor_id,name\n7,111,2,KL1\n");
        dir.Write("tables/bar_weights.sql",
                  "-- weights\nINSERT INTO specific_gravity (jb, d, weight)\n"
                  "WITH bar(d) AS (VALUES (8), (25)) SELECT 'C', d, round(0.00617 * d * d, 3) FROM bar;\n");
        dir.Write("scripts/平法宏/L.js", "\xEF\xBB\xBF" "function get_L() { return 6.25 * d; }\n");
        dir.Write("scripts/构件法/平法宏/梁/吊筋.js", "GJSL=2;\n");
        dir.Write("scripts/.hidden.js", "ignored");
    }

    bool HasDefault(const std::string& table, const std::string& column)
    {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(Project()->Handle(), "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 AND dflt_value "
                                                "IS NOT NULL", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q, 2, column.c_str(), -1, SQLITE_TRANSIENT);
        const bool has = sqlite3_step(q) == SQLITE_ROW;
        sqlite3_finalize(q);
        return has;
    }

    int CountRows(const char* table)
    {
        sqlite3_stmt* stmt = nullptr;
        std::string sql = std::string("SELECT count(*) FROM ") + table;
        sqlite3_prepare_v2(Project()->Handle(), sql.c_str(), -1, &stmt, nullptr);
        int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return n;
    }

    // Loads a folder of the one file and expects the refusal `says`, word for
    // word, with nothing loaded.
    void ExpectNamed(const std::string& file, const std::string& text, const std::string& says)
    {
        ScratchFolder dir;
        dir.Write(file, text);
        EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 0) << says;
        EXPECT_EQ(says, Narrow(Project()->GetLastError()));
        EXPECT_EQ(CountRows("floor"), 0);
    }

    // Loads the folder and expects a refusal naming `reason`, with nothing loaded.
    void ExpectRefused(const ScratchFolder& dir, const char* reason)
    {
        EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 0);
        std::string error = Narrow(Project()->GetLastError());
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(CountRows("floor"), 0);
        EXPECT_EQ(CountRows("macro"), 0);
    }
};

} // namespace

TEST_F(FolderLoader, LoadsTablesAndTheScriptTree)
{
    ScratchFolder dir;
    WriteProject(dir);
    ASSERT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 1) << Narrow(Project()->GetLastError());

    CString name;
    EXPECT_EQ(CAccessFloorTable::Instance()->GetFloorLCMC(2, name), 1);
    EXPECT_EQ(name, L"2~3");
    CParms* parms = CAccessComponentsGjTable::Instance()->GetComponentParms(7);
    ASSERT_NE(parms, nullptr);
    EXPECT_EQ(parms->GetValue(L"TQD"), L"C30");
    EXPECT_EQ(parms->GetValue(L"note"), L"a, \"quoted\"\nline");
    EXPECT_EQ(parms->GetParm(L"note")->GetCaption(), L"");   // empty field: the column's default
    ASSERT_NE(parms->GetParm(L"empty"), nullptr);
    EXPECT_EQ(CAccessSpecificGravityTable::Instance()->GetSpecificGravity(L"C", L"25"), L"3.856");

    CString text;
    EXPECT_EQ(CAccessMacrosTable::Instance()->GetMacroContent(L"平法宏\\L.js", text), 1);
    EXPECT_EQ(text, L"function get_L() { return 6.25 * d; }\n");   // byte-order mark dropped
    EXPECT_EQ(CAccessMacrosTable::Instance()->GetMacroContent(L"构件法\\平法宏\\梁\\吊筋.js", text), 1);
    EXPECT_EQ(CountRows("macro"), 2);
}

TEST_F(FolderLoader, RefusesPathsThatLeaveTheFolder)
{
    ScratchFolder outside;
    outside.Write("secret.js", "stolen = 1;");
    outside.Write("more/x.js", "x = 1;");

    ScratchFolder dir;
    WriteProject(dir);
    std::filesystem::create_symlink(outside / "secret.js", dir / "scripts/平法宏/secret.js");
    ExpectRefused(dir, "leads outside the project folder");

    ScratchFolder linkedFolder;
    WriteProject(linkedFolder);
    std::filesystem::create_directory_symlink(outside / "more", linkedFolder / "scripts/more");
    ExpectRefused(linkedFolder, "leads outside the project folder");

    ScratchFolder linkedTables;
    linkedTables.Write("scripts/平法宏/L.js", "x=1;");
    std::filesystem::create_directory_symlink(outside.Path(), linkedTables / "tables");
    ExpectRefused(linkedTables, "leads outside the project folder");

    // A link that stays inside is read like the file it names.
    ScratchFolder inside;
    WriteProject(inside);
    std::filesystem::create_symlink(inside / "scripts/平法宏/L.js", inside / "scripts/平法宏/L2.js");
    ASSERT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(inside.Path())), 1)
        << Narrow(Project()->GetLastError());
    CString text;
    EXPECT_EQ(CAccessMacrosTable::Instance()->GetMacroContent(L"平法宏\\L2.js", text), 1);
}

TEST_F(FolderLoader, RefusesSqlThatDoesMoreThanWriteRows)
{
    ScratchFolder victim;
    struct Case {
        const char* sql;
        const char* reason;
    } cases[] = {
        {"ATTACH DATABASE 'VICTIM' AS v;", "not authorized"},
        {"CREATE TABLE extra (x);", "not authorized"},
        {"DROP TABLE floor;", "not authorized"},
        {"PRAGMA foreign_keys = OFF;", "not authorized"},
        {"COMMIT;", "not authorized"},
        {"UPDATE tv_project SET value = '99' WHERE name = 'schema_version';", "not authorized"},
        {"INSERT INTO floor (id, lcmc) VALUES (1, '1');\nINSERT INTO nowhere VALUES (1);", "tables/a.sql:2"},
        {"INSERT INTO floor (id, lcmc) VALUES (1, '1');\n"
         "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c;",
         "tables/a.sql:2: statement did not finish"},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        std::string sql = c.sql;
        size_t at = sql.find("VICTIM");
        if (at != std::string::npos)
            sql.replace(at, 6, (victim / "v.db").string());
        dir.Write("tables/a.sql", sql);
        ExpectRefused(dir, c.reason);
    }
    EXPECT_FALSE(std::filesystem::exists(victim / "v.db"));
    EXPECT_EQ(Project()->GetSchemaVersion(), CProjectDatabase::GetCurrentSchemaVersion());
    EXPECT_TRUE(Project()->Exec(L"SELECT 1 FROM tv_project WHERE name = 'schema_version' AND value <> '99'"));
}

TEST_F(FolderLoader, ReportsBadTablesByFileAndLine)
{
    struct Case {
        const char* file;
        const char* text;
        const char* reason;
    } cases[] = {
        {"tables/floors.csv", "id,lcmc\n1,1\n", "no table \"floors\""},
        {"tables/floor.csv", "id,name\n1,1\n", "no column \"name\""},
        {"tables/floor.csv", "id,lcmc\n1,1\n2\n", "tables/floor.csv:3"},
        {"tables/floor.csv", "id,lcmc\n1,\"1\n", "not closed"},
        {"tables/floor.csv", "id,lcmc\n1,1\n1,2\n", "UNIQUE"},
        {"tables/floor.csv", "lcmc,id\n1,1\n2,two\n", "tables/floor.csv:3: table floor, column id = \"two\": not a whole number"},
        {"tables/floor.txt", "id,lcmc\n", "neither a .sql nor a .csv"},
        {"tables/component.csv", "id,com_type,floor_id\n1,111,9\n", "tables/component.csv:2: table component, column floor_id = \"9\": no floor 9"},
        {"tables/floor.csv", "id,lcmc\n1,\xC0\xAF\n", "not UTF-8"},
        {"scripts/a\\b.js", "x=1;", "backslash"},
        {"other/x.csv", "", "neither tables/ nor scripts/"},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        dir.Write(c.file, c.text);
        ExpectRefused(dir, c.reason);
    }

    ScratchFolder twice;
    twice.Write("scripts/平法宏/L.js", "a");
    twice.Write("scripts/平法宏/l.JS", "b");
    ExpectRefused(twice, "same key");
}

// A value that does not fit its column is named with its file and line, its
// table and column and the value as written, whichever file writes it.
TEST_F(FolderLoader, ValuesThatDoNotFitTheirColumnAreNamed)
{
    struct Case {
        const char* file;
        std::string text;
        const char* says;
    } cases[] = {
        {"tables/floor.csv", "id,lcmc,bg\n1,1,-0.05\n2,2~3,abc\n", "tables/floor.csv:3: table floor, column bg = \"abc\": not a number"},
        {"tables/floor.csv", "id,lcmc,cg\n1,1,1e999\n", "tables/floor.csv:2: table floor, column cg = \"1e999\": not a finite number"},
        {"tables/floor.csv", "id,lcmc,seq\n1,1,\"\"\n", "tables/floor.csv:2: table floor, column seq = \"\": not a whole number"},
        {"tables/floor.csv", "id,lcmc,seq\n1,1,2.5\n", "tables/floor.csv:2: table floor, column seq = \"2.5\": not a whole number"},
        {"tables/lap_form.csv", "floor_id,com_type,seq,zjfw,value\n,,1,6-40,1\n,111x,1,6-22,1\n",
         "tables/lap_form.csv:3: table lap_form, column com_type = \"111x\": not a whole number"},
        {"tables/component.csv", "id,com_type\n7,50\n",
         "tables/component.csv:2: table component, column com_type = \"50\": fails its check com_type BETWEEN 100 AND 999"},
        {"tables/specific_gravity.csv", "jb,d,weight\nC,25,3.85\nH,25,3.85\n",
         "tables/specific_gravity.csv:3: table specific_gravity, column jb = \"H\": fails its check jb BETWEEN 'A' AND 'G' AND length(jb) = 1"},
        {"tables/floor.csv", "id,lcmc\n1,\n", "tables/floor.csv:2: table floor, column lcmc (empty): needs a value, and the column has no default"},
        {"tables/floor.csv", "id\n1\n", "tables/floor.csv:2: table floor, column lcmc (not given): needs a value, and the column has no default"},
        {"tables/floor.csv", "id,lcmc\n1,1\n1,2\n", "tables/floor.csv:3: table floor, column id = \"1\": another row has the same value (UNIQUE)"},
        {"tables/component_attr.csv", "com_id,name\n7,width\n7,width\n",
         "tables/component_attr.csv:3: table component_attr, columns com_id = \"7\", name = \"width\": another row has the same values (UNIQUE)"},
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\n\nINSERT INTO floor (id, lcmc, bg) VALUES (2, '2', 'abc');",
         "tables/a.sql:3: table floor, column bg = \"abc\": not a number"},
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\nUPDATE floor SET seq = 1.5;",
         "tables/a.sql:2: table floor, column seq = \"1.5\": not a whole number"},
        // A text key: empty (the column's default, NULL) or blank is no key.
        {"tables/gj_setup.csv", "combinedzs,combinedType\n4,2*2\n,2*3\n",
         "tables/gj_setup.csv:3: table gj_setup, column combinedzs (empty): an empty key"},
        {"tables/gj_setup.csv", "combinedzs,combinedType\n\" \",2*3\n",
         "tables/gj_setup.csv:2: table gj_setup, column combinedzs = \" \": an empty key"},
        {"tables/a.sql", "INSERT INTO gj_setup VALUES (NULL, '2*2');",
         "tables/a.sql:1: table gj_setup, column combinedzs (empty): an empty key"},
        // The engine holds ids and other whole numbers in an int; beyond it,
        // a value is told the column's own range.
        {"tables/component.csv", "id,com_type\n3000000000,111\n",
         "tables/component.csv:2: table component, column id = \"3000000000\": out of range (a whole number from "
         "1 to 2147483647)"},
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (-2147483649, '1');",
         "tables/a.sql:1: table floor, column id = \"-2147483649\": out of range (a whole number from -2147483648 to "
         "2147483647)"},
        // What a CSV file cannot hold, an SQL file cannot write.
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, x'41');",
         "tables/a.sql:1: table floor, column lcmc (a blob): not text"},
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\nUPDATE floor SET lcmc = CAST(x'41ff' AS TEXT);",
         "tables/a.sql:2: table floor, column lcmc = \"A\\xFF\": not UTF-8 text"},
        // A reference to a row the project does not have, by the line that wrote it.
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\nINSERT INTO component VALUES (7, 111, 99, 'KL1');",
         "tables/a.sql:2: table component, column floor_id = \"99\": no floor 99"},
        {"tables/component_input.csv", "com_id,row_no,field,value\n8,1,KC,7200\n",
         "tables/component_input.csv:2: table component_input, column com_id = \"8\": no component 8"},
        // A result row without a figure the bill counts by, which it would leave out.
        {"tables/result_row.csv", "com_id,row_no,ZJ,GS,CD,ZZ,ccAmount\n8,1,10,2,1000,,1\n",
         "tables/result_row.csv:2: table result_row, column ZZ (empty): needs a value (a number from 0 to 1000000000)"},
        // A multiplier the bill would not count by: none, none at all, or a fraction.
        {"tables/result_row.csv", "com_id,row_no,ZJ,GS,CD,ZZ,ccAmount\n8,1,10,2,1000,1.2,0\n", 
         "tables/result_row.csv:2: table result_row, column ccAmount = \"0\": out of range (a whole number from 1 to 1000000000)"},
        {"tables/result_row.csv", "com_id,row_no,ZJ,GS,CD,ZZ,ccAmount\n8,1,10,2,1000,1.2,\n", 
         "tables/result_row.csv:2: table result_row, column ccAmount (empty): needs a value (a whole number from 1 to 1000000000)"},
        {"tables/result_row.csv", "com_id,row_no,ZJ,GS,CD,ZZ,ccAmount\n8,1,10,2,1000,1.2,1.5\n", 
         "tables/result_row.csv:2: table result_row, column ccAmount = \"1.5\": not a whole number"},
        // A bad byte by its line and column, a NUL named as one.
        {"tables/floor.csv", "id,lcmc\n1,层\xFF\n", "tables/floor.csv:2:4: not UTF-8 text (the byte 0xFF)"},
        {"tables/floor.csv", std::string("id,lcmc\n1,1\n2,2\0\n", 17), "tables/floor.csv:3:4: a NUL character, which no text may hold"},
        {"scripts/a.js", "x = 1;\n\xC0\xAF", "scripts/a.js:2:1: not UTF-8 text (the byte 0xC0)"},
        // A CR alone ends a line of an SQL file or a script, not of a CSV file's value.
        {"tables/a.sql", "SELECT 1;\rSELECT '层\xFF';", "tables/a.sql:2:10: not UTF-8 text (the byte 0xFF)"},
        {"scripts/a.js", "x = 1;\r\ny = 2;\r\xC0\xAF", "scripts/a.js:3:1: not UTF-8 text (the byte 0xC0)"},
        {"tables/floor.csv", "id,lcmc\n1,\"1\r\xFF\"\n", "tables/floor.csv:2:6: not UTF-8 text (the byte 0xFF)"},
    };
    for (const Case& c : cases)
        ExpectNamed(c.file, c.text, c.says);
}

// Every number column of the schema, whatever table holds it, refuses a text
// and takes the numbers a table writes: found from the schema, so that a
// column added later is held to it too.
TEST_F(FolderLoader, EveryNumberColumnOfTheSchemaIsChecked)
{
    struct Column {
        std::string table, name;
        bool whole;
    };
    std::vector<Column> columns;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                            "SELECT m.name, c.name, upper(c.type) FROM sqlite_schema m, "
                                            "pragma_table_info(m.name) c WHERE m.type = 'table' AND m.name <> "
                                            "'tv_project' AND m.name NOT LIKE 'sqlite%' AND (upper(c.type) LIKE "
                                            "'%INT%' OR upper(c.type) = 'REAL')",
                                            -1, &stmt, nullptr));
    while (sqlite3_step(stmt) == SQLITE_ROW)
        columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                           std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))).find("INT") !=
                               std::string::npos});
    sqlite3_finalize(stmt);
    // The floors, the components, their rows, the results...
    ASSERT_GT(columns.size(), 60u);
    for (const Column& c : columns) {
        const std::string file = "tables/" + c.table + ".csv";
        ExpectNamed(file, c.name + "\nabc\n", file + ":2: table " + c.table + ", column " + c.name + " = \"abc\": " +
                                                  (c.whole ? "not a whole number" : "not a number"));
        // A whole number beyond the engine's int, told the column's own range
        // where it has one.
        if (c.whole)
            ExpectNamed(file, c.name + "\n2147483648\n",
                        file + ":2: table " + c.table + ", column " + c.name + " = \"2147483648\": out of range (" +
                            rowranges::Told(rowranges::OfWholeColumn(c.table, c.name)) + ")");
    }

    // The forms numbers are written in, blanks around them, and an empty field
    // for the column's default.
    ScratchFolder dir;
    dir.Write("tables/floor.csv", "id,lcmc,seq,bg,cg,ldmbg\n"
                                  "1,1,+5,-0.05,4.2,-0.45\n"
                                  "2,2~3, 12 , 4.15 ,.5,1e3\n"
                                  "3,4,1e2,11,3.,\n"
                                  "4,5,12.0,-1,7,0\n");
    ASSERT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                            "SELECT group_concat(id || ':' || seq || ':' || typeof(seq) || ':' || bg || "
                                            "':' || typeof(bg) || ':' || cg || ':' || ldmbg, ' ') FROM floor",
                                            -1, &stmt, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(stmt));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
              "1:5:integer:-0.05:real:4.2:-0.45 2:12:integer:4.15:real:0.5:1000.0 3:100:integer:11.0:real:3.0:0.0 "
              "4:12:integer:-1.0:real:7.0:0.0");
    sqlite3_finalize(stmt);
}

// Every key of the schema (each column of a primary key or a UNIQUE
// constraint), text keys and keys that stand for the row id included, refuses
// an empty value, whichever file writes it: found from the schema, so that a
// key added later is held to it.
TEST_F(FolderLoader, EveryKeyOfTheSchemaIsChecked)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;
    sqlite3_stmt* stmt = nullptr;
    // A key that stands for the row id has no index: it is known by the pk
    // of its column.
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                            "SELECT m.name, l.name, i.name FROM sqlite_schema m, pragma_index_list(m.name) l, "
                                            "pragma_index_info(l.name) i WHERE m.type = 'table' AND m.name <> "
                                            "'tv_project' AND l.origin IN ('pk', 'u') UNION ALL "
                                            "SELECT m.name, m.name || '.pk', c.name FROM sqlite_schema m, "
                                            "pragma_table_info(m.name) c WHERE m.type = 'table' AND m.name <> "
                                            "'tv_project' AND c.pk > 0 AND NOT EXISTS (SELECT 1 FROM "
                                            "pragma_index_list(m.name) WHERE origin = 'pk') ORDER BY 1, 2",
                                            -1, &stmt, nullptr));
    std::string index;
    std::set<std::string> rowIds;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string in = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (in != index) keys.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), {}});
        if (in == keys.back().first + ".pk") rowIds.insert(keys.back().first);
        index = in;
        keys.back().second.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    }
    sqlite3_finalize(stmt);
    // gj_setup, specific_gravity, macro, component_input, rebar_setting...
    ASSERT_GT(keys.size(), 8u);
    // A column beside a key, so that a CSV row with the key empty is no empty line.
    auto beside = [this](const std::string& table, const std::vector<std::string>& key) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(Project()->Handle(), "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        std::string other;
        while (other.empty() && sqlite3_step(q) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            if (std::find(key.begin(), key.end(), name) == key.end()) other = name;
        }
        sqlite3_finalize(q);
        return other;
    };
    for (const auto& key : keys)
        for (const std::string& empty : key.second) {
            // A CSV file's empty field takes the column's default, which is a value.
            if (HasDefault(key.first, empty)) continue;
            std::string header, row;
            for (const std::string& c : key.second) {
                header += c + ",";
                row += (c == empty ? "" : "1") + std::string(",");
            }
            ScratchFolder csv;
            csv.Write("tables/" + key.first + ".csv", header + beside(key.first, key.second) + "\n" + row + "1\n");
            const std::string says = "tables/" + key.first + ".csv:2: table " + key.first + ", column " + empty +
                                     " (empty): an empty key";
            EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(csv.Path())), 0) << says;
            EXPECT_EQ(says, Narrow(Project()->GetLastError()));
        }
    for (const auto& key : keys)
        for (const std::string& empty : key.second)
            for (const char* value : {"NULL", "''"}) {
                std::string columns, values;
                for (const std::string& c : key.second) {
                    columns += (columns.empty() ? "" : ", ") + c;
                    values += std::string(values.empty() ? "" : ", ") + (c == empty ? value : "1");
                }
                // A row with only its key would fail its other columns first:
                // SQL rows whose row-id key is left empty are in the table of
                // SqlFaultsAreToldAsCsvFaultsAre.
                const bool rowId = rowIds.count(key.first) > 0;
                if (rowId && value[0] == 'N') continue;
                ScratchFolder dir;
                dir.Write("tables/k.sql", "INSERT INTO " + key.first + " (" + columns + ") VALUES (" + values + ");");
                const std::string says = "tables/k.sql:1: table " + key.first + ", column " + empty;
                EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 0) << says;
                const std::string error = Narrow(Project()->GetLastError());
                // SQLite takes a row-id key as a whole number before any check
                // sees the row, so its value is not known.
                if (rowId) {
                    EXPECT_EQ(says + ": not a whole number", error);
                } else if (value[0] == 'N') {
                    EXPECT_EQ(says + " (empty): an empty key", error);
                } else {
                    EXPECT_TRUE(error == says + " = \"\": an empty key" || error == says + " = \"\": not a whole number" ||
                                error == says + " = \"\": not a number")
                        << error;
                }
            }
}

// A fault an SQL file's statement makes is told as the same fault in a CSV
// file: the table, the column, the value and the reason, at the line that
// wrote it. A key that stands for the row id is never left for SQLite to fill.
TEST_F(FolderLoader, SqlFaultsAreToldAsCsvFaultsAre)
{
    struct Case {
        const char* csvFile;
        std::string csv;
        int csvLine;
        std::string sql;
        int sqlLine;
        std::string says;
    } cases[] = {
        {"component", "id,com_type\n7,41\n", 2,
         "INSERT INTO component (id, com_type) VALUES (7, 111);\nUPDATE component SET com_type = 41 WHERE id = 7;", 2,
         "table component, column com_type = \"41\": fails its check com_type BETWEEN 100 AND 999"},
        {"floor", "id,lcmc\n1,\n", 2, "INSERT INTO floor (id, lcmc) VALUES (1, NULL);", 1,
         "table floor, column lcmc (empty): needs a value, and the column has no default"},
        {"specific_gravity", "jb,d,weight\nC,10.5,0.68\nC,10.5,0.68\n", 3,
         "INSERT INTO specific_gravity VALUES ('C', 10.5, 0.68);\nINSERT INTO specific_gravity VALUES ('C', 10.5, 0.68);", 2,
         "table specific_gravity, columns jb = \"C\", d = \"10.5\": another row has the same values (UNIQUE)"},
        {"floor", "id,lcmc\n1,1\n1,2\n", 3, "INSERT INTO floor (id, lcmc) VALUES (1, '1'), (1, '2');", 1,
         "table floor, column id = \"1\": another row has the same value (UNIQUE)"},
        {"floor", "id,lcmc,bg\n1,1,abc\n", 2, "INSERT INTO floor (id, lcmc, bg) VALUES (1, '1', 'abc');", 1,
         "table floor, column bg = \"abc\": not a number"},
        {"component", "id,com_type,floor_id\n7,111,9\n", 2, "\nINSERT INTO component VALUES (7, 111, 9, 'KL1');", 2,
         "table component, column floor_id = \"9\": no floor 9"},
        // Empty keys, the row otherwise sound.
        {"floor", "id,lcmc,seq,bg,cg,ldmbg\n1,1,1,-0.05,4.2,-0.45\n,5,4,20,3,-0.45\n", 3,
         "INSERT INTO floor VALUES (1, '1', 1, -0.05, 4.2, -0.45);\nINSERT INTO floor VALUES (NULL, '5', 4, 20, 3, -0.45);", 2,
         "table floor, column id (empty): an empty key"},
        {"component", "id,com_type\n,111\n", 2, "INSERT INTO component (id, com_type) VALUES (NULL, 111);", 1,
         "table component, column id (empty): an empty key"},
        {"steel_diagram", "id,name,formula\n,直筋,L\n", 2, "INSERT INTO steel_diagram (name, formula) VALUES ('直筋', 'L');", 1,
         "table steel_diagram, column id (empty): an empty key"},
        {"component_drawing", "com_id,handles\n,2F1A\n", 2, "INSERT INTO component_drawing VALUES (NULL, '2F1A');", 1,
         "table component_drawing, column com_id (empty): an empty key"},
        {"vector_graph", "vector_id,ct_number\n,3\n", 2, "INSERT INTO vector_graph SELECT NULL, 3;", 1,
         "table vector_graph, column vector_id (empty): an empty key"},
        {"gj_setup", "combinedzs,combinedType\n,2*2\n", 2, "INSERT INTO gj_setup VALUES (NULL, '2*2');", 1,
         "table gj_setup, column combinedzs (empty): an empty key"},
    };
    for (const Case& c : cases) {
        const std::string csv = std::string("tables/") + c.csvFile + ".csv";
        ExpectNamed(csv, c.csv, csv + ":" + std::to_string(c.csvLine) + ": " + c.says);
        ExpectNamed("tables/a.sql", c.sql, "tables/a.sql:" + std::to_string(c.sqlLine) + ": " + c.says);
    }

    // What only one kind of file can write, or how a CSV file reads.
    const struct {
        const char* file;
        const char* text;
        const char* says;
    } only[] = {
        // SQLite takes a row-id key as a whole number before any check sees the row.
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\nUPDATE floor SET id = 'abc' WHERE id = 1;",
         "tables/a.sql:2: table floor, column id: not a whole number"},
        // A column with a default needs a value all the same when NULL is written.
        {"tables/a.sql", "INSERT INTO floor (id, lcmc, seq) VALUES (1, '1', NULL);",
         "tables/a.sql:1: table floor, column seq (empty): needs a value"},
        // A row-id key left out is named once the row's values are; one left
        // empty beside another fault is named first.
        {"tables/floor.csv", "lcmc\n1\n", "tables/floor.csv:2: table floor, column id (not given): an empty key"},
        {"tables/floor.csv", "id,lcmc\n,\n", "tables/floor.csv:2: table floor, column id (empty): an empty key"},
        // Line ends of a carriage return alone, where the first line ends or a later one.
        {"tables/floor.csv", "id,lcmc\r1,1\r",
         "tables/floor.csv:1: the line ends in a carriage return (CR) alone: lines of a CSV file end in LF or CR LF"},
        {"tables/floor.csv", "id,lcmc\r\n1,1\r\n2,2\r3,3\r\n",
         "tables/floor.csv:3: the line ends in a carriage return (CR) alone: lines of a CSV file end in LF or CR LF"},
        // An SQL file's lines end there too, a "--" comment's among them; one
        // in a string stays in it.
        {"tables/a.sql", "INSERT INTO floor (id, lcmc) VALUES (1, '1');\rINSERT INTO floor (id, lcmc) VALUES (2, '2');\r"
                         "INSERT INTO floor (id, lcmc, bg) VALUES (3, '3', 'abc');\r",
         "tables/a.sql:3: table floor, column bg = \"abc\": not a number"},
        {"tables/a.sql", "-- floors\rINSERT INTO floor (id, lcmc) VALUES (1, '1');\r\n-- a '\r"
                         "INSERT INTO floor (id, lcmc, bg) VALUES (2, '2\r\r', 'abc');",
         "tables/a.sql:4: table floor, column bg = \"abc\": not a number"},
    };
    for (const auto& c : only)
        ExpectNamed(c.file, c.text, c.says);

    // A key written as -1 is a key, beside rows that follow it; a carriage
    // return inside quotes is part of the value, and one alone after a
    // comment ends it.
    ScratchFolder dir;
    dir.Write("tables/a.sql", "-- floors\rINSERT INTO floor (id, lcmc) VALUES (-1, '-1'), (5, '5\r');\r"
                              "INSERT INTO steel_diagram (id) VALUES (-1);");
    dir.Write("tables/floor.csv", "id,lcmc\n-2,\"-2\r\"\n");
    ASSERT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 1) << Narrow(Project()->GetLastError());
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(Project()->Handle(),
                                            "SELECT group_concat(id || '=' || replace(lcmc, char(13), 'CR'), ' ') FROM (SELECT id, "
                                            "lcmc FROM floor UNION ALL SELECT id, name FROM steel_diagram ORDER BY 1, 2)",
                                            -1, &stmt, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(stmt));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))), "-2=-2CR -1= -1=-1 5=5CR");
    sqlite3_finalize(stmt);
}

// A key of blanks alone is empty, whichever blanks (the one set: the tab and
// the ideographic space as the space), from a CSV file and an SQL file alike;
// blanks around other characters leave a key.
TEST_F(FolderLoader, AKeyOfBlanksIsEmpty)
{
    std::vector<wchar_t> set;
    for (wchar_t c = 1; c <= 0x10FFFF; ++c)
        if (blanks::IsBlank(c)) set.push_back(c);
    for (wchar_t named : {L' ', L'\t', wchar_t(0x3000)})
        ASSERT_NE(std::find(set.begin(), set.end(), named), set.end()) << int(named);
    for (wchar_t blank : set) {
        const std::string b = Narrow(CString(std::wstring(1, blank)));
        SCOPED_TRACE(int(blank));
        // A CSV field quoted, for the line ends among the blanks.
        ExpectNamed("tables/gj_setup.csv", "combinedzs,combinedType\n\"" + b + b + "\",2*2\n",
                    "tables/gj_setup.csv:2: table gj_setup, column combinedzs = \"" + b + b + "\": an empty key");
        ExpectNamed("tables/a.sql", "INSERT INTO gj_setup VALUES (char(" + std::to_string(int(blank)) + "), '2*2');",
                    "tables/a.sql:1: table gj_setup, column combinedzs = \"" + b + "\": an empty key");
        ScratchFolder dir;
        dir.Write("tables/gj_setup.csv", "combinedzs,combinedType\n\"" + b + "4" + b + "\",2*2\n");
        EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 1) << Narrow(Project()->GetLastError());
        Project()->Close();
        ASSERT_TRUE(Project()->OpenMemory());
    }
}

// A value out of the range the commands after create read it in (a
// component's id or floor id, a result row's figure), whose row they would
// leave out, is refused where it is written, told the column's range on
// either side: every range, from a CSV file and from an SQL file's insert and
// update alike, and none in a figure the bill needs. Its bounds are in range.
// A range that is the engine's int alone is the one every whole-number column
// is held to, as EveryNumberColumnOfTheSchemaIsChecked finds.
TEST_F(FolderLoader, ValuesOutOfTheCommandsRangesAreRefused)
{
    // A sound row of each table that has ranges; the rows it refers to are
    // in base.sql.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> sound = {
        {"component", {{"id", "7"}, {"com_type", "111"}, {"floor_id", "1"}}},
        {"result_row",
         {{"com_id", "8"}, {"row_no", "1"}, {"ZJ", "10"}, {"GS", "2"}, {"CD", "1000"}, {"ZZ", "1.2"}, {"ccAmount", "1"}}},
        {"graphic_result_row",
         {{"id", "1"}, {"comid", "8"}, {"ZJ", "10"}, {"GS", "2"}, {"CD", "1000"}, {"ZZ", "1.2"}, {"ccAmount", "1"}}},
    };
    const char base[] = "INSERT INTO floor (id, lcmc) VALUES (1, '1');\n"
                        "INSERT INTO component (id, com_type, floor_id) VALUES (8, 111, 1);\n";
    // The names and values of a table's sound row, joined by ",", the
    // column set to value where one is given.
    auto row = [&](const std::string& table, const std::string& column, const std::string& value, std::string& names,
                   std::string& values) {
        auto cells = sound.at(table);
        const auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == column; });
        if (value.empty()) {
        } else if (at == cells.end()) {
            cells.emplace_back(column, value);
        } else {
            at->second = value;
        }
        names.clear();
        values.clear();
        for (const auto& c : cells) {
            names += (names.empty() ? "" : ",") + c.first;
            values += (values.empty() ? "" : ",") + c.second;
        }
    };
    ASSERT_FALSE(rowranges::All().empty());
    for (const rowranges::Range& r : rowranges::All()) {
        const rowranges::Bounds& b = r.bounds;
        if (b.lo == rowranges::kFirstInt && b.hi == rowranges::kLastId && !b.needed) continue;
        SCOPED_TRACE(r.table + "." + r.column);
        ASSERT_TRUE(sound.count(r.table));
        // The value as a CSV file writes it and as SQLite shows it in its column.
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(Project()->Handle(), "SELECT upper(type) LIKE '%INT%', \"notnull\" OR pk > 0 "
                           "FROM pragma_table_info(?1) WHERE name = ?2", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, r.table.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q, 2, r.column.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(SQLITE_ROW, sqlite3_step(q));
        const bool integer = sqlite3_column_int(q, 0) != 0;
        // A column the schema keeps from NULL names that first.
        const bool nullable = sqlite3_column_int(q, 1) == 0;
        sqlite3_finalize(q);
        auto text = [&](double value) {
            char t[40];
            std::snprintf(t, sizeof t, integer ? "%.0f" : "%.1f", value);
            return std::string(t);
        };
        // The folder with the value written in a CSV file (0), an SQL insert
        // (1) or an SQL update (2): the place it names.
        auto write = [&](ScratchFolder& dir, const std::string& value, int how) {
            std::string names, values;
            dir.Write("tables/base.sql", base);
            row(r.table, r.column, how == 2 ? "" : value, names, values);
            if (how == 0) {
                dir.Write("tables/" + r.table + ".csv", names + "\n" + values + "\n");
                return "tables/" + r.table + ".csv:2";
            }
            std::string sql = "INSERT INTO " + r.table + " (" + names + ") VALUES (" + values + ");";
            if (how == 1) {
                dir.Write("tables/z.sql", sql);
                return std::string("tables/z.sql:1");
            }
            dir.Write("tables/z.sql", sql + "\nUPDATE " + r.table + " SET " + r.column + " = " + value + ";");
            return std::string("tables/z.sql:2");
        };
        for (double value : {b.lo - 1, b.hi + 1})
            for (int how : {0, 1, 2}) {
                ScratchFolder dir;
                const std::string where = write(dir, text(value), how);
                EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 0) << where;
                EXPECT_EQ(where + ": table " + r.table + ", column " + r.column + " = \"" + text(value) +
                              "\": out of range (" + rowranges::Told(b) + ")",
                          Narrow(Project()->GetLastError()));
            }
        if (b.needed && nullable)
            for (int how : {1, 2}) {
                ScratchFolder dir;
                const std::string where = write(dir, "NULL", how);
                EXPECT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path())), 0) << where;
                EXPECT_EQ(where + ": table " + r.table + ", column " + r.column + " (empty): needs a value (" +
                              rowranges::Told(b) + ")",
                          Narrow(Project()->GetLastError()));
            }
        for (double value : {b.lo, b.hi})
            for (int how : {0, 1, 2}) {
                ScratchFolder dir;
                write(dir, text(value), how);
                // It may still refer to a row the project lacks.
                if (!CProjectFolderLoader::LoadFolder(*Project(), Wide(dir.Path()))) {
                    EXPECT_EQ(Narrow(Project()->GetLastError()).find("out of range"), std::string::npos)
                        << Narrow(Project()->GetLastError());
                }
                Project()->Close();
                ASSERT_TRUE(Project()->OpenMemory());
            }
    }
}

TEST_F(FolderLoader, CreateFromFolderLeavesNoFileBehindOnFailure)
{
    ScratchFolder dir;
    WriteProject(dir);
    ScratchFolder out;
    CString error;
    ASSERT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(dir.Path()), Wide(out / "p.tvp"), error), 1)
        << Narrow(error);
    CProjectDatabase db;
    ASSERT_TRUE(db.Open(Wide(out / "p.tvp"), 1));
    EXPECT_TRUE(db.Exec(L"SELECT 1 FROM component WHERE id = 7"));
    db.Close();

    EXPECT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(dir.Path()), Wide(out / "p.tvp"), error), 0);
    EXPECT_NE(Narrow(error).find("already exists"), std::string::npos);

    dir.Write("tables/floor.csv", "id,lcmc\nx\n");
    EXPECT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(dir.Path()), Wide(out / "q.tvp"), error), 0);
    EXPECT_NE(Narrow(error).find("tables/floor.csv:2"), std::string::npos) << Narrow(error);
    EXPECT_FALSE(std::filesystem::exists(out / "q.tvp"));

    EXPECT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(out / "missing"), Wide(out / "r.tvp"), error), 0);
    EXPECT_FALSE(std::filesystem::exists(out / "r.tvp"));
    EXPECT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(out / "p.tvp"), Wide(out / "r.tvp"), error), 0);
    EXPECT_NE(Narrow(error).find("is not a folder"), std::string::npos) << Narrow(error);

    // A link at the target is refused, dangling or not; nothing appears where it points.
    std::filesystem::create_symlink(out / "elsewhere.tvp", out / "link.tvp");
    std::filesystem::create_symlink(out / "p.tvp", out / "link2.tvp");
    for (const char* link : {"link.tvp", "link2.tvp"}) {
        EXPECT_EQ(CProjectFolderLoader::CreateFromFolder(Wide(dir.Path()), Wide(out / link), error), 0);
        EXPECT_NE(Narrow(error).find("symbolic link"), std::string::npos) << Narrow(error);
    }
    EXPECT_FALSE(std::filesystem::exists(out / "elsewhere.tvp"));

    // Nothing but the one project and the links is left in the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(out.Path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 3);
}

// The write end of the pipe on which a loading child says it is inside the
// load: its SQL file calls loading_here(), which says so and waits there to
// be stopped.
int g_loadingPipe = -1;

void LoadingHere(sqlite3_context* context, int, sqlite3_value**)
{
    const char byte = 'l';
    if (write(g_loadingPipe, &byte, 1) != 1) _exit(125);
    for (;;) pause();
    sqlite3_result_null(context);
}

int AddLoadingHere(sqlite3* db, char**, const sqlite3_api_routines*)
{
    return sqlite3_create_function(db, "loading_here", 0, SQLITE_UTF8, nullptr, LoadingHere, nullptr, nullptr);
}

// A create stopped from outside while it loads leaves neither a project nor a
// journal at the target.
TEST_F(FolderLoader, KilledCreateLeavesNothingAtTheTarget)
{
    ScratchFolder dir;
    WriteProject(dir);
    dir.Write("tables/zz_slow.sql", "UPDATE floor SET lcmc = lcmc; SELECT loading_here();");
    ScratchFolder out;
    const std::filesystem::path target = out / "p.tvp";
    int loading[2];
    ASSERT_EQ(0, pipe(loading));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(loading[0]);
        g_loadingPipe = loading[1];
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&AddLoadingHere));
        CString error;
        _exit(CProjectFolderLoader::CreateFromFolder(Wide(dir.Path()), Wide(target), error));
    }
    close(loading[1]);
    char byte = 0;
    const bool inside = read(loading[0], &byte, 1) == 1;
    close(loading[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(inside) << "the load ended before it was stopped";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    EXPECT_FALSE(std::filesystem::exists(out / "p.tvp-journal"));
}

TEST_F(FolderLoader, TheDemoProjectLoads)
{
    const std::filesystem::path demo = std::filesystem::path(TAVRIN_SOURCE_DIR) / "demo";
    ASSERT_EQ(CProjectFolderLoader::LoadFolder(*Project(), Wide(demo)), 1) << Narrow(Project()->GetLastError());

    // Every family has a component, each with its parameters.
    const int families[] = {1, 2, 3, 4, 5, 6};
    for (int family : families) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(Project()->Handle(), "SELECT id FROM component WHERE com_type / 100 = ?1", -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, family);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW) << "family " << family;
        int id = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        CParms* parms = CAccessComponentsGjTable::Instance()->GetComponentParms(id);
        ASSERT_NE(parms, nullptr);
        EXPECT_FALSE(parms->GetValue(L"TQD").IsEmpty()) << id;
        EXPECT_EQ(parms->GetValue(L"MG3"), L"40*d") << id;
        EXPECT_FALSE(parms->GetValue(L"bhc").IsEmpty()) << id;
    }

    // The three-span beam, the column over four storeys, the wall's bar rows.
    NDataModelDataSet* beam = CAccessComponentsGjTable::Instance()->GetInputDataSet(1001);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetRowCount(), 3);
    EXPECT_EQ(beam->GetAsString(L"XBGJ", 1), L"4C25");
    EXPECT_EQ(CAccessComponentsGjTable::Instance()->GetInputDataSet(1002)->GetRowCount(), 4);
    EXPECT_EQ(CAccessComponentsGjTable::Instance()->GetInputDataSet(1003)->GetAsInteger(L"GJLB", 5), 5);
    // Attribute references resolve: the footing's size comes from the model.
    EXPECT_EQ(CAccessComponentsGjTable::Instance()->GetComponentParms(1005)->GetValue(L"B"), L"2400");

    // Nominal weights of grades A to E, diameters 6 to 40.
    struct { const wchar_t* grade; const wchar_t* d; const wchar_t* kg; } weights[] = {
        {L"A", L"6", L"0.222"}, {L"C", L"10", L"0.617"}, {L"C", L"25", L"3.85"}, {L"E", L"32", L"6.31"},
        {L"C", L"40", L"9.87"}, {L"F", L"25", L""}, {L"C", L"50", L""},
    };
    for (auto& w : weights)
        EXPECT_EQ(CAccessSpecificGravityTable::Instance()->GetSpecificGravity(w.grade, w.d), w.kg) << Narrow(w.d);
    EXPECT_EQ(CountRows("specific_gravity"), 70);
    // Every grade's, as the demo's README lists them.
    const struct { const wchar_t* d; double kg; } nominal[] = {
        {L"6", 0.222}, {L"8", 0.395}, {L"10", 0.617}, {L"12", 0.888}, {L"14", 1.21}, {L"16", 1.58}, {L"18", 2.00},
        {L"20", 2.47}, {L"22", 2.98}, {L"25", 3.85}, {L"28", 4.83}, {L"32", 6.31}, {L"36", 7.99}, {L"40", 9.87},
    };
    for (const wchar_t* grade : {L"A", L"B", L"C", L"D", L"E"})
        for (const auto& n : nominal) {
            const std::string kg = Narrow(CAccessSpecificGravityTable::Instance()->GetSpecificGravity(grade, n.d));
            EXPECT_DOUBLE_EQ(n.kg, kg.empty() ? -1 : std::stod(kg)) << Narrow(grade) << Narrow(n.d);
        }

    // Lap forms per floor and type; the shared scripts are there.
    EXPECT_NE(Narrow(CQvSpecialDataSet::GetDjxs(1, 211)).find("16-40"), std::string::npos);
    CString text;
    for (const wchar_t* key : {L"平法宏\\L.js", L"平法宏\\Lw.js", L"平法宏\\gjgs.js", L"平法宏\\xs.js"}) {
        EXPECT_EQ(CAccessMacrosTable::Instance()->GetMacroContent(key, text), 1) << Narrow(key);
        EXPECT_EQ(Narrow(text).find("jtgs=0"), std::string::npos);
    }
    EXPECT_EQ(CAccessSteeldiagramTable::Instance()->IsGj(L"195"), 1);
}
