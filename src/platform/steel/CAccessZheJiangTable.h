#pragma once
// The first regional standard pile-cap table.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessZheJiangTable
{
public:
    static CAccessZheJiangTable* Instance();
    static void Release();

    // A new, empty data set with the table's fields ("ctbh", "zdbbc", "zjj", "bp",
    // "l1", "l2", "h1", "h2", "gj1" to "gj4", all text); the caller deletes it.
    // Never null.
    NDataModelDataSet* GetEmptyDataSet();

private:
    CAccessZheJiangTable() = default;
};
