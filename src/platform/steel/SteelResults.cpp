#include "platform/steel/SteelResults.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include "platform/steel/CEngineIdentity.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace steelres {

bool MapFields(CProjectDatabase& project, const char* table, const NDataModelDataSet& ds,
               std::initializer_list<const char*> reserved, std::vector<std::string>& columns)
{
    columns.clear();
    std::vector<steelsql::Column> tableColumns = steelsql::TableColumns(project, table);
    for (int f = 0; f < ds.GetFieldCount(); ++f) {
        std::string name = steelsql::Utf8(ds.GetFieldName(f));
        const steelsql::Column* found = nullptr;
        for (const steelsql::Column& c : tableColumns)
            if (strcasecmp(c.name.c_str(), name.c_str()) == 0)
                found = &c;
        bool isReserved = false;
        for (const char* r : reserved)
            if (found && found->name == r)
                isReserved = true;
        if (!found || isReserved) {
            project.SetLastError(L"The result rows have a field \"" + ds.GetFieldName(f) +
                                 L"\" that the table " + CString(table) + L" cannot hold; nothing was saved.");
            return false;
        }
        columns.push_back(found->name);
    }
    return true;
}

std::string InsertSql(const char* table, std::initializer_list<const char*> lead,
                      const std::vector<std::string>& columns)
{
    std::string names;
    std::string params;
    int n = 0;
    auto add = [&](const std::string& name) {
        if (n > 0) {
            names += ", ";
            params += ", ";
        }
        // The names come from the table's own definition; quoting keeps them names.
        names += "\"" + name + "\"";
        params += "?" + std::to_string(++n);
    };
    for (const char* l : lead)
        add(l);
    for (const std::string& c : columns)
        add(c);
    return std::string("INSERT INTO ") + table + " (" + names + ") VALUES (" + params + ")";
}

