#include "platform/steel/CAccessGraphicsResultTable.h"

#include <memory>
#include <set>
#include <utility>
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
        steelsql::AddTableFields(steelsql::Project(), "graphic_result_row", *ds, {"id"});
    return ds;
}

int CAccessGraphicsResultTable::InsertResult(NDataModelDataSet* results)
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
    const int comCol = all->GetColNum(CGraphicsResult::comid);
    const int floorCol = all->GetColNum(CGraphicsResult::floorid);

    steelsql::Transaction tx(project);
    if (!tx.Ok())
        return 0;
    // A recalculation replaces the rows of the same component on the same
    // floor; rows of result type "2" are kept, as in the component method.
    std::set<std::pair<long long, std::wstring>> replaced;
    steelsql::Statement del(project,
                            "DELETE FROM graphic_result_row WHERE comid = ?1 AND floorid IS ?2 "
                            "AND coalesce(resulttype, '') <> '2'");
    for (int row = 1; row <= all->GetRowCount(); ++row) {
        if (comCol < 0)
            break;
        CString com = all->GetAsString(comCol, row);
        CString floor = floorCol < 0 ? CString() : all->GetAsString(floorCol, row);
        if (com.IsEmpty() || !replaced.insert({all->GetAsInteger(comCol, row), floor.str()}).second)
            continue;
        del.Reset();
        del.Bind(1, static_cast<long long>(all->GetAsInteger(comCol, row)));
        if (floor.IsEmpty())
            del.BindNull(2);
        else
            del.Bind(2, static_cast<long long>(all->GetAsInteger(floorCol, row)));
        if (!del.Run())
            return 0;
    }
    steelsql::Statement ins(project, steelres::InsertSql("graphic_result_row", {}, columns).c_str());
    if (!ins.Ok())
        return 0;
    const int fields = all->GetFieldCount();
    for (int row = 1; row <= all->GetRowCount(); ++row) {
        ins.Reset();
        for (int f = 0; f < fields; ++f)
            steelsql::BindCell(ins, 1 + f, *all, f, row);
        if (!ins.Run())
            return 0;
    }
    return tx.Commit() ? 1 : 0;
}

NDataModelDataSet* CAccessGraphicsResultTable::GetResultDataSet(int comId)
{
    if (!steelsql::Db())
        return nullptr;
    std::unique_ptr<NDataModelDataSet> rows(GetEmptyDataSet());
    steelsql::Statement s(steelsql::Project(), "SELECT * FROM graphic_result_row WHERE comid = ?1 ORDER BY id");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *rows))
        return nullptr;
    return rows.release();
}
