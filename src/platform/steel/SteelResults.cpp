#include "platform/steel/SteelResults.h"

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

Save::Save(CProjectDatabase& project) : m_project(project), m_tx(project), m_guard(project)
{
}

bool Save::Write(steelsql::Statement& st)
{
    m_changed = 0;
    if (!st.Ok() || !st.Run()) return false;
    m_changed = sqlite3_changes64(m_project.Handle());
    return true;
}

bool Save::Commit()
{
    if (!m_tx.Ok()) return false;
    if (m_guard.Changed() == 0) return m_tx.Commit();
    m_project.SetLastError(m_guard.Said(L"the save wrote its rows") +
                           L", so what it stored would not be what the calculation wrote; nothing was saved: drop "
                           L"that trigger or foreign key, then calculate again");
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
