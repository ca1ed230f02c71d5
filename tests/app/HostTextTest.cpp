// A project and its file taken as they are: a project in any text encoding
// SQLite allows calculates and bills as its UTF-8 copy does, a path argument
// names its file byte for byte, and a text of the project reaches a line
// whole, a NUL or a format character in it shown escaped.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "HostApart.h"
#include "InProcessHost.h"
#include "OnATerminal.h"
#include "ProjectSql.h"
#include "platform/steel/CInputFingerprint.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Exec;
using hosttest::HostRun;
using hosttest::Tavrin;

using hostapart::Has;

// A copy of the project in a new database of the encoding, as its dump
// loaded into one makes it: each table and its rows, then the indexes and
// triggers.
void EncodedCopy(const fs::path& from, const fs::path& to, const std::string& encoding)
{
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_open(to.c_str(), &dst));
    auto run = [&](const std::string& sql) {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(dst, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(dst) << "\n" << sql;
    };
    run("PRAGMA encoding = '" + encoding + "'");
    run("BEGIN");
    sqlite3_stmt* schema = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(src, "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND "
                                                 "name NOT LIKE 'sqlite_%' ORDER BY type <> 'table', rowid",
                                            -1, &schema, nullptr));
    while (sqlite3_step(schema) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(schema, 1));
        run(reinterpret_cast<const char*>(sqlite3_column_text(schema, 2)));
        if (type != "table") continue;
        sqlite3_stmt* rows = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(src, ("SELECT * FROM \"" + name + "\"").c_str(), -1, &rows, nullptr));
        std::string insert = "INSERT INTO \"" + name + "\" VALUES (";
        for (int c = 0; c < sqlite3_column_count(rows); ++c) insert += c ? ", ?" : "?";
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(dst, (insert + ")").c_str(), -1, &put, nullptr));
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows); ++c) sqlite3_bind_value(put, c + 1, sqlite3_column_value(rows, c));
            ASSERT_EQ(SQLITE_DONE, sqlite3_step(put)) << sqlite3_errmsg(dst);
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(schema);
    run("COMMIT");
    sqlite3_stmt* enc = nullptr;
    sqlite3_prepare_v2(dst, "PRAGMA encoding", -1, &enc, nullptr);
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(enc));
    EXPECT_STRCASEEQ(encoding.c_str(), reinterpret_cast<const char*>(sqlite3_column_text(enc, 0)));
    sqlite3_finalize(enc);
    sqlite3_close(dst);
    sqlite3_close(src);
}

std::vector<std::string> ComponentIds(const fs::path& db)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT id FROM component ORDER BY id", -1, &s, nullptr);
    std::vector<std::string> ids;
    while (sqlite3_step(s) == SQLITE_ROW) ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(h);
    return ids;
}

// What bill and every component's results say of a project, all of it.
std::vector<std::string> EverythingSaid(const fs::path& db, const std::vector<std::string>& ids)
{
    std::vector<std::string> said;
    auto keep = [&](const HostRun& r) { said.push_back(std::to_string(r.status) + "\n" + r.out + r.err); };
    keep(Tavrin({"bill", db.string()}));
    keep(Tavrin({"bill", db.string(), "--csv"}));
    for (const std::string& id : ids) keep(Tavrin({"results", db.string(), id}));
    return said;
}

// The demo in a UTF-16 database of the case's byte order: calculated there,
// and copied there once calculated, each says what the UTF-8 project says.
// Texts in a table whose rows the input prints read in key order are put in
// first: UTF-16's bytes order them otherwise than UTF-8's.
void Utf16Project(const fs::path& made, const fs::path&, const fs::path& dir, const char* encoding)
{
    const fs::path utf8 = dir / "utf8.db";
    fs::copy_file(made, utf8);
    Exec(utf8, "INSERT INTO concrete_grade_map VALUES ('a', 'C30'), (char(257), 'C30'), (char(65500), 'C30'), "
               "(char(65536), 'C30')");
    const fs::path madeThere = dir / "made16.db", calculatedThere = dir / "calculated16.db";
    EncodedCopy(utf8, madeThere, encoding);
    const HostRun calc = Tavrin({"calc", utf8.string()});
    ASSERT_EQ(0, calc.status) << calc.err;
    EncodedCopy(utf8, calculatedThere, encoding);
    const HostRun calcThere = Tavrin({"calc", madeThere.string()});
    EXPECT_EQ(0, calcThere.status) << calcThere.err;
    EXPECT_TRUE(Has(calcThere.err, "components: 21 calculated, 0 failed")) << calcThere.err;

    const std::vector<std::string> ids = ComponentIds(utf8);
    ASSERT_EQ(21u, ids.size());
    const std::vector<std::string> said = EverythingSaid(utf8, ids);
    EXPECT_TRUE(Has(said[0], "8110.44")) << said[0];
    for (const fs::path& there : {madeThere, calculatedThere}) {
        const std::vector<std::string> saidThere = EverythingSaid(there, ids);
        for (size_t i = 0; i < said.size(); ++i) EXPECT_EQ(said[i], saidThere[i]) << there.filename();
    }
}

