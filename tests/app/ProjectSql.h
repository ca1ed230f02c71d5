#pragma once
// A project file opened with SQLite beside the host, for tests that change
// its values as another program would and read back its rows.
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "InProcessHost.h"
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectFolderLoader.h"

namespace hosttest {

// How a NULL reads in the rows below.
// Whether a host's output holds the text.
inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline constexpr char kNull[] = "<null>";

class Sql
{
public:
    explicit Sql(const std::string& file)
    {
        sqlite3_open(file.c_str(), &m_db);
        // Two writes a case: a scratch project needs no sync to the disk.
        sqlite3_exec(m_db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
    ~Sql() { sqlite3_close(m_db); }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    // Every row of a query, its columns joined by a unit separator.
    std::vector<std::string> Rows(const std::string& query, long long bind = 0) const
    {
        std::vector<std::string> rows;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, query.c_str(), -1, &s, nullptr) != SQLITE_OK) return {sqlite3_errmsg(m_db)};
        if (bind) sqlite3_bind_int64(s, 1, bind);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
                if (c) row += '\x1f';
                const unsigned char* text = sqlite3_column_text(s, c);
                row += text ? reinterpret_cast<const char*>(text) : kNull;
            }
            rows.push_back(row);
        }
        sqlite3_finalize(s);
        return rows;
    }
    // Sets a value, or NULL for kNull.
    bool Set(const std::string& table, const std::string& column, long long rowid, const std::string& value) const
    {
        sqlite3_stmt* s = nullptr;
        const std::string sql = "UPDATE " + table + " SET " + column + " = ?1 WHERE rowid = ?2";
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
        if (value == kNull)
            sqlite3_bind_null(s, 1);
        else
            sqlite3_bind_text(s, 1, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, rowid);
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_finalize(s);
        return done;
    }

    bool Exec(const std::string& sql) const { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Error() const { return sqlite3_errmsg(m_db); }

private:
    sqlite3* m_db = nullptr;
};

// One number a query answers on the file (read-only, waiting for a writer's
// lock); -1 when it cannot be read.
inline long long Number(const std::string& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(h, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return value;
}

// Undoes what the schema's versions 6 and 7 added (each component's last
// calculation, the triggers version 6 had to mark it changed), so that a project made now reads as
// one of version 5, the trigger that takes a component's rows along as
// version 5 had it, to its text: the upgrade holds the project to it.
inline constexpr char kBackToVersion5[] =
    "DROP TABLE component_calc; DROP TRIGGER IF EXISTS component_changed; "
    "DROP TRIGGER IF EXISTS component_input_added; DROP TRIGGER IF EXISTS component_input_changed; DROP TRIGGER IF EXISTS component_input_removed; "
    "DROP TRIGGER IF EXISTS component_parm_added; DROP TRIGGER IF EXISTS component_parm_changed; DROP TRIGGER IF EXISTS component_parm_removed; "
    "DROP TRIGGER IF EXISTS component_attr_added; DROP TRIGGER IF EXISTS component_attr_changed; DROP TRIGGER IF EXISTS component_attr_removed; "
    "DROP TRIGGER IF EXISTS component_vector_added; DROP TRIGGER IF EXISTS component_vector_changed; DROP TRIGGER IF EXISTS component_vector_removed; "
    "DROP TRIGGER IF EXISTS component_drawing_added; DROP TRIGGER IF EXISTS component_drawing_changed; DROP TRIGGER IF EXISTS component_drawing_removed; "
    "DROP TRIGGER component_rows_go_with_it; "
    "CREATE TRIGGER component_rows_go_with_it AFTER DELETE ON component\nBEGIN\n"
    "    DELETE FROM component_input WHERE com_id = OLD.id;\n    DELETE FROM component_parm WHERE com_id = OLD.id;\n"
    "    DELETE FROM component_attr WHERE com_id = OLD.id;\n    DELETE FROM component_vector WHERE com_id = OLD.id;\n"
    "    DELETE FROM component_drawing WHERE com_id = OLD.id;\n    DELETE FROM result_row WHERE com_id = OLD.id;\n"
    "    DELETE FROM graphic_result_row WHERE comid = OLD.id;\nEND; "
    "UPDATE tv_project SET value = '5' WHERE name = 'schema_version';";

// Undoes what version 8 did (one state, 'changed' among them, for the state
// and the flag beside it); a component changed keeps the state short.
#define TV_BACK_TO_VERSION_7                                                                                      \
    "CREATE TEMP TABLE calc_back AS SELECT com_id, CASE state WHEN 'changed' THEN 'short' ELSE state END AS state, " \
    "reason, state = 'changed' AS changed, inputs FROM component_calc; DROP TABLE component_calc; "                 \
    "CREATE TABLE component_calc (com_id INTEGER PRIMARY KEY REFERENCES component(id) ON DELETE CASCADE, "         \
    "state TEXT NOT NULL CHECK (state IN ('whole', 'short', 'refused', 'skipped')), reason TEXT NOT NULL DEFAULT '', " \
    "changed INTEGER NOT NULL DEFAULT 0 CHECK (changed IN (0, 1)), inputs TEXT); "                                 \
    "INSERT INTO component_calc SELECT * FROM calc_back; DROP TABLE calc_back; "
// A project made now, as one of version 7.
inline constexpr char kBackToVersion7[] =
    TV_BACK_TO_VERSION_7 "UPDATE tv_project SET value = '7' WHERE name = 'schema_version';";
// Undoes what version 7 added too (the prints of a calculation's inputs): a
// project made now reads as one of version 6.
inline constexpr char kBackToVersion6[] = TV_BACK_TO_VERSION_7
    "ALTER TABLE component_calc DROP COLUMN inputs; UPDATE tv_project SET value = '6' WHERE name = 'schema_version';";

// Whether calc's lines name a project-wide value once (says: its line, the
// line's end included), followed by how many components it stopped.
inline testing::AssertionResult NamedOnceStopping(const std::string& err, const std::string& says, size_t stopped)
{
    const size_t at = err.find(says);
    if (at == std::string::npos) return testing::AssertionFailure() << "not named: " << says << "\n" << err;
    if (err.find(says, at + 1) != std::string::npos)
        return testing::AssertionFailure() << "named more than once: " << says << "\n" << err;
    const std::string count =
        "  " + std::to_string(stopped) + (stopped == 1 ? " component" : " components") + " stopped by it\n";
    if (err.compare(at + says.size(), count.size(), count) != 0)
        return testing::AssertionFailure() << "not followed by \"" << count << "\":\n" << err;
    return testing::AssertionSuccess();
}

// The ids a query's rows begin with.
inline std::set<int> Ids(const std::vector<std::string>& rows)
{
    std::set<int> ids;
    for (const std::string& r : rows) ids.insert(std::stoi(r));
    return ids;
}

inline HostRun Calc(const std::string& db, const std::string& id = "")
{
    std::vector<std::string> args = {"calc", db};
    if (!id.empty()) args.push_back(id);
    return Tavrin(args);
}

// A text as an SQL literal.
inline std::string SqlText(const std::string& text)
{
    std::string q = "'";
    for (char ch : text) q += ch == '\'' ? std::string("''") : std::string(1, ch);
    return q + "'";
}

// The demo project made at file and calculated whole.
inline void CreateCalculatedDemo(const std::string& file)
{
    CString error;
    ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(file), error))
        << error.ToUtf8();
    const HostRun first = Calc(file);
    ASSERT_EQ(0, first.status) << first.err;
}

