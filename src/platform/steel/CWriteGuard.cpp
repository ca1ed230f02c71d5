// SQLite declares its pre-update hook only where this is defined before its
// header; the library the engine links is built with it.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include <sqlite3.h>

#include "platform/steel/CWriteGuard.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

namespace {

// An engine's table, its name in lower case, and the place of the column that
// names a component in its rows (-1: none).
struct EngineTable {
    std::string name;
    int componentColumn = -1;
};

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The engine's tables by name, for a look-up that copies nothing.
const std::vector<EngineTable>& EngineTablesByName()
{
    static const std::vector<EngineTable> tables = [] {
        std::vector<EngineTable> all;
        for (const std::string& name : CProjectDatabase::EngineTables()) {
            EngineTable t{Lower(name), -1};
            for (const CProjectDatabase::ComponentTable& c : CProjectDatabase::ComponentTables()) {
                if (strcasecmp(c.table.c_str(), name.c_str()) != 0) continue;
                const auto at = std::find(c.columns.begin(), c.columns.end(), c.column);
                if (at != c.columns.end()) t.componentColumn = static_cast<int>(at - c.columns.begin());
            }
            all.push_back(std::move(t));
        }
        std::sort(all.begin(), all.end(), [](const EngineTable& a, const EngineTable& b) { return a.name < b.name; });
        return all;
    }();
    return tables;
}

const EngineTable* FindEngineTable(const char* table)
{
    const std::vector<EngineTable>& tables = EngineTablesByName();
    const auto at = std::lower_bound(tables.begin(), tables.end(), table, [](const EngineTable& t, const char* name) {
        return strcasecmp(t.name.c_str(), name) < 0;
    });
    return at != tables.end() && strcasecmp(at->name.c_str(), table) == 0 ? &*at : nullptr;
}

// A component's id as the row holds it; false for anything but an integer.
bool ComponentOf(sqlite3_value* value, long long& id)
{
    if (!value || sqlite3_value_type(value) != SQLITE_INTEGER) return false;
    id = sqlite3_value_int64(value);
    return true;
}

// Whether the SQL text names the table: as a whole word, in any case, quoted or not.
bool Names(const std::string& sql, const std::string& table)
{
    const std::string text = Lower(sql), name = Lower(table);
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); };
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if ((at == 0 || !word(text[at - 1])) && (at + name.size() == text.size() || !word(text[at + name.size()])))
            return true;
    return false;
}

// The ways named: a few are enough.
const size_t kWaysKept = 8;

struct Trigger {
    std::string name, table, sql;
};

} // namespace

CWriteGuard::CWriteGuard(CProjectDatabase& project) : m_project(project), m_db(project.Handle())
{
    if (!m_db) return;
    // Read here, not first in the hook: the list is made from the schema in
    // a database of its own.
    EngineTablesByName();
    void* standing = sqlite3_preupdate_hook(m_db, &CWriteGuard::Seen, this);
    if (standing) {
        // A write inside another's (a save in a batch): the one standing
        // sees it all, and this one reads its count.
        sqlite3_preupdate_hook(m_db, &CWriteGuard::Seen, standing);
        m_outer = static_cast<CWriteGuard*>(standing);
        m_outerBefore = m_outer->Foreign();
    }
}

CWriteGuard::~CWriteGuard()
{
    // Only while the engine writes: the reads of a bill pass no hook.
    if (m_db && !m_outer && m_db == m_project.Handle()) sqlite3_preupdate_hook(m_db, nullptr, nullptr);
}

long long CWriteGuard::Changed() const
{
    return m_outer ? m_outer->Foreign() - m_outerBefore : Foreign();
}

void CWriteGuard::KeepDeleted(std::vector<Deleted>* kept)
{
    CWriteGuard& seeing = m_outer ? *m_outer : *this;
    seeing.m_deleted = kept;
}

void CWriteGuard::Seen(void* guard, sqlite3* db, int op, const char* database, const char* table, long long rowid,
                       long long)
{
    CWriteGuard& g = *static_cast<CWriteGuard*>(guard);
    const int at = sqlite3_preupdate_depth(db);
    const size_t depth = at > 0 ? static_cast<size_t>(at) : 0;
    // Each row the write changes passes here: the name is copied into the
    // place kept for its depth, which holds its length after the first rows.
    if (g.m_path.size() <= depth) g.m_path.resize(depth + 1);
    for (size_t d = g.m_valid; d < depth; ++d) g.m_path[d].clear();
    g.m_path[depth].assign(table);
    g.m_valid = depth + 1;
    if (std::strcmp(database, "main") != 0) return;
    if (g.m_deleted) {
        if (op == SQLITE_DELETE) g.m_deleted->push_back({table, rowid, depth});
        return;
    }
    if (depth == 0) return;
    const EngineTable* engine = FindEngineTable(table);
    if (!engine) return;
    g.Record(db, op, depth, engine->componentColumn);
}