namespace {

// Whether a foreign key is left unresolved on the connection: a deferred
// one, or any while their checks are deferred.
bool KeysUnresolved(sqlite3* db)
{
    int now = 0, highest = 0;
    return db && sqlite3_db_status(db, SQLITE_DBSTATUS_DEFERRED_FKS, &now, &highest, 0) == SQLITE_OK && now > 0;
}

// A foreign key of a table of another program's (its id in
// pragma_foreign_key_list), and rows of that table it holds.
using Key = std::pair<std::string, long long>;
using KeyRows = std::map<Key, long long>;

// The tables of other programs with a foreign key: the keys of the
// engine's tables are the schema's, held to it before a save commits.
// Every save asks this several times, and reading it walks the key list of
// every table: the answer is kept with the connection until the schema's
// cookie (which any change of the schema, by any connection, moves) changes.
bool OthersTablesWithKeys(CProjectDatabase& project, std::vector<std::string>& tables)
{
    tables.clear();
    CProjectDatabase::KeptKeyTables& kept = project.KeyTables();
    long long cookie = -1;
    if (project.ReadSchemaCookie(cookie) <= 0) return false;
    if (kept.cookie >= 0 && kept.cookie == cookie) {
        tables = kept.tables;
        return true;
    }
    steelsql::Statement st(project, "SELECT DISTINCT m.name FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                                    "WHERE m.type = 'table' ORDER BY m.name");
    const auto& engine = CProjectDatabase::EngineTables();
    while (st.Next()) {
        std::string name = steelsql::ColumnUtf8(st.Get(), 0);
        if (std::none_of(engine.begin(), engine.end(),
                         [&](const std::string& e) { return strcasecmp(e.c_str(), name.c_str()) == 0; }))
            tables.push_back(std::move(name));
    }
    if (st.Failed()) {
        kept.cookie = -1;
        return false;
    }
    kept.cookie = cookie;
    kept.tables = tables;
    return true;
}

using Dangling = Save::NoRow;
using KeyDangling = Save::Dangling;

// The parent column of each column of a foreign key (pragma_foreign_key_list
// f): the one it names, else the parent's primary key's in its order.
const char kParentColumn[] = "coalesce(f.\"to\", (SELECT p.name FROM pragma_table_info(f.\"table\") p WHERE p.pk = "
                             "f.seq + 1))";

// The rows of a table without a rowid whose key (its id) points at no row,
// each by its primary key (its values quoted, joined by char(31)). Each
// column of the key is compared as SQLite compares it: the unary + leaves
// the child's value no affinity, so that the parent column's affinity and
// collation apply, and a key with a NULL points at nothing. false when it
// cannot be read.
bool KeyedNoRow(CProjectDatabase& project, const std::string& table, long long id, std::set<std::string>& rows)
{
    rows.clear();
    steelsql::Statement key(project, (std::string("SELECT f.\"table\", f.\"from\", ") + kParentColumn +
                                      " FROM pragma_foreign_key_list(?1) f WHERE f.id = ?2 ORDER BY f.seq")
                                         .c_str());
    key.Bind(1, table);
    key.Bind(2, id);
    std::string parent, set, match;
    while (key.Next()) {
        parent = steelsql::ColumnUtf8(key.Get(), 0);
        const std::string from = "c." + steelsql::QuotedName(steelsql::ColumnUtf8(key.Get(), 1));
        set += " AND " + from + " IS NOT NULL";
        match += " AND p." + steelsql::QuotedName(steelsql::ColumnUtf8(key.Get(), 2)) + " = +" + from;
    }
    steelsql::Statement pk(project, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk");
    pk.Bind(1, table);
    std::string quoted;
    while (pk.Next())
        quoted += (quoted.empty() ? "quote(c." : " || char(31) || quote(c.") +
                  steelsql::QuotedName(steelsql::ColumnUtf8(pk.Get(), 0)) + ")";
    if (key.Failed() || pk.Failed() || parent.empty() || quoted.empty()) return false;
    steelsql::Statement st(project, ("SELECT " + quoted + " FROM " + steelsql::QuotedName(table) + " c WHERE 1" + set +
                                     " AND NOT EXISTS (SELECT 1 FROM " + steelsql::QuotedName(parent) + " p WHERE 1" +
                                     match + ")")
                                        .c_str());
    while (st.Next()) rows.insert(steelsql::ColumnUtf8(st.Get(), 0));
    return !st.Failed();
}

// The rows of other programs' tables that point at no row, by key: those of
// a table without a rowid by their primary key, where they are the rows
// SQLite finds, else counted.
bool PointingAtNoRow(CProjectDatabase& project, KeyDangling& rows)
{
    rows.clear();
    std::vector<std::string> tables;
    if (!OthersTablesWithKeys(project, tables)) return false;
    for (const std::string& table : tables) {
        steelsql::Statement st(project, "SELECT fkid, rowid FROM pragma_foreign_key_check(?1)");
        st.Bind(1, table);
        while (st.Next()) {
            Dangling& d = rows[{table, st.Int64(0)}];
            if (st.IsNull(1))
                ++d.unnumbered;
            else
                d.rows.insert(st.Int64(1));
        }
        if (st.Failed()) return false;
    }
    for (auto& kd : rows) {
        std::set<std::string> keyed;
        if (kd.second.unnumbered > 0 && KeyedNoRow(project, kd.first.first, kd.first.second, keyed) &&
            static_cast<long long>(keyed.size()) == kd.second.unnumbered) {
            kd.second.keyed = std::move(keyed);
            kd.second.unnumbered = 0;
        }
    }
    return true;
}

// The rows of after's key pointing at no row that did not in before: a row
// that pointed at no row already and one that the save left so are two rows,
// whatever SQLite's count of unresolved keys makes of them.
long long More(const KeyDangling& before, const Key& key, const Dangling& after)
{
    const auto was = before.find(key);
    long long more = 0;
    for (long long row : after.rows)
        if (was == before.end() || was->second.rows.count(row) == 0) ++more;
    for (const std::string& row : after.keyed)
        if (was == before.end() || was->second.keyed.count(row) == 0) ++more;
    const long long unnumbered = after.unnumbered - (was == before.end() ? 0 : was->second.unnumbered);
    return more + (unnumbered > 0 ? unnumbered : 0);
}

using Deleted = std::vector<CWriteGuard::Deleted>;

// The rows of other programs' tables whose key, ON DELETE one of actions (a
// JSON array), points at one of the rows deleted no deeper than deepest (by
// table and rowid), by key: read while those rows are there.
KeyRows PointingAtDeleted(CProjectDatabase& project, const Deleted& deleted, size_t deepest, const char* actions)
{
    KeyRows held;
    std::map<std::string, std::string> rowids;   // the rows deleted, by table: a JSON array
    for (const CWriteGuard::Deleted& d : deleted) {
        if (d.depth > deepest) continue;
        std::string& list = rowids[d.table];
        list += (list.empty() ? "[" : ",") + std::to_string(d.rowid);
    }
    std::vector<std::string> tables;
    if (rowids.empty() || !OthersTablesWithKeys(project, tables)) return held;
    for (const std::string& child : tables) {
        steelsql::Statement keys(project, (std::string("SELECT f.id, f.\"table\", f.\"from\", ") + kParentColumn +
                                           " FROM pragma_foreign_key_list(?1) f WHERE f.on_delete IN (SELECT value "
                                           "FROM json_each(?2)) ORDER BY f.id, f.seq")
                                              .c_str());
        keys.Bind(1, child);
        keys.Bind(2, std::string(actions));
        std::map<long long, std::pair<std::string, std::string>> matches;   // by id: the parent, the condition
        while (keys.Next()) {
            auto& m = matches[keys.Int64(0)];
            m.first = steelsql::ColumnUtf8(keys.Get(), 1);
            m.second += " AND p." + steelsql::QuotedName(steelsql::ColumnUtf8(keys.Get(), 3)) + " = c." +
                        steelsql::QuotedName(steelsql::ColumnUtf8(keys.Get(), 2));
        }
        for (const auto& idMatch : matches) {
            const std::pair<std::string, std::string>& match = idMatch.second;
            const auto rows = std::find_if(rowids.begin(), rowids.end(), [&](const auto& r) {
                return strcasecmp(r.first.c_str(), match.first.c_str()) == 0;
            });
            if (rows == rowids.end()) continue;
            steelsql::Statement st(project, ("SELECT count(*) FROM " + steelsql::QuotedName(child) +
                                             " c WHERE EXISTS (SELECT 1 FROM " + steelsql::QuotedName(rows->first) +
                                             " p WHERE p.rowid IN (SELECT value FROM json_each(?1))" + match.second + ")")
                                                .c_str());
            st.Bind(1, rows->second + "]");
            if (st.Next() && st.Int64(0) > 0) held[{child, idMatch.first}] = st.Int64(0);
        }
    }
    return held;
}

// "notes (c, r) to result_row": the key as its table declares it.
std::string KeyWords(CProjectDatabase& project, const Key& key)
{
    steelsql::Statement st(project, "SELECT \"from\", \"table\" FROM pragma_foreign_key_list(?1) WHERE id = ?2 "
                                    "ORDER BY seq");
    st.Bind(1, key.first);
    st.Bind(2, key.second);
    std::string columns, parent;
    while (st.Next()) {
        columns += (columns.empty() ? "" : ", ") + steelsql::ColumnUtf8(st.Get(), 0);
        parent = steelsql::ColumnUtf8(st.Get(), 1);
    }
    return key.first + " (" + columns + ") to " + parent;
}

std::string KeyNamed(CProjectDatabase& project, const Key& key)
{
    return "the one of " + KeyWords(project, key);
}

std::string RowsOf(long long rows)
{
    return std::to_string(rows) + (rows == 1 ? " row" : " rows");
}

// The keys, in words, refusing the save, with what to do ("" for none;
// several: one of them names several keys).
CString Refusing(const std::vector<std::string>& keys, bool several = false)
{
    if (keys.empty()) return CString();
    std::string all;
    for (size_t i = 0; i < keys.size(); ++i) all += (i == 0 ? "" : i + 1 == keys.size() ? " and " : ", ") + keys[i];
    const bool one = keys.size() == 1 && !several;
    return CString(Utf8ToWide(std::string(one ? "a foreign key of another program refuses the save: "
                                              : "foreign keys of other programs refuse the save: ") +
                              all + "; nothing was saved: drop " + (one ? "that foreign key" : "those foreign keys") +
                              " (SQLite drops one by making its table again without it, or by dropping the table), "
                              "then calculate again"));
}

// The keys that refuse the save, in words, with what to do ("" for none):
// those with rows pointing at no row in after that did not in before, and
// those whose rows a RESTRICT holds.
CString KeysRefusing(CProjectDatabase& project, const KeyDangling& before, const KeyDangling& after,
                     const KeyRows& held)
{
    std::vector<std::string> keys;
    for (const auto& kd : after) {
        const long long more = More(before, kd.first, kd.second);
        // A RESTRICT's rows point at no row once the rows it holds go: named below.
        if (more > 0 && held.count(kd.first) == 0)
            keys.push_back(KeyNamed(project, kd.first) + ", which the save would leave with " + RowsOf(more) +
                           " pointing at no row");
    }
    for (const auto& kr : held)
        keys.push_back(KeyNamed(project, kr.first) + " (ON DELETE RESTRICT), with " + RowsOf(kr.second) +
                       " pointing at a row the save removes");
    return Refusing(keys);
}

// What refuses a change, by SQLite's extended code of the failure: of the
// table the change is made to (own), or of any.
const char* RefusedBy(int extended, bool own)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_NOTNULL: return "a NOT NULL column";
    case SQLITE_CONSTRAINT_CHECK: return "a CHECK constraint";
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return "a UNIQUE or PRIMARY KEY constraint";
    case SQLITE_CONSTRAINT_TRIGGER: return "a trigger's RAISE";
    case SQLITE_CONSTRAINT_FOREIGNKEY: return own ? "a foreign key of its own" : "a foreign key";
    default: return "a constraint";
    }
}

// The triggers of a table, by name, joined.
std::string TriggersOn(CProjectDatabase& project, const std::string& table)
{
    steelsql::Statement st(project, "SELECT group_concat('\"' || name || '\"', ', ') FROM sqlite_schema WHERE type = "
                                    "'trigger' AND tbl_name = ?1 COLLATE NOCASE");
    st.Bind(1, table);
    return st.Next() && !st.IsNull(0) ? steelsql::ColumnUtf8(st.Get(), 0) : std::string();
}

// "ON DELETE SET NULL": the actions of a key, as its table declares them.
std::string ActionsOf(CProjectDatabase& project, const Key& key)
{
    steelsql::Statement st(project, "SELECT on_delete, on_update FROM pragma_foreign_key_list(?1) WHERE id = ?2");
    st.Bind(1, key.first);
    st.Bind(2, key.second);
    std::string actions;
    if (st.Next())
        for (int c : {0, 1}) {
            const std::string action = steelsql::ColumnUtf8(st.Get(), c);
            if (action != "NO ACTION")
                actions += (actions.empty() ? "ON " : " ON ") + std::string(c == 0 ? "DELETE " : "UPDATE ") + action;
        }
    return actions;
}

// The foreign keys of other programs' tables to table with an action on its
// rows (CASCADE, SET NULL or SET DEFAULT, on delete or on update), but
// those of the tables of way.
std::vector<Key> KeysActingOn(CProjectDatabase& project, const std::string& table, const std::vector<Key>& way)
{
    std::vector<Key> keys;
    std::vector<std::string> tables;
    if (!OthersTablesWithKeys(project, tables)) return keys;
    for (const std::string& child : tables) {
        if (std::any_of(way.begin(), way.end(), [&](const Key& k) { return k.first == child; })) continue;
        steelsql::Statement st(project, "SELECT DISTINCT id FROM pragma_foreign_key_list(?1) WHERE \"table\" = ?2 "
                                        "COLLATE NOCASE AND (on_delete IN ('CASCADE', 'SET NULL', 'SET DEFAULT') OR "
                                        "on_update IN ('CASCADE', 'SET NULL', 'SET DEFAULT')) ORDER BY id");
        st.Bind(1, child);
        st.Bind(2, table);
        while (st.Next()) keys.emplace_back(child, st.Int64(0));
    }
    return keys;
}

std::vector<std::string> SplitUnit(const std::string& joined)
{
    std::vector<std::string> parts;
    for (size_t at = 0; at <= joined.size();) {
        const size_t end = std::min(joined.find('\x1f', at), joined.size());
        parts.push_back(joined.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Whether the parent columns of a key (to: its n columns joined by
// char(31), "" for the parent's primary key) are what SQLite takes a key to:
// the row's id, or the columns of a UNIQUE index, not partial, on them alone,
// each with its column's own collation (the primary key for none named).
bool ParentKeyUnique(CProjectDatabase& project, const std::string& parent, const std::string& to, long long n)
{
    const std::vector<std::string> columns = to.empty() ? std::vector<std::string>() : SplitUnit(to);
    if (n == 1) {
        // The row's id: one INTEGER column of the primary key, no index for it.
        steelsql::Statement id(project, "SELECT c.name FROM pragma_table_info(?1) c WHERE c.pk > 0 AND (SELECT "
                                        "count(*) FROM pragma_table_info(?1) k WHERE k.pk > 0) = 1 AND upper(c.type) = "
                                        "'INTEGER' AND NOT EXISTS (SELECT 1 FROM pragma_index_list(?1) i WHERE "
                                        "i.origin = 'pk')");
        id.Bind(1, parent);
        if (id.Next() && (to.empty() || strcasecmp(steelsql::ColumnUtf8(id.Get(), 0).c_str(), to.c_str()) == 0))
            return true;
    }
    steelsql::Statement index(project, "SELECT i.origin = 'pk', group_concat(x.name, char(31)), group_concat(x.coll, "
                                       "char(31)), count(x.name), count(*) FROM pragma_index_list(?1) i, "
                                       "pragma_index_xinfo(i.name) x WHERE i.\"unique\" AND NOT i.partial AND x.key "
                                       "GROUP BY i.name");
    index.Bind(1, parent);
    sqlite3* db = project.Handle();
    sqlite3_stmt* st = index.Get();
    bool unique = false;
    while (!unique && index.Next()) {
        if (sqlite3_column_int64(st, 4) != n || sqlite3_column_int64(st, 3) != n) continue;
        if (columns.empty()) {
            unique = sqlite3_column_int(st, 0) != 0;
            continue;
        }
        const std::vector<std::string> names = SplitUnit(steelsql::ColumnUtf8(st, 1));
        const std::vector<std::string> colls = SplitUnit(steelsql::ColumnUtf8(st, 2));
        unique = names.size() == colls.size();
        for (size_t i = 0; unique && i < names.size(); ++i) {
            const char* own = nullptr;
            if (sqlite3_table_column_metadata(db, "main", parent.c_str(), names[i].c_str(), nullptr, &own, nullptr,
                                              nullptr, nullptr) != SQLITE_OK)
                own = nullptr;
            unique = strcasecmp(colls[i].c_str(), own ? own : "BINARY") == 0 &&
                     std::any_of(columns.begin(), columns.end(),
                                 [&](const std::string& c) { return strcasecmp(c.c_str(), names[i].c_str()) == 0; });
        }
    }
    return unique;
}

// Another program's foreign keys to a table that the statement writes whose
// parent columns are no primary key nor UNIQUE index of it (SQLite's
// "foreign key mismatch", which refuses every write of that table), by the
// tables the statement writes as SQLite authorizes them.
std::vector<std::string> MismatchedKeysOf(CProjectDatabase& project, const std::string& sql)
{
    std::vector<std::string> named;
    sqlite3* db = project.Handle();
    if (!db) return named;
    std::set<std::string> written;
    auto authorize = [](void* into, int action, const char* table, const char*, const char* database,
                        const char*) {
        if ((action == SQLITE_DELETE || action == SQLITE_UPDATE || action == SQLITE_INSERT) && table && database &&
            std::strcmp(database, "main") == 0)
            static_cast<std::set<std::string>*>(into)->insert(table);
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db, authorize, &written);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    std::vector<std::string> tables;
    if (written.empty() || !OthersTablesWithKeys(project, tables)) return named;
    for (const std::string& child : tables) {
        steelsql::Statement keys(project, "SELECT f.id, f.\"table\", group_concat(f.\"to\", char(31)), count(*), "
                                          "count(f.\"to\") FROM pragma_foreign_key_list(?1) f GROUP BY f.id "
                                          "ORDER BY f.id");
        keys.Bind(1, child);
        while (keys.Next()) {
            const std::string parent = steelsql::ColumnUtf8(keys.Get(), 1);
            if (std::none_of(written.begin(), written.end(),
                             [&](const std::string& w) { return strcasecmp(w.c_str(), parent.c_str()) == 0; }))
                continue;
            if (!ParentKeyUnique(project, parent, keys.Int64(4) == 0 ? "" : steelsql::ColumnUtf8(keys.Get(), 2),
                                 keys.Int64(3)))
                named.push_back(KeyNamed(project, {child, keys.Int64(0)}));
        }
    }
    return named;
}

// The ways named: a few are enough.
const size_t kWaysNamed = 8;

// A way from the rows a statement deletes to what refuses it: the keys of
// other programs' tables whose actions lead there, one after another (the
// first's rows point at rows the statement deletes); where no one of the
// keys the last table sets off leads there alone, those keys, together; and
// the triggers that began to run in a run refused so, the last begun last.
struct Way {
    std::vector<Key> keys;
    std::vector<Key> together;
    std::vector<std::string> triggers;
};

// Keeps the name of each trigger SQLite begins to run (its trace says "--
// TRIGGER" and the name as each begins), the last begun last.
int TriggerBegun(unsigned, void* into, void*, void* text)
{
    static const char kBegins[] = "-- TRIGGER ";
    const char* said = static_cast<const char*>(text);
    if (!said || std::strncmp(said, kBegins, sizeof kBegins - 1) != 0) return 0;
    auto& begun = *static_cast<std::vector<std::string>*>(into);
    const std::string name(said + sizeof kBegins - 1);
    begun.erase(std::remove(begun.begin(), begun.end(), name), begun.end());
    begun.push_back(name);
    return 0;
}

// Of the triggers begun, the last that is another program's, where it is
// not on table: "\"t3\" on f3" ("" for none).
std::string LastTriggerElsewhere(CProjectDatabase& project, const std::vector<std::string>& begun,
                                 const std::string& table)
{
    for (auto t = begun.rbegin(); t != begun.rend(); ++t) {
        steelsql::Statement st(project, "SELECT tbl_name, sql FROM sqlite_schema WHERE type = 'trigger' AND name = ?1");
        st.Bind(1, *t);
        if (!st.Next() || project.IsSchemasTrigger(*t, steelsql::ColumnUtf8(st.Get(), 1))) continue;
        const std::string on = steelsql::ColumnUtf8(st.Get(), 0);
        return strcasecmp(on.c_str(), table.c_str()) == 0 ? std::string() : "\"" + *t + "\" on " + on;
    }
    return std::string();
}

// What refuses, in words, what a key's action does to the rows of table
// (extended: SQLite's code of the failure): triggers on it, where triggers
// lead to the refusal (with the last of that program's to run, where it is
// on another table), else its own constraint.
std::string RefusedWords(CProjectDatabase& project, const std::string& table, bool triggers, int extended,
                         const std::vector<std::string>& begun)
{
    const std::string on = triggers ? TriggersOn(project, table) : std::string();
    std::string by = on.empty() ? RefusedBy(extended, true) : "a trigger on it (" + on + ")";
    if (!on.empty() && extended != SQLITE_CONSTRAINT_TRIGGER)
        by += std::string(" writing what ") + RefusedBy(extended, false) + " refuses";
    const std::string last = triggers ? LastTriggerElsewhere(project, begun, table) : std::string();
    if (!last.empty()) by += ", the last trigger to run being " + last;
    return by;
}

// A way in words: "the one of f (c, r) to result_row (ON DELETE CASCADE),
// with 1 row pointing at a row the save removes, whose action sets off the
// one of f2 (p) to f (ON DELETE SET NULL), whose action f2 refuses by a NOT
// NULL column" (first: the rows of the first keys).
std::string WayNamed(CProjectDatabase& project, const Way& way, const KeyRows& first, bool triggers, int extended)
{
    auto key = [&](const Key& k, bool isFirst) {
        const auto rows = first.find(k);
        return KeyWords(project, k) + " (" + ActionsOf(project, k) + ")" +
               (isFirst && rows != first.end() ? ", with " + RowsOf(rows->second) + " pointing at a row the save removes"
                                               : std::string());
    };
    std::string said;
    for (size_t i = 0; i < way.keys.size(); ++i)
        said += (i == 0 ? "the one of " : ", whose action sets off the one of ") + key(way.keys[i], i == 0);
    if (way.together.empty())
        return said + ", whose action " + way.keys.back().first + " refuses by " +
               RefusedWords(project, way.keys.back().first, triggers, extended, way.triggers);
    said += way.keys.empty() ? "the ones of " : ", whose action sets off the ones of ";
    for (size_t i = 0; i < way.together.size(); ++i)
        said += (i == 0 ? "" : i + 1 == way.together.size() ? " and " : ", ") + key(way.together[i], way.keys.empty());
    return said + ", whose actions together are refused by " + RefusedBy(extended, false);
}

} // namespace

// What a search of the ways to a refusal goes by: the statement, whether
// triggers lead there, SQLite's code of its failure, the keys with rows
// pointing at the rows it deletes (how many), the probes made (by the tables
// they emptied), the way followed, and the ways found.
struct Save::Search {
    steelsql::Statement& st;
    bool triggers;
    int extended;
    KeyRows first;
    std::map<std::set<std::string>, Probed> probed;
    Way way;
    std::vector<Way> found;
};

Save::Save(CProjectDatabase& project)
    : m_project(project), m_tx(project), m_guard(project), m_keysHeld(!KeysUnresolved(project.Handle()))
{
    // A deferred key is judged at Commit by its rows: those pointing at no
    // row then against those that did now.
    std::vector<std::string> tables;
    m_othersKeyed = m_tx.Ok() && OthersTablesWithKeys(project, tables) && !tables.empty();
    m_judged = m_othersKeyed && PointingAtNoRow(project, m_before);
}

bool Save::Write(steelsql::Statement& st)
{
    m_changed = 0;
    if (!st.Ok()) {
        // SQLite refuses to prepare a write of a table another program's key
        // points to, when what it points to is no key of that table.
        const std::vector<std::string> keys = MismatchedKeysOf(m_project, st.Sql());
        std::vector<std::string> said;
        for (const std::string& key : keys)
            said.push_back(key + ", whose columns are neither the primary key of that table nor a UNIQUE index of "
                                 "it, so SQLite refuses every write of it");
        if (!said.empty()) m_project.SetLastError(Refusing(said));
        return false;
    }
    // A trigger's RAISE(FAIL) keeps what the statement did before it: what
    // another program's keys and triggers make of the statement is found
    // from where it began.
    sqlite3* db = m_project.Handle();
    const bool held = m_othersKeyed && sqlite3_exec(db, "SAVEPOINT tv_write", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!st.Run()) {
        const int extended = sqlite3_extended_errcode(db);
        const bool refused = (extended & 0xff) == SQLITE_CONSTRAINT;
        // A trigger's RAISE(ROLLBACK) ends the transaction, a batch's with the
        // saves written in it before this one: the batch is told, and writes
        // them again without this one.
        if (sqlite3_get_autocommit(db)) {
            if (refused) m_project.NoteRolledBack();
        } else if (held) {
            sqlite3_exec(db, "ROLLBACK TO tv_write; RELEASE tv_write", nullptr, nullptr, nullptr);
        }
        if (refused) NameKeyRefusing(st, extended);
        return false;
    }
    if (held) sqlite3_exec(db, "RELEASE tv_write", nullptr, nullptr, nullptr);
    m_changed = sqlite3_changes64(db);
    return true;
}

Save::Probed Save::RunAgain(steelsql::Statement& st, const Probe& probe, Deleted& deleted, KeyDangling* after)
{
    sqlite3* db = m_project.Handle();
    Probed probed;
    const bool inTransaction = !sqlite3_get_autocommit(db);
    // SQLite's settings answer what they are after the call: read first.
    int triggers = 1, keys = 1;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &triggers);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &keys);
    // Outside a transaction (a trigger's RAISE(ROLLBACK) ended it) the
    // savepoint is one of its own.
    if (sqlite3_exec(db, probe.deferKeys ? "SAVEPOINT tv_key; PRAGMA defer_foreign_keys = ON" : "SAVEPOINT tv_key",
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        probed.rc = SQLITE_DONE;
        if (!probe.emptied.empty()) {
            // Emptied with the keys and triggers off, which SQLite's settings
            // allow in a transaction (its pragma does not).
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, 0, nullptr);
            for (const std::string& t : probe.emptied)
                if (probed.rc == SQLITE_DONE && sqlite3_exec(db, ("DELETE FROM " + steelsql::QuotedName(t)).c_str(),
                                                             nullptr, nullptr, nullptr) != SQLITE_OK)
                    probed.rc = SQLITE_ERROR;
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, keys, nullptr);
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, triggers, nullptr);
        }
        if (!probe.triggers) sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        if (probed.rc == SQLITE_DONE) {
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &TriggerBegun, &probed.triggers);
            m_guard.KeepDeleted(&deleted);
            sqlite3_reset(st.Get());
            int rc = SQLITE_ROW;
            while (rc == SQLITE_ROW) rc = sqlite3_step(st.Get());
            m_guard.KeepDeleted(nullptr);
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
            probed.rc = rc == SQLITE_DONE ? rc : sqlite3_extended_errcode(db);
            if (probed.rc == SQLITE_DONE && after && !PointingAtNoRow(m_project, *after)) probed.rc = SQLITE_ERROR;
            sqlite3_reset(st.Get());
        }
    }
    sqlite3_exec(db, "ROLLBACK TO tv_key; RELEASE tv_key", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA defer_foreign_keys = OFF", nullptr, nullptr, nullptr);
    if (!probe.triggers) sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, triggers, nullptr);
    // A trigger's RAISE(ROLLBACK) met again ended the batch's transaction
    // too: the batch is told, as of the statement's own.
    if (inTransaction && sqlite3_get_autocommit(db)) m_project.NoteRolledBack();
    return probed;
}

