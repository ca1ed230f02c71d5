#pragma once
// The precast-pile mesh table.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessWpTable
{
public:
    static CAccessWpTable* Instance();
    // Drops the table; the next GetWPDataSet reads it again (and a filter a
    // caller left on it is gone).
    static void Release();

    // Rows "parmtype" (text: mesh number), "parmName", "ParmValue" (texts) and
    // "DataType" (integer). Owned by the service and shared: a filter set on it
    // stays until someone resets it. Null when no project is open.
    NDataModelDataSet* GetWPDataSet();

private:
    CAccessWpTable() = default;
    ~CAccessWpTable();

    NDataModelDataSet* m_wp = nullptr;
    unsigned m_generation = 0;
};
