#pragma once
// The one guard of every write the engine makes to a project: a save, the
// steps of an upgrade, a removal. While it stands, every row change SQLite
// makes on the connection passes it (its pre-update hook, which sees the
// rows of WITHOUT ROWID tables and of a table emptied whole too), with the
// depth it was made at: 0 by the write's own statements, more by a trigger
// or a foreign-key action they set off. A change so made to the engine's
// tables (CProjectDatabase::EngineTables) is another program's doing, which
// the write cannot vouch for: the writer asks Changed() before it commits,
// and rolls back and names it (Said) when there is any. What such a trigger
// or action does to that program's own tables is its own affair.
// Private to src/platform/steel. Not thread-safe, as the project is not; a
// guard made while another stands on the connection reports through it.
#include <map>
#include <set>
#include <string>
#include <vector>
#include "platform/mfc/CString.h"

class CProjectDatabase;
struct sqlite3;

class CWriteGuard
{
public:
    // Watches the project's connection until the guard goes (none when closed).
    explicit CWriteGuard(CProjectDatabase& project);
    ~CWriteGuard();
    CWriteGuard(const CWriteGuard&) = delete;
    CWriteGuard& operator=(const CWriteGuard&) = delete;

    // The rows of the engine's tables a trigger or a foreign-key action
    // changed since the guard was made.
    long long Changed() const;
    // Them in words, while is what the write was doing ("the save wrote
    // its rows"): "a trigger or foreign-key action of another program
    // changed 2 rows of the engine's tables while ... (rows of component
    // 1002 in result_row), set off by the foreign key of notes (c, r) to
    // result_row and the trigger "n" on notes", naming what the schema of
    // the project shows of the way there. Empty when Changed() is 0.
    CString Said(const CString& during) const;

private:
    static void Seen(void* guard, sqlite3* db, int op, const char* database, const char* table, long long rowid,
                     long long newRowid);
    void Record(sqlite3* db, int op, size_t depth, int componentColumn);
    CString Causes() const;

    CProjectDatabase& m_project;
    sqlite3* m_db = nullptr;
    CWriteGuard* m_outer = nullptr;   // the guard standing when this one was made
    long long m_outerBefore = 0;      // its count then
    long long m_changed = 0;
    // The table last changed at each depth, up to the change being seen: the
    // way a trigger or an action was set off. m_path[0, m_valid) holds it; an
    // empty name, a depth no row changed at (a view's INSTEAD OF trigger).
    std::vector<std::string> m_path;
    size_t m_valid = 0;
    // Each way to a change of the engine's tables (a few are enough to name),
    // and the components whose rows were changed, by table in the order met.
    std::vector<std::vector<std::string>> m_ways;
    std::vector<std::pair<std::string, std::set<long long>>> m_rows;
};
