#pragma once
// Result rows of graphic-method calculations (table graphic_result_row).
#include <vector>
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CComponentCalcState.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessGraphicsResultTable
{
public:
    static CAccessGraphicsResultTable* Instance();
    static void Release();

    // A new, empty data set with the graphic result layout (the result columns,
    // then CGraphicsResult::floorid, ::comid, ::cadhandle, "Positions",
    // "TopAxis", "ButtonAxis", "RightAxis", "LeftAxis"). The caller deletes it.
    NDataModelDataSet* GetEmptyDataSet();
    // Stores the rows of a graphic calculation in one transaction, in place of
    // everything the components had: the earlier rows of each component the set
    // names or comIds lists (a calculation that made no rows names none), on
    // every floor and in both result tables, except rows of result type "2",
    // which stay. Each of them gets the calculation's verdict
    // (CComponentCalcState) with its rows. 1/0; on failure nothing changes.
    int InsertResult(NDataModelDataSet* results, const std::vector<int>& comIds = {},
                     const CComponentCalcState::Verdict& verdict = {});
    // The stored rows of one component (every floor and handle) in id order,
    // in the layout of GetEmptyDataSet. New, the caller deletes it; null when
    // no project is open or the read failed. misfits as in
    // CAccessComponentsGjTable::GetCalResultDataSet.
    NDataModelDataSet* GetResultDataSet(int comId,
                                        std::vector<CAccessComponentsGjTable::UnreadCell>* misfits = nullptr);

private:
    CAccessGraphicsResultTable() = default;
};
