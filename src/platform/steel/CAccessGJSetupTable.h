#pragma once
// The rebar setup: the stirrup composition of each combined leg count.
#include "platform/mfc/CString.h"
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

    // The first row of setup (rows as Get_GJSetup_DataSet gives them, or a
    // caller's own) whose leg count is legs: its combinedType, and where
    // names the row as the stored check does ("gj_setup row 4", by its rowid
    // where setup keeps one). false when no row holds the count.
    static bool Find(NDataModelDataSet* setup, const CString& legs, CString& type, CString& where);

private:
    CAccessGJSetupTable() = default;
    ~CAccessGJSetupTable();

    NDataModelDataSet* m_setup = nullptr;
    unsigned m_generation = 0;
};