bool Save::Refused(Search& search, const std::set<std::string>& emptied)
{
    auto at = search.probed.find(emptied);
    if (at == search.probed.end()) {
        Probe probe;
        probe.triggers = search.triggers;
        probe.emptied = emptied;
        Deleted ignored;
        at = search.probed.emplace(emptied, RunAgain(search.st, probe, ignored, nullptr)).first;
    }
    return at->second.rc == search.extended;
}

void Save::Follow(Search& search, const std::vector<Key>& next, const std::set<std::string>& emptied)
{
    // Refused with the tables of next emptied too, the refusal is the
    // table's the way has come to (at the statement's own: none of another
    // program's).
    std::set<std::string> all = emptied;
    for (const Key& k : next) all.insert(k.first);
    if (next.empty() || Refused(search, all)) {
        if (search.way.keys.empty()) return;
        search.found.push_back(search.way);
        search.found.back().triggers = search.probed[next.empty() ? emptied : all].triggers;
        return;
    }
    // Else each key that leads to it alone, the tables of the others
    // emptied, is followed; where none does, they refuse it together.
    bool alone = false;
    std::set<std::string> tried;
    for (const Key& k : next) {
        if (search.found.size() >= kWaysNamed) return;
        if (!tried.insert(k.first).second) continue;
        std::set<std::string> others = emptied;
        for (const Key& o : next)
            if (o.first != k.first) others.insert(o.first);
        if (!Refused(search, others)) continue;
        alone = true;
        search.way.keys.push_back(k);
        Follow(search, KeysActingOn(m_project, k.first, search.way.keys), others);
        search.way.keys.pop_back();
    }
    if (!alone) {
        search.found.push_back(search.way);
        search.found.back().together = next;
    }
}

