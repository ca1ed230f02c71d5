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
    const unsigned generation = steelsql::Project().GetGeneration();
    if (generation != m_generation) {
        delete m_setup;
        m_setup = nullptr;
        m_generation = generation;
    }
    if (m_setup || !steelsql::Db())
        return m_setup;
    auto* setup = new NDataModelDataSet();
    setup->AddField(L"combinedzs", NDataModelBaseDataSet::FT_WSTRING, 0);
    setup->AddField(L"combinedType", NDataModelBaseDataSet::FT_WSTRING, 0);
    steelsql::Statement s(steelsql::Project(), "SELECT combinedzs, combinedType FROM gj_setup ORDER BY rowid");
    if (!steelsql::AppendRows(s, *setup)) {
        delete setup;
        return nullptr;
    }
    m_setup = setup;
    return m_setup;
}
