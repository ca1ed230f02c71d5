#pragma once
// The rebar setup: the stirrup composition of each combined leg count.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessGJSetupTable
{
public:
    static CAccessGJSetupTable* Instance();
    static void Release();

    // Rows with "combinedzs" (text: leg count) and "combinedType" (text, e.g.
    // "2*2"). Owned by the service; null when no project is open.
    NDataModelDataSet* Get_GJSetup_DataSet();

private:
    CAccessGJSetupTable() = default;
    ~CAccessGJSetupTable();

    NDataModelDataSet* m_setup = nullptr;
    unsigned m_generation = 0;
};