void Save::NameKeyRefusing(steelsql::Statement& st, int extended)
{
    const CString reason = m_project.GetLastError();
    CString named;
    Deleted deleted;
    // A key checked at once (NO ACTION; RESTRICT, which SQLite raises as a
    // trigger does) refuses the statement as it runs, and leaves nothing to
    // find: it runs again with the checks deferred, and what it would leave
    // pointing at no row, or delete under a RESTRICT (at any depth), names
    // the key. A RAISE(FAIL) before a row goes leaves its key pointing at
    // no row, which SQLite says: run so, the RAISE is what refuses it.
    KeyDangling before, after;
    int refusal = extended;
    if (m_keysHeld && (extended == SQLITE_CONSTRAINT_FOREIGNKEY || extended == SQLITE_CONSTRAINT_TRIGGER) &&
        PointingAtNoRow(m_project, before)) {
        Probe deferred;
        deferred.deferKeys = true;
        const int rc = RunAgain(st, deferred, deleted, &after).rc;
        if (rc == SQLITE_DONE)
            named = KeysRefusing(m_project, before, after,
                                 PointingAtDeleted(m_project, deleted, SIZE_MAX, "[\"RESTRICT\"]"));
        else if (rc == SQLITE_CONSTRAINT_TRIGGER)
            refusal = rc;
    }
    // Else what refuses it is reached through the keys with an action whose
    // rows point at the rows the statement deletes: a constraint of a table
    // their actions write, however far down, where the statement is refused
    // without triggers too, else a trigger on the way. Each key is followed
    // while it leads there alone (SQLite names no table of a CHECK, nor of a
    // RAISE): run again with the tables of the others emptied, it is still
    // refused.
    if (named.IsEmpty()) {
        deleted.clear();
        Probe without;
        without.triggers = false;
        const int rc = RunAgain(st, without, deleted, nullptr).rc;
        Search search{st, rc != extended, extended,
                      PointingAtDeleted(m_project, deleted, 0, "[\"CASCADE\",\"SET NULL\",\"SET DEFAULT\"]"),
                      {}, {}, {}};
        std::vector<Key> first;
        for (const auto& kr : search.first) first.push_back(kr.first);
        Follow(search, first, {});
        std::vector<std::string> ways;
        bool several = false;
        for (const Way& way : search.found) {
            ways.push_back(WayNamed(m_project, way, search.first, search.triggers, refusal));
            several = several || !way.together.empty();
        }
        named = Refusing(ways, several);
    }
    m_project.SetLastError(named.IsEmpty() ? reason : named);
}