// A file name that is not UTF-8: bill bills that file, not the one its
// name would read as; create makes the file named, in a folder so named
// too, from a project folder so named; every line shows the byte as \xFF.
void NameNotUtf8(const fs::path& made, const fs::path& calculated, const fs::path& dir, const char*)
{
    const std::string ff = "\xff", replaced = "\xef\xbf\xbd";
    const fs::path named = dir / ("z" + ff + ".db"), lookalike = dir / ("z" + replaced + ".db");
    fs::copy_file(calculated, named);
    fs::copy_file(made, lookalike);   // not calculated: a bill of it is 0.00
    const HostRun bill = Tavrin({"bill", named.string()});
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "8110.44")) << bill.out;
    EXPECT_TRUE(Has(bill.out, "21 of the project's 21 components whole")) << bill.out;

    const HostRun calc = Tavrin({"calc", named.string(), "1002"});
    EXPECT_EQ(0, calc.status) << calc.err;
    const HostRun upgrade = Tavrin({"upgrade", named.string()});
    EXPECT_TRUE(Has(upgrade.err, "/z\\xFF.db: schema version ")) << upgrade.err;
    const HostRun missing = Tavrin({"bill", (dir / ("y" + ff + ".db")).string()});
    EXPECT_EQ(1, missing.status);
    EXPECT_TRUE(Has(missing.err, "/y\\xFF.db\" does not exist.")) << missing.err;

    const fs::path folder = dir / ("d" + ff), projectFolder = dir / ("f" + ff);
    fs::create_directory(folder);
    fs::copy(fs::path(TAVRIN_SOURCE_DIR) / "demo", projectFolder, fs::copy_options::recursive);
    const HostRun create = Tavrin({"create", projectFolder.string(), (folder / ("p" + ff + ".db")).string()});
    EXPECT_EQ(0, create.status) << create.err;
    EXPECT_TRUE(Has(create.err, "created " + dir.string() + "/d\\xFF/p\\xFF.db from " + dir.string() + "/f\\xFF"))
        << create.err;
    EXPECT_TRUE(fs::is_regular_file(folder / ("p" + ff + ".db")));
    // Nothing else: no file of a name read as text, no journal, log or
    // create folder of one.
    for (const fs::path& in : {dir, folder})
        for (const auto& entry : fs::directory_iterator(in)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == lookalike.filename().string() || !Has(name, replaced)) << name;
            EXPECT_FALSE(Has(name, ".tavrin-create")) << name;
        }
    EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A value with a NUL or format characters in it, as a line shows it, on
// a terminal when the line is the progress line.
void Shown(const fs::path& calculated, const fs::path& dir, const std::string& edit, std::vector<std::string> args,
           const std::vector<std::string>& said, bool onATerminal)
{
    const fs::path db = dir / "p.db";
    fs::copy_file(calculated, db);
    Exec(db, edit);
    args.insert(args.begin() + 1, db.string());
    // A terminal wide enough for the progress line to show the value whole.
    const HostRun r = onATerminal ? HostRun(0, hostterminal::OnATerminal(args, 200)) : Tavrin(args);
    for (const std::string& s : said) EXPECT_TRUE(Has(r.out + r.err, s)) << s << "\n" << r.out << r.err;
}

void FloorNameWithNul(const fs::path&, const fs::path& calculated, const fs::path& dir, const char*)
{
    Shown(calculated, dir, "UPDATE floor SET lcmc = '2~3' || char(0) || '999' WHERE id = 2", {"calc", "1004"},
          {"floor 2 is named \"2~3\\x00999\", which is neither a floor number nor a range"}, false);
}