void CWriteGuard::Record(sqlite3* db, int op, size_t depth, int componentColumn)
{
    const auto path = m_path.begin();
    const auto end = path + static_cast<long>(depth) + 1;
    auto way = std::find_if(m_ways.begin(), m_ways.end(),
                            [&](const Way& w) { return std::equal(w.tables.begin(), w.tables.end(), path, end); });
    if (way == m_ways.end()) way = m_ways.insert(m_ways.end(), Way{std::vector<std::string>(path, end), 0, {}});
    ++way->rows;
    if (componentColumn >= 0 && componentColumn < sqlite3_preupdate_count(db)) {
        sqlite3_value* value = nullptr;
        long long id = 0;
        if (op != SQLITE_INSERT && sqlite3_preupdate_old(db, componentColumn, &value) == SQLITE_OK &&
            ComponentOf(value, id))
            way->components.insert(id);
        if (op != SQLITE_DELETE && sqlite3_preupdate_new(db, componentColumn, &value) == SQLITE_OK &&
            ComponentOf(value, id))
            way->components.insert(id);
    }
}

std::vector<const CWriteGuard::Way*> CWriteGuard::Others() const
{
    std::vector<const Way*> others;
    if (m_ways.empty()) return others;
    std::vector<Trigger> triggers;
    {
        steelsql::Statement st(m_project, "SELECT name, tbl_name, sql FROM sqlite_schema WHERE type = 'trigger' "
                                          "ORDER BY rowid");
        while (st.Next())
            triggers.push_back(
                {steelsql::ColumnUtf8(st.Get(), 0), steelsql::ColumnUtf8(st.Get(), 1), steelsql::ColumnUtf8(st.Get(), 2)});
    }
    // A change of from's rows changes to's the schema's way: by a trigger
    // of the schema's on from that names to, none of another program's
    // naming it too, or by a key of to's, made as the schema makes it,
    // with an action on from. Only between the engine's tables.
    auto schemas = [&](const std::string& from, const std::string& to) {
        if (from.empty() || !FindEngineTable(from.c_str()) || !FindEngineTable(to.c_str())) return false;
        bool trigger = false;
        for (const Trigger& t : triggers) {
            if (strcasecmp(t.table.c_str(), from.c_str()) != 0 || !Names(t.sql, to)) continue;
            if (!m_project.IsSchemasTrigger(t.name, t.sql)) return false;
            trigger = true;
        }
        if (trigger) return true;
        steelsql::Statement table(m_project, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 "
                                             "COLLATE NOCASE");
        table.Bind(1, to);
        if (!table.Next() ||
            !m_project.IsSchemasTable(steelsql::ColumnUtf8(table.Get(), 0), steelsql::ColumnUtf8(table.Get(), 1)))
            return false;
        steelsql::Statement keys(m_project, "SELECT 1 FROM pragma_foreign_key_list(?1) WHERE \"table\" = ?2 COLLATE "
                                            "NOCASE AND (on_delete NOT IN ('NO ACTION', 'RESTRICT') OR on_update NOT "
                                            "IN ('NO ACTION', 'RESTRICT'))");
        keys.Bind(1, to);
        keys.Bind(2, from);
        return keys.Next();
    };
    for (const Way& way : m_ways)
        for (size_t k = 1; k < way.tables.size(); ++k)
            if (!schemas(way.tables[k - 1], way.tables[k])) {
                others.push_back(&way);
                break;
            }
    return others;
}

long long CWriteGuard::Foreign() const
{
    long long rows = 0;
    for (const Way* way : Others()) rows += way->rows;
    return rows;
}