bool Save::Commit()
{
    if (!m_tx.Ok()) return false;
    if (m_guard.Changed() != 0) {
        m_project.SetLastError(m_guard.Said(L"the save wrote its rows") +
                               L", so what it stored would not be what the calculation wrote; nothing was saved: "
                               L"drop that trigger or foreign key, then calculate again");
        return false;
    }
    // A deferred key is checked when the file's transaction commits, which
    // holds the saves of a whole batch: this save answers for what it
    // leaves, and the others are written all the same. SQLite counts what
    // is unresolved, and a row the save leaves pointing at no row is offset
    // in that count by one that pointed at no row before and now points at
    // one: the rows are compared.
    if (m_judged) {
        KeyDangling after;
        const CString named =
            PointingAtNoRow(m_project, after) ? KeysRefusing(m_project, m_before, after, {}) : CString();
        if (!named.IsEmpty()) {
            m_tx.Rollback();
            m_project.SetLastError(named);
            return false;
        }
    }
    if (m_keysHeld && KeysUnresolved(m_project.Handle())) {
        m_tx.Rollback();
        m_project.SetLastError(L"a foreign key is left pointing at no row; nothing was saved");
        return false;
    }
    return m_tx.Commit();
}

namespace {

// Runs each statement with the component's id as ?1, in order; false at the
// first that fails.
bool RunForComponent(Save& save, std::initializer_list<const char*> statements, long long comId)
{
    for (const char* sql : statements) {
        steelsql::Statement st(save.Project(), sql);
        st.Bind(1, comId);
        if (!save.Write(st))
            return false;
    }
    return true;
}

} // namespace

