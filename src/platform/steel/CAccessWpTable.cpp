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
    const unsigned generation = steelsql::Project().GetGeneration();
    if (generation != m_generation) {
        delete m_wp;
        m_wp = nullptr;
        m_generation = generation;
    }
    if (m_wp || !steelsql::Db())
        return m_wp;
    auto* wp = new NDataModelDataSet();
    wp->AddField(L"parmtype", NDataModelBaseDataSet::FT_WSTRING, 0);
    wp->AddField(L"parmName", NDataModelBaseDataSet::FT_WSTRING, 0);
    wp->AddField(L"ParmValue", NDataModelBaseDataSet::FT_WSTRING, 0);
    wp->AddField(L"DataType", NDataModelBaseDataSet::FT_INTEGER, 0);
    steelsql::Statement s(steelsql::Project(),
                          "SELECT parmtype, parmName, ParmValue, DataType FROM wp_mesh ORDER BY parmtype, seq, rowid");
    if (!steelsql::AppendRows(s, *wp)) {
        delete wp;
        return nullptr;
    }
    m_wp = wp;
    return m_wp;
}
