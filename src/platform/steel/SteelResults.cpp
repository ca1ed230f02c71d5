#include "platform/steel/SteelResults.h"

#include <strings.h>
#include <algorithm>
#include <map>
#include "platform/steel/CEngineIdentity.h"
#include "platform/steel/CProjectDatabase.h"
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
bool OthersTablesWithKeys(CProjectDatabase& project, std::vector<std::string>& tables)
{
    tables.clear();
    steelsql::Statement st(project, "SELECT DISTINCT m.name FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                                    "WHERE m.type = 'table' ORDER BY m.name");
    const auto& engine = CProjectDatabase::EngineTables();
    while (st.Next()) {
        std::string name = steelsql::ColumnUtf8(st.Get(), 0);
        if (std::none_of(engine.begin(), engine.end(),
                         [&](const std::string& e) { return strcasecmp(e.c_str(), name.c_str()) == 0; }))
            tables.push_back(std::move(name));
    }
    return !st.Failed();
}

// The rows of other programs' tables that point at no row, by key.
bool PointingAtNoRow(CProjectDatabase& project, KeyRows& rows)
{
    rows.clear();
    std::vector<std::string> tables;
    if (!OthersTablesWithKeys(project, tables)) return false;
    for (const std::string& table : tables) {
        steelsql::Statement st(project, "SELECT fkid, count(*) FROM pragma_foreign_key_check(?1) GROUP BY fkid");
        st.Bind(1, table);
        while (st.Next()) rows[{table, st.Int64(0)}] = st.Int64(1);
        if (st.Failed()) return false;
    }
    return true;
}

// The rows of other programs' tables whose key, ON DELETE RESTRICT, points
// at one of the rows deleted (by table and rowid), by key: read while those
// rows are there.
KeyRows HeldByRestrict(CProjectDatabase& project, const std::vector<std::pair<std::string, long long>>& deleted)
{
    KeyRows held;
    std::map<std::string, std::string> rowids;   // the rows deleted, by table: a JSON array
    for (const auto& [table, rowid] : deleted) {
        std::string& list = rowids[table];
        list += (list.empty() ? "[" : ",") + std::to_string(rowid);
    }
    std::vector<std::string> tables;
    if (rowids.empty() || !OthersTablesWithKeys(project, tables)) return held;
    for (const std::string& child : tables) {
        steelsql::Statement keys(project, "SELECT f.id, f.\"table\", f.\"from\", coalesce(f.\"to\", (SELECT p.name FROM "
                                          "pragma_table_info(f.\"table\") p WHERE p.pk = f.seq + 1)) FROM "
                                          "pragma_foreign_key_list(?1) f WHERE f.on_delete = 'RESTRICT' "
                                          "ORDER BY f.id, f.seq");
        keys.Bind(1, child);
        std::map<long long, std::pair<std::string, std::string>> matches;   // by id: the parent, the condition
        while (keys.Next()) {
            auto& m = matches[keys.Int64(0)];
            m.first = steelsql::ColumnUtf8(keys.Get(), 1);
            m.second += " AND p." + steelsql::QuotedName(steelsql::ColumnUtf8(keys.Get(), 3)) + " = c." +
                        steelsql::QuotedName(steelsql::ColumnUtf8(keys.Get(), 2));
        }
        for (const auto& [id, match] : matches) {
            // A lambda may not capture a structured binding in C++17: it takes a named local.
            const std::string& parent = match.first;
            const auto rows = std::find_if(rowids.begin(), rowids.end(), [&](const auto& r) {
                return strcasecmp(r.first.c_str(), parent.c_str()) == 0;
            });
            if (rows == rowids.end()) continue;
            steelsql::Statement st(project, ("SELECT count(*) FROM " + steelsql::QuotedName(child) +
                                             " c WHERE EXISTS (SELECT 1 FROM " + steelsql::QuotedName(rows->first) +
                                             " p WHERE p.rowid IN (SELECT value FROM json_each(?1))" + match.second + ")")
                                                .c_str());
            st.Bind(1, rows->second + "]");
            if (st.Next() && st.Int64(0) > 0) held[{child, id}] = st.Int64(0);
        }
    }
    return held;
}

// "the one of notes (c, r) to result_row": the key as its table declares it.
std::string KeyNamed(CProjectDatabase& project, const Key& key)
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
    return "the one of " + key.first + " (" + columns + ") to " + parent;
}

std::string RowsOf(long long rows)
{
    return std::to_string(rows) + (rows == 1 ? " row" : " rows");
}

