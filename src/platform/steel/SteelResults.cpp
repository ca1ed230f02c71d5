#include "platform/steel/SteelResults.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <strings.h>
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

// The rows of the engine's tables a save wrote, by their table's place in
// CProjectDatabase::EngineTables: one buffer for every save (they are not
// nested), as a save writes dozens of rows and every component is saved.
std::vector<std::pair<int, sqlite3_int64>>& WrittenRows()
{
    static std::vector<std::pair<int, sqlite3_int64>> rows;
    return rows;
}

} // namespace

Save::Save(CProjectDatabase& project, std::vector<long long> comIds)
    : m_project(project), m_tx(project), m_comIds(std::move(comIds))
{
    if (!m_tx.Ok()) return;
    WrittenRows().clear();
    m_totalBefore = sqlite3_total_changes64(project.Handle());
    sqlite3_update_hook(project.Handle(), &Save::Seen, this);
    m_watching = true;
}

Save::~Save()
{
    if (m_watching && m_project.Handle()) sqlite3_update_hook(m_project.Handle(), nullptr, nullptr);
}

bool Save::Write(steelsql::Statement& st)
{
    m_changed = 0;
    if (!st.Ok() || !st.Run()) return false;
    m_changed = sqlite3_changes64(m_project.Handle());
    m_own += m_changed;
    return true;
}

void Save::Seen(void* save, int op, const char* database, const char* table, sqlite3_int64 rowid)
{
    Save& s = *static_cast<Save*>(save);
    ++s.m_seen;
    // SQLite names a table by its own copy of the name: the same table, the
    // same pointer, and a save writes a few tables over and over.
    if (table != s.m_lastTable) {
        s.m_lastTable = table;
        s.m_lastIndex = -1;
        const std::vector<std::string>& tables = CProjectDatabase::EngineTables();
        if (std::strcmp(database, "main") == 0)
            for (size_t i = 0; i < tables.size() && s.m_lastIndex < 0; ++i)
                if (strcasecmp(tables[i].c_str(), table) == 0) s.m_lastIndex = static_cast<int>(i);
    }
    if (s.m_lastIndex < 0) return;
    ++s.m_seenEngine;
    if (op != SQLITE_DELETE) WrittenRows().emplace_back(s.m_lastIndex, rowid);
}

CString Save::OthersChanged() const
{
    // The rows still there name their component; a row deleted names none.
    std::map<std::string, std::set<long long>> others;
    for (const auto& row : WrittenRows()) {
        const std::string& table = CProjectDatabase::EngineTables()[static_cast<size_t>(row.first)];
        for (const CProjectDatabase::ComponentTable& t : CProjectDatabase::ComponentTables()) {
            if (t.table != table) continue;
            steelsql::Statement st(m_project, ("SELECT " + steelsql::QuotedName(t.column) + " FROM " +
                                               steelsql::QuotedName(t.table) + " WHERE rowid = ?1").c_str());
            st.Bind(1, static_cast<long long>(row.second));
            if (st.Next() && !st.IsNull(0) &&
                std::find(m_comIds.begin(), m_comIds.end(), st.Int64(0)) == m_comIds.end())
                others[table].insert(st.Int64(0));
        }
    }
    CString said;
    for (const auto& t : others) {
        CString ids;
        for (long long id : t.second) ids.AppendFormat(ids.IsEmpty() ? L"%lld" : L", %lld", id);
        said += (said.IsEmpty() ? CString(L"") : CString(L", ")) +
                (t.second.size() == 1 ? L"rows of component " : L"rows of components ") + ids + L" in " +
                CString(t.first.c_str());
    }
    return said;
}

bool Save::Commit()
{
    if (!m_tx.Ok()) return false;
    // Changes SQLite counted without telling them row by row, and those it
    // told of the engine's tables beyond the save's own.
    const long long untold = sqlite3_total_changes64(m_project.Handle()) - m_totalBefore - m_seen;
    // Each count must agree on its own: a shortfall in one never hides a
    // change the other saw.
    const long long others = std::llabs(m_seenEngine - m_own) + std::llabs(untold);
    if (others == 0) return m_tx.Commit();
    const CString whose = OthersChanged();
    CString said;
    said.Format(L"a trigger or foreign-key action of another program changed %lld %s of the engine's tables while "
                L"the save wrote its rows",
                others, others == 1 ? L"row" : L"rows");
    if (!whose.IsEmpty()) said += L" (among them " + whose + L")";
    m_project.SetLastError(said + L", so what it stored would not be what the calculation wrote; nothing was saved: "
                                  L"drop that trigger or foreign key, then calculate again");
    return false;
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
