#include "platform/steel/CAccessWpTable.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessWpTable* g_instance = nullptr;
}

CAccessWpTable* CAccessWpTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessWpTable();
    return g_instance;
}

void CAccessWpTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessWpTable::~CAccessWpTable()
{
    delete m_wp;
}

NDataModelDataSet* CAccessWpTable::GetWPDataSet()
{
    return steelsql::KeepTable(
        m_wp, m_generation, {L"parmtype", L"parmName", L"ParmValue", {L"DataType", NDataModelBaseDataSet::FT_INTEGER}},
        "SELECT parmtype, parmName, ParmValue, DataType FROM wp_mesh ORDER BY parmtype, seq, rowid");
}