// The keys that refuse the save, in words, with what to do ("" for none):
// those with more rows pointing at no row in after than in before, and
// those whose rows a RESTRICT holds.
CString KeysRefusing(CProjectDatabase& project, const KeyRows& before, const KeyRows& after, const KeyRows& held)
{
    std::vector<std::string> keys;
    for (const auto& [key, count] : after) {
        const auto was = before.find(key);
        const long long more = count - (was == before.end() ? 0 : was->second);
        // A RESTRICT's rows point at no row once the rows it holds go: named below.
        if (more > 0 && held.count(key) == 0)
            keys.push_back(KeyNamed(project, key) + ", which the save would leave with " + RowsOf(more) +
                           " pointing at no row");
    }
    for (const auto& [key, count] : held)
        keys.push_back(KeyNamed(project, key) + " (ON DELETE RESTRICT), with " + RowsOf(count) +
                       " pointing at a row the save removes");
    if (keys.empty()) return CString();
    std::string all;
    for (size_t i = 0; i < keys.size(); ++i) all += (i == 0 ? "" : i + 1 == keys.size() ? " and " : ", ") + keys[i];
    const bool one = keys.size() == 1;
    return CString(Utf8ToWide(std::string(one ? "a foreign key of another program refuses the save: "
                                              : "foreign keys of other programs refuse the save: ") +
                              all + "; nothing was saved: drop " + (one ? "that foreign key" : "those foreign keys") +
                              " (SQLite drops one by making its table again without it, or by dropping the table), "
                              "then calculate again"));
}

} // namespace

Save::Save(CProjectDatabase& project)
    : m_project(project), m_tx(project), m_guard(project), m_keysHeld(!KeysUnresolved(project.Handle()))
{
}

bool Save::Write(steelsql::Statement& st)
{
    m_changed = 0;
    if (!st.Ok()) return false;
    if (!st.Run()) {
        NameKeyRefusing(st);
        return false;
    }
    m_changed = sqlite3_changes64(m_project.Handle());
    return true;
}

void Save::NameKeyRefusing(steelsql::Statement& st)
{
    sqlite3* db = m_project.Handle();
    // A failure that took the transaction along leaves nothing to run again in.
    if (!m_keysHeld || !db || sqlite3_errcode(db) != SQLITE_CONSTRAINT || sqlite3_get_autocommit(db)) return;
    // A key checked at once (RESTRICT, NO ACTION) refuses the statement as
    // it runs, and leaves nothing to find: it runs again with the checks
    // deferred, and what it would leave pointing at no row, or delete under
    // a RESTRICT, names the key.
    const CString reason = m_project.GetLastError();
    KeyRows before, after, held;
    if (!PointingAtNoRow(m_project, before)) {
        m_project.SetLastError(reason);
        return;
    }
    std::vector<std::pair<std::string, long long>> deleted;
    bool ran = false;
    if (sqlite3_exec(db, "SAVEPOINT tv_key; PRAGMA defer_foreign_keys = ON", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_guard.KeepDeleted(&deleted);
        sqlite3_reset(st.Get());
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW) rc = sqlite3_step(st.Get());
        m_guard.KeepDeleted(nullptr);
        ran = rc == SQLITE_DONE && PointingAtNoRow(m_project, after);
        sqlite3_reset(st.Get());
    }
    sqlite3_exec(db, "ROLLBACK TO tv_key; RELEASE tv_key; PRAGMA defer_foreign_keys = OFF", nullptr, nullptr, nullptr);
    if (ran) held = HeldByRestrict(m_project, deleted);
    const CString named = ran ? KeysRefusing(m_project, before, after, held) : CString();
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
    // leaves, and the others are written all the same.
    if (m_keysHeld && KeysUnresolved(m_project.Handle())) {
        const CString reason(L"a foreign key is left pointing at no row; nothing was saved");
        KeyRows before, after;
        const bool read = PointingAtNoRow(m_project, after);
        m_tx.Rollback();
        const CString named =
            read && PointingAtNoRow(m_project, before) ? KeysRefusing(m_project, before, after, {}) : CString();
        m_project.SetLastError(named.IsEmpty() ? reason : named);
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
    return RunForComponent(save,
                           {"DELETE FROM graphic_result_row WHERE comid = ?1 AND coalesce(resulttype, '') <> '2'",
                            "DELETE FROM result_row WHERE com_id = ?1 AND coalesce(resulttype, '') <> '2'"},
                           comId);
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
