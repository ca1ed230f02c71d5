#include "platform/steel/CAccessGJSetupTable.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessGJSetupTable* g_instance = nullptr;
}

CAccessGJSetupTable* CAccessGJSetupTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessGJSetupTable();
    return g_instance;
}

void CAccessGJSetupTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessGJSetupTable::~CAccessGJSetupTable()
{
    delete m_setup;
}

NDataModelDataSet* CAccessGJSetupTable::Get_GJSetup_DataSet()
{
    return steelsql::KeepTable(m_setup, m_generation, {L"combinedzs", L"combinedType"},
                               "SELECT combinedzs, combinedType FROM gj_setup ORDER BY rowid");
}