CString CWriteGuard::Said(const CString& during) const
{
    if (m_outer) return m_outer->Said(during);
    const std::vector<const Way*> others = Others();
    long long changed = 0;
    // The components whose rows were changed, by table in the order met.
    std::vector<std::pair<std::string, std::set<long long>>> byTable;
    for (const Way* way : others) {
        changed += way->rows;
        const std::string& table = way->tables.back();
        auto rows = std::find_if(byTable.begin(), byTable.end(), [&](const auto& r) { return r.first == table; });
        if (rows == byTable.end()) rows = byTable.insert(byTable.end(), {table, {}});
        rows->second.insert(way->components.begin(), way->components.end());
    }
    if (!changed) return CString();
    CString said;
    said.Format(L"a trigger or foreign-key action of another program changed %lld %s of the engine's tables while ",
                changed, changed == 1 ? L"row" : L"rows");
    said += during;
    CString whose;
    for (const auto& rows : byTable) {
        CString ids;
        for (long long id : rows.second) ids.AppendFormat(ids.IsEmpty() ? L"%lld" : L", %lld", id);
        whose += whose.IsEmpty() ? L" (" : L", ";
        if (rows.second.empty())
            whose += L"rows of " + CString(Utf8ToWide(rows.first));
        else
            whose += (rows.second.size() == 1 ? L"rows of component " : L"rows of components ") + ids + L" in " +
                     CString(Utf8ToWide(rows.first));
    }
    if (!whose.IsEmpty()) said += whose + L")";
    const CString causes = Causes(others);
    if (!causes.IsEmpty()) said += L", set off by " + causes;
    return said;
}

// What of the project's schema leads from each table of a way to the next:
// the foreign key of another program's table to the one before it, with an
// action, and the triggers of another program on the one before it; where
// a depth changed no row (a view's INSTEAD OF trigger), the triggers that
// name the table changed next. The engine's own keys and triggers lead on
// from what another program did, and are not named.
CString CWriteGuard::Causes(const std::vector<const Way*>& ways) const
{
    std::vector<Trigger> others;
    {
        steelsql::Statement st(m_project, "SELECT name, tbl_name, sql FROM sqlite_schema WHERE type = 'trigger' "
                                          "ORDER BY rowid");
        while (st.Next()) {
            Trigger t{steelsql::ColumnUtf8(st.Get(), 0), steelsql::ColumnUtf8(st.Get(), 1),
                      steelsql::ColumnUtf8(st.Get(), 2)};
            if (!m_project.IsSchemasTrigger(t.name, t.sql)) others.push_back(std::move(t));
        }
    }
    std::vector<std::string> causes;
    auto add = [&](const std::string& cause) {
        if (std::find(causes.begin(), causes.end(), cause) == causes.end()) causes.push_back(cause);
    };
    auto triggersOn = [&](const std::string& table) {
        for (const Trigger& t : others)
            if (strcasecmp(t.table.c_str(), table.c_str()) == 0)
                add("the trigger \"" + t.name + "\" on " + t.table);
    };
    for (size_t w = 0; w < ways.size() && w < kWaysKept; ++w) {
        const std::vector<std::string>& way = ways[w]->tables;
        for (size_t k = 1; k < way.size(); ++k) {
            const std::string& from = way[k - 1];
            const std::string& to = way[k];
            if (from.empty() && !to.empty()) {
                for (const Trigger& t : others)
                    if (Names(t.sql, to)) add("the trigger \"" + t.name + "\" on " + t.table);
                continue;
            }
            if (from.empty()) continue;
            triggersOn(from);
            if (to.empty() || FindEngineTable(to.c_str())) continue;
            steelsql::Statement keys(m_project, "SELECT id, \"from\", \"table\", on_update, on_delete FROM "
                                                "pragma_foreign_key_list(?1) ORDER BY id, seq");
            keys.Bind(1, to);
            std::map<long long, std::string> columns;
            std::set<long long> acting;
            while (keys.Next()) {
                const long long id = keys.Int64(0);
                if (strcasecmp(steelsql::ColumnUtf8(keys.Get(), 2).c_str(), from.c_str()) != 0) continue;
                std::string& list = columns[id];
                list += (list.empty() ? "" : ", ") + steelsql::ColumnUtf8(keys.Get(), 1);
                for (int c : {3, 4}) {
                    const std::string action = steelsql::ColumnUtf8(keys.Get(), c);
                    if (action != "NO ACTION" && action != "RESTRICT") acting.insert(id);
                }
            }
            for (long long id : acting) add("the foreign key of " + to + " (" + columns[id] + ") to " + from);
        }
    }
    std::string joined;
    for (size_t i = 0; i < causes.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == causes.size() ? " and " : ", ") + causes[i];
    return CString(Utf8ToWide(joined));
}