// The lines of standard error on the component, after "component ID: "
// (a bill's list indents them by two blanks).
inline std::vector<std::string> LinesOf(const std::string& err, int comId)
{
    std::vector<std::string> lines;
    const std::string head = "component " + std::to_string(comId) + ": ";
    for (size_t at = 0; at < err.size();) {
        size_t end = err.find('\n', at);
        if (end == std::string::npos) end = err.size();
        const std::string line = err.substr(at, end - at);
        const size_t from = line.compare(0, 2, "  ") == 0 ? 2 : 0;
        if (line.compare(from, head.size(), head) == 0) lines.push_back(line.substr(from + head.size()));
        at = end + 1;
    }
    return lines;
}

// The component's lines on its values: all but those on the rule scripts
// the demo lacks (a cantilever's) and their runs, which are no fault of a
// value.
inline std::vector<std::string> ValueLines(const std::string& err, int comId)
{
    std::vector<std::string> lines = LinesOf(err, comId);
    const std::regex scripts("^\\d+ rule.script.*");
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&scripts](const std::string& l) { return std::regex_match(l, scripts); }),
                lines.end());
    return lines;
}

// A component's stored rows, of either method, in their order; the graphic
// rows' own ids change with every save and are left out.
inline std::vector<std::string> StoredRows(const Sql& sql, int comId)
{
    std::vector<std::string> rows = sql.Rows("SELECT * FROM result_row WHERE com_id = ?1 ORDER BY row_no", comId);
    for (const std::string& r :
         sql.Rows("SELECT GJLB, GJJB, ZJ, GS, JSGS, JTGS, DJ, CD, ZZ, GSMS, TH, JT, JTParms, JTFormula, WG, GJLX, TQD, "
                  "INDEX0, INDEX1, INDEX2, resulttype, DJXS, errortype, cc, ccAmount, floorid, cadhandle "
                  "FROM graphic_result_row WHERE comid = ?1 ORDER BY id",
                  comId))
        rows.push_back(r);
    return rows;
}

// Nine copies (ids + 10000 k) of each component of the demo the component
// method calculates, with all their data.
inline std::string CopiesSql()
{
    std::string sql;
    for (int k = 1; k <= 9; ++k) {
        const std::string add = std::to_string(k * 10000);
        const std::string copied = " WHERE com_id < 10000 AND com_id + " + add + " IN (SELECT id FROM component);";
        sql += "INSERT INTO component (id, com_type, floor_id, name) SELECT id + " + add +
               ", com_type, floor_id, name FROM component WHERE id < 10000 AND id NOT IN "
               "(SELECT com_id FROM component_drawing);"
               "INSERT INTO component_input SELECT com_id + " + add + ", row_no, field, value FROM component_input" +
               copied + "INSERT INTO component_parm SELECT com_id + " + add +
               ", seq, parmname, parmvalue, caption, datatype, parmtype, exp, invalid_msg, hide, sub_com_type "
               "FROM component_parm" + copied + "INSERT INTO component_attr SELECT com_id + " + add +
               ", seq, name, value, caption FROM component_attr" + copied +
               "INSERT INTO component_vector SELECT com_id + " + add +
               ", seq, parmname, parmvalue, datatype, msginfo FROM component_vector" + copied;
    }
    return sql;
}

} // namespace hosttest