bool StoredAsWritten(Save& save, const char* table, long long stored, long long written)
{
    if (stored == written) return true;
    // A table or index of another program's is the likelier cause, and says more.
    if (!save.Project().RefuseForeignSchema()) return false;
    CString said;
    said.Format(L"The table %s holds %lld of the %lld rows the save wrote; nothing was saved.",
                CString(table), stored, written);
    save.Project().SetLastError(said);
    return false;
}

bool DropCalculatedRows(Save& save, long long comId)
{
    // A row whose type is out of its form stays: its component is refused, naming it.
    static const std::string graphic =
        std::string("DELETE FROM graphic_result_row WHERE comid = ?1 AND ") + rowranges::kCalculatedRow;
    static const std::string own = std::string("DELETE FROM result_row WHERE com_id = ?1 AND ") + rowranges::kCalculatedRow;
    return RunForComponent(save, {graphic.c_str(), own.c_str()}, comId);
}

bool RecordFloors(Save& save, long long comId)
{
    return RunForComponent(save,
                           {"UPDATE result_row SET component_floor = (SELECT COALESCE(floor_id, 0) FROM component "
                            "WHERE id = ?1), floor_name = (SELECT lcmc FROM floor WHERE id = result_row.cc) "
                            "WHERE com_id = ?1",
                            "UPDATE graphic_result_row SET component_floor = floorid, floor_name = (SELECT lcmc "
                            "FROM floor WHERE id = graphic_result_row.cc) WHERE comid = ?1"},
                           comId);
}

