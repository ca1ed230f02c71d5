#include "platform/steel/CComponentGjManager.h"

#include <memory>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelResults.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CComponentGjManager* g_instance = nullptr;
}

CComponentGjManager* CComponentGjManager::Instance()
{
    if (!g_instance)
        g_instance = new CComponentGjManager();
    return g_instance;
}

void CComponentGjManager::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

int CComponentGjManager::SetCalResultDataSet(int comId, NDataModelDataSet* results,
                                             const CComponentCalcState::Verdict& verdict)
{
    CProjectDatabase& project = steelsql::Project();
    if (!steelsql::Db())
        return 0;
    if (!steelcom::FindComponent(comId, nullptr, nullptr)) {
        CString id;
        id.Format(L"%d", comId);
        project.SetLastError(L"Cannot save results: the project has no component " + id + L".");
        return 0;
    }
    // A filter only hides rows; the saved table is every row of the set.
    std::unique_ptr<NDataModelDataSet> unfiltered;
    const NDataModelDataSet* all = results ? &steelres::AllRows(*results, unfiltered) : nullptr;
    std::vector<std::string> columns;
    if (all) {
        if (!steelres::MapFields(project, "result_row", *all, {"com_id", "row_no"}, columns))
            return 0;
    }

    // In a batch the save is written at its end, from a copy of the rows.
    if (project.DefersSaves()) {
        std::shared_ptr<NDataModelDataSet> rows(unfiltered ? unfiltered.release() : results ? results->Clone() : nullptr);
        steelres::DeferSave(project, {comId}, verdict, [comId, rows](const CComponentCalcState::Verdict& kept) {
            return SetCalResultDataSet(comId, rows.get(), kept);
        });
        return 1;
    }
    steelres::Save save(project);
    if (!save.Ok())
        return 0;
    if (!steelres::DropCalculatedRows(save, comId))
        return 0;
    if (!all)
        return steelres::RecordState(save, comId, verdict) && save.Commit() ? 1 : 0;
    // A set holds the kept rows of result type "2" too: the table is rewritten whole.
    steelsql::Statement del(project, "DELETE FROM result_row WHERE com_id = ?1");
    del.Bind(1, comId);
    if (!save.Write(del))
        return 0;
    steelsql::Statement ins(project, steelres::InsertSql("result_row", {"com_id", "row_no"}, columns).c_str());
    if (!ins.Ok())
        return 0;
    const int fields = all->GetFieldCount();
    long long stored = 0;
    for (int row = 1; row <= all->GetRowCount(); ++row) {
        ins.Reset();
        ins.Bind(1, comId);
        ins.Bind(2, row);
        for (int f = 0; f < fields; ++f)
            if (!steelsql::BindCell(ins, 3 + f, *all, f, row, "result_row"))
                return 0;   // the transaction rolls back: the earlier rows stay
        if (!save.Write(ins))
            return 0;   // the transaction rolls back: the earlier rows stay
        stored += save.Changed();
    }
    if (!steelres::StoredAsWritten(save, "result_row", stored, all->GetRowCount()))
        return 0;
    if (!steelres::RecordFloors(save, comId) || !steelres::RecordState(save, comId, verdict))
        return 0;
    return save.Commit() ? 1 : 0;
}