void RowNameWithNul(const fs::path&, const fs::path& calculated, const fs::path& dir, const char* csv)
{
    Shown(calculated, dir, "UPDATE result_row SET GJLB = 'A' || char(0, 27) WHERE com_id = 1001 AND row_no = 1",
          *csv ? std::vector<std::string>{"results", "1001", csv} : std::vector<std::string>{"results", "1001"},
          {*csv ? ",A\\x00\\x1b," : "  A\\x00\\x1b  "}, false);
}

void NameWithFormatCharacters(const fs::path&, const fs::path& calculated, const fs::path& dir, const char*)
{
    Shown(calculated, dir,
          "UPDATE component SET name = 'KZ' || char(8238) || '1' || char(8294, 8295, 8296, 8297, 8203, 65279, 1564) "
          "WHERE id = 1002",
          {"calc", "1002"}, {"1002 KZ\\u202e1\\u2066\\u2067\\u2068\\u2069\\u200b\\ufeff\\u061c"}, true);
}

struct TextCase {
    const char* name;
    void (*check)(const fs::path& made, const fs::path& calculated, const fs::path& dir, const char* arg);
    const char* arg;
};

// Today (before): bill of a UTF-16 copy said 8,110.44 "whole", but calc
// refused every component ("holds a NUL character") and the bill was then
// 0.00; a name not UTF-8 was read as U+FFFD, so another file was billed or
// made; a text was cut at its NUL; a format character reached the terminal.
const TextCase kCases[] = {
    {"project in a UTF-16le database", Utf16Project, "UTF-16le"},
    {"project in a UTF-16be database", Utf16Project, "UTF-16be"},
    {"file name that is not UTF-8", NameNotUtf8, ""},
    {"floor name holding a NUL", FloorNameWithNul, ""},
    {"result row name holding a NUL and an escape", RowNameWithNul, ""},
    {"result row name holding a NUL and an escape as CSV", RowNameWithNul, "--csv"},
    {"component name holding format characters", NameWithFormatCharacters, ""},
};

class HostText : public hostapart::OnCalculatedDemo<TextCase>
{
};

TEST_P(HostText, TakenAsItIs)
{
    tavrintest::SysDataFolder dir("tavrin-text");
    GetParam().check(Made(), Calculated(), dir.Path(), GetParam().arg);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostText, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

class HostTextDemo : public hostapart::OnDemo<::testing::Test>
{
};

// Every project-wide input a calculation reads (the input prints' groups),
// each text column of a table that has rows: a NUL put into its first row
// refuses the calculation up front, naming the value, as one in a setting
// does. The rule scripts fail their runs instead, and a floor name is read
// whole (the cases above).
TEST_F(HostTextDemo, ANulInAnyProjectWideInputRefusesTheCalculation)
{
    std::vector<std::string> refused;
    for (const CInputFingerprint::Group& g : CInputFingerprint::Groups()) {
        if (g.componentKey) continue;
        for (const auto& t : g.tables) {
            const std::string table = t.first;
            if (table == "macro" || table == "floor") continue;
            hosttest::Sql demo(Calculated().string());
            const std::vector<std::string> first = demo.Rows("SELECT min(rowid) FROM \"" + table + "\"");
            if (first.empty() || first[0] == hosttest::kNull) continue;
            for (const std::string& column :
                 demo.Rows("SELECT name FROM pragma_table_info('" + table + "') WHERE upper(type) = 'TEXT'")) {
                SCOPED_TRACE(table + "." + column);
                tavrintest::SysDataFolder dir("tavrin-text-nul");
                const fs::path db = dir / "p.db";
                fs::copy_file(Calculated(), db);
                Exec(db, "UPDATE \"" + table + "\" SET \"" + column + "\" = \"" + column + "\" || char(0) || 'x' WHERE rowid = " +
                             first[0]);
                const HostRun calc = Tavrin({"calc", db.string(), "1001"});
                EXPECT_EQ(1, calc.status);
                // A setting is named by its name, another row by its rowid.
                const std::string value = "the value of " + table + "." + column + " (";
                const size_t at = calc.err.find(value);
                EXPECT_NE(std::string::npos, at) << calc.err;
                EXPECT_TRUE(at == std::string::npos || Has(calc.err.substr(at), ") holds a NUL character\n  1 component stopped by it\n"))
                    << calc.err;
                if (table != "rebar_setting") {
                    EXPECT_TRUE(Has(calc.err, value + "row " + first[0] + ")")) << calc.err;
                }
                refused.push_back(table + "." + column);
            }
        }
    }
    // The settings (by name), the unit weights, lap forms, steel diagrams and stirrup set-ups among them.
    EXPECT_GE(refused.size(), 6u);
}

} // namespace
