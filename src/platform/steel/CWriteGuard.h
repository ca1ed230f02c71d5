#pragma once
// The one guard of every write the engine makes to a project: a save, the
// steps of an upgrade, a removal. While it stands, every row change SQLite
// makes on the connection passes it (its pre-update hook, which sees the
// rows of WITHOUT ROWID tables and of a table emptied whole too), with the
// depth it was made at: 0 by the write's own statements, more by a trigger
// or a foreign-key action they set off. A change so made to the engine's
// tables (CProjectDatabase::EngineTables) by another program's trigger or
// action is one the write cannot vouch for: the writer asks Changed()
// before it commits, and rolls back and names it (Said) when there is any.
// What such a trigger or action does to that program's own tables is its
// own affair. The schema's own cascade is the engine's, and not counted:
// a change every step of whose way from the write's own the schema of the
// project's version takes, by a foreign-key action of an engine's table
// made as the schema makes it (component_calc's rows going with their
// component) or by a trigger of the schema's on an engine's table
// (component_rows_go_with_it, the change triggers of version 6) where no
// trigger of another program's on that table names the table changed.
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

    // The rows of the engine's tables a trigger or a foreign-key action of
    // another program changed since the guard was made.
    long long Changed() const;
    // Them in words, while is what the write was doing ("the save wrote
    // its rows"): "a trigger or foreign-key action of another program
    // changed 2 rows of the engine's tables while ... (rows of component
    // 1002 in result_row), set off by the foreign key of notes (c, r) to
    // result_row and the trigger "n" on notes", naming what the schema of
    // the project shows of the way there. Empty when Changed() is 0.
    CString Said(const CString& during) const;
    // A row deleted by the write's own statement (depth 0), or by a
    // trigger or a foreign-key action it set off (the depth SQLite gives).
    struct Deleted {
        std::string table;
        long long rowid;
        size_t depth;
    };
    // While kept is set (a statement that failed, run again to find what
    // refused it, and rolled back after), the rows it deletes go to it: the
    // rows a key of another program may hold. What it changes is not
    // counted: none of it stays.
    void KeepDeleted(std::vector<Deleted>* kept);

private:
    // The tables changed at each depth on the way to a change of the
    // engine's tables, from the write's own; an empty name, a depth no row
    // changed at (a view's INSTEAD OF trigger). With the rows changed that
    // way, and the components whose rows they were.
    struct Way {
        std::vector<std::string> tables;
        long long rows = 0;
        std::set<long long> components;
    };

    static void Seen(void* guard, sqlite3* db, int op, const char* database, const char* table, long long rowid,
                     long long newRowid);
    void Record(sqlite3* db, int op, size_t depth, int componentColumn);
    // The ways another program's trigger or foreign-key action is on: a
    // step of the way the schema does not take (read here, not in the hook,
    // where SQLite may not be asked).
    std::vector<const Way*> Others() const;
    long long Foreign() const;
    CString Causes(const std::vector<const Way*>& others) const;

    CProjectDatabase& m_project;
    sqlite3* m_db = nullptr;
    CWriteGuard* m_outer = nullptr;   // the guard standing when this one was made
    long long m_outerBefore = 0;      // its count then
    // The table last changed at each depth, up to the change being seen: the
    // way a trigger or an action was set off. m_path[0, m_valid) holds it.
    std::vector<std::string> m_path;
    size_t m_valid = 0;
    std::vector<Deleted>* m_deleted = nullptr;
    // Each way to a change of the engine's tables, in the order met.
    std::vector<Way> m_ways;
};
