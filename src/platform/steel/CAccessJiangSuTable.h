#pragma once
// The second regional standard pile-cap table.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessJiangSuTable
{
public:
    static CAccessJiangSuTable* Instance();
    static void Release();

    // A new, empty data set with the table's fields ("dzfl", "fzbc", "zxfzbc",
    // "A", "A1", "A2", "B", "C", "C1", "C2", "H", "H1", "H2", "gj1" to "gj3", all
    // text); the caller deletes it. Never null.
    NDataModelDataSet* GetEmptyDataSet();

private:
    CAccessJiangSuTable() = default;
};
