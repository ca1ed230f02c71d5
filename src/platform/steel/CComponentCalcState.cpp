#include "platform/steel/CComponentCalcState.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelResults.h"
#include "platform/steel/SteelSql.h"

namespace {

const char* const kNames[] = {"", "whole", "short", "refused", "skipped", "changed"};

} // namespace

const char* CComponentCalcState::StoredName(State state)
{
    return kNames[state];
}

CComponentCalcState::State CComponentCalcState::FromStoredName(const CString& name)
{
    for (int s = kWhole; s <= kChanged; ++s)
        if (name == CString(kNames[s])) return static_cast<State>(s);
    return kNone;
}

int CComponentCalcState::Record(int comId, State state, const CString& reason)
{
    if (!steelsql::Db()) return 0;
    CProjectDatabase& project = steelsql::Project();
    if (project.DefersSaves()) {
        project.DeferSave({comId}, [comId, state, reason] { return Record(comId, state, reason); });
        return 1;
    }
    steelres::Save save(project);
    if (!save.Ok()) return 0;
    if (!steelres::RecordState(save, comId, {state, reason, nullptr, CString()})) return 0;
    return save.Commit() ? 1 : 0;
}

int CComponentCalcState::Read(int comId, State& state)
{
    state = kNone;
    if (!steelsql::Db()) return 0;
    steelsql::Statement st(steelsql::Project(), "SELECT state FROM component_calc WHERE com_id = ?1");
    st.Bind(1, comId);
    if (st.Next()) state = FromStoredName(st.Text(0));
    return st.Failed() ? 0 : 1;
}
