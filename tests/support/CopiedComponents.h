#pragma once
// A large building made from a small project: every component copied with the
// rows of every table that refers to it, copy k of component i taking the id
// i + 10000k (k = 1 ... copies - 1; the projects' ids are below 10000). For a
// project not calculated yet: result rows have ids of their own.
#include <string>
#include <utility>
#include <vector>
#include <sqlite3.h>

namespace tavrintest {

// On a project file or connection; false with SQLite's message in error.
inline bool CopyComponents(sqlite3* db, int copies, std::string& error)
{
    // The tables from the schema itself, so that none is left out.
    std::vector<std::pair<std::string, std::string>> tables{{"component", "id"}};
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT m.name, f.\"from\" FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                               "WHERE m.type = 'table' AND f.\"table\" = 'component' ORDER BY m.name",
                           -1, &s, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    std::string sql = "BEGIN;";
    for (const auto& t : tables) {
        sql += "CREATE TEMP TABLE copied AS SELECT * FROM main.\"" + t.first + "\";";
        for (int k = 1; k < copies; ++k)
            sql += "UPDATE temp.copied SET \"" + t.second + "\" = \"" + t.second + "\" + 10000;"
                   "INSERT INTO main.\"" + t.first + "\" SELECT * FROM temp.copied;";
        sql += "DROP TABLE temp.copied;";
    }
    sql += "COMMIT;";
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

inline bool CopyComponents(const std::string& file, int copies, std::string& error)
{
    sqlite3* db = nullptr;
    const bool copied = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        CopyComponents(db, copies, error);
    if (!copied && error.empty()) error = db ? sqlite3_errmsg(db) : "cannot open " + file;
    sqlite3_close(db);
    return copied;
}

} // namespace tavrintest
