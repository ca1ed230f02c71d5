#include "platform/steel/CAccessGraphicsResultTable.h"

#include <memory>
#include <set>
#include "platform/steel/CGraphicsResult.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelResults.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessGraphicsResultTable* g_instance = nullptr;
}

CAccessGraphicsResultTable* CAccessGraphicsResultTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessGraphicsResultTable();
    return g_instance;
}

void CAccessGraphicsResultTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

NDataModelDataSet* CAccessGraphicsResultTable::GetEmptyDataSet()
{
    auto* ds = new NDataModelDataSet();
    if (steelsql::Db())
        steelsql::AddTableFields(steelsql::Project(), "graphic_result_row", *ds, {"id", steelres::kComponentFloorColumn, steelres::kFloorNameColumn});
    return ds;
}

int CAccessGraphicsResultTable::InsertResult(NDataModelDataSet* results, const std::vector<int>& comIds,
                                             const CComponentCalcState::Verdict& verdict)
{
    if (!results)
        return 0;
    CProjectDatabase& project = steelsql::Project();
    if (!steelsql::Db())
        return 0;
    std::unique_ptr<NDataModelDataSet> unfiltered;
    const NDataModelDataSet* all = &steelres::AllRows(*results, unfiltered);

    std::vector<std::string> columns;
    if (!steelres::MapFields(project, "graphic_result_row", *all, {"id"}, columns))
        return 0;
    std::set<long long> components(comIds.begin(), comIds.end());
    const int comCol = all->GetColNum(CGraphicsResult::comid);
    for (int row = 1; comCol >= 0 && row <= all->GetRowCount(); ++row)
        if (!all->GetAsString(comCol, row).IsEmpty())
            components.insert(all->GetAsInteger(comCol, row));

    // In a batch the save is written at its end, from a copy of the rows.
    if (project.DefersSaves()) {
        std::shared_ptr<NDataModelDataSet> rows(unfiltered ? unfiltered.release() : results->Clone());
        steelres::DeferSave(project, std::vector<long long>(components.begin(), components.end()), verdict,
                            [rows, comIds](const CComponentCalcState::Verdict& kept) {
                                return Instance()->InsertResult(rows.get(), comIds, kept);
                            });
        return 1;
    }
    steelres::Save save(project);
    if (!save.Ok())
        return 0;
    // A recalculation replaces whatever the component had, on another floor or
    // from the component method included; rows of result type "2" are kept, as
    // in the component method.
    for (long long comId : components)
        if (!steelres::DropCalculatedRows(save, comId))
            return 0;
    steelsql::Statement ins(project, steelres::InsertSql("graphic_result_row", {}, columns).c_str());
    if (!ins.Ok())
        return 0;
    const int fields = all->GetFieldCount();
    long long stored = 0;
    for (int row = 1; row <= all->GetRowCount(); ++row) {
        ins.Reset();
        for (int f = 0; f < fields; ++f)
            if (!steelsql::BindCell(ins, 1 + f, *all, f, row, "graphic_result_row"))
                return 0;   // the transaction rolls back: the earlier rows stay
        if (!save.Write(ins))
            return 0;
        stored += save.Changed();
    }
    if (!steelres::StoredAsWritten(save, "graphic_result_row", stored, all->GetRowCount()))
        return 0;
    for (long long comId : components)
        if (!steelres::RecordFloors(save, comId) || !steelres::RecordState(save, comId, verdict))
            return 0;
    return save.Commit() ? 1 : 0;
}

NDataModelDataSet* CAccessGraphicsResultTable::GetResultDataSet(
    int comId, std::vector<CAccessComponentsGjTable::UnreadCell>* misfits)
{
    if (!steelsql::Db())
        return nullptr;
    steelsql::Project().WriteSavesOf(comId);
    std::unique_ptr<NDataModelDataSet> rows(GetEmptyDataSet());
    steelsql::Statement s(steelsql::Project(), "SELECT * FROM graphic_result_row WHERE comid = ?1 ORDER BY id");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *rows, misfits))
        return nullptr;
    return rows.release();
}