bool RecordState(Save& save, long long comId, const CComponentCalcState::Verdict& verdict)
{
    CProjectDatabase& project = save.Project();
    // The print below is of the rows as stored: only rows no other program's
    // trigger could touch while they were written are the calculation's.
    if (!project.RefuseForeignSchema()) return false;
    if (verdict.state == CComponentCalcState::kNone)
        return RunForComponent(save, {"DELETE FROM component_calc WHERE com_id = ?1"}, comId);
    std::string prints;
    bool changed = false;
    if (!CInputFingerprint::AtSave(project, verdict.taken, comId, prints, changed)) return false;
    const CComponentCalcState::State state = changed ? CComponentCalcState::kChanged : verdict.state;
    std::string rows;
    if (!CInputFingerprint::ComputeRows(project, comId, rows)) return false;
    steelsql::Statement st(project, "INSERT OR REPLACE INTO component_calc (com_id, state, reason, inputs, engine, "
                                    "unread, rows_print) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    st.Bind(1, comId);
    st.Bind(2, std::string(CComponentCalcState::StoredName(state)));
    st.Bind(3, verdict.reason);
    st.Bind(4, prints);
    st.Bind(5, std::string(CEngineIdentity::Get()));
    st.Bind(6, verdict.unread);
    st.Bind(7, rows);
    return save.Write(st);
}

void DeferSave(CProjectDatabase& project, std::vector<long long> comIds, const CComponentCalcState::Verdict& verdict,
               std::function<int(const CComponentCalcState::Verdict&)> save)
{
    // The prints the verdict points to belong to the calculation, which is over
    // by the time the batch ends: the kept save holds a copy.
    std::shared_ptr<const CInputFingerprint::Taken> taken;
    if (verdict.taken) taken = std::make_shared<const CInputFingerprint::Taken>(*verdict.taken);
    project.DeferSave(std::move(comIds), [state = verdict.state, reason = verdict.reason, taken,
                                          unread = verdict.unread, save = std::move(save)] {
        return save(CComponentCalcState::Verdict{state, reason, taken.get(), unread});
    });
}

const NDataModelDataSet& AllRows(const NDataModelDataSet& results, std::unique_ptr<NDataModelDataSet>& copy)
{
    if (!results.IsFiltered())
        return results;
    copy.reset(results.Clone());
    copy->ResetFilter(1);
    return *copy;
}

} // namespace steelres
